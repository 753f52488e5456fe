#pragma once
// The lobby's queue of package contents to show one after another: currencies first in
// the single-currency view, then items in the item card, then the queued companions in
// the companion card viewer, then bundle rewards. The money view's OK asks for the next
// one. `PopPackageSlot` is a banner cell of a package row.

#include "data/GameData.h"
#include "data/tables/ShopTables.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class EquipData;
class FriendData;
class PopEquipView;
class PopFriendView;
class PopMoneyView;

class PopPackage : public engine::Component {
public:
    std::deque<GameData::RewardMoney> moneyList;
    std::deque<std::shared_ptr<EquipData>> equipList;
    std::deque<std::shared_ptr<FriendData>> friendList;
    std::deque<GameData::BunchReward> portalList;

    engine::Handle<PopMoneyView> cPopMoneyView;
    engine::Handle<PopEquipView> cPopEquipView;
    engine::Handle<PopFriendView> cPopFriendView;

    [[nodiscard]] bool IsNextResult() const;
    /// Shows the next content.
    void ShowUIResult();
    void InitData();
    void AddMoney(const std::string& type, std::int64_t count) { moneyList.push_back({type, count}); }
    void AddEquip(std::shared_ptr<EquipData> item) { equipList.push_back(std::move(item)); }
    void AddFriend(std::shared_ptr<FriendData> unit) { friendList.push_back(std::move(unit)); }
    void AddBunch(GameData::BunchReward reward) { portalList.push_back(std::move(reward)); }
    [[nodiscard]] bool IsNextMoney() const { return !moneyList.empty(); }
    [[nodiscard]] bool IsNextEquip() const { return !equipList.empty(); }
    [[nodiscard]] bool IsNextFriend() const { return !friendList.empty(); }
    void ShowMoney();
    void ShowEquip();
    /// Shows every queued companion in the companion card viewer and takes them off.
    void ShowFriend();
    /// Whether the player owns the first costume of a "/"-joined list.
    [[nodiscard]] static bool IsOwnAvatar(const std::string& avatarIds);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopMoneyView", &PopPackage::cPopMoneyView)
            .Add("cPopEquipView", &PopPackage::cPopEquipView)
            .Add("cPopFriendView", &PopPackage::cPopFriendView);
    }
};

/// A banner cell of a package row.
class PopPackageSlot : public engine::Component {
public:
    engine::Handle<PopPackage> cParent;
    std::optional<PackageUIDB> packageUIDB;
    engine::Handle<engine::Texture> spr_bg;

    void SetData(PopPackage* parent, const PackageUIDB& row);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_bg", &PopPackageSlot::spr_bg);
    }
};
