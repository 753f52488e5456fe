#pragma once
// Small components that screen and effect templates carry to restart, switch, move or
// time parts of their object when it is shown: the in-and-out panel with its memory slot,
// the rewinders, the delayed switches, the path and label movers, the delayed activator
// and the attack-clip length lister.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using WidgetTweenList = std::vector<engine::Handle<engine::WidgetTween>>;
using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

/// A panel that slides between its in and out positions on a button press, in real
/// seconds, and keeps its side for the run of the game in a memory slot.
class TC_InOut : public engine::Component {
public:
    enum class E_InOut : std::int32_t { IN = 1, OUT = 2 };
    enum class E_SaveMemory : std::int32_t { NONE = 0, SLOT_1 = 1, SLOT_2 = 2, SLOT_LAST = 3 };

    E_InOut initState = E_InOut::IN;
    engine::Ease easeEff = engine::Ease::OutBack;
    engine::Vec3 pos_in;
    engine::Vec3 pos_out;
    float time = 1.0f;
    engine::Handle<engine::Sprite> spr_icon;
    E_SaveMemory useSave = E_SaveMemory::NONE;
    bool isTweening = false;

    void OnClickInOut();
    void OnComplete();
    void LoadSlot();
    void SaveSlot();
    void SetIcon();

    /// The slide button's handler, bound on templates.
    static void DeclareMethods(engine::MethodTable& table) { table.Add("OnClickInOut", &TC_InOut::OnClickInOut); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("initState", &TC_InOut::initState)
            .Add("easeEff", &TC_InOut::easeEff)
            .Add("pos_in", &TC_InOut::pos_in)
            .Add("pos_out", &TC_InOut::pos_out)
            .Add("time", &TC_InOut::time)
            .Add("spr_icon", &TC_InOut::spr_icon)
            .Add("useSave", &TC_InOut::useSave);
    }

private:
    void OnShow() override;
};

/// Resets and plays its UI tweens each time it is shown.
class TC_Rewind : public engine::Component {
public:
    WidgetTweenList tw_list;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tw_list", &TC_Rewind::tw_list);
    }

private:
    void OnShow() override;
};

/// Plays its UI tweens when shown and puts them back to their start when hidden.
class UiRewind : public engine::Component {
public:
    bool isResetZeroPos = false;
    bool isResetOneScale = false;
    WidgetTweenList tweenList;

    void OnFinish() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& table) { table.Add("OnFinish", &UiRewind::OnFinish); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("isResetZeroPos", &UiRewind::isResetZeroPos)
            .Add("isResetOneScale", &UiRewind::isResetOneScale)
            .Add("tweenList", &UiRewind::tweenList);
    }

private:
    void OnShow() override;
    void OnHide() override;
};

/// Restarts its sprite animators' default clips each time it is shown.
class TK_Rewind : public engine::Component {
public:
    std::vector<engine::Handle<engine::FrameAnimator>> spriteAnimatorList;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spriteAnimatorList", &TK_Rewind::spriteAnimatorList);
    }

private:
    void OnShow() override;
};

/// Turns its UI tweens on (`TC_Enable`) or off (`TC_Disable`) when shown, after `time`.
template <bool kEnable>
class TC_Switch : public engine::Component {
public:
    float time = 0.0f;
    WidgetTweenList tw_list;

    void Run(bool flag) {
        for (auto& tween : tw_list)
            if (tween) tween->SetEnabled(flag);
    }
    void CoRun() { Run(kEnable); }

    static void DeclareMethods(engine::MethodTable& table) { table.Add("CoRun", &TC_Switch::CoRun); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &TC_Switch::time).Add("tw_list", &TC_Switch::tw_list);
    }

private:
    void OnShow() override {
        if (time > 0.0f)
            CallLater("CoRun", time);
        else
            Run(kEnable);
    }
};
class TC_Enable : public TC_Switch<true> {};
class TC_Disable : public TC_Switch<false> {};

/// Shows (or hides) its objects `time` seconds after each show, the opposite until then.
class TC_Visible : public engine::Component {
public:
    bool isEnable = true;
    float time = 0.0f;
    ObjectList obj_list;

    void Run();

    static void DeclareMethods(engine::MethodTable& table) { table.Add("Run", &TC_Visible::Run); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("isEnable", &TC_Visible::isEnable).Add("time", &TC_Visible::time).Add("obj_list", &TC_Visible::obj_list);
    }

private:
    void OnShow() override;
};

/// Hides its objects `time` seconds after the last show.
class OBJ_Disable : public engine::Component {
public:
    float time = 0.0f;
    ObjectList obj_list;

    void Run(bool flag);
    void CoRun() { Run(false); }

    static void DeclareMethods(engine::MethodTable& table) { table.Add("CoRun", &OBJ_Disable::CoRun); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &OBJ_Disable::time).Add("obj_list", &OBJ_Disable::obj_list);
    }

private:
    void OnShow() override;
};

/// Loops its object along straight segments through its points (local coordinates).
class RectMover : public engine::Component {
public:
    std::vector<engine::Vec3> pos;
    float duration = 0.0f;
    engine::TweenPtr tween;

    RectMover() = default;
    /// A copy starts without a running path.
    RectMover(const RectMover& other) : engine::Component(other), pos(other.pos), duration(other.duration) {}

    void On();
    void Off();

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("On", &RectMover::On);
        table.Add("Off", &RectMover::Off);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("pos", &RectMover::pos).Add("duration", &RectMover::duration);
    }

private:
    void OnShow() override;
    void OnHide() override { Off(); }
};

/// A centred label that floats up and fades out.
class CenterLabelTweening : public engine::Component {
public:
    engine::Handle<engine::Label> label;
    float movePosY = 200.0f;
    float startPosY = 80.0f;
    float moveTime = 2.0f;

    void Set(const std::string& text, float seconds);
    /// The text alone, for a template entry's single argument: the move time stays.
    void Set(const std::string& text) { Set(text, moveTime); }
    void StartTween();

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("Set", static_cast<void (CenterLabelTweening::*)(const std::string&)>(&CenterLabelTweening::Set));
        table.Add("StartTween", &CenterLabelTweening::StartTween);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("label", &CenterLabelTweening::label)
            .Add("movePosY", &CenterLabelTweening::movePosY)
            .Add("startPosY", &CenterLabelTweening::startPosY)
            .Add("moveTime", &CenterLabelTweening::moveTime);
    }

private:
    void OnShow() override;
};

/// Shows one object once its delay has been passed (strictly), then runs a callback once.
class DelayedObjectActiveMgr : public engine::Component {
public:
    float delayTime = 0.0f;
    float currTime = 0.0f;
    engine::Handle<engine::GameObject> targetObject;
    std::function<void()> activeCallBack;
    bool isOn = false;

    DelayedObjectActiveMgr* SetObject(engine::GameObject* object, float delay);
    /// The delay alone, for a template entry's single argument: the target is the one the
    /// template sets.
    void SetObject(float delay) { SetObject(templateTarget_.Get(), delay); }
    void OnActive(std::function<void()> action) { activeCallBack = std::move(action); }
    void RevokeObject();

    /// The operations a template entry can name: OnActive takes an action.
    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("SetObject", static_cast<void (DelayedObjectActiveMgr::*)(float)>(&DelayedObjectActiveMgr::SetObject));
        table.Add("RevokeObject", &DelayedObjectActiveMgr::RevokeObject);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("delayTime", &DelayedObjectActiveMgr::delayTime)
            .Add("targetObject", &DelayedObjectActiveMgr::targetObject,
                 engine::Optional("a manager that code arms is given its target by SetObject"));
    }

private:
    void OnCreate() override { templateTarget_ = targetObject; }
    void OnUpdate() override;

    engine::Handle<engine::GameObject> templateTarget_; ///< the target the template set, kept past a revoke
};

/// A development aid: the lengths of the 23 attack clips of a bone body, on the clipboard.
class AnimationTimeCheck : public engine::Component {
public:
    engine::Handle<engine::BoneAnimator> anim;

    void CheckTime();

    static void DeclareMethods(engine::MethodTable& table) { table.Add("CheckTime", &AnimationTimeCheck::CheckTime); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &AnimationTimeCheck::anim);
    }
};
