// The equipment screen's jewel tab: the four type tabs, the inventory cells of the type in
// view (one per level), the selected jewel, and setting a jewel into a socket of the detail
// item or taking it out.

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/JewelCells.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ItemRecords.h"

namespace {

using GameType::E_EquipState;

// The limits of initJewelKeys, four types by ten levels; the bounds test and the search both rely
// on them.
constexpr std::size_t kJewelTypes = 4, kJewelLevels = 10;

/// The grid cell at a type and level index; none outside the grid.
PopEquip::JewelKey JewelGridCell(int type, int level) {
    // The sign is tested before the conversion to an unsigned type, and the result is an empty key
    // instead of a read past the array. Type 4 or level 10 is already outside.
    if (type < 0 || level < 0 || static_cast<std::size_t>(type) >= kJewelTypes ||
        static_cast<std::size_t>(level) >= kJewelLevels)
        return std::nullopt;
    return GX::gd->initJewelKeys[static_cast<std::size_t>(type)][static_cast<std::size_t>(level)];
}

/// The first cell equal to the key, level index by level index and type by type within one.
std::pair<int, int> JewelGridFind(const PopEquip::JewelKey& key) {
    // Levels form the outer loop, so if a key occurred twice, type 3 at level 0 would win over
    // type 0 at level 1.
    for (int level = 0; level < static_cast<int>(kJewelLevels); ++level)
        for (int type = 0; type < static_cast<int>(kJewelTypes); ++type)
            if (JewelGridCell(type, level) == key) return {type, level};
    // A key that is not in the grid gives the same answer as the very first cell, so callers
    // cannot tell the two apart.
    return {0, 0};
}

} // namespace

void PopEquip::OpenUIJewel(const JewelKey& jewelKey, int tabIndex) {
    // With -1 all tabs are offered and the key picks one. With 2 only the third tab stays visible,
    // and the key supplies just the level index.
    if (tabIndex == -1) {
        ShowAllJewelTab();
        tabIndex = GetUITabIndex(jewelKey);
    } else {
        ShowOnlyOneJewelTab(tabIndex);
    }
    // Both indexes are set before the redraws below, which read jewelTapIndex to colour the tabs
    // and fill the cells.
    jewelTapIndex = tabIndex;
    selectedJewelInvenIndex = GetUIInvenIndex(jewelKey);
    SetUIJewelTap();
    SetUIJewelInven();
    if (auto* info = cJewelInfo.Get()) {
        // Activated before its refresh. This is also what makes the item detail refuse unequip,
        // enhance and dismantle.
        info->Owner().SetActive(true);
        info->RefreshUI();
    }
}

void PopEquip::ShowAllJewelTab() {
    // A tab as a whole is the parent of its background sprite, so the parent is what gets
    // switched.
    for (auto& bg : spr_jewelTabTypeBg)
        if (auto* s = bg.Get(); s && s->Owner().Parent()) s->Owner().Parent()->SetActive(true);
}

void PopEquip::ShowOnlyOneJewelTab(int tabIndex) {
    // Also switches the chosen tab on, so it works whatever an earlier call left visible. An index
    // outside the list hides all tabs.
    for (std::size_t i = 0; i < spr_jewelTabTypeBg.size(); ++i)
        if (auto* s = spr_jewelTabTypeBg[i].Get(); s && s->Owner().Parent())
            s->Owner().Parent()->SetActive(static_cast<int>(i) == tabIndex);
}

int PopEquip::GetUITabIndex(const JewelKey& jewelKey) {
    return JewelGridFind(jewelKey).first;
}

int PopEquip::GetUIInvenIndex(const JewelKey& jewelKey) {
    return JewelGridFind(jewelKey).second;
}

void PopEquip::SetUIJewelTap() {
    // Backgrounds and icons are separate lists, each walked to its own length; the selected index
    // gets "book3" and white, the others "book2" and grey.
    for (std::size_t i = 0; i < spr_jewelTabTypeBg.size(); ++i)
        if (auto* s = spr_jewelTabTypeBg[i].Get()) s->spriteName = static_cast<int>(i) == jewelTapIndex ? "book3" : "book2";
    for (std::size_t i = 0; i < spr_jewelTabTypeIcon.size(); ++i)
        if (auto* s = spr_jewelTabTypeIcon[i].Get())
            s->color = static_cast<int>(i) == jewelTapIndex ? engine::Color::White()
                                                            : engine::Color::FromBytes(176, 172, 172, 255);
}

void PopEquip::SetUIJewelInven() {
    auto* cells = jewelContents.Get();
    if (!cells) return;
    // The child's position is the level index: child 0 gets the first level of the type in view. A
    // child past the tenth gets an empty key from the bounds test, not a wrong jewel.
    for (std::size_t i = 0; i < cells->ChildCount(); ++i)
        if (auto* cell = cells->Child(i)->GetComponent<JewelInvenItem>())
            cell->SetData(this, JewelGridCell(jewelTapIndex, static_cast<int>(i)), static_cast<int>(i));
}

void PopEquip::RefreshUI_jewel_slots() {
    SetUIJewelTap();
    SetUIJewelInven();
}

// Redraws what depends on the chosen type, including the odin panel when that mode is active.
void PopEquip::RefreshUI_ByTypeTab() {
    SetUIJewelTap();
    SetUIJewelInven();
    if (auto* info = cJewelInfo.Get()) info->RefreshUI();
    if (eEquipState == E_EquipState::JEWEL_ODIN)
        if (auto* odin = cPopOdinJewel.Get()) odin->RefreshUI();
}

PopEquip::JewelKey PopEquip::GetJewelKeySelected() const {
    // The selection is kept as two indexes and turned into a key on demand; it is empty if either
    // one is out of range.
    return JewelGridCell(jewelTapIndex, selectedJewelInvenIndex);
}

void PopEquip::OnClickJewelTab(int type) {
    // The level index is left alone, so the cell in the same position stays selected in the new
    // type.
    jewelTapIndex = type;
    if (eEquipState == E_EquipState::JEWEL_ODIN)
        if (auto* odin = cPopOdinJewel.Get()) odin->countTarget = 0;
    RefreshUI_ByTypeTab();
}

void PopEquip::SetEquipJewel() {
    auto& gd = *GX::gd;
    // Drops the press while a request is under way, so a socket is not filled twice.
    if (gd.IsConnecting()) return;
    const JewelKey key = GetJewelKeySelected();
    const auto* info = cPopEquipInfo.Get();
    // An empty key and a jewel missing from the dictionary both end as null, so one test covers
    // them along with a count of 0. Past that test the key is certain to hold a value.
    const std::int32_t* owned = key ? GX::pd->jewelDic.Find(*key) : nullptr;
    if (!owned || *owned <= 0) {
        equipment::Toast("보석이 부족합니다.");
        return;
    }
    if (!info || !info->equipData) return;
    VHRecvManager::Instance().callback_item_equip_jewel.Set(
        Owner(), [this](const T_WEB_ITEM_EQUIP_JEWEL& reply) { CallbackEquipJewel(reply); });
    // Sockets are numbered from 0 here and from 1 in the request, so slot index 0 is sent as 1.
    VHSendManager::Instance().VHItemEquipJewel(info->equipData->equip_uid, *key, selectedJewelSlotIndex + 1);
    // Runs right after sending, without waiting for the reply.
    OnToggleEquip();
}

void PopEquip::SetUnEquipJewel() {
    if (GX::gd->IsConnecting()) return;
    const auto* info = cPopEquipInfo.Get();
    if (!info || !info->equipData) return;
    VHRecvManager::Instance().callback_item_unequip_jewel.Set(
        Owner(), [this](const T_WEB_ITEM_UNEQUIP_JEWEL& reply) { CallbackUnEquipJewel(reply); });
    // Uses the same numbering from 1. No jewel key is needed, because the socket alone says which
    // jewel comes out.
    VHSendManager::Instance().VHItemUnEquipJewel(info->equipData->equip_uid, selectedJewelSlotIndex + 1);
}

namespace {

/// The steps both socket replies share: the items and goods applied, the detail item's stats
/// recomputed, the toast, then the screen, the detail and the jewel tab redrawn.
template <class Reply>
void PopEquipJewelReply(PopEquip& screen, const Reply& reply, const char* toastKey) {
    auto& pd = *GX::pd;
    // Both parts are optional in the reply, and each is applied only if present. They come first,
    // so that the stats and redraws below use the new values.
    if (reply.tbl_user_item_list) pd.SetUserItemListToEquipData(&*reply.tbl_user_item_list);
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    auto* info = screen.cPopEquipInfo.Get();
    // A copy of the shared pointer, so the same item can be handed back to the detail after
    // InitEquip has run.
    const auto item = info ? info->equipData : nullptr;
    // Recomputed before any redraw, since the detail and the screen draw these stats.
    if (item) GX::gd->SetEquipStats(*item);
    equipment::Toast(GX::gd->GetTxt(toastKey));
    screen.InitEquip();
    // SetData rather than RefreshUI, so the table row and the bottom tab are settled again for the
    // changed item.
    if (info && item) info->SetData(item);
    screen.SetUIJewelTap();
    screen.SetUIJewelInven();
    if (auto* jewel = screen.cJewelInfo.Get()) jewel->RefreshUI();
    screen.Make();
}

} // namespace

void PopEquip::CallbackEquipJewel(const T_WEB_ITEM_EQUIP_JEWEL& reply) {
    // Equipping and removing differ only in the toast; the shared steps stay in one place to keep
    // their order the same.
    PopEquipJewelReply(*this, reply, "TXT_EQUIPED_JEWEL");
}

void PopEquip::CallbackUnEquipJewel(const T_WEB_ITEM_UNEQUIP_JEWEL& reply) {
    PopEquipJewelReply(*this, reply, "TXT_UNEQUIPED_JEWEL");
}

void PopEquip::DeclareJewelMethods(engine::MethodTable& m) {
    // Registers one handler for each of the four type tabs.
    m.Add("OnClickJewelTabWeapon", &PopEquip::OnClickJewelTabWeapon);
    m.Add("OnClickJewelTabSub", &PopEquip::OnClickJewelTabSub);
    m.Add("OnClickJewelTabHelm", &PopEquip::OnClickJewelTabHelm);
    m.Add("OnClickJewelTabArmor", &PopEquip::OnClickJewelTabArmor);
}
