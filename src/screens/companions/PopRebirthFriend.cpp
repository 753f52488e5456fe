/*
 * Runs the rebirth panel from opening to reply. OpenUI stores the companion with the table row of
 * its next rebirth level, and the drawing methods read those two. SetSlot offers companions that
 * may be used up; a tap on one comes back through setfriendMat, which keeps it in MatFriend.
 * onBtnRebirthFriend lets CheckMat turn the row's materials into SendUid, sends the request and
 * leaves the rest to friendRebirthOk, which updates the goods, redraws the companion screen and
 * closes the panel.
 */
#include "screens/companions/PopRebirthFriend.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/FriendTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/RebirthSlots.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/FriendRecords.h"

#include <algorithm>
#include <cctype>

namespace {

// SetSlot looks for the companion entry among this many leading entries, and uses the same number
// as its "not found" value.
constexpr std::size_t kRebirthSearchEntries = 4;

// Lowercases a copy, so "Friend" and "FRIEND" in the table both match "friend". The unsigned char
// parameter matters: std::tolower is undefined for negative char values.
std::string RebirthKind(const std::string& entry) {
    std::string kind = entry;
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    return kind;
}

// The row keeps its requirements in parallel lists that may be shorter than item_type. A missing
// entry reads as 0 or an empty string, so a missing minimum level asks for nothing.
template <class T>
T RebirthAt(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{};
}

} // namespace

void PopRebirthFriend::OpenUI(std::shared_ptr<FriendData> unit) {
    if (!unit) return;
    // Past the last rebirth level there is nothing to show: the panel stays closed.
    const FriendRebirthDB* row = GX::gd->GetNextFriendRebirthData(unit->unit_rebirth_level, unit->Grade);
    if (!row) return;
    // State changes only after the row is found; a refused open leaves the previous companion and
    // row in place. The row lookup has to come before this move, which empties `unit`.
    friendData = std::move(unit);
    Owner().SetActive(true);
    RebirthDB = row;
    RefreshUI();
    // A companion picked during an earlier opening must not count as the material for this one.
    MatFriend = nullptr;
}

void PopRebirthFriend::RefreshUI() {
    if (auto* icon = FriendIcon_.Get()) icon->SetData(friendData);
    SetCost();
    Setdesc();
    SetSlot();
}

void PopRebirthFriend::SetCost() {
    if (!RebirthDB) return;
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(RebirthDB->base_cost_type);
    shop::SetSprite(spr_cost_type, sprite ? *sprite : RebirthDB->base_cost_type);
    const std::string amount = std::to_string(RebirthDB->base_cost_count);
    // Owning exactly the cost is enough: for a cost of 500 the number is red at 499 and plain at
    // 500.
    const bool short_ = GX::pd->GetOwnMoney(RebirthDB->base_cost_type) < RebirthDB->base_cost_count;
    shop::SetText(lb_cost_value, short_ ? "[ff0000ff]" + amount + "[-]" : amount);
}

void PopRebirthFriend::Setdesc() {
    if (!RebirthDB || !friendData) return;
    shop::SetText(lb_desc_value, text::Format(GX::gd->GetTxt("TXT_REBIRTH_COUNT"), friendData->unit_rebirth_level));
    shop::SetText(lb_desc_value2, text::Format(GX::gd->GetTxt("TXT_REBIRTH_GOODS"), "동료", RebirthDB->add_stat_rate));
    shop::SetText(lb_txt_name, text::Format("({0}% 증가)", RebirthDB->add_stat_rate));
}

// Children without a RebirthFriendSlot are left out, so a position in the result can differ from
// the child index.
std::vector<RebirthFriendSlot*> PopRebirthFriend::Candidates() const {
    std::vector<RebirthFriendSlot*> cells;
    if (auto* parent = parent_Slot.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* cell = parent->Child(i)->GetComponent<RebirthFriendSlot>()) cells.push_back(cell);
    return cells;
}

void PopRebirthFriend::SetSlot() {
    if (!parent_Slot.Get() || !RebirthDB || !friendData) return;
    const auto cells = Candidates();
    // Clearing comes before the search, so a row that asks for no companion leaves empty cells and
    // not the candidates of the previous row.
    for (auto* cell : cells) {
        cell->SetData(nullptr);
        shop::SetShown(cell->gSelect, false);
    }
    // k becomes the index of the first companion entry, and the need_ lists below are read at that
    // same index.
    std::size_t k = kRebirthSearchEntries;
    for (std::size_t i = 0; i < kRebirthSearchEntries && i < RebirthDB->item_type.size(); ++i)
        if (RebirthKind(RebirthDB->item_type[i]) == "friend") {
            k = i;
            break;
        }
    if (k == kRebirthSearchEntries) return;
    const auto& pd = *GX::pd;
    // Advances only when a companion qualifies, so the cells fill from the front without gaps.
    std::size_t next = 0;
    for (const auto& m : pd.friendItemList) {
        // More qualifying companions than cells: the first ones in list order are shown.
        if (next >= cells.size()) break;
        // The companion being raised cannot be its own material, and equipped or locked ones are
        // not offered.
        if (!m || m->unit_uid == friendData->unit_uid || pd.IsEquippedFriend(m.get()) || m->IsLock) continue;
        // A companion on an expedition cannot be used up, as in every other material pick.
        if (GX::gd->isInAdventureFriend(m->unit_uid)) continue;
        // Both values are minimums and both must hold: with a needed level of 30 and rebirth level
        // of 2, a companion at level 40 and rebirth level 1 is skipped.
        if (m->Level < RebirthAt(RebirthDB->need_enhance_level, k) ||
            m->unit_rebirth_level < RebirthAt(RebirthDB->need_rebirth_level, k))
            continue;
        // Unlike the two minimums above, the grade has to match exactly; a higher grade does not
        // qualify.
        if (m->Grade != RebirthDB->unit_grade) continue;
        // A nonzero flag narrows the choice to companions with the same UnitId; zero or a missing
        // entry accepts other units.
        if (RebirthAt(RebirthDB->need_same_id, k) != 0 && m->UnitId != friendData->UnitId) continue;
        cells[next++]->SetData(m);
    }
}

// Takes the mark off all candidate cells, including the tapped one, so RebirthFriendSlot::OnClick
// sets its own mark after this call.
void PopRebirthFriend::setfriendMat(const std::shared_ptr<FriendData>& unit) {
    for (auto* cell : Candidates()) shop::SetShown(cell->gSelect, false);
    if (!RebirthDB) return;
    auto* mats = MatSlotParent.Get();
    for (std::size_t i = 0; i < RebirthDB->item_type.size(); ++i) {
        if (RebirthKind(RebirthDB->item_type[i]) != "friend") continue;
        MatFriend = unit;
        // Entries past the material cells have no cell to draw in.
        if (!mats || i >= mats->ChildCount()) continue;
        // The entry index doubles as the child index of the material cell. AllClose has to run
        // first, because it also empties the companion icon that SetFriendData fills.
        if (auto* cell = mats->Child(i)->GetComponent<RebirthMatSlot>()) {
            cell->AllClose();
            cell->SetFriendData(unit);
        }
    }
}

void PopRebirthFriend::PlaySlotSound() {
    if (auto* owner = cParent.Get()) owner->PlaySlotSound();
}

// Writes one field per material entry in row order, each ending in a semicolon: a "mat" entry
// followed by a companion with uid 57 gives "0;57;". After a false result SendUid may hold just
// the first fields, so it must not be sent.
bool PopRebirthFriend::CheckMat() {
    SendUid.clear();
    if (!RebirthDB) return false;
    const auto& pd = *GX::pd;
    for (std::size_t i = 0; i < RebirthDB->item_type.size(); ++i) {
        const std::string kind = RebirthKind(RebirthDB->item_type[i]);
        if (kind == "mat") {
            const std::string cost = RebirthAt(RebirthDB->cost_type, i);
            if (pd.GetOwnMoney(cost) < RebirthAt(RebirthDB->cost_count, i)) {
                const std::string* name = GX::gd->GetConvertName_name(cost);
                shop::Toast(text::Format("{0}이(가) 부족하여 구매할 수 없습니다.", name ? *name : cost));
                return false;
            }
            // The zero keeps the position of an entry that names no companion, so later uids stay
            // aligned with their entries.
            SendUid += "0;";
        } else if (kind == "friend") {
            if (!MatFriend) {
                shop::Toast("필요 동료가 부족하여 구매할 수 없습니다.");
                return false;
            }
            SendUid += std::to_string(MatFriend->unit_uid) + ";";
        } else {
            SendUid += "0;";
        }
    }
    return true;
}

void PopRebirthFriend::onBtnRebirthFriend() {
    // One rebirth at a time: a double tap would pay twice.
    if (!friendData || GX::gd->IsConnecting() || !CheckMat()) return;
    // CheckMat stands last in the test above, so its toasts appear only when a request could go
    // out, and SendUid is fresh here. The handler is set before sending, ready for the reply.
    VHRecvManager::Instance().callback_friend_rebirth_user_friend.Set(
        Owner(), [this](const T_WEB_FRIEND_REBIRTH_USER_FRIEND& reply) { friendRebirthOk(reply); });
    VHSendManager::Instance().VHFriendRebirthUserFriend(friendData->unit_uid, SendUid);
}

void PopRebirthFriend::friendRebirthOk(const T_WEB_FRIEND_REBIRTH_USER_FRIEND& reply) {
    // The goods are optional in the reply. They are stored before the top bar is redrawn, which
    // would otherwise show the old amounts.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    shop::RefreshTopBar();
    if (auto* owner = cParent.Get()) {
        owner->RefreshUI_inventory();
        if (auto* info = owner->cPopFriendInfo.Get())
            if (info->Owner().ActiveSelf()) info->SetData(friendData);
    }
    CloseUI();
}

// Hides the panel and nothing more: friendData and RebirthDB stay set until the next successful
// OpenUI replaces them.
void PopRebirthFriend::CloseUI() {
    Owner().SetActive(false);
}

void PopRebirthFriend::DeclareMethods(engine::MethodTable& m) {
    m.Add("CloseUI", &PopRebirthFriend::CloseUI);
    m.Add("onBtnRebirthFriend", &PopRebirthFriend::onBtnRebirthFriend);
}
