#pragma once
// The lobby against the local server with the equipment tables loaded, helpers that give
// the player items alike on both sides, and the equipment screen opened from its menu.

#include "../shop/ShopFixture.h"

#include "data/GameType.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/PopEquip.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class EquipTest : public ShopTest {
protected:
    static constexpr const char* kEquip = "Popups/PopEquip";

    EquipTest();
    ~EquipTest() override;
    void SetUp() override;

    /// The reforge-cost and enhancement tables, for the tests of the item upgrades.
    static void LoadUpgradeTables();
    /// Owned items (uid, equipment id) on both sides, in that order; none is new.
    void GiveItems(const std::vector<std::pair<std::int64_t, std::string>>& items);
    /// Client-only items of one type, uids from `first`.
    static void AddClientItems(int count, GameType::E_EquipType type, std::int64_t first = 800000);
    /// The lobby entered, then the equipment screen opened from its menu button.
    PopEquip& OpenEquip();
    [[nodiscard]] std::string ServerPage(const std::string& field) const;
    /// The pooled cell that shows an entry.
    EquipItem& CellOf(PopEquip& equip, int entry);
};
