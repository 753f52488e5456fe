/*
 * Fills a fixed set of goods slots and ties the popup to its animation. Open activates the popup
 * and then fills the slots, while OnShow starts the opening tween and installs the hooks for its
 * end and for the close. The particles stay hidden until the opening reports its end through
 * AnimDoneCallBack.
 */
#include "ui/PopGetReward.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>

void PopGetReward::OnShow() {
    PopSubBase::OnShow();
    PopAnimCtrl* opening = anim.Get();
    if (opening) opening->Open();
    if (auto* particles = particleEff.Get()) particles->Owner().SetActive(false);
    // Set only when empty, so a callback already there is kept. It holds a handle, not a bare
    // pointer, and does nothing once the popup is gone.
    if (opening && !opening->callBackOpeningDone) {
        engine::Handle<PopGetReward> self(this);
        opening->callBackOpeningDone = [self] {
            if (self) self->AnimDoneCallBack();
        };
    }
    engine::Handle<PopGetReward> self(this);
    closeCallBack = [self] {
        if (self) self->CloseCallBack();
    };
}

void PopGetReward::Open(const std::vector<std::string>& goods, int len) {
    if (!snd_get.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_get, GX::pd->sfxVolume);
    Owner().SetActive(true);
    // Every slot is cleared first, so a shorter list leaves no goods of a longer one before it.
    for (auto& handle : slots)
        if (GenericItemSlot* slot = handle.Get()) {
            slot->Owner().SetActive(false);
            slot->ResetSlot();
        }
    // A negative length becomes 0 before the cast, which would otherwise turn it into a huge
    // count. With len 5, 4 goods and 3 slots, wanted is 5, given 4 and shown 3, and the warning
    // reports 2 of 5 left out.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, len));
    const std::size_t given = std::min(wanted, goods.size());
    const std::size_t shown = std::min(given, slots.size());
    if (shown < wanted)
        platform::Log::Warning("reward popup: " + std::to_string(wanted - shown) + " of " + std::to_string(wanted) +
                               " goods left out (" + std::to_string(goods.size()) + " given, " +
                               std::to_string(slots.size()) + " slots)");
    for (std::size_t i = 0; i < shown; ++i) {
        GenericItemSlot* slot = slots[i].Get();
        if (!slot) continue;
        slot->Owner().SetActive(true);
        // A goods string the slot does not accept leaves no empty slot on screen.
        if (!slot->SetSlotByAddGoods(goods[i])) slot->Owner().SetActive(false);
    }
    if (auto* grid = itemGrid.Get()) grid->Reposition();
}

void PopGetReward::AnimDoneCallBack() {
    if (auto* particles = particleEff.Get()) {
        particles->Owner().SetActive(true);
        particles->Play();
    }
}

void PopGetReward::CloseCallBack() {
    closeCallBack = nullptr;
    if (auto* closing = anim.Get())
        closing->Close();
    else
        PopStack::CloseAt(*this);
}
