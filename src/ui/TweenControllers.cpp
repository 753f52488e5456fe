/*
 * Implements components that set up or restart visuals when their object is shown, and some that
 * run on demand. Most of the work starts in OnShow, which resets a known starting state and then
 * plays, schedules or switches something. Delays go through CallLater or, for the delayed
 * activator, a timer advanced in OnUpdate. The sliding panel also reads its side from the shared
 * game data on show and writes it back on each accepted click. Tween callbacks hold handles rather
 * than raw pointers, because a tween may finish after its object is gone.
 */
#include "ui/TweenControllers.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"

#include <cmath>
#include <sstream>

// ---- TC_InOut ----------------------------------------------------------------------------------------------

void TC_InOut::OnShow() {
    // The slot is loaded first because both the position and the icon follow from initState.
    LoadSlot();
    GetTransform().SetLocalPosition(initState == E_InOut::IN ? pos_in : pos_out);
    SetIcon();
}

void TC_InOut::LoadSlot() {
    if (useSave == E_SaveMemory::NONE) return;
    // Slots are numbered from 1 and the array from 0, so SLOT_1 reads index 0; NONE has to return
    // earlier or the index would wrap around.
    const std::int32_t saved = GX::gd->saveTweenInOutSlot[static_cast<std::size_t>(useSave) - 1];
    // Zero means nothing has been saved yet, and the side set on the template stays.
    if (saved > 0) initState = static_cast<E_InOut>(saved);
}

void TC_InOut::SaveSlot() {
    if (useSave == E_SaveMemory::NONE) return;
    GX::gd->saveTweenInOutSlot[static_cast<std::size_t>(useSave) - 1] = static_cast<std::int32_t>(initState);
}

void TC_InOut::SetIcon() {
    if (engine::Sprite* icon = spr_icon.Get())
        icon->flip = initState == E_InOut::OUT ? engine::Flip::Horizontally : engine::Flip::Nothing;
}

// Clicks during a slide are ignored. initState flips at the start of the slide and so names the
// side being moved to, while the icon turns when the slide completes.
void TC_InOut::OnClickInOut() {
    if (isTweening) return;
    // Scaled by the time scale on game time, so the slide takes `time` real seconds.
    const float duration = time * GetEngine().GetTime().TimeScale();
    engine::Vec3Tween tween;
    if (initState == E_InOut::IN) {
        initState = E_InOut::OUT;
        tween = engine::Tweens::LocalMove(GetTransform(), pos_out, duration);
        tween->SetEase(easeEff);
    } else {
        initState = E_InOut::IN;
        tween = engine::Tweens::LocalMove(GetTransform(), pos_in, duration);
    }
    const engine::Handle<TC_InOut> self(this);
    tween->OnComplete([self] {
        if (self) self->OnComplete();
    });
    isTweening = true;
    // Saves the destination side at once, so a panel hidden in mid-slide comes back on the side it
    // was heading for.
    SaveSlot();
}

void TC_InOut::OnComplete() {
    isTweening = false;
    SetIcon();
}

// ---- the rewinders ------------------------------------------------------------------------------------------

void TC_Rewind::OnShow() {
    for (auto& tween : tw_list)
        if (tween) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void UiRewind::OnShow() {
    // Tweens on inactive objects are not started here, though OnHide resets them all the same.
    for (auto& tween : tweenList)
        if (tween && tween->Owner().ActiveInHierarchy()) tween->PlayForward();
}

void UiRewind::OnHide() {
    for (auto& tween : tweenList) {
        if (!tween) continue;
        tween->ResetToBeginning();
        engine::Transform& t = tween->Owner().GetTransform();
        // The optional resets come after the tween's own, so they win over the start value it has
        // just written.
        if (isResetZeroPos) t.SetLocalPosition({});
        if (isResetOneScale) t.SetLocalScale(engine::Vec3::One());
    }
}

void TK_Rewind::OnShow() {
    for (auto& anim : spriteAnimatorList)
        if (anim) {
            anim->Stop();
            anim->PlayDefault();
        }
}

// ---- the delayed switches --------------------------------------------------------------------------------

void TC_Visible::OnShow() {
    // Puts the objects in the opposite state first; without a delay, Run then overrides that
    // within the same call.
    for (auto& object : obj_list)
        if (object) object->SetActive(!isEnable);
    if (time > 0.0f)
        CallLater("Run", time);
    else
        Run();
}

void TC_Visible::Run() {
    for (auto& object : obj_list)
        if (object) object->SetActive(isEnable);
}

void OBJ_Disable::OnShow() {
    if (time > 0.0f) {
        // A repeated show restarts the delay: with a time of 3, shows at 0 and 2 seconds hide the
        // objects at 5, not at 3.
        CancelCalls("CoRun");
        CallLater("CoRun", time);
    } else {
        Run(false);
    }
}

void OBJ_Disable::Run(bool flag) {
    for (auto& object : obj_list)
        if (object) object->SetActive(flag);
}

// ---- the movers -------------------------------------------------------------------------------------------

void RectMover::OnShow() {
    if (!pos.empty()) GetTransform().SetLocalPosition(pos.front());
    On();
}

void RectMover::On() {
    // Stops a running path first, which also returns the object to the first point, so two
    // sequences never move it together.
    Off();
    // Without points there is no path.
    if (pos.empty()) return;
    float total = 0.0f;
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const engine::Vec3 d = pos[i] - pos[i - 1];
        total += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    auto sequence = engine::Tweens::NewSequence(GetEngine());
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const engine::Vec3 d = pos[i] - pos[i - 1];
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Each leg gets time in proportion to its length, which keeps the speed constant. Points
        // at x = 0, 30 and 40 with a duration of 4 give legs of 3 and 1 seconds. If all points
        // coincide, the total is zero and the division is skipped.
        const float share = total > 0.0f ? duration * length / total : 0.0f;
        auto leg = engine::Tweens::LocalMove(GetTransform(), pos[i], share);
        leg->SetEase(engine::Ease::Linear);
        sequence->Append(leg);
    }
    // Each loop jumps from the last point to the first; a closed path needs its first point
    // repeated at the end.
    sequence->SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
    engine::Tweens::Link(*sequence, Owner());
    tween = sequence;
}

// Does nothing unless a path is running, so it can be called repeatedly. The position is set after
// the kill, when the sequence no longer writes to it.
void RectMover::Off() {
    if (!tween) return;
    tween->Kill(false);
    tween.reset();
    if (!pos.empty()) GetTransform().SetLocalPosition(pos.front());
}

// Undoes the previous run, which left the label raised and transparent; x and z are kept.
void CenterLabelTweening::OnShow() {
    engine::Vec3 p = GetTransform().LocalPosition();
    p.y = startPosY;
    GetTransform().SetLocalPosition(p);
    if (engine::Label* l = label.Get()) l->SetAlpha(1.0f);
}

// Activates the object but doesn't start the movement, which is left to StartTween. The seconds
// stay in moveTime for later runs too.
void CenterLabelTweening::Set(const std::string& text, float seconds) {
    if (engine::Label* l = label.Get()) l->SetText(text);
    moveTime = seconds;
    Owner().SetActive(true);
}

// Rise and fade both take moveTime, and the end of the fade hides the object. Without a label just
// the rise runs, and the object stays active.
void CenterLabelTweening::StartTween() {
    engine::Tweens::LocalMoveY(GetTransform(), movePosY, moveTime);
    engine::Label* l = label.Get();
    if (!l) return;
    const engine::Handle<engine::Label> handle(l);
    auto fade = engine::Tweens::To(
        GetEngine(), [handle] { return handle ? handle->Alpha() : 0.0f; },
        [handle](float a) {
            if (handle) handle->SetAlpha(a);
        },
        0.0f, moveTime);
    fade->From(1.0f);
    const engine::Handle<engine::GameObject> self(&Owner());
    fade->OnComplete([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

// ---- the delayed activator --------------------------------------------------------------------------------

DelayedObjectActiveMgr* DelayedObjectActiveMgr::SetObject(engine::GameObject* object, float delay) {
    if (engine::GameObject* previous = targetObject.Get()) previous->SetActive(false);
    activeCallBack = nullptr;
    targetObject = object;
    delayTime = delay;
    isOn = true;
    currTime = 0.0f;
    return this;
}

void DelayedObjectActiveMgr::RevokeObject() {
    if (engine::GameObject* target = targetObject.Get()) target->SetActive(false);
    targetObject = nullptr;
    activeCallBack = nullptr;
    currTime = 0.0f;
    isOn = false;
}

void DelayedObjectActiveMgr::OnUpdate() {
    if (!isOn) return;
    currTime += GetEngine().GetTime().DeltaTime();
    // The delay must be exceeded, not just reached: with a delay of 0.5 and frames of 0.25, the
    // target appears on the third frame.
    if (currTime <= delayTime) return;
    // Disarmed before the callback runs, so the callback can arm the manager again with SetObject
    // and that new delay survives.
    isOn = false;
    currTime = 0.0f;
    if (engine::GameObject* target = targetObject.Get()) target->SetActive(true);
    // The callback runs once; one it stores while running is dropped with it.
    if (auto callback = std::move(activeCallBack)) {
        // A moved-from function has an unspecified state, so the member is emptied explicitly.
        activeCallBack = nullptr;
        callback();
        activeCallBack = nullptr;
    }
}

// ---- the clip lister --------------------------------------------------------------------------------------

void AnimationTimeCheck::CheckTime() {
    const engine::BoneAnimator* bone = anim.Get();
    std::ostringstream text;
    for (char c = 'a'; c <= 'w'; ++c) {
        const std::string clip = std::string("attack_") + c;
        text << clip << '\t' << (bone ? bone->ClipLength(clip) : 0.0f) << '\n';
    }
    engine::Clipboard::SetText(text.str());
}
