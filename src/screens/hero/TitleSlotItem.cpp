/*
 * Shows one title row as a cell and decides whether the player may wear it. RefreshSlot tests the
 * row's conditions and stores the result as the visibility of the lock sprite, which
 * IsAbleEquipSlot later reads back. A touch goes through the managing object to its
 * TitleController, which updates the selection before the cell marks itself.
 */
#include "screens/hero/TitleSlotItem.h"

#include "data/tables/AchievementTables.h"
#include "engine/ComponentType.h"
#include "screens/hero/TitleController.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountRecords.h"

namespace {

/// Whether the row's activation or use condition holds for the player now.
bool TitleConditionsMet(const TitleDB& row) {
    const auto& pd = *GX::pd;
    // Both conditions must hold. "~" stands for no condition, and a code not handled here fails,
    // so the title stays locked. With "hero_level" and a value of 50, level 50 passes and 49 does
    // not.
    if (row.active_code == "hero_level") {
        if (pd.GetHeroLevel() < row.active_value) return false;
    } else if (row.active_code == "guild_level") {
        const auto guild = pd.GetMyGuildInfoData();
        if (!guild || guild->guild_level < row.active_value) return false;
    } else if (row.active_code != "~") {
        return false;
    }
    if (row.use_code == "guildexp") {
        // Without a guild membership record the condition fails.
        const auto member = pd.GetMyGuildMemberData();
        if (!member || member->guild_total_add_exp < row.use_value) return false;
    } else if (row.use_code != "~") {
        return false;
    }
    return true;
}

} // namespace

void TitleSlotItem::InitTitleSlot(engine::GameObject* manager, const TitleDB* row, bool view) {
    m_objManageParent = manager;
    m_specTitle = row;
    m_bisView = view;
    RefreshSlot();
    // Must follow RefreshSlot, which shows the lock whenever the conditions are not met.
    if (view) SetViewSlot();
}

void TitleSlotItem::RefreshSlot() {
    const TitleDB* row = m_specTitle;
    if (!row) return;
    shop::SetText(labelTitleName, row->name);
    // Set before the IsAbleEquipSlot call below, which reads this visibility.
    shop::SetShownOf(sprLock, !TitleConditionsMet(*row));
    shop::SetShown(m_textureSelect, false);
    shop::SetShownOf(m_labelEquip, GX::pd->user_title == row->title_id);
    if (m_bisView) return;
    // The profile's list leaves out the guild titles the player cannot use; once hidden
    // they stay hidden while the list lives.
    const engine::GameObject* manager = m_objManageParent.Get();
    const TitleController* list = manager ? manager->GetComponent<TitleController>() : nullptr;
    if (list && list->GetControllType() == VHDEFINE::ETitleConrollType::HERO_INFO && !IsAbleEquipSlot() &&
        row->type == "guild")
        Owner().SetActive(false);
}

void TitleSlotItem::UnSelect() {
    shop::SetShown(m_textureSelect, false);
}

void TitleSlotItem::Select() {
    shop::SetShown(m_textureSelect, true);
}

bool TitleSlotItem::IsAbleEquipSlot() const {
    const engine::Sprite* lock = sprLock.Get();
    // A cell without a lock sprite counts as wearable.
    return !lock || !lock->Owner().ActiveSelf();
}

void TitleSlotItem::SetViewSlot() {
    shop::SetShownOf(sprLock, false);
}

void TitleSlotItem::ButtonEvent() {
    engine::GameObject* manager = m_objManageParent.Get();
    TitleController* list = manager ? manager->GetComponent<TitleController>() : nullptr;
    if (!list) return;
    list->PlayTouchSound();
    // SelectSlotItem only removes marks, so the cell puts its own on afterwards.
    list->SelectSlotItem(*this);
    Select();
}

void TitleSlotItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("ButtonEvent", &TitleSlotItem::ButtonEvent);
}
