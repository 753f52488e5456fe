/*
 * Tweens the lobby panels and popups, raising PopAnimCtrl::isAnimLock at the start and dropping it
 * on completion, just before the caller's callback. Where the object to move is absent, the tween
 * is skipped but the unlock and the callback still happen, at once and inside the call, so a
 * caller waiting on the callback is not left hanging. The spread of the opponent list stands
 * apart: it neither locks nor calls back.
 */
#include "pvp/match/PVPAnimController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSound.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/SmoothMoveGrid.h"

namespace {
void SetLocalY(engine::GameObject* object, float y) {
    if (!object) return;
    engine::Vec3 p = object->GetTransform().LocalPosition();
    p.y = y;
    object->GetTransform().SetLocalPosition(p);
}

/// Lock off, then the caller's action.
std::function<void()> Unlocking(std::function<void()> then) {
    // The flag drops before the action runs because the action may start another animation, which
    // raises it again. Dropped afterwards, it would unlock that new animation while it is still
    // moving.
    return [then = std::move(then)] {
        PopAnimCtrl::isAnimLock = false;
        if (then) then();
    };
}
} // namespace

void PVPAnimController::PlayAnimSound() const {
    if (!snd_anim.empty() && GX::pd->sfxVolume > 0.0f) engine::UiSound::Play(GetEngine(), snd_anim, GX::pd->sfxVolume);
}

void PVPAnimController::ResetMain() {
    SetLocalY(tr_mainLeft.Get(), kOffScreenY);
    SetLocalY(tr_mainRight.Get(), kOffScreenY);
}

// Both panels jump to y 1000 first and then ease in, the right one in 0.5 s and the left one in 1
// s. Completion hangs on the left panel because it lands last.
void PVPAnimController::OpenMain(std::function<void()> onCompleteOpen) {
    PopAnimCtrl::isAnimLock = true;
    ResetMain();
    if (engine::GameObject* right = tr_mainRight.Get())
        engine::Tweens::LocalMoveY(right->GetTransform(), -40.0f, 0.5f)->SetEase(engine::Ease::OutBack);
    auto done = [this, then = std::move(onCompleteOpen)] {
        PopAnimCtrl::isAnimLock = false;
        PlayAnimSound();
        if (then) then();
    };
    engine::GameObject* left = tr_mainLeft.Get();
    if (!left) {
        done();
        return;
    }
    engine::Tweens::LocalMoveY(left->GetTransform(), -27.0f, 1.0f)->SetEase(engine::Ease::OutBack).OnComplete(done);
}

void PVPAnimController::CloseMain(std::function<void()> onCompleteClose) {
    PopAnimCtrl::isAnimLock = true;
    // The sound marks the start of closing, whereas OpenMain plays it on landing.
    PlayAnimSound();
    if (engine::GameObject* right = tr_mainRight.Get())
        engine::Tweens::LocalMoveY(right->GetTransform(), kOffScreenY, 0.5f);
    engine::GameObject* left = tr_mainLeft.Get();
    if (!left) {
        Unlocking(std::move(onCompleteClose))();
        return;
    }
    engine::Tweens::LocalMoveY(left->GetTransform(), kOffScreenY, 0.5f)->OnComplete(Unlocking(std::move(onCompleteClose)));
}

void PVPAnimController::ShowOpponentList() {
    SmoothMoveGrid* grid = grid_opponentList.Get();
    if (!grid) return;
    grid->Rewind(1500.0f);
    grid->Play(85.0f);
}

void PVPAnimController::OpenPopScaling(engine::GameObject* tr, std::function<void()> onCompleteOpen) {
    PopAnimCtrl::isAnimLock = true;
    if (!tr) {
        Unlocking(std::move(onCompleteOpen))();
        return;
    }
    // Zeroed first, so the popup grows from nothing whatever scale an earlier close or open left
    // it with.
    tr->GetTransform().SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(tr->GetTransform(), engine::Vec3{1, 1, 1}, 0.2f)->OnComplete(Unlocking(std::move(onCompleteOpen)));
}

void PVPAnimController::ClosePopScaling(engine::GameObject* tr, std::function<void()> onCompleteClose) {
    PopAnimCtrl::isAnimLock = true;
    if (!tr) {
        Unlocking(std::move(onCompleteClose))();
        return;
    }
    engine::Tweens::Scale(tr->GetTransform(), engine::Vec3{0, 0, 0}, 0.2f)->OnComplete(Unlocking(std::move(onCompleteClose)));
}

void PVPAnimController::PopMoveY(engine::GameObject* tr, float goalY, std::function<void()> onComplete) {
    PopAnimCtrl::isAnimLock = true;
    // The callback runs before the sound here, the reverse of OpenMain.
    auto done = [this, then = std::move(onComplete)] {
        PopAnimCtrl::isAnimLock = false;
        if (then) then();
        PlayAnimSound();
    };
    if (!tr) {
        done();
        return;
    }
    engine::Tweens::LocalMoveY(tr->GetTransform(), goalY, 0.25f)->OnComplete(done);
}

void PVPAnimController::PopAlphaFading(engine::Panel* panel, float startAlpha, float goalAlpha,
                                       std::function<void()> onComplete) {
    PopAnimCtrl::isAnimLock = true;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!panel || !engine) {
        Unlocking(std::move(onComplete))();
        return;
    }
    const engine::Handle<engine::Panel> handle = panel;
    // The getter and the setter of the tween both need the running value and outlive this call, so
    // they share it on the heap.
    auto value = std::make_shared<float>(startAlpha);
    panel->alpha = startAlpha;
    engine::Tweens::To(
        *engine, [value] { return *value; },
        [value, handle](float v) {
            *value = v;
            // The panel may be destroyed during the fade; the handle is asked again at each step
            // instead of keeping a raw pointer.
            if (engine::Panel* p = handle.Get()) p->alpha = v;
        },
        goalAlpha, 0.2f)
        ->OnComplete(Unlocking(std::move(onComplete)));
}
