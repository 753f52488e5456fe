#include "ui/PopAnimCtrl.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/PopStack.h"

using engine::Tweens;
using engine::Vec3;

namespace {

/// Tweens the panel's alpha to `to`; nothing when there is no panel.
engine::FloatTween FadePanel(engine::Engine& engine, engine::Handle<engine::Panel> panel, float to,
                             float seconds) {
    if (!panel) return nullptr;
    return Tweens::To(
        engine, [panel] { return panel ? panel->alpha : 0.0f; },
        [panel](float a) {
            if (panel) panel->alpha = a;
        },
        to, seconds);
}

} // namespace

void PopAnimCtrl::Set() {
    started = true;
    if (tweenType == PopTweenType::AlphaFading) mPanel = GetComponent<engine::Panel>();
    if (!autoSetStartVector) return;
    const Vec3 here = GetTransform().LocalPosition();
    switch (tweenType) {
    case PopTweenType::ScaleTV:
        startVector = {goalVector.x * 0.1f, goalVector.y * 0.05f, goalVector.z};
        break;
    case PopTweenType::ScaleCenter:
        startVector = {0, 0, goalVector.z};
        break;
    case PopTweenType::MoveFromDown:
        startVector = {here.x, 2500, here.z};
        goalVector = here + goalVector; // the goal is an offset from the resting position
        break;
    default:
        startVector = goalVector;
        break;
    }
    switch (tweenSecondType) {
    case PopTweenOnCompleteType::PunchScale:
        secondGoalVector = {0.1f, 0.1f, 0.1f};
        break;
    case PopTweenOnCompleteType::MoveMoreUp:
        secondGoalVector = here + secondGoalVector;
        break;
    default:
        break;
    }
}

void PopAnimCtrl::Open() {
    if (!started) Set();
    OpenFirstStep();
}

void PopAnimCtrl::SetStartTransform() {
    switch (tweenType) {
    case PopTweenType::MoveFromDown:
        GetTransform().SetLocalPosition(startVector);
        break;
    case PopTweenType::ScaleTV:
    case PopTweenType::ScaleCenter:
        GetTransform().SetLocalScale(startVector);
        break;
    default:
        break;
    }
}

void PopAnimCtrl::OpenFirstStep() {
    if (tweenType == PopTweenType::AlphaFading) {
        if (auto* panel = mPanel.Get()) panel->alpha = 0;
    } else {
        SetStartTransform();
    }
    Owner().SetActive(true);
    isAnimLock = true;

    auto& t = GetTransform();
    engine::Handle<PopAnimCtrl> self(this);
    auto next = [self] {
        if (self) self->ChainSecondStep();
    };
    switch (tweenType) {
    case PopTweenType::ScaleTV: {
        const Vec3 goal = goalVector;
        const engine::Ease ease = easeType;
        const float seconds = duration;
        Tweens::ScaleX(t, goal.x, seconds)->SetEase(ease).OnComplete([self, goal, ease, seconds, next] {
            if (!self) return;
            Tweens::ScaleY(self->GetTransform(), goal.y, seconds)->SetEase(ease).OnComplete(next);
        });
        break;
    }
    case PopTweenType::ScaleCenter:
        Tweens::ScaleX(t, goalVector.x, duration)->SetEase(easeType);
        Tweens::ScaleY(t, goalVector.y, duration)->SetEase(easeType).OnComplete(next);
        break;
    case PopTweenType::MoveFromDown:
        Tweens::LocalMoveY(t, goalVector.y, duration)->SetEase(easeType).OnComplete(next);
        break;
    case PopTweenType::AlphaFading:
        if (auto fade = FadePanel(GetEngine(), mPanel, 1.0f, duration)) {
            fade->OnComplete(next);
        } else {
            ChainSecondStep();
        }
        break;
    default:
        OpenLastChain();
        break;
    }
}

void PopAnimCtrl::ChainSecondStep() {
    auto& t = GetTransform();
    engine::Handle<PopAnimCtrl> self(this);
    auto last = [self] {
        if (self) self->OpenLastChain();
    };
    switch (tweenSecondType) {
    case PopTweenOnCompleteType::ShakePosition:
        Tweens::ShakePosition(t, duration, {10, 10, 10}, 10, true)->OnComplete(last);
        break;
    case PopTweenOnCompleteType::MoveMoreUp:
        Tweens::LocalMoveY(t, secondGoalVector.y, duration)->SetEase(easeType).OnComplete(last);
        break;
    case PopTweenOnCompleteType::PunchScale:
        Tweens::PunchScale(t, secondGoalVector, duration, 10, 1)->OnComplete(last);
        break;
    default:
        OpenLastChain();
        break;
    }
}

void PopAnimCtrl::OpenLastChain() {
    isAnimLock = false;
    AfterObject(true);
    if (callBackOpeningDone) {
        auto done = callBackOpeningDone; // copied: the callback may replace itself
        done();
    }
}

void PopAnimCtrl::Close() {
    if (!started) Set();
    isAnimLock = true;
    AfterObject(false);
    PopStack::Pop();

    auto& t = GetTransform();
    engine::Handle<PopAnimCtrl> self(this);
    auto end = [self] {
        if (self) self->EndClose();
    };
    switch (tweenType) {
    case PopTweenType::ScaleTV: {
        const Vec3 start = startVector;
        const engine::Ease ease = easeType;
        const float seconds = duration;
        Tweens::ScaleY(t, start.y, seconds)->SetEase(ease).OnComplete([self, start, ease, seconds, end] {
            if (!self) return;
            Tweens::ScaleX(self->GetTransform(), start.x, seconds)->SetEase(ease).OnComplete(end);
        });
        break;
    }
    case PopTweenType::ScaleCenter:
        Tweens::ScaleX(t, startVector.x, duration)->SetEase(easeType);
        Tweens::ScaleY(t, startVector.y, duration)->SetEase(easeType).OnComplete(end);
        break;
    case PopTweenType::MoveFromDown:
        Tweens::LocalMoveY(t, startVector.y, duration)->SetEase(easeType).OnComplete(end);
        break;
    case PopTweenType::AlphaFading:
        if (auto fade = FadePanel(GetEngine(), mPanel, 0.0f, duration)) {
            fade->OnComplete(end);
        } else {
            EndClose();
        }
        break;
    default:
        EndClose();
        break;
    }
}

void PopAnimCtrl::EndClose() {
    Owner().SetActive(false);
    isAnimLock = false;
}

void PopAnimCtrl::AfterObject(bool show) {
    if (auto* object = afterEffectObject.Get()) object->SetActive(show);
}
