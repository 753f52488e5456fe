#pragma once
// A speech bubble that follows a battle unit for a given time, and the scripted actor
// of staged scenes that walks to a mark and idles.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"

#include <string>

class BaseUnit;
class BattleCamera;
class GameManager;

class DialogBox : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Label> txt_dialog;
    engine::Handle<engine::TweenScale> tw_scale;
    engine::Handle<BaseUnit> cUnit;
    engine::Handle<BattleCamera> cam;
    engine::Handle<GameManager> gm;

    /// Pops up over `unit` with `text` and closes after `seconds`.
    void StartDialogTime(BaseUnit* unit, const std::string& text, float seconds);
    void CloseTween();
    void CoEndDialog() { Owner().Destroy(); }
    void SetDepth(int d);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_box", &DialogBox::spr_box).Add("txt_dialog", &DialogBox::txt_dialog).Add("tw_scale", &DialogBox::tw_scale);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

class SceneUnit : public engine::Component {
public:
    engine::Handle<engine::FrameAnimator> animator;
    engine::Handle<engine::BoneAnimator> bone_animator;
    std::int32_t direction = 1; ///< -1 left, 1 right
    std::string curClipName;
    std::string clipIdle = "idle";
    std::string clipMove = "move";
    float stop_x = 0.0f; ///< the mark; 0: none
    engine::Handle<engine::GameObject> apearEff;

    void Play(const std::string& clip);
    [[nodiscard]] bool IsPlay(const std::string& clip) const;
    /// Walks along its local x by frame time x direction x speed.
    void Move(float speed);
    void SetDirection(std::int32_t dir);
    void Apear();
    void OnFinishApear();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animator", &SceneUnit::animator)
            .Add("bone_animator", &SceneUnit::bone_animator,
                 engine::Optional("a boned actor's; an actor drawn by frames plays through animator"))
            .Add("direction", &SceneUnit::direction)
            .Add("curClipName", &SceneUnit::curClipName)
            .Add("clipIdle", &SceneUnit::clipIdle)
            .Add("clipMove", &SceneUnit::clipMove)
            .Add("stop_x", &SceneUnit::stop_x)
            .Add("apearEff", &SceneUnit::apearEff);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};
