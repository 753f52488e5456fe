/*
 * Fills a recycled grid cell with one companion and forwards its clicks. UpdateData records the
 * grid index and hands the cell to action_on_update, which is the place to choose a companion and
 * pass it to SetFriendData. That method redraws the marks from the saved state, then lets
 * action_refresh put the selection marks back. Widget handles that resolve to null are skipped.
 */
#include "screens/companions/FriendItem.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/ViewFriendIcon.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
void ItemShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
const engine::Color kCurrentParty = engine::Color::FromBytes(0, 244, 255, 255);
const engine::Color kOtherParty = engine::Color::FromBytes(255, 0, 79, 255);
} // namespace

void FriendItem::UpdateData(const ReuseCellPtr& CellData) {
    // A cell without data gets -1, and the callback still runs, so it has to accept that index.
    index = CellData ? CellData->Index() : -1;
    if (action_on_update) action_on_update(*this, index);
}

void FriendItem::SetFriendData(std::shared_ptr<FriendData> unit) {
    friendData = std::move(unit);
    friendDB = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    // With no companion the method ends here: the info object is hidden and action_refresh is not
    // called.
    if (!friendData) {
        ItemShow(obj_info, false);
        return;
    }
    ItemShow(obj_info, true);
    if (auto* icon = cViewFriendIcon.Get()) icon->SetFriendData(*friendData);
    // The cell is reused, so the previous companion's marks are cleared before new ones are
    // chosen.
    HideEquippedText();
    HideLockIcon();
    const auto& pd = *GX::pd;
    // One mark wins, in this order: current page, another page, lock. A locked companion that
    // stands in a party shows the party text and no lock icon.
    if (pd.IsEquippedFriend_current_page(friendData.get()))
        ShowEquippedText_Current();
    else if (pd.IsEquippedFriend(friendData.get()))
        ShowEquippedText_Other();
    else if (friendData->IsLock)
        ShowLockIcon();
    HideSelectAndCheckMark();
    // The three closures capture this cell, not the companion. If kept and called later, they
    // would mark whatever the cell shows by then.
    if (action_refresh)
        action_refresh([this] { ShowSelect(); }, [this] { HideSelect(); }, [this] { ShowSelectAndCheckMark(); },
                       friendData->unit_uid);
    ItemShow(obj_new_mark, GX::gd->IsNewFriend(friendData));
}

void FriendItem::OnClick() {
    // An empty cell swallows the click.
    if (friendData && action_click) action_click(friendData->unit_uid);
}

void FriendItem::ShowSelect() { ItemShow(obj_select_mark, true); }
void FriendItem::HideSelect() { ItemShow(obj_select_mark, false); }
void FriendItem::ShowCheckMark() { ItemShow(obj_check_mark, true); }
void FriendItem::HideCheckMark() { ItemShow(obj_check_mark, false); }
void FriendItem::ShowSelectAndCheckMark() {
    ShowSelect();
    ShowCheckMark();
}
void FriendItem::HideSelectAndCheckMark() {
    HideSelect();
    HideCheckMark();
}
void FriendItem::ShowLockIcon() { ItemShow(obj_lock_mark, true); }
void FriendItem::HideLockIcon() { ItemShow(obj_lock_mark, false); }

void FriendItem::ShowEquippedText_Current() {
    if (auto* label = lb_equipped.Get()) {
        label->color = kCurrentParty;
        label->Owner().SetActive(true);
    }
}

void FriendItem::ShowEquippedText_Other() {
    if (auto* label = lb_equipped.Get()) {
        label->color = kOtherParty;
        label->Owner().SetActive(true);
    }
}

void FriendItem::HideEquippedText() {
    if (auto* label = lb_equipped.Get()) label->Owner().SetActive(false);
}

void FriendItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendItem::OnClick);
}
