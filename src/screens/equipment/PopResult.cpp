/*
 * Draws the card for an item or a companion and answers the calls of its animation. OpenUI
 * activates the card, fills one icon, hands null to the other and hides the finish button, which
 * returns only when CompleteAnimation runs. The sound hooks all go through Play with clip names
 * held in the fields.
 */
#include "screens/equipment/PopResult.h"

#include "engine/Engine.h"
#include "engine/render/Renderers.h"
#include "screens/companions/FriendIcon.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
// Switches the mark's whole object, not just the sprite; a missing mark is ignored.
void ShowGradeMark(const engine::Handle<engine::Sprite>& mark, bool shown) {
    if (engine::Sprite* sprite = mark.Get()) sprite->Owner().SetActive(shown);
}
} // namespace

// The hooks are registered under these strings, so renaming one here breaks any caller that uses
// the old name.
void PopResult::DeclareMethods(engine::MethodTable& m) {
    m.Add("CloseUI", &PopResult::CloseUI);
    m.Add("startsoundcall", &PopResult::startsoundcall);
    m.Add("startpunchsoundcall", &PopResult::startpunchsoundcall);
    m.Add("SetStar", &PopResult::SetStar);
    m.Add("CompleteAnimation", &PopResult::CompleteAnimation);
    m.Add("SetResultEquipAniMation", &PopResult::SetResultEquipAniMation);
    m.Add("SetResultFriendAniMation", &PopResult::SetResultFriendAniMation);
}

void PopResult::OpenUI(std::shared_ptr<EquipData> item, std::shared_ptr<FriendData> unit) {
    // Returns before touching anything, so a card already open keeps its content.
    if (!item && !unit) return;
    Owner().SetActive(true);
    SetData(std::move(item), std::move(unit));
    if (engine::GameObject* finish = Btn_Complete.Get()) finish->SetActive(false);
}

void PopResult::SetData(std::shared_ptr<EquipData> item, std::shared_ptr<FriendData> unit) {
    equipData = std::move(item);
    friendData = std::move(unit);
    // With both given, both refreshes run, and the second hands null to the item icon, leaving the
    // companion.
    if (equipData) eRefreshUI();
    if (friendData) fRefreshUI();
}

void PopResult::eRefreshUI() {
    if (EquipIcon* itemIcon = equipIcon.Get()) {
        itemIcon->SetData(equipData);
        // Done after the icon's own SetData, so this decides the mark last: rebirth level 0 hides
        // it, 1 or more shows it.
        ShowGradeMark(itemIcon->spr_icon_grade, equipData->item_rebirth_level >= 1);
    }
    if (FriendIcon* unitIcon = friendicon.Get()) unitIcon->SetData(nullptr);
}

void PopResult::fRefreshUI() {
    if (FriendIcon* unitIcon = friendicon.Get()) {
        unitIcon->SetData(friendData);
        ShowGradeMark(unitIcon->spr_icon_grade, friendData->unit_rebirth_level >= 1);
    }
    if (EquipIcon* itemIcon = equipIcon.Get()) itemIcon->SetData(nullptr);
}

void PopResult::Play(const std::string& clip) {
    GX::pd->PlaySound(clip);
}

void PopResult::startsoundcall() { Play(Star_sound); }
void PopResult::startpunchsoundcall() { Play(Star_Punch_sound); }

void PopResult::SetStar() {
    Play(Grade_Boom);
    // Switches off each direct child of tStar and leaves tStar itself active.
    if (engine::GameObject* stars = tStar.Get())
        for (std::size_t i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(false);
}

void PopResult::CompleteAnimation() {
    // The button, the flash and the sound do not depend on each other: a missing button or flash
    // does not stop the sound.
    if (engine::GameObject* finish = Btn_Complete.Get()) finish->SetActive(true);
    if (auto* flash = partical_flash.Get()) flash->Play();
    Play(aclip_flash);
}
