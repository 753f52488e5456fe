#pragma once
// The lobby against the local server with the equipment tables loaded, helpers that give
// the player items alike on both sides, and the equipment screen opened from its menu.

#include "../shop/ShopFixture.h"

#include "data/GameType.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/PopDisassemble.h"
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

    // --- taps on the shipped layout (each fails the test on a missing, hidden or dead control)
    /// The button at a lobby path.
    void Tap(const std::string& path);
    /// A second tap on the spot of a button that may have gone: does nothing when it is hidden.
    void TapAgain(const std::string& path);
    /// The button on the child at an index of a lobby object (tab rows built from children).
    void TapChild(const std::string& parent, int index);
    /// The grid cell that shows an entry, scrolled into view first.
    static void TapCell(UIReuseGrid* grid, int entry);
    /// The inventory cell that shows an item; fails when the current page does not list it.
    void TapItem(PopEquip& equip, std::int64_t uid);
    void TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab tab);
    void TapPartTab(GameType::E_UI_Tab_Equip tab);
    /// An inventory page tab (the shipped row runs from the last page to the first).
    void TapPage(int page);
    /// The dismantle view as a player opens it: an item's detail, its dismantle button, then a
    /// tap on that item again to drop it, which leaves the pick list empty (uid 0: the first
    /// listed item).
    PopDisassemble& OpenDisassemble(PopEquip& equip, std::int64_t uid = 0);
    /// The worn-item slot that shows an equip position.
    static void TapWornSlot(PopEquip& equip, int position);
};
