/*
 * Feeds queued rewards to the popup views: each call to ShowUIResult serves the first queue that
 * is not empty, in the order money, items, companions, bundles. Entries leave their queue before
 * the view is looked up, so an unbound view never holds the rest up.
 */
#include "screens/shop/PopPackage.h"

#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "state/GX.h"
#include "state/PersistData.h"

bool PopPackage::IsNextResult() const {
    return !moneyList.empty() || !equipList.empty() || !friendList.empty() || !portalList.empty();
}

void PopPackage::InitData() {
    moneyList.clear();
    equipList.clear();
    friendList.clear();
    portalList.clear();
}

void PopPackage::ShowMoney() {
    if (moneyList.empty()) return;
    const GameData::RewardMoney money = moneyList.front();
    moneyList.pop_front();
    if (auto* view = cPopMoneyView.Get()) view->SetData(money.type, money.count);
}

void PopPackage::ShowEquip() {
    if (equipList.empty()) return;
    auto item = equipList.front();
    equipList.pop_front();
    if (auto* view = cPopEquipView.Get()) view->SetData(std::move(item), PopEquipView::E_EquipViewStyle::VIEW);
}

void PopPackage::ShowFriend() {
    // The queue is copied out and emptied first, so one call hands over all waiting companions
    // together and a repeated call finds nothing.
    std::vector<std::shared_ptr<FriendData>> friends(friendList.begin(), friendList.end());
    friendList.clear();
    if (auto* view = cPopFriendView.Get(); view && !friends.empty()) view->OpenUI(std::move(friends));
}

void PopPackage::ShowUIResult() {
    if (IsNextMoney()) return ShowMoney();
    if (IsNextEquip()) return ShowEquip();
    if (IsNextFriend()) return ShowFriend();
    if (portalList.empty()) return;
    // An item in the bundle takes precedence over its money; money is shown when the bundle has
    // neither item nor companion.
    GameData::BunchReward reward = portalList.front();
    portalList.pop_front();
    // A bundle reward's companion is taken off unseen.
    if (reward.equip) {
        if (auto* view = cPopEquipView.Get()) view->SetData(reward.equip, PopEquipView::E_EquipViewStyle::VIEW);
    } else if (!reward.friend_ && reward.money) {
        if (auto* view = cPopMoneyView.Get()) view->SetData(reward.money->type, reward.money->count);
    }
}

bool PopPackage::IsOwnAvatar(const std::string& avatarIds) {
    // "12/13" is tested as "12"; without a slash `find` gives npos and `substr` keeps the whole
    // string.
    return GX::pd->IsOwnAvatar(avatarIds.substr(0, avatarIds.find('/')));
}

void PopPackageSlot::SetData(PopPackage* parent, const PackageUIDB& row) {
    cParent = parent;
    packageUIDB = row;
    if (auto* bg = spr_bg.Get()) bg->texture = "Textures/Package/" + row.Icon;
}
