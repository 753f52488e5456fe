/*
 * Collects companion uids for a batch sale, sends them in one request and opens the reward.
 * listFriendUid is the shared state: taps on the companion screen, taps on the popup's own cells
 * and the grade toggles change it, then RedrawAll repaints both sides. The cells look their uid up
 * in that list by index whenever the grid updates them. A sale runs from OnClickDisassemble,
 * through a warning for high grades, to Disassemble, and the reply ends in CallbackDisassemble.
 * OpenUI comes first, since it builds the grid once and resets picks and toggles each time.
 */
#include "screens/companions/PopFriendSell.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/FriendSellSlots.h"
#include "screens/companions/PopFriend.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/social/SocialLinks.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopHighGrade.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"

#include <algorithm>

void PopFriendSell::OnShow() {
    PopSubBase::OnShow();
    // Whoever runs this callback goes through OnClickClose, which also clears the picks and takes
    // the companion screen out of sale mode.
    closeCallBack = [this] { OnClickClose(); };
}

void PopFriendSell::Init() {
    bInit = true;
    if (auto* toggles = tr_btn_grade.Get())
        for (std::size_t i = 0; i < toggles->ChildCount(); ++i)
            if (auto* toggle = toggles->Child(i)->GetComponent<FriendSellGradeTabSlot>())
                toggle->action_click = [this](std::int32_t index) { OnClickSellGradeTab(index); };
    auto* grid = grid_inventory_slots.Get();
    if (!grid) return;
    // Builds one cell under the grid's own object, or gives null when the template is unset or has
    // no FriendSellSlot. The lambdas hold raw pointers, so popup and grid must outlive them.
    grid->InitData([this, grid]() -> engine::GameObject* {
        auto* tmpl = obj_inventory_slot.Get();
        if (!tmpl) return nullptr;
        auto* cell = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner()).GetComponent<FriendSellSlot>();
        if (!cell) return nullptr;
        cell->Owner().SetActive(true);
        cell->action_on_update = [this](FriendSellSlot& c, std::int32_t i) {
            // The grid has 100 rows whatever the count: with 3 picks, rows 0 to 2 get their uids
            // and rows 3 to 99 get -1.
            const bool inList = i >= 0 && static_cast<std::size_t>(i) < listFriendUid.size();
            c.SetFriendItem(inList ? listFriendUid[static_cast<std::size_t>(i)] : -1);
        };
        cell->action_click = [this](std::int64_t uid) { OnClickSlot(uid); };
        return &cell->Owner();
    });
    // All rows are added up front, so a changed pick only needs a cell update, not a new row
    // count.
    for (std::size_t i = 0; i < kMaxPicks; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
}

void PopFriendSell::OpenUI(std::int64_t uid) {
    Owner().SetActive(true);
    if (!bInit) Init();
    ClearDeckList();
    // Reset together with the picks: a toggle left on would treat its next tap as switching off
    // and remove instead of add.
    bGrade_tab_selected.fill(false);
    if (IsAvailableToAddFriendItem(uid)) AddFriendItem(uid);
    RefreshUI_inventory();
}

bool PopFriendSell::IsDeckListContains(std::int64_t uid) const {
    return std::find(listFriendUid.begin(), listFriendUid.end(), uid) != listFriendUid.end();
}

// Keeps a uid from entering twice. The limit of 100 is not tested here; both callers ask
// IsAvailableToAddFriendItem first.
void PopFriendSell::AddFriendItem(std::int64_t uid) {
    if (!IsDeckListContains(uid)) listFriendUid.push_back(uid);
}

void PopFriendSell::RemoveFriendItem(std::int64_t uid) {
    std::erase(listFriendUid, uid);
}

void PopFriendSell::AddFriendItemByGrade(std::int32_t grade) {
    const auto* owner = cParent.Get();
    const std::int32_t tab = owner ? owner->current_grade_tab_index : 0;
    const auto& pd = *GX::pd;
    for (const auto& unit : pd.friendItemList) {
        // Tested on each pass, so a toggle only fills the room left: with 95 picked, at most 5
        // more enter, in the order of friendItemList.
        if (listFriendUid.size() >= kMaxPicks) break;
        // The grade has to fit both the toggle and the grade tab open on the companion screen.
        if (!unit || unit->Grade != grade || !GameData::IsSameFriendGradeTab(tab, unit->Grade)) continue;
        // Companions on an expedition cannot be sold: a tap refuses them, so does the toggle.
        if (pd.IsEquippedFriend(unit.get()) || unit->IsLock || IsDeckListContains(unit->unit_uid) ||
            GX::gd->isInAdventureFriend(unit->unit_uid))
            continue;
        listFriendUid.push_back(unit->unit_uid);
    }
}

void PopFriendSell::RemoveFriendItemByGrade(std::int32_t grade) {
    // Works by grade alone, so companions picked by single taps go too, as do uids that no longer
    // resolve.
    std::erase_if(listFriendUid, [grade](std::int64_t uid) {
        const auto unit = GX::pd->GetFriendData(uid);
        return !unit || unit->Grade == grade;
    });
}

bool PopFriendSell::IsIncludingOverGrade(std::int32_t grade) const {
    return std::any_of(listFriendUid.begin(), listFriendUid.end(), [grade](std::int64_t uid) {
        // Strictly above: with the limit 3, a grade 4 pick counts and a grade 3 pick does not.
        const auto unit = GX::pd->GetFriendData(uid);
        return unit && unit->Grade > grade;
    });
}

std::string PopFriendSell::JoinedList() const {
    std::string out;
    // The separator is skipped while the text is empty, so 12, 7 and 30 become 12;7;30 with no ";"
    // at either end.
    for (const auto uid : listFriendUid) out += (out.empty() ? "" : ";") + std::to_string(uid);
    return out;
}

void PopFriendSell::RefreshUI_inventory() {
    shop::SetText(txt_num, std::to_string(listFriendUid.size()) + "/" + std::to_string(kMaxPicks));
    if (auto* grid = grid_inventory_slots.Get()) grid->UpdateAllCellData();
}

void PopFriendSell::RedrawAll() {
    RefreshUI_inventory();
    if (auto* owner = cParent.Get()) owner->RefreshUI_inventory();
}

void PopFriendSell::OnClickInventorySlot(std::int64_t uid) {
    // Tested before the lock and party checks, so a pick can be taken back even if it was locked
    // since.
    if (IsDeckListContains(uid)) {
        RemoveFriendItem(uid);
    } else {
        const auto unit = GX::pd->GetFriendData(uid);
        if (!unit) return;
        if (GX::pd->IsEquippedFriend(unit.get()) || unit->IsLock) {
            shop::Toast(GX::gd->GetTxt("TXT_DONT_DISSAMBLE"));
            return;
        }
        if (!IsAvailableToAddFriendItem(uid)) return;
        AddFriendItem(uid);
    }
    RedrawAll();
}

void PopFriendSell::OnClickSlot(std::int64_t uid) {
    RemoveFriendItem(uid);
    RedrawAll();
}

void PopFriendSell::OnClickSellGradeTab(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= bGrade_tab_selected.size()) return;
    const std::int32_t grade = FriendSellGradeTabSlot::GetFriendGradeFromUIGradeTab(index);
    // A reference, so the flip below is stored in the array. It records the toggle's own taps
    // only; removing picks one by one does not switch it off.
    bool& on = bGrade_tab_selected[static_cast<std::size_t>(index)];
    on = !on;
    if (on)
        AddFriendItemByGrade(grade);
    else
        RemoveFriendItemByGrade(grade);
    RedrawAll();
}

void PopFriendSell::OnClickDisassemble() {
    if (GX::gd->IsConnecting() || listFriendUid.empty()) return;
    if (IsIncludingOverGrade(kConfirmAboveGrade))
        if (auto* warning = cPopHighGrade.Get()) {
            // The sale becomes the warning's action, and the return keeps anything from being sent
            // before it runs.
            warning->Open([this] { Disassemble(); }, true);
            return;
        }
    Disassemble();
}

void PopFriendSell::Disassemble() {
    // Tested again because the warning may run this later, when a request could be under way or
    // the list empty.
    if (GX::gd->IsConnecting() || listFriendUid.empty()) return;
    // Registered before the request goes out, so the reply finds its handler.
    VHRecvManager::Instance().callback_user_friend_disassemble.Set(
        Owner(), [this](const T_WEB_FRIEND_DISASSEMBLE& reply) { CallbackDisassemble(reply); });
    VHSendManager::Instance().VHFriendDisassemble(JoinedList());
}

void PopFriendSell::CallbackDisassemble(const T_WEB_FRIEND_DISASSEMBLE& reply) {
    // Stored first, so that SetTopData below already works on the new goods.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    OnClickClose();
    auto* owner = cParent.Get();
    social::Lobby lobby = owner ? owner->main : social::Lobby();
    social::SetTopData(lobby);
    const auto& goods = reply.goods_data && reply.goods_data->client_goods_data ? reply.goods_data->client_goods_data->add_goods
                                                                                  : std::nullopt;
    if (goods && social::Links().openRewardType) social::Links().openRewardType(lobby, *goods);
    if (auto* sound = snd_dissamble.Get()) sound->PlayOneShot(sound->clip, GX::pd->sfxVolume);
    if (owner) owner->RefreshNoti();
}

void PopFriendSell::OnClickClose() {
    // Emptied before the companion screen redraws, so no pick is left to mark.
    ClearDeckList();
    if (auto* owner = cParent.Get()) {
        owner->SetMainPopFriendState();
        owner->RefreshUI_inventory();
    }
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopFriendSell::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickDisassemble", &PopFriendSell::OnClickDisassemble);
    m.Add("OnClickClose", &PopFriendSell::OnClickClose);
}
