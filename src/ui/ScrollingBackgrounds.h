#pragma once
// Components that keep background scenery moving: two-piece endless strips (`Parallax`,
// `ParallaxObjects`), a pattern flowing through a gauge (`GageScroll`), a panning
// cross-fade slide show (`MovingBackground`) and random lightning (`MapEffectLighting`).
// Steps given per frame follow the frame rate.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

/// A strip of two pieces moving left at `speed` per second; the piece that left by `width`
/// goes behind the other.
class Parallax : public engine::Component {
public:
    engine::Handle<engine::GameObject> t_a;
    engine::Handle<engine::GameObject> t_b;
    float width = 0.0f;
    float speed = 0.0f;
    float ax = 0.0f;
    engine::Handle<engine::GameObject> cur_t;
    engine::Handle<engine::GameObject> next_t;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("t_a", &Parallax::t_a).Add("t_b", &Parallax::t_b).Add("width", &Parallax::width).Add("speed", &Parallax::speed);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// A strip of two pieces moving left or right by a fixed step per frame.
class ParallaxObjects : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj1;
    engine::Handle<engine::GameObject> obj2;
    float speed = 0.02f;
    float objWidth = 10.0f;
    bool isLocalPosition = false;
    bool isRightDirection = false;
    engine::Handle<engine::GameObject> cur_obj;
    engine::Handle<engine::GameObject> next_obj;
    bool isPlay = false;

    void Disable() { isPlay = false; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj1", &ParallaxObjects::obj1)
            .Add("obj2", &ParallaxObjects::obj2)
            .Add("speed", &ParallaxObjects::speed)
            .Add("objWidth", &ParallaxObjects::objWidth)
            .Add("isLocalPosition", &ParallaxObjects::isLocalPosition)
            .Add("isRightDirection", &ParallaxObjects::isRightDirection);
    }

private:
    void OnShow() override;
    void OnUpdate() override;
    [[nodiscard]] float X(const engine::GameObject& o) const;
    float startX_ = 0.0f;
};

/// A pattern of two sprites flowing left through a gauge.
class GageScroll : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_fg1;
    engine::Handle<engine::Sprite> spr_fg2;
    engine::Handle<engine::GameObject> curr;
    engine::Handle<engine::GameObject> next;
    engine::Vec3 pos;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_fg1", &GageScroll::spr_fg1).Add("spr_fg2", &GageScroll::spr_fg2);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// A slowly panning cross-fade of pictures on two texture widgets.
class MovingBackground : public engine::Component {
public:
    float fMoveY = 0.0f;
    float fTime_anim = 0.0f;
    std::vector<engine::Handle<engine::Texture>> textures; ///< front and back
    std::vector<std::string> res_tex;
    std::int32_t index_tex = 0;
    engine::TweenPtr tween;

    MovingBackground() = default;
    /// A copy starts without a running fade.
    MovingBackground(const MovingBackground& other)
        : engine::Component(other), fMoveY(other.fMoveY), fTime_anim(other.fTime_anim), textures(other.textures),
          res_tex(other.res_tex) {}

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("fMoveY", &MovingBackground::fMoveY)
            .Add("fTime_anim", &MovingBackground::fTime_anim)
            .Add("textures", &MovingBackground::textures)
            .Add("res_tex", &MovingBackground::res_tex);
    }

private:
    void OnShow() override;
    void OnHide() override;
    void Pass();
    void OnFaded();
};

/// Random lightning: every 1 to 5 s one of the first three animators flashes under the camera.
class MapEffectLighting : public engine::Component {
public:
    std::vector<engine::Handle<engine::FrameAnimator>> anm_lightingList;
    float elapsedTime = 0.0f;
    float lightingTime = 1.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anm_lightingList", &MapEffectLighting::anm_lightingList).Add("lightingTime", &MapEffectLighting::lightingTime);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};
