/*
 * Opens and closes the interface groups: the hero and etc widgets fade, while the four bars slide
 * between 0 and their start positions. Each animated change sets the static
 * PopAnimCtrl::isAnimLock first and clears it when a chosen tween completes. Fade and Slide finish
 * at once when their group is absent, so a missing widget cannot leave the lock set. InitInterface
 * puts everything in the closed state without animation or lock.
 */
#include "ui/InterfaceAnim.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/PopAnimCtrl.h"

namespace {

// Changes one axis and keeps the other coordinates, so a bar holds its layout position across the
// slide direction.
void Place(engine::GameObject* bar, bool alongX, float value) {
    if (!bar) return;
    engine::Vec3 p = bar->GetTransform().LocalPosition();
    (alongX ? p.x : p.y) = value;
    bar->GetTransform().SetLocalPosition(p);
}

void Unlock() { PopAnimCtrl::isAnimLock = false; }

} // namespace

// Entries may be null, so callers must test each one.
std::array<engine::GameObject*, 6> InterfaceAnim::Groups() const {
    return {heroInterface ? &heroInterface->Owner() : nullptr,
            etc ? &etc->Owner() : nullptr,
            top.Get(),
            left.Get(),
            right.Get(),
            bottom.Get()};
}

// Leaves every group inactive, transparent or off at its start position, which is where the
// opening slides begin. Returns this for chaining.
InterfaceAnim* InterfaceAnim::InitInterface() {
    SetActiveAll(false);
    if (engine::Widget* w = heroInterface.Get()) w->SetAlpha(0.0f);
    if (engine::Widget* w = etc.Get()) w->SetAlpha(0.0f);
    Place(top.Get(), false, topStartPosY);
    Place(bottom.Get(), false, bottomStartPosY);
    Place(left.Get(), true, leftStartPosX);
    Place(right.Get(), true, rightStartPosX);
    return this;
}

void InterfaceAnim::SetActiveAll(bool shown) {
    for (engine::GameObject* group : Groups())
        if (group) group->SetActive(shown);
}

void InterfaceAnim::Fade(engine::Widget* group, float from, float to, bool unlock) {
    if (!group) {
        // No tween will run for a missing group, so the lock its caller has just set is released
        // here.
        if (unlock) Unlock();
        return;
    }
    group->Owner().SetActive(true);
    // The fade starts from the given alpha, not the current one, so reopening a half-faded group
    // jumps to 0 first.
    group->SetAlpha(from);
    // The tween's accessors go through a handle, so they do nothing harmful once the widget is
    // gone.
    const engine::Handle<engine::Widget> handle(group);
    auto tween = engine::Tweens::To(
        GetEngine(), [handle] { return handle ? handle->Alpha() : 0.0f; },
        [handle](float a) {
            if (handle) handle->SetAlpha(a);
        },
        to, duration);
    engine::Tweens::Link(*tween, group->Owner());
    if (unlock) tween->OnComplete(Unlock);
}

void InterfaceAnim::Slide(engine::GameObject* bar, bool alongX, float to, std::function<void()> done) {
    if (!bar) {
        // Runs the completion at once, before Slide returns, so callers must have their state
        // ready before the call.
        if (done) done();
        return;
    }
    // Unlike Fade, a slide starts from wherever the bar now stands, so reversing one midway does
    // not jump.
    engine::Transform& t = bar->GetTransform();
    auto tween = alongX ? engine::Tweens::LocalMoveX(t, to, duration) : engine::Tweens::LocalMoveY(t, to, duration);
    if (done) tween->OnComplete(std::move(done));
}

void InterfaceAnim::OpenAllInterface() {
    SetActiveAll(true);
    bAllOpened = true;
    PopAnimCtrl::isAnimLock = true;
    Fade(heroInterface.Get(), 0.0f, 1.0f, false);
    Fade(etc.Get(), 0.0f, 1.0f, false);
    Slide(top.Get(), false, 0.0f, nullptr);
    Slide(left.Get(), true, 0.0f, nullptr);
    Slide(right.Get(), true, 0.0f, nullptr);
    // One release is enough for all six animations: they start together and share the same
    // duration, so the bottom bar's end stands for the rest.
    Slide(bottom.Get(), false, 0.0f, Unlock);
}

void InterfaceAnim::CloseAllInterface() {
    PopAnimCtrl::isAnimLock = true;
    // Must be cleared before the bottom slide, whose completion reads it and runs immediately when
    // there is no bottom bar.
    bAllOpened = false;
    Fade(heroInterface.Get(), 1.0f, 0.0f, false);
    Fade(etc.Get(), 1.0f, 0.0f, false);
    Slide(top.Get(), false, topStartPosY, nullptr);
    Slide(left.Get(), true, leftStartPosX, nullptr);
    Slide(right.Get(), true, rightStartPosX, nullptr);
    const engine::Handle<InterfaceAnim> self(this);
    Slide(bottom.Get(), false, bottomStartPosY, [self] {
        // The lock is static, so it is released even if this component has been destroyed
        // meanwhile.
        Unlock();
        // The groups are hidden only after the slide, so that the closing stays visible. If
        // OpenAllInterface ran in the meantime, bAllOpened is true again and they stay shown.
        if (self && !self->bAllOpened) self->SetActiveAll(false);
    });
}

void InterfaceAnim::OpenHeroInterface() {
    PopAnimCtrl::isAnimLock = true;
    Fade(heroInterface.Get(), 0.0f, 1.0f, true);
}

void InterfaceAnim::CloseHeroInterface() {
    PopAnimCtrl::isAnimLock = true;
    Fade(heroInterface.Get(), 1.0f, 0.0f, true);
}

void InterfaceAnim::OpenEtc() {
    PopAnimCtrl::isAnimLock = true;
    Fade(etc.Get(), 0.0f, 1.0f, true);
}

void InterfaceAnim::CloseEtc() {
    PopAnimCtrl::isAnimLock = true;
    Fade(etc.Get(), 1.0f, 0.0f, true);
}

// Moves one bar under the lock. A closed bar stays active at its start position, unlike after
// CloseAllInterface, which deactivates every group.
void InterfaceAnim::SlideAlone(engine::GameObject* bar, bool alongX, float to) {
    PopAnimCtrl::isAnimLock = true;
    // InitInterface and CloseAllInterface leave the bars inactive, so opening one alone has to
    // activate it first.
    if (bar) bar->SetActive(true);
    Slide(bar, alongX, to, Unlock);
}

void InterfaceAnim::OpenTop() { SlideAlone(top.Get(), false, 0.0f); }
void InterfaceAnim::CloseTop() { SlideAlone(top.Get(), false, topStartPosY); }
void InterfaceAnim::OpenBottom() { SlideAlone(bottom.Get(), false, 0.0f); }
void InterfaceAnim::CloseBottom() { SlideAlone(bottom.Get(), false, bottomStartPosY); }
void InterfaceAnim::OpenLeft() { SlideAlone(left.Get(), true, 0.0f); }
void InterfaceAnim::CloseLeft() { SlideAlone(left.Get(), true, leftStartPosX); }
void InterfaceAnim::OpenRight() { SlideAlone(right.Get(), true, 0.0f); }
void InterfaceAnim::CloseRight() { SlideAlone(right.Get(), true, rightStartPosX); }
