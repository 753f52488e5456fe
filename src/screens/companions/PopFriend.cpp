/*
 * Runs the companion screen: party slots, the paged inventory, sorting, and buying more inventory
 * pages. The first show wires the slots, tabs and grid cells to this object and makes the mode
 * objects; each show then picks the main mode, sorts the shared list in GX::pd and redraws. Taps
 * on cells, grade tabs and the sort button pass through short checks here to the current mode.
 * Drawing filters the shared list into listInventoryFriendData, and the grid cells look their
 * companion up there by index, so that list must be rebuilt before the grid is updated.
 */
#include "screens/companions/PopFriend.h"

#include "data/GameData.h"
#include "data/VipTables.h"
#include "data/TextFormat.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/social/SocialLinks.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExtentInven.h"
#include "ui/PopStack.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"

#include <algorithm>

namespace {

constexpr int kFriendContent = 13;
// From this many bought slots on, a locked tab shows a VIP hint instead of the purchase dialog.
constexpr std::int32_t kMaxBoughtSlots = 300;
// Row of the price, read both for the dialog and again at the purchase, so the two agree.
constexpr int kExtendCostRow = 26;

// Collects the Cell components of the direct children, in child order. Children without one are
// skipped, and an empty handle gives an empty vector. The pointers are borrowed from the children,
// so callers use them at once and don't store them.
template <class Cell>
std::vector<Cell*> CellsOf(const engine::Handle<engine::GameObject>& holder) {
    std::vector<Cell*> cells;
    if (auto* h = holder.Get())
        for (std::size_t i = 0; i < h->ChildCount(); ++i)
            if (auto* cell = h->Child(i)->GetComponent<Cell>()) cells.push_back(cell);
    return cells;
}

// The background function may be unset or may return null; in both cases nothing happens.
void ShowBackdrop(bool shown) {
    const auto& background = DungeonLinks::Current().background;
    if (BackgroundManager* backdrop = background ? background() : nullptr)
        shop::SetShown(backdrop->obj_backGround, shown);
}

} // namespace

PopFriend::PopFriend() = default;

// ---- showing and closing --------------------------------------------------------------------

void PopFriend::Init() {
    // OnShow calls this only while the flag is false; a second run would add another set of
    // entries to the grid.
    init = true;
    for (std::size_t i = 0; i < cPartySlotList.size(); ++i)
        if (auto* slot = cPartySlotList[i].Get()) {
            // The slots get functions rather than values, so whether a slot is opened is worked
            // out from the current state each time it asks.
            slot->SetAction([this](const std::shared_ptr<FriendData>& unit, std::int32_t position) {
                OnClickPartySlot(unit, position);
            });
            slot->SetFunc([this](std::int32_t position) { return IsSlotOpened(position); });
        }
    for (auto* tab : CellsOf<FriendInvenTabSlot>(tr_inven_tab)) {
        tab->action_click = [this](std::int32_t index) { OnClickInvenTab(index); };
        tab->func_locked = [this](std::int32_t index) { return IsLockedInvenTab(index); };
        tab->func_selected = [this](std::int32_t index) { return IsSelectedInvenTab(index); };
    }
    for (auto* tab : CellsOf<FriendGradeTabSlot>(tr_grade_tab)) {
        tab->action_click = [this](std::int32_t index) { OnClickGradeTab(index); };
        tab->func_selected = [this](std::int32_t index) { return IsSelectedGradeTab(index); };
    }
    if (auto* grid = grid_inventory_slots.Get()) {
        // The grid calls this to make a cell under its own object. It gets null when the template
        // is unset or carries no FriendItem.
        grid->InitData([this, grid]() -> engine::GameObject* {
            auto* tmpl = obj_cell_template.Get();
            if (!tmpl) return nullptr;
            auto* cell = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner()).GetComponent<FriendItem>();
            if (!cell) return nullptr;
            // Switched on by hand, so that a clone of an inactive template shows too.
            cell->Owner().SetActive(true);
            // Looks the companion up at update time. With 37 companions listed, cells 0 to 36 get
            // one and cells 37 to 99 get null, which also clears what they showed for an earlier
            // list.
            cell->action_on_update = [this](FriendItem& c, std::int32_t i) {
                const bool inList = i >= 0 && static_cast<std::size_t>(i) < listInventoryFriendData.size();
                c.SetFriendData(inList ? listInventoryFriendData[static_cast<std::size_t>(i)] : nullptr);
            };
            cell->action_click = [this](std::int64_t uid) { OnClickInventorySlot(uid); };
            // The mode is read when the cell refreshes, not when it is made, so cells made once
            // follow later mode changes.
            cell->action_refresh = [this](const FriendItem::Action& show, const FriendItem::Action& hide,
                                          const FriendItem::Action& check, std::int64_t uid) {
                if (iPopFriendState) iPopFriendState->RefreshUIInventorySlot(show, hide, check, uid);
            };
            return &cell->Owner();
        });
        // The grid gets a fixed set of 100 blank entries. Later refreshes change only
        // listInventoryFriendData, not the number of entries.
        for (std::int32_t i = 0; i < kPageSize; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
        grid->UpdateAllCellData();
    }
    // The modes must exist before OnShow selects one, as the setters below take raw pointers out
    // of these members.
    cMainPopFriendState = std::make_shared<MainPopFriendState>(*this);
    cPartyPositionPopFriendState = std::make_shared<PartyPositionPopFriendState>(*this);
    cSellPopFriendState = std::make_shared<SellPopFriendState>(*this);
    cRankUpMatPopFriendState = std::make_shared<RankUpMatPopFriendState>(*this);
    LoadAllFriendsName();
    ShowCurFriendsName();
}

void PopFriend::OnShow() {
    PopBase::OnShow();
    social::BindLobby(main, Owner());
    if (!init) Init();
    if (auto* card = toolTip.Get()) card->Owner().SetActive(false);
    // Has to follow Init and precede RefreshUI: with no mode set, the inventory would be drawn
    // empty.
    SetMainPopFriendState();
    // -1 stands for no companion selected.
    friend_uid_selected = -1;
    current_grade_tab_index = 0;
    auto& list = GX::pd->friendItemList;
    // Reorders the shared list itself, before RefreshUI walks it. The stable sort keeps the former
    // order among companions that compare as equal.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return GX::gd->ComparisonFriendByNew(*a, *b) < 0;
    });
    RefreshUI();
    if (auto* grid = grid_inventory_slots.Get()) grid->SetPostion(0);
    // The flag is cleared as it is read, so the message about the new inventory appears once.
    if (GX::gd->bVipRank_friendInven) {
        GX::gd->bVipRank_friendInven = false;
        shop::Toast("새로운 인벤토리가 열렸습니다.");
    }
    // OnClickClose clears this callback, so each show has to set it again.
    closeCallBack = [this] { OnClickClose(); };
    if (auto* tween = anim.Get()) {
        tween->Open();
        // The backdrop stays visible until the opening animation is done, and OnClickClose brings
        // it back before the closing one starts. The callback is kept between shows, so it is set
        // only when there is none.
        if (!tween->callBackOpeningDone) tween->callBackOpeningDone = [] { ShowBackdrop(false); };
    }
    OpenManager::Instance().UpdateUI(kFriendContent, 0);
    RefreshNoti();
}

// Closes the popups stacked above this screen first, then the screen. If the stack runs empty on
// the way, this screen was not on it and the rest is skipped.
void PopFriend::OnClickClose() {
    while (PopStack::Peek() && PopStack::Peek() != this) PopStack::Close();
    if (!PopStack::Peek()) return;
    closeCallBack = nullptr;
    ShowBackdrop(true);
    if (auto* tween = anim.Get())
        tween->Close();
    else
        PopStack::CloseAt(*this);
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    if (resetWaitIndicator) resetWaitIndicator();
    // New companions count as new until the screen closes. Emptying the list also makes
    // IsNotiOn_Main return false.
    GX::gd->newFriendItemList.clear();
}

bool PopFriend::IsNotiOn_Main() {
    return !GX::gd->newFriendItemList.empty();
}

// ---- drawing --------------------------------------------------------------------------------

void PopFriend::RefreshUI() {
    RefreshUI_PartyCircleTab();
    RefreshUI_PartySlots();
    RefreshUI_PartyButtons();
    RefreshUI_InvenTab();
    RefreshUI_GradeTab();
    RefreshUI_inventory();
}

// Rebuilds the visible page in two steps: the grade tab decides which companions are counted, then
// the current mode decides which of those are listed. On page tab 1, first is 100, so the first
// 100 companions of the grade are passed over and up to 100 of the following ones are taken.
void PopFriend::RefreshUI_inventory() {
    listInventoryFriendData.clear();
    std::int32_t i = 0, j = 0;
    // Without adventure data nothing is listed and the total reads 0/100.
    const bool board = GX::gd->isAdvetureData();
    const std::int32_t first = current_inven_tab_index * kPageSize;
    for (const auto& unit : GX::pd->friendItemList) {
        if (!unit || !GameData::IsSameFriendGradeTab(current_grade_tab_index, unit->Grade)) continue;
        // Counts matches of the grade tab only, so page borders lie within the tab and not within
        // the whole list. A companion the mode rejects raises i but not j, so it takes no room on
        // the page.
        ++i;
        if (i > first && j < kPageSize && board && iPopFriendState &&
            iPopFriendState->IsSameConditionByUnitType(*unit)) {
            listInventoryFriendData.push_back(unit);
            ++j;
        }
    }
    // The count is of the companions listed on this page after both filters, for example 37/100,
    // not of all owned.
    shop::SetText(txt_total, std::to_string(j) + "/" + std::to_string(kPageSize));
    if (auto* grid = grid_inventory_slots.Get()) grid->UpdateAllCellData();
}

void PopFriend::RefreshUI_InvenTab() {
    for (auto* tab : CellsOf<FriendInvenTabSlot>(tr_inven_tab)) tab->RefreshUI();
}

void PopFriend::RefreshUI_GradeTab() {
    for (auto* tab : CellsOf<FriendGradeTabSlot>(tr_grade_tab)) tab->RefreshUI();
}

void PopFriend::RefreshUI_PartyButtons() {
    if (iPopFriendState) iPopFriendState->RefreshUI_PartyButtons();
}

void PopFriend::RefreshUI_PartyCircleTab() {
    auto* dots = tr_party_circle_tab.Get();
    if (!dots) return;
    // A dot's child index is its party page, counted from 0 like current_ui_slot_page_friend.
    for (std::size_t i = 0; i < dots->ChildCount(); ++i)
        if (auto* s = dots->Child(i)->GetComponent<engine::Sprite>())
            s->spriteName = static_cast<std::int32_t>(i) == GX::pd->current_ui_slot_page_friend ? "circle_1"
                                                                                                 : "circle_2";
}

void PopFriend::RefreshUI_PartySlots() {
    for (std::size_t i = 0; i < cPartySlotList.size(); ++i)
        if (auto* slot = cPartySlotList[i].Get()) {
            // The index in cPartySlotList is the party position, so the order of that list decides
            // which companion a slot shows.
            const auto position = static_cast<std::int32_t>(i);
            slot->SetFriendData(GX::pd->GetEquippedFriend_current_page(position), position);
        }
}

// With the badge option off the dots are left as they are.
void PopFriend::RefreshNoti() {
    // The grade tabs carry no red dot of their own: with the badge option on, each is put out.
    if (!RelicLinks::NotiOn()) return;
    for (auto& dot : noti_contents) shop::SetShown(dot, false);
}

// A null companion or an unset popup makes this a no-op.
void PopFriend::OpenFriendInfo(const std::shared_ptr<FriendData>& unit) {
    if (auto* info = cPopFriendInfo.Get(); info && unit) info->OpenUI(unit);
}

void PopFriend::PlaySlotSound() {
    if (!snd_slot.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_slot, GX::pd->sfxVolume);
}

// Stores the rule and the target before the redraw, because RefreshUI_inventory asks the current
// mode which companions to list and the mode can read both from here. The mode itself is not
// switched. The list then starts from the top, as its content has changed.
void PopFriend::MakeFriendRankUp(std::shared_ptr<FriendData> target, std::string rule) {
    friend_uid_rank_up_selected = -1;
    needUnitType = std::move(rule);
    targetFriend = std::move(target);
    RefreshUI_inventory();
    if (auto* grid = grid_inventory_slots.Get()) grid->SetPostion(0);
}

// These setters borrow pointers owned by the shared_ptr members, which are null until Init has
// run. They redraw nothing: a caller that changes the mode has to refresh the inventory itself, as
// the new mode may list other companions.
void PopFriend::SetMainPopFriendState() { iPopFriendState = cMainPopFriendState.get(); }
void PopFriend::SetPartyPositionPopFriendState() { iPopFriendState = cPartyPositionPopFriendState.get(); }
void PopFriend::SetSellPopFriendState() { iPopFriendState = cSellPopFriendState.get(); }
void PopFriend::SetRankUpMatPopFriendState() { iPopFriendState = cRankUpMatPopFriendState.get(); }

// ---- taps -----------------------------------------------------------------------------------

void PopFriend::OnClickInventorySlot(std::int64_t uid) {
    // Without adventure data it can't be told whether the companion is away, so the tap is dropped
    // before the sound.
    if (!GX::gd->isAdvetureData()) return;
    PlaySlotSound();
    // A companion on an adventure is refused here for all modes alike, before the mode sees the
    // tap.
    if (GX::gd->isInAdventureFriend(uid)) {
        shop::Toast("모험중인 동료 입니다");
        return;
    }
    if (iPopFriendState) iPopFriendState->OnClickInventorySlot(uid);
}

void PopFriend::OnClickSort() {
    if (iPopFriendState) iPopFriendState->OnClickSort();
}

void PopFriend::SetSortTypeAndSort() {
    // Steps through 0, 1, 2 and back to 0. From the initial 0, the first tap sorts by rank, the
    // second by name and the third by grade. The number indexes both tables below, so they must
    // keep the same order and length as this cycle.
    sortType = (sortType + 1) % 3;
    using Compare = int (*)(const FriendData&, const FriendData&);
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr.
    static constexpr Compare kCompare[] = {
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByGrade(a, b); },
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByRank(a, b); },
        [](const FriendData& a, const FriendData& b) { return GameData::ComparisonFriendByName(a, b); }};
    static constexpr const char* kToast[] = {"TXT_SORTED_GRADE", "TXT_SORTED_RANK", "TXT_SORTED_NAME"};
    const Compare compare = kCompare[sortType];
    auto& list = GX::pd->friendItemList;
    // Stable, so ties keep the order of the previous sort: a sort by grade that follows one by
    // name leaves companions that tie on grade in name order. Only the shared list changes here;
    // the redraw is up to the caller.
    std::stable_sort(list.begin(), list.end(), [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    shop::Toast(GX::gd->GetTxt(kToast[sortType]));
}

void PopFriend::OnClickGradeTab(std::int32_t index) {
    // A tap on the tab already shown stops here; for another tab the mode decides whether to
    // switch.
    if (index == current_grade_tab_index) return;
    if (iPopFriendState) iPopFriendState->OnClickGradeTab(index);
}

// The index is set first, since both redraws read it, and the grid goes back to the top because
// another list is shown.
void PopFriend::SwitchGradeTab(std::int32_t index) {
    current_grade_tab_index = index;
    RefreshUI_GradeTab();
    RefreshUI_inventory();
    if (auto* grid = grid_inventory_slots.Get()) grid->SetPostion(0);
}

// Index of the last open page tab, by whole-number division: a space of 300 gives 2, so tabs 0 to
// 2 are open, and 250 gives 1. Below 100 the result is -1 and every tab counts as locked.
std::int32_t PopFriend::GetOpenedInvenTabIndex() const {
    return GX::pd->GetFriendMaxSpace() / kPageSize - 1;
}

void PopFriend::OnClickInvenTab(std::int32_t index) {
    if (index == current_inven_tab_index) return;
    // A tap on a locked tab leads to the extension and leaves the current page selected.
    if (IsLockedInvenTab(index)) {
        ChangeOrShowExpandInvenTab();
        return;
    }
    current_inven_tab_index = index;
    RefreshUI_InvenTab();
    RefreshUI_inventory();
}

void PopFriend::ChangeOrShowExpandInvenTab() {
    if (GX::pd->openFriendInvenNum >= kMaxBoughtSlots) {
        const auto* vip = GX::gd->GetVipRankDB_current();
        // The next VIP step is 100 slots above what the current rank adds: a rank that adds 100
        // looks for the rank that reaches 200. With no VIP row the search is for 100.
        const std::int32_t target = (vip ? vip->nAddFriendInven : 0) + 100;
        shop::Toast(text::Format("VIP {0}에 다음 인벤토리가 확장됩니다.",
                                 GX::gd->GetVipRank_target_friend_inven(target)));
        return;
    }
    // Only opens the question with the price; the purchase runs from the callback once the player
    // agrees.
    if (auto* confirm = cPopExtentInven.Get())
        confirm->Open([this] { ExcuteExpandInvenTab(); }, GX::gd->GetGlobalInt(kExtendCostRow),
                      "인벤슬롯 100칸을 추가합니다.");
}

void PopFriend::ExcuteExpandInvenTab() {
    const std::int32_t cost = GX::gd->GetGlobalInt(kExtendCostRow);
    // Tested before sending, so a lack of money costs no request. A balance equal to the price is
    // enough.
    if (GX::pd->oracle < cost) {
        GX::gd->ShowMessage_not_enough_money("oracle", shop::Lobby());
        return;
    }
    // The reply handler is set before the request goes out, so it is in place whenever the answer
    // comes.
    VHRecvManager::Instance().callback_user_option_add_friend_inven.Set(
        Owner(), [this](const T_WEB_USER_OPTION_ADD_FRIEND_INVEN& reply) {
            // The balance is taken from the reply, not worked out here, and must be stored before
            // the top bar is redrawn.
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            RefreshUI_InvenTab();
            shop::RefreshTopBar();
            shop::Toast(GX::gd->GetTxt("TXT_OPEN_INVEN"));
        });
    VHSendManager::Instance().VHUserOptionAddFriendInven();
}

// The names are the keys of the method table and must match whatever refers to them. The handlers
// for slots, cells and tabs take arguments and are wired in Init instead.
void PopFriend::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopFriend::OnClickClose);
    m.Add("OnClickSort", &PopFriend::OnClickSort);
    m.Add("OnClickToPartyPositioning", &PopFriend::OnClickToPartyPositioning);
    m.Add("OnClickExitPartyPositioning", &PopFriend::OnClickExitPartyPositioning);
    m.Add("OnClickUnPartyAll", &PopFriend::OnClickUnPartyAll);
    m.Add("OnClickSetPrev", &PopFriend::OnClickSetPrev);
    m.Add("OnClickSetNext", &PopFriend::OnClickSetNext);
    m.Add("SubmitFriendsName", &PopFriend::SubmitFriendsName);
}
