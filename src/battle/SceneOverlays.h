#pragma once
// Short battle overlays, each playing its whole sequence every time its object is made
// active: the stage intro with its letterbox bars and camera pan, the boss warning, the
// clear flash, the counter flash, the skill cut-in with its real-time hit-stop and the
// speed-up banner. All but the banner (and the intro of the intro scene) hide themselves.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class GameManager;

class Scene_Start : public engine::Component {
public:
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Sprite> spr_top, spr_bottom, spr_bg;

    void MoveCamera();
    void OnMoveCameraFinish();
    void OnComplete();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &Scene_Start::gm)
            .Add("spr_top", &Scene_Start::spr_top)
            .Add("spr_bottom", &Scene_Start::spr_bottom)
            .Add("spr_bg", &Scene_Start::spr_bg);
    }

private:
    void OnShow() override;
};

class Scene_Warning : public engine::Component {
public:
    float time = 1.5f; ///< how long the warning stays

    void OnComplete() { Owner().SetActive(false); }
    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnComplete", &Scene_Warning::OnComplete); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &Scene_Warning::time);
    }

private:
    void OnShow() override { CallLater("OnComplete", time); }
};

/// The base of the overlays whose background follows the camera across the field.
class CameraLockedOverlay : public engine::Component {
public:
    engine::Handle<GameManager> gm;
    engine::Handle<engine::GameObject> t_cam; ///< the stage camera, taken when created

    /// Shows the overlay, which plays its sequence: how the template that holds it starts it.
    void Show() { Owner().SetActive(true); }
    void OnComplete() { Owner().SetActive(false); }
    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("Show", &CameraLockedOverlay::Show);
        m.Add("OnComplete", &CameraLockedOverlay::OnComplete);
    }

protected:
    /// Takes the camera; with `place`, puts `background` at the camera's position.
    void TakeCamera(engine::SpriteRenderer* background, bool place);
    /// Keeps the world x of `follower` at the camera's.
    void Follow(engine::GameObject* follower) const;
    /// The object of a background sprite, or none.
    static engine::Handle<engine::GameObject> Background(const engine::Handle<engine::SpriteRenderer>& sprite) {
        return sprite ? engine::Handle<engine::GameObject>(&sprite->Owner()) : engine::Handle<engine::GameObject>();
    }
    /// Fades the sprite's alpha to `alpha` over `seconds` after `delay`.
    static void FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds, float delay = 0.0f);
};

class Scene_StageClear : public CameraLockedOverlay {
public:
    engine::Handle<engine::SpriteRenderer> spr_bg2;
    engine::Handle<engine::GameObject> t_spr_bg2; ///< the background's object; the sprite's own when not given

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &Scene_StageClear::gm)
            .Add("spr_bg2", &Scene_StageClear::spr_bg2)
            .Add("t_spr_bg2", &Scene_StageClear::t_spr_bg2);
    }

private:
    void OnCreate() override {
        if (!t_spr_bg2) t_spr_bg2 = Background(spr_bg2);
        TakeCamera(spr_bg2.Get(), true);
    }
    void OnShow() override;
    void OnUpdate() override { Follow(t_spr_bg2.Get()); }
};

class Scene_CounterEffect : public CameraLockedOverlay {
public:
    engine::Handle<engine::SpriteRenderer> spr_bg;
    engine::Handle<engine::GameObject> t_spr_bg; ///< the background's object; the sprite's own when not given

    void OnFlash();
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &Scene_CounterEffect::gm)
            .Add("spr_bg", &Scene_CounterEffect::spr_bg)
            .Add("t_spr_bg", &Scene_CounterEffect::t_spr_bg);
    }

private:
    void OnCreate() override {
        if (!t_spr_bg) t_spr_bg = Background(spr_bg);
        TakeCamera(spr_bg.Get(), true);
    }
    void OnShow() override { OnFlash(); }
    void OnUpdate() override { Follow(t_spr_bg.Get()); }
};

class Scene_SkillEffect : public CameraLockedOverlay {
public:
    engine::Handle<engine::SpriteRenderer> spr_bg, spr_bg2;
    engine::Handle<engine::GameObject> t_spr_bg2; ///< the second background's object; the sprite's own when not given
    float pauseTime = 0.3f; ///< real seconds of hit-stop
    bool bStop = false;
    float elapsedTime = 0.0f;

    /// Freezes the battle (time scale 0) until `pauseTime` real seconds have passed.
    void CoTimePause();
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &Scene_SkillEffect::gm)
            .Add("spr_bg", &Scene_SkillEffect::spr_bg)
            .Add("spr_bg2", &Scene_SkillEffect::spr_bg2)
            .Add("t_spr_bg2", &Scene_SkillEffect::t_spr_bg2)
            .Add("pauseTime", &Scene_SkillEffect::pauseTime);
    }

private:
    void OnCreate() override {
        if (!t_spr_bg2) t_spr_bg2 = Background(spr_bg2);
        TakeCamera(spr_bg2.Get(), true);
    }
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
};

class Scene_SpeedUp : public CameraLockedOverlay {
public:
    engine::Handle<engine::SpriteRenderer> spr_bg;
    engine::Handle<engine::GameObject> t_spr_bg; ///< the background's object; the sprite's own when not given
    engine::Handle<engine::BoneAnimator> bone_animation;

    void Play();
    void Stop();
    static void DeclareMethods(engine::MethodTable& m) {
        CameraLockedOverlay::DeclareMethods(m);
        m.Add("Play", &Scene_SpeedUp::Play);
        m.Add("Stop", &Scene_SpeedUp::Stop);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &Scene_SpeedUp::gm)
            .Add("spr_bg", &Scene_SpeedUp::spr_bg)
            .Add("t_spr_bg", &Scene_SpeedUp::t_spr_bg)
            .Add("bone_animation", &Scene_SpeedUp::bone_animation);
    }

private:
    void OnCreate() override {
        if (!t_spr_bg) t_spr_bg = Background(spr_bg);
        TakeCamera(nullptr, false);
    }
    void OnUpdate() override { Follow(bone_animation ? &bone_animation->Owner() : nullptr); }
};

/// Registers the overlays for the stage template.
void RegisterOverlayTemplateTypes();
