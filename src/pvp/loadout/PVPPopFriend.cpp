/*
 * Runs the PVP friend screen, which pairs a list filtered by grade and split into pages with the
 * party positions of the PVP page. In MAIN mode a click on a friend opens the detail popup; in
 * PARTY mode it marks the friend, and a click on a position places or removes one. Changes go to
 * the server, and the replies store the user options, recalculate the stats and set
 * is_change_equipped_pvp_friend, which makes closing report the change first. When the page, grade
 * or order changes, Refresh_FriendViewList has to rebuild the list before RefreshUI draws it.
 */
#include "pvp/loadout/PVPPopFriend.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/loadout/PVPFriendSlots.h"
#include "pvp/loadout/PVPLoadoutSupport.h"
#include "pvp/loadout/PVPPopFriend_FriendInfo.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"

#include <algorithm>

namespace {

// Shown when EquipFriend turns down a friend who is out on an adventure.
constexpr const char* kPvpFriendOnExpedition = "모험중인 동료 입니다.";
// ToastMaxParty puts the friend's data_name in place of {0}; the bracketed codes colour just that
// name.
constexpr const char* kPvpFriendMaxParty = "[ff0000ff]{0}[-]는 파티구성에 하나만 장착할 수 있습니다.";

} // namespace

PVPPopFriend::PVPPopFriend() = default;
PVPPopFriend::PVPPopFriend(const PVPPopFriend&) = default;

void PVPPopFriend::DeclareMethods(engine::MethodTable& m) {
    // InitLink binds the tabs and buttons by these strings, so they must stay equal to the names
    // used there.
    m.Add("OnClick_InvenTab", &PVPPopFriend::OnClick_InvenTab);
    m.Add("OnClick_GradeTab", &PVPPopFriend::OnClick_GradeTab);
    m.Add("OnClick_Sort", &PVPPopFriend::OnClick_Sort);
    m.Add("OnClick_UnPartyAll", &PVPPopFriend::OnClick_UnPartyAll);
    m.Add("OnClick_SetParty", &PVPPopFriend::OnClick_SetParty);
    m.Add("OnClick_Ok", &PVPPopFriend::OnClick_Ok);
    m.Add("OnClick_Close", &PVPPopFriend::OnClick_Close);
}

bool PVPPopFriend::IsSame_UIType_FriendType(E_UI_Tab_FriendGrade tab, std::int32_t grade) {
    // The tab goes in as a plain number, so the order of the enum has to agree with what GameData
    // expects.
    return GameData::IsSameFriendGradeTab(static_cast<std::int32_t>(tab), grade);
}

void PVPPopFriend::InitLink() {
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    button_inven_tab =
        pvp_loadout::BindPageTabs(this, self->Find("Inventory/InvenTab"), kPages, "OnClick_InvenTab");
    // The position in this list is the number that OnClick_GradeTab casts to E_UI_Tab_FriendGrade,
    // so the names must keep the order of the enum.
    button_grade_tab = pvp_loadout::BindTabs(this, self->Find("Inventory/GradeTab"),
                                             {"LEGEND", "ANCIENT", "DIVINE", "SDIVINE", "HELL", "IMMOTAL"},
                                             "OnClick_GradeTab");
    // Slot objects are numbered from 1 and positions from 0: position 0 is linked to
    // Slot_Equipped_Friend_1. The loop also stops at the number of children, so a layout with
    // fewer slots leaves the remaining handles empty.
    if (engine::GameObject* party = self->Find("PartySlot/Equipped"))
        for (std::int32_t i = 0; i < kPositions && static_cast<std::size_t>(i) < party->ChildCount(); ++i)
            gd.Set_Link(self, text::Format("PartySlot/Equipped/Slot_Equipped_Friend_{0}", i + 1),
                        cSlot_equipped_freind[static_cast<std::size_t>(i)]);
    gd.Set_Link(self, "Inventory/lb_inven_count", lb_inven_count);
    gd.Set_Link(self, "Inventory/ScrollView", scrollview_inven);
    gd.Set_Link(self, "Inventory/ScrollView/Grid", grid_inven);
    // The template cell that Func_CreateSlot copies for the grid.
    obj_friendItem =
        engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "Inventory/ScrollView/Grid/PVPSlot_FriendItem"));
    // The grid gets a fixed kPageSize entries with empty data. Cells fetch their friend by index
    // from list_current_view_friend, so changing page or grade swaps that list and leaves the
    // number of entries alone.
    if (UIReuseGrid* grid = grid_inven.Get()) {
        grid->InitData([this] { return Func_CreateSlot(); });
        for (std::int32_t i = 0; i < kPageSize; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
        grid->UpdateAllCellData();
    }
    obj_btn_setParty = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "PartySlot/Button/BtnSetParty"));
    obj_btn_ok = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "PartySlot/Button/BtnOk"));
    gd.Set_Link(self, "SubPop/PopFriendInfo", cPopFriendInfo);
    GameData::Set_OnClickEvent(this, "PartySlot/Button/BtnUnPartyAll", "OnClick_UnPartyAll");
    GameData::Set_OnClickEvent(this, "PartySlot/Button/BtnSetParty", "OnClick_SetParty");
    GameData::Set_OnClickEvent(this, "PartySlot/Button/BtnOk", "OnClick_Ok");
    GameData::Set_OnClickEvent(this, "BtnSort", "OnClick_Sort");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
    // The callbacks here and on the slots below capture this directly, so the popup and the slots
    // must not call them after the screen is gone.
    if (PVPPopFriend_FriendInfo* info = cPopFriendInfo.Get()) {
        info->Init(cUIManager.Get());
        info->SetAction_OnClick_Close([this] { OnClick_Close_FriendInfo(); });
        info->SetAction_Equip([this](const Friend& f) { OnClick_Equip_FriendInfo(f); });
        info->SetAction_UnEquip([this](const Friend& f) { OnClick_UnEquip_FriendInfo(f); });
    }
    for (auto& handle : cSlot_equipped_freind)
        if (PVPSlot_Equipped_Friend* slot = handle.Get()) {
            slot->SetAction_OnClick([this](const Friend& f, std::int32_t p) { OnClick_EquippedFriendItem(f, p); });
            // Needs no capture because the lock test depends on the hero level and the position,
            // not on the screen.
            slot->SetFunc_SlotOpened([](std::int32_t p) { return IsOpenedFirendSlot(p); });
            slot->SetFunc_PopTypePary([this] { return IsViewType_Party(); });
        }
}

// Factory for the grid: copies the template under the grid, switches the copy on whatever state
// the template is in, and wires its callbacks to the screen. Returns null when the template or the
// grid is not linked.
engine::GameObject* PVPPopFriend::Func_CreateSlot() {
    engine::GameObject* tmpl = obj_friendItem.Get();
    UIReuseGrid* grid = grid_inven.Get();
    if (!tmpl || !grid) return nullptr;
    engine::GameObject& copy = GetEngine().Instantiate(*tmpl, &grid->Owner());
    copy.SetActive(true);
    if (auto* cell = copy.GetComponent<PVPSlot_FriendItem>()) {
        cell->SetAction_OnClick([this](const Friend& f) { OnClick_FriendItem(f); });
        cell->SetFunc_Selected([this](const Friend& f) { return IsSelected_FriendItem(f); });
        cell->SetAction_OnUpdate([this](PVPSlot_FriendItem& c, std::int32_t i) { OnUpdateFriendItemSlot(c, i); });
    }
    return &copy;
}

void PVPPopFriend::OnUpdateFriendItemSlot(PVPSlot_FriendItem& cell, std::int32_t index) {
    cell.SetData(GetInventoryFriendData(index));
}

// An index past the end gives null, so a page that is not full still has an answer for its
// remaining cells: with 3 friends listed, index 2 gives the last one and index 3 gives null.
PVPPopFriend::Friend PVPPopFriend::GetInventoryFriendData(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < list_current_view_friend.size()
               ? list_current_view_friend[static_cast<std::size_t>(index)]
               : nullptr;
}

// Starts the screen afresh: the selection, mode, grade tab, sort type, page and change flag are
// all reset, so nothing carries over from the last time it was open.
void PVPPopFriend::OpenUI() {
    if (action_parent_hide) action_parent_hide(true);
    Open(nullptr);
    DeselectFriend();
    // A reference to the player's own list, so the sort reorders it for other readers too. The
    // list is sorted by grade to match idx_sort_type 0, which is set below.
    auto& list = GX::pd->friendItemList;
    std::stable_sort(list.begin(), list.end(), [](const Friend& a, const Friend& b) {
        return a && b && GameData::ComparisonFriendByGrade(*a, *b) < 0;
    });
    // Cleared here so that closing without a change skips the report in OnClick_Close.
    is_change_equipped_pvp_friend = false;
    e_popFriend_stat = E_PopFriend_Stat::MAIN;
    e_ui_tab_friendGrade = E_UI_Tab_FriendGrade::LEGEND;
    idx_sort_type = 0;
    idx_inven_page = 0;
    GX::pd->CalcPvpStatOption();
    Refresh_FriendViewList();
    RefreshUI();
}

// Collects one page of the friends that match the grade tab, in the current order of the list. The
// skip counts matches, not list entries: with a page size of 50, page 2 passes over the first 100
// matches and takes numbers 101 to 150.
void PVPPopFriend::Refresh_FriendViewList() {
    list_current_view_friend.clear();
    const std::int32_t skip = idx_inven_page * kPageSize;
    std::int32_t matched = 0;
    for (const Friend& unit : GX::pd->friendItemList) {
        if (!unit || !IsSame_UIType_FriendType(e_ui_tab_friendGrade, unit->Grade)) continue;
        if (++matched <= skip) continue;
        list_current_view_friend.push_back(unit);
        // Stops as soon as the page is full, so the count shown below is the number of friends on
        // this page and not the total for the grade.
        if (static_cast<std::int32_t>(list_current_view_friend.size()) >= kPageSize) break;
    }
    shop::SetText(lb_inven_count, text::Format("{0}/{1}", list_current_view_friend.size(), kPageSize));
    // Puts the grid back at position 0 for the new list; the cells themselves are redrawn by the
    // RefreshUI that callers run next.
    if (UIReuseGrid* grid = grid_inven.Get()) grid->SetPostion(0);
}

void PVPPopFriend::RefreshUI() {
    RefreshUI_Grid();
    RefreshUI_PageTab();
    RefreshUI_GradeTab();
    RefreshUI_PartyButton();
    RefreshUI_EquippedFriend();
}

void PVPPopFriend::RefreshUI_Grid() {
    if (UIReuseGrid* grid = grid_inven.Get()) grid->UpdateAllCellData();
}

// Uses the same lock test as OnClick_InvenTab, so a page drawn as locked is also one whose click
// is ignored.
void PVPPopFriend::RefreshUI_PageTab() {
    pvp_loadout::MarkCurrentTab(button_inven_tab, idx_inven_page);
    for (std::size_t p = 0; p < button_inven_tab.size(); ++p)
        if (button_inven_tab[p])
            button_inven_tab[p]->SetLock_Active(IsLockedPage(static_cast<std::int32_t>(p), GX::pd->openFriendInvenNum),
                                                true);
}

void PVPPopFriend::RefreshUI_GradeTab() {
    pvp_loadout::MarkCurrentTab(button_grade_tab, static_cast<std::int32_t>(e_ui_tab_friendGrade));
}

// Offers just the button that leads to the other mode.
void PVPPopFriend::RefreshUI_PartyButton() {
    shop::SetShown(obj_btn_setParty, !IsViewType_Party());
    shop::SetShown(obj_btn_ok, IsViewType_Party());
}

void PVPPopFriend::RefreshUI_EquippedFriend() {
    for (std::int32_t p = 0; p < kPositions; ++p)
        if (PVPSlot_Equipped_Friend* slot = cSlot_equipped_freind[static_cast<std::size_t>(p)].Get())
            slot->SetData(GX::pd->GetEquippedFriend_pvp_page(p), p);
}

// False also when the popup is not linked, so callers may use cPopFriendInfo directly once this
// returns true.
bool PVPPopFriend::IsDetailShown() const {
    const PVPPopFriend_FriendInfo* info = cPopFriendInfo.Get();
    return info && info->Owner().ActiveSelf();
}

void PVPPopFriend::OnClick_InvenTab(std::int32_t page) {
    if (page < 0 || page >= kPages || page == idx_inven_page) return;
    if (IsLockedPage(page, GX::pd->openFriendInvenNum)) return;
    // The page has to be set before the list is rebuilt, because the rebuild derives its skip
    // count from it.
    idx_inven_page = page;
    Refresh_FriendViewList();
    RefreshUI();
}

void PVPPopFriend::OnClick_GradeTab(std::int32_t tab) {
    if (tab < 0 || tab >= static_cast<std::int32_t>(E_UI_Tab_FriendGrade::ENUMMAX) ||
        tab == static_cast<std::int32_t>(e_ui_tab_friendGrade))
        return;
    // The page index is kept, so the new grade opens on the same page number.
    e_ui_tab_friendGrade = static_cast<E_UI_Tab_FriendGrade>(tab);
    Refresh_FriendViewList();
    RefreshUI();
}

void PVPPopFriend::OnClick_Sort() {
    // Cycles 0, 1, 2, 0. OpenUI starts at 0 with the list sorted by grade, so the first click
    // sorts by rank and the second by name.
    idx_sort_type = (idx_sort_type + 1) % 3;
    using Compare = int (*)(const FriendData&, const FriendData&);
    // kCompare and kKeys are both indexed by idx_sort_type, so they need the same order, and their
    // length has to match the modulus above.
    static constexpr Compare kCompare[] = {
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByGrade(a, b); },
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByRank(a, b); },
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByName(a, b); }};
    static constexpr const char* kKeys[] = {"TXT_SORTED_GRADE", "TXT_SORTED_RANK", "TXT_SORTED_NAME"};
    const Compare compare = kCompare[idx_sort_type];
    auto& list = GX::pd->friendItemList;
    // A stable sort keeps ties in their earlier order: after sorting by grade and then by rank,
    // friends of equal rank still stand in order of grade.
    std::stable_sort(list.begin(), list.end(),
                     [compare](const Friend& a, const Friend& b) { return a && b && compare(*a, *b) < 0; });
    pvp_loadout::Toast(cUIManager.Get(), kKeys[idx_sort_type]);
    Refresh_FriendViewList();
    RefreshUI();
}

void PVPPopFriend::OnClick_UnPartyAll() {
    if (GX::gd->IsConnecting()) return;
    // The reply handler holds a handle, so a reply that arrives after the screen is gone does
    // nothing.
    engine::Handle<PVPPopFriend> self(this);
    VHRecvManager::Instance().callback_friend_unparty_all.Set(Owner(), [self](const T_WEB_FRIEND_UNPARTY_ALL& reply) {
        if (auto* screen = self.Get()) screen->CallbackFriendUnpartyAll(reply);
    });
    VHSendManager::Instance().VHFriendUnpartyAll(kPvpPage);
}

// Keeps the current selection, so a friend marked before the switch can be placed straight away.
void PVPPopFriend::OnClick_SetParty() {
    if (IsViewType_Party()) return;
    e_popFriend_stat = E_PopFriend_Stat::PARTY;
    RefreshUI();
}

void PVPPopFriend::OnClick_Ok() {
    // Clears the mark in either mode, so no friend is left waiting for a position when PARTY mode
    // ends.
    DeselectFriend();
    if (!IsViewType_Party()) return;
    e_popFriend_stat = E_PopFriend_Stat::MAIN;
    RefreshUI();
}

void PVPPopFriend::ChangePopStat(E_PopFriend_Stat stat) {
    if (stat == e_popFriend_stat) return;
    e_popFriend_stat = stat;
    RefreshUI();
}

// In PARTY mode this moves the mark to the friend and redraws; in MAIN mode it opens the friend's
// detail popup, which sets the selection as well.
void PVPPopFriend::SelectFriend(const Friend& friendData) {
    if (!friendData) return;
    if (IsViewType_Party()) {
        DeselectFriend();
        cFriendData_Select = friendData;
        RefreshUI();
        return;
    }
    OpenFriendInfo(friendData);
}

// Clears the selection first, then closes the popup. The popup's close action,
// OnClick_Close_FriendInfo, calls this method again in MAIN mode; that second call goes no further
// once the popup is inactive. It does not redraw, so callers follow with RefreshUI.
void PVPPopFriend::DeselectFriend() {
    cFriendData_Select = nullptr;
    if (IsDetailShown()) cPopFriendInfo->OnClick_Close();
}

void PVPPopFriend::OpenFriendInfo(const Friend& friendData) {
    PVPPopFriend_FriendInfo* info = cPopFriendInfo.Get();
    if (!friendData || !info) return;
    cFriendData_Select = friendData;
    // An open popup is not opened a second time; picking another friend just refills it.
    if (!info->Owner().ActiveSelf()) info->Open(nullptr);
    info->SetData(friendData);
    RefreshUI();
}

bool PVPPopFriend::IsSelected_FriendItem(const Friend& friendData) const {
    // Compares the shared pointers, not the uids, so a separate copy of the same friend does not
    // count as selected. Null is never selected.
    return friendData && friendData == cFriendData_Select;
}

void PVPPopFriend::OnClick_FriendItem(const Friend& friendData) {
    if (!friendData) return;
    if (!snd_slot_click.empty() && GX::pd->sfxVolume > 0)
        engine::Audio::Of(GetEngine()).PlayOneShot(snd_slot_click, GX::pd->sfxVolume);
    // A second click on the same friend takes the selection back. The RefreshUI afterwards is
    // needed for that branch, since DeselectFriend does not redraw the cells itself.
    if (IsSelected_FriendItem(friendData))
        DeselectFriend();
    else
        SelectFriend(friendData);
    RefreshUI();
}

std::int32_t PVPPopFriend::GetHeroLevelToUnlock(std::int32_t position) {
    const LockSlotDB* row = GX::gd->GetLockSlotDB("Friend", position);
    // Without a table row the required level is 0, which leaves the position open from the start.
    return row ? row->HeroLevel : 0;
}

bool PVPPopFriend::IsOpenedFirendSlot(std::int32_t position) {
    return GX::pd->GetHeroLevel() >= GetHeroLevelToUnlock(position);
}

// The lock is tested first and applies in both modes. In PARTY mode an occupied position is
// emptied and an empty one receives the marked friend, so replacing a friend takes two clicks; an
// empty position with no mark does nothing. In MAIN mode an occupied position opens the detail
// popup.
void PVPPopFriend::OnClick_EquippedFriendItem(const Friend& friendData, std::int32_t position) {
    if (!IsOpenedFirendSlot(position)) {
        pvp_loadout::Toast(cUIManager.Get(), text::Format(GX::gd->GetTxt("TXT_UNLOCK_SLOT"), GetHeroLevelToUnlock(position)));
        return;
    }
    if (IsViewType_Party()) {
        if (friendData)
            UnEquipFriend(friendData->unit_uid);
        else if (cFriendData_Select)
            EquipFriend(cFriendData_Select, position);
        return;
    }
    if (friendData) SelectFriend(friendData);
}

// Counts by UnitId, the kind of friend, so two owned copies with different uids add up to 2.
std::int32_t PVPPopFriend::GetCountOf(const std::string& unitId) {
    std::int32_t count = 0;
    for (std::int32_t p = 0; p < kPositions; ++p)
        if (const Friend placed = GX::pd->GetEquippedFriend_pvp_page(p); placed && placed->UnitId == unitId) ++count;
    return count;
}

bool PVPPopFriend::IsMaxParty(const Friend& friendData) const {
    const FriendDB* row = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    // A missing row or a max_count below 1 means no limit. With max_count 2 and one copy placed, 1
    // >= 2 is false and another may join; with two placed the limit is reached.
    if (!row || row->max_count < 1) return false;
    return GetCountOf(row->unit_id) >= row->max_count;
}

void PVPPopFriend::ToastMaxParty(const Friend& friendData) {
    if (const FriendDB* row = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr)
        pvp_loadout::Toast(cUIManager.Get(), text::Format(kPvpFriendMaxParty, row->data_name), 2.0f);
}

// Checks before sending. While a request is running, without adventure data or without a friend it
// returns silently; a friend on an adventure or at the party limit gets a toast that tells the
// player why.
void PVPPopFriend::EquipFriend(const Friend& friendData, std::int32_t position) {
    if (GX::gd->IsConnecting() || !GX::gd->isAdvetureData() || !friendData) return;
    if (GX::gd->isInAdventureFriend(friendData->unit_uid)) {
        pvp_loadout::Toast(cUIManager.Get(), kPvpFriendOnExpedition);
        return;
    }
    if (IsMaxParty(friendData)) {
        ToastMaxParty(friendData);
        return;
    }
    SendSetEquip(*friendData, position, true);
}

void PVPPopFriend::UnEquipFriend(std::int64_t uid) {
    if (GX::gd->IsConnecting()) return;
    // SendSetEquip reads nothing but unit_uid, so an otherwise blank record is enough to name the
    // friend to remove.
    FriendData unit;
    unit.unit_uid = uid;
    SendSetEquip(unit, 0, false);
}

// Placing and removing share one request, told apart by the final 1 or 0. Both replies have the
// same type, so place is captured to send each to its own handler.
void PVPPopFriend::SendSetEquip(const FriendData& friendData, std::int32_t position, bool place) {
    engine::Handle<PVPPopFriend> self(this);
    VHRecvManager::Instance().callback_friend_set_equip.Set(Owner(), [self, place](const T_WEB_FRIEND_SET_EQUIP& reply) {
        auto* screen = self.Get();
        if (!screen) return;
        if (place)
            screen->CallbackFriendSetEquip(reply);
        else
            screen->CallbackFriendSetUnEquip(reply);
    });
    VHSendManager::Instance().VHFriendSetEquip(friendData.unit_uid, kPvpPage, position, place ? 1 : 0);
}

void PVPPopFriend::ApplyPartyReply(const T_WEB_USER_OPTION* option) {
    // A reply without user options leaves the stored loadout as it is.
    if (option) GX::pd->SetUserOption(*option);
}

void PVPPopFriend::CallbackFriendSetEquip(const T_WEB_FRIEND_SET_EQUIP& reply) {
    ApplyPartyReply(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr);
    // Follows ApplyPartyReply so that the stats are worked out from the new party.
    GX::pd->CalcPvpStatOption();
    is_change_equipped_pvp_friend = true;
    if (cFriendData_Select)
        if (const FriendDB* row = GX::gd->GetUnitFriendDB(cFriendData_Select->UnitId); row && row->max_count > 0)
            ToastMaxParty(cFriendData_Select);
    RefreshUI();
}

void PVPPopFriend::CallbackFriendSetUnEquip(const T_WEB_FRIEND_SET_EQUIP& reply) {
    ApplyPartyReply(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr);
    // The popup was showing the friend with its old party state, so it is closed when a removal
    // comes back.
    if (IsDetailShown()) cPopFriendInfo->OnClick_Close();
    GX::pd->CalcPvpStatOption();
    is_change_equipped_pvp_friend = true;
    RefreshUI();
}

void PVPPopFriend::CallbackFriendUnpartyAll(const T_WEB_FRIEND_UNPARTY_ALL& reply) {
    ApplyPartyReply(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr);
    GX::pd->CalcPvpStatOption();
    is_change_equipped_pvp_friend = true;
    RefreshUI();
}

void PVPPopFriend::OnClick_Close_FriendInfo() {
    // In PARTY mode the selection outlives the popup, so a friend chosen through the popup's equip
    // button can still be placed after it closes.
    if (!IsViewType_Party()) DeselectFriend();
    RefreshUI();
}

// Equipping from the popup sends nothing yet: it selects the friend and switches to PARTY mode,
// and the next click on an open, empty position places it.
void PVPPopFriend::OnClick_Equip_FriendInfo(const Friend& friendData) {
    SelectFriend(friendData);
    if (IsViewType_Party()) return;
    e_popFriend_stat = E_PopFriend_Stat::PARTY;
    RefreshUI();
}

void PVPPopFriend::OnClick_UnEquip_FriendInfo(const Friend& friendData) {
    if (friendData) UnEquipFriend(friendData->unit_uid);
}

// With no change made, the screen closes at once. Otherwise the owner's action receives a
// callback, and the screen closes when that callback is run; while a request is running, or with
// no action set, the screen stays open.
void PVPPopFriend::OnClick_Close() {
    if (!is_change_equipped_pvp_friend) {
        CloseUI();
        return;
    }
    if (GX::gd->IsConnecting() || !action_change_equipped) return;
    engine::Handle<PVPPopFriend> self(this);
    action_change_equipped([self] {
        if (auto* screen = self.Get()) screen->CloseUI();
    });
}

// Brings the parent back and closes the detail popup along with the screen. It does not report
// changes, which is the job of OnClick_Close.
void PVPPopFriend::CloseUI() {
    if (action_parent_hide) action_parent_hide(false);
    if (IsDetailShown()) cPopFriendInfo->OnClick_Close();
    Close();
}
