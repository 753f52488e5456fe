/*
 * Opens and closes a popup by tweening its scale, height or panel alpha. Open prepares the vectors
 * on first use, then goes through OpenFirstStep, PlayFirst, an optional accent in ChainSecondStep,
 * and OpenLastChain; Close plays the first tween towards the start values and finishes in
 * EndClose. isAnimLock is held from the start of either run to its last step, tweening_ records
 * that this popup set it, and closing_ marks a close in progress.
 */
#include "ui/PopAnimCtrl.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/PopStack.h"

using engine::Tweens;
using engine::Vec3;

namespace {

/// Tweens the panel's alpha to `to` as a tween of `owner` (killed with its other tweens);
/// nothing when there is no panel.
engine::FloatTween FadePanel(engine::GameObject& owner, engine::Handle<engine::Panel> panel, float to,
                             float seconds) {
    if (!panel) return nullptr;
    auto tween = Tweens::To(
        owner.GetEngine(), [panel] { return panel ? panel->alpha : 0.0f; },
        [panel](float a) {
            if (panel) panel->alpha = a;
        },
        to, seconds);
    Tweens::Link(*tween, owner);
    return tween;
}

} // namespace

void PopAnimCtrl::Set() {
    // Set must not run twice, since some cases below turn offsets into positions: with a resting y
    // of 30 and an offset of 20 the goal becomes 50, and a second run would add the resting
    // position again.
    started = true;
    if (tweenType == PopTweenType::AlphaFading) mPanel = GetComponent<engine::Panel>();
    // Without the flag both goal vectors are used as configured, so for moves they are positions
    // and not offsets.
    if (!autoSetStartVector) return;
    const Vec3 here = GetTransform().LocalPosition();
    switch (tweenType) {
    case PopTweenType::ScaleTV:
        // A goal scale of (1, 1, 1) gives a start of (0.1, 0.05, 1).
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
        // Measured from the resting position, not from the goal of the first tween.
        secondGoalVector = here + secondGoalVector;
        break;
    default:
        break;
    }
}

void PopAnimCtrl::Open() {
    if (!started) Set();
    if (closing_) {
        // Reopened while its closing tween runs (a screen switch closes what the stack held,
        // then shows the screen again): the closing's tweens stop without completing.
        closing_ = false;
        Tweens::Kill(Owner());
    }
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
        // The start values go in before activation, so the popup does not appear at its old size
        // or place first.
        SetStartTransform();
    }
    Owner().SetActive(true);
    isAnimLock = true;
    tweening_ = true;

    // This range test depends on the enum's order: a new tween type placed outside ScaleTV to
    // AlphaFading opens without animation.
    if (tweenType < PopTweenType::ScaleTV || tweenType > PopTweenType::AlphaFading) {
        OpenLastChain(); // no tween, and no accent either
        return;
    }
    engine::Handle<PopAnimCtrl> self(this);
    // The vector serves the scale and move types, the 1.0 only the alpha fade.
    PlayFirst(goalVector, 1.0f, false, [self] {
        if (self) self->ChainSecondStep();
    });
}

void PopAnimCtrl::ChainSecondStep() {
    auto& t = GetTransform();
    engine::Handle<PopAnimCtrl> self(this);
    auto last = [self] {
        if (self) self->OpenLastChain();
    };
    // The accent takes another full `duration`: at 0.2 s, ScaleTV with an accent needs 0.2 for
    // each axis plus 0.2, so 0.6 s in all.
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
        // With no accent the last step must still run, as it releases the lock.
        OpenLastChain();
        break;
    }
}

void PopAnimCtrl::OpenLastChain() {
    // Released before the callback, which therefore runs with this popup's opening finished.
    isAnimLock = false;
    tweening_ = false;
    AfterObject(true);
    if (callBackOpeningDone) {
        auto done = callBackOpeningDone; // copied: the callback may replace itself
        done();
    }
}

void PopAnimCtrl::Close() {
    if (!started) Set();
    isAnimLock = true;
    tweening_ = true;
    closing_ = true;
    AfterObject(false);
    // The stack entry goes before the closing tween starts, so the popup stays visible for a while
    // after leaving the stack.
    PopStack::Pop();

    engine::Handle<PopAnimCtrl> self(this);
    PlayFirst(startVector, 0.0f, true, [self] {
        if (self) self->EndClose();
    });
}

// Each branch has to lead to `then`, because the steps behind it release the lock and, on closing,
// deactivate the object.
void PopAnimCtrl::PlayFirst(Vec3 to, float alpha, bool yFirst, std::function<void()> then) {
    auto& t = GetTransform();
    const engine::Ease ease = easeType;
    const float seconds = duration;
    switch (tweenType) {
    case PopTweenType::ScaleTV: {
        // One axis after the other: x then y when opening, the reverse when closing.
        engine::Handle<PopAnimCtrl> self(this);
        // Runs after PlayFirst has returned, so it captures copies, and a handle in case the popup
        // is destroyed between the two axes.
        auto second = [self, to, ease, seconds, yFirst, then] {
            if (!self) return;
            auto& st = self->GetTransform();
            (yFirst ? Tweens::ScaleX(st, to.x, seconds) : Tweens::ScaleY(st, to.y, seconds))
                ->SetEase(ease)
                .OnComplete(then);
        };
        (yFirst ? Tweens::ScaleY(t, to.y, seconds) : Tweens::ScaleX(t, to.x, seconds))
            ->SetEase(ease)
            .OnComplete(second);
        break;
    }
    case PopTweenType::ScaleCenter:
        Tweens::ScaleX(t, to.x, seconds)->SetEase(ease);
        // Both axes take equal time; only one carries `then`, so it runs once.
        Tweens::ScaleY(t, to.y, seconds)->SetEase(ease).OnComplete(then);
        break;
    case PopTweenType::MoveFromDown:
        Tweens::LocalMoveY(t, to.y, seconds)->SetEase(ease).OnComplete(then);
        break;
    case PopTweenType::AlphaFading:
        if (auto fade = FadePanel(Owner(), mPanel, alpha, seconds)) {
            fade->OnComplete(then);
        } else {
            // With no panel to fade, the chain continues at once and the lock is not left held.
            then();
        }
        break;
    default:
        then();
        break;
    }
}

void PopAnimCtrl::EndClose() {
    closing_ = false;
    Owner().SetActive(false);
    isAnimLock = false;
    tweening_ = false;
}

void PopAnimCtrl::OnDestroy() {
    // A popup destroyed while idle leaves the lock alone, since something else may be holding it.
    if (tweening_) isAnimLock = false;
}

void PopAnimCtrl::AfterObject(bool show) {
    if (auto* object = afterEffectObject.Get()) object->SetActive(show);
}
