/*
 * Prepares the equipment-screen tests and drives the screen through its own buttons. GiveItems
 * writes the same owned items into the local server's account and the client's player state, so a
 * request sent by the screen refers to a row that both sides hold. OpenEquip then enters the lobby
 * and returns the popup that several other helpers take. An item tap finds the uid in the popup's
 * listed data, uses its position as the grid entry, scrolls there if needed and presses the cell's
 * button. Failed lookups are reported as test failures inside the helper.
 */
#include "EquipFixture.h"

#include "app/wiring/EquipLinksInstall.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "state/EquipData.h"
#include "state/InventoryRecords.h"
#include "engine/ui/Controls.h"
#include "ui/UIReuseGrid.h"
#include "wire/AccountRecords.h"

#include <memory>

EquipTest::EquipTest() = default;
EquipTest::~EquipTest() = default;

void EquipTest::SetUp() {
    ShopTest::SetUp();
    app::InstallEquipLinks();
    auto& gd = *GX::gd;
    gd.SetLockSlotDB(gd.GetJsonData("LockSlotDB.json"));
    gd.SetGlobalData(gd.GetJsonData("GlobalData.json"));
    gd.SetVipRankData(gd.GetJsonData("VipRankData.json"));
    if (GX::pd->heroData) GX::pd->heroData->Level = 40;
}

void EquipTest::LoadUpgradeTables() {
    auto& gd = *GX::gd;
    gd.SetEquipReforgeCostDB(gd.GetJsonData("EquipReforgeCostDB.json"));
    gd.SetNewEquipEnhanceData(gd.GetJsonData("NewEquipEnhanceData.json"));
}

void EquipTest::GiveItems(const std::vector<std::pair<std::int64_t, std::string>>& items) {
    std::vector<T_WEB_USER_ITEM> rows;
    auto list = nlohmann::ordered_json::array();
    for (const auto& [uid, id] : items) {
        // This record feeds the client and the JSON row below feeds the server; a field changed in
        // one has to change in the other, or the two sides disagree about the item.
        T_WEB_USER_ITEM row;
        row.user_index = 1001;
        row.item_uid = uid;
        row.item_id = id;
        row.item_level = 1;
        // "~" marks a closed socket; tests that need an open one overwrite the entry with "h".
        row.item_jewel_slot_1 = row.item_jewel_slot_2 = row.item_jewel_slot_3 = row.item_jewel_slot_4 =
            row.item_jewel_slot_5 = "~";
        row.item_wait_reforge_value = "~";
        rows.push_back(row);
        list.push_back({{"user_index", 1001}, {"item_uid", uid}, {"item_id", id}, {"item_level", 1},
                        {"item_islock", 0}, {"item_jewel_slot_1", "~"}, {"item_jewel_slot_2", "~"},
                        {"item_jewel_slot_3", "~"}, {"item_jewel_slot_4", "~"}, {"item_jewel_slot_5", "~"},
                        {"item_wait_reforge_value", "~"}, {"item_reforge_count", 0}});
    }
    // Assigning the whole list replaces what the account held, so a second call starts over
    // instead of adding items.
    server.EditAccount([&](nlohmann::ordered_json& a) {
        a["tbl_user_item_list"] = list;
        for (int page = 1; page <= 5; ++page) a["tbl_user_option"]["equip_item_list_" + std::to_string(page)] = "";
        a["tbl_user_option"]["pvp_item_list"] = "";
    });
    auto& pd = *GX::pd;
    // Both the list and the uid index go: an item given again must be listed again.
    pd.equipItemList.clear();
    pd.dicServerEquipList.clear();
    pd.SetUserItemList(&rows);
    // The worn slots still point at item objects from before the reload, so they are emptied along
    // with the list.
    for (auto& page : pd.equipped_slot_equip) page.fill(nullptr);
    pd.equipped_pvp_equip.fill(nullptr);
    // Comes after SetUserItemList so that no new-item entry is left over from the load.
    GX::gd->newEquipItemList.clear();
}

void EquipTest::AddClientItems(int count, GameType::E_EquipType type, std::int64_t first) {
    // Uids run upwards from first: count 3 with the default start gives 800000, 800001 and 800002.
    // The server account is not touched.
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<EquipData>();
        item->equip_uid = first + i;
        item->EquipId = "W_BASE";
        item->Type = type;
        GX::pd->equipItemList.push_back(item);
    }
}

PopEquip& EquipTest::OpenEquip() {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    Tap("UI/Menu/Equip");
    Settle();
    engine.AdvanceSeconds(0.5); // the opening tween
    return *Pop().cPopEquip;
}

std::string EquipTest::ServerPage(const std::string& field) const {
    // A field the account lacks reads as an empty string rather than throwing.
    return server.Account()["tbl_user_option"].value(field, std::string());
}

EquipItem& EquipTest::CellOf(PopEquip& equip, int entry) {
    // The grid reuses its cells, so an inactive one can still carry an old index; only an active
    // cell with the wanted index counts.
    const auto shown = [&]() -> EquipItem* {
        for (auto* cell : equip.grid_equip_inven->CellListData())
            if (cell && cell->Owner().ActiveSelf() && cell->Index() == entry) return static_cast<EquipItem*>(cell);
        return nullptr;
    };
    if (!shown()) equip.grid_equip_inven->SetPostion(entry);
    if (auto* cell = shown()) return *cell;
    // A function that returns a reference cannot use ASSERT, so the failure is recorded and the
    // first pooled cell is returned to let the test run on.
    ADD_FAILURE() << "no cell shows entry " << entry;
    return *static_cast<EquipItem*>(equip.grid_equip_inven->CellListData().front());
}

void EquipTest::Tap(const std::string& path) { EXPECT_TRUE(screen.Click(path)) << path; }

void EquipTest::TapAgain(const std::string& path) {
    engine::GameObject* object = screen.Find(path);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(object) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    // The result is not checked, because a hidden button may refuse the tap; the object and its
    // Button must still exist.
    button->Tap();
}

void EquipTest::TapChild(const std::string& parent, int index) {
    engine::GameObject* row = screen.Find(parent);
    ASSERT_TRUE(row) << parent;
    // The cast also catches a negative index: -1 becomes a huge unsigned value and fails the
    // comparison.
    ASSERT_LT(static_cast<std::size_t>(index), row->ChildCount()) << parent;
    engine::GameObject* child = row->Child(static_cast<std::size_t>(index));
    auto* button = child->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << parent << " child " << index;
    EXPECT_TRUE(button->Tap()) << parent << "/" << child->Name() << " is hidden or disabled";
}

void EquipTest::TapCell(UIReuseGrid* grid, int entry) {
    ASSERT_TRUE(grid);
    // Stricter than CellOf: the cell's parents must be active too, since a cell under a hidden
    // parent cannot be tapped.
    const auto shown = [&]() -> UIReuseScrollViewCell* {
        for (auto* cell : grid->CellListData())
            if (cell && cell->Owner().ActiveInHierarchy() && cell->Index() == entry) return cell;
        return nullptr;
    };
    if (!shown()) grid->SetPostion(entry);
    UIReuseScrollViewCell* cell = shown();
    ASSERT_TRUE(cell) << "no shown cell holds entry " << entry;
    auto* button = cell->Owner().GetComponent<engine::Button>();
    ASSERT_TRUE(button) << cell->Owner().Name();
    EXPECT_TRUE(button->Tap()) << cell->Owner().Name() << " is hidden or disabled";
}

void EquipTest::TapItem(PopEquip& equip, std::int64_t uid) {
    // A position in this list is also the entry number of the grid, which is what TapCell expects.
    const auto& list = equip.list_inventory_view_equip_data;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->equip_uid == uid) return TapCell(equip.grid_equip_inven.Get(), static_cast<int>(i));
    ADD_FAILURE() << "the inventory page lists no item " << uid << " (" << list.size() << " listed)";
}

PopDisassemble& EquipTest::OpenDisassemble(PopEquip& equip, std::int64_t uid) {
    const auto& list = equip.list_inventory_view_equip_data;
    // Uid 0 is resolved before the first tap, because both taps must hit the same item.
    if (uid == 0 && !list.empty() && list.front()) uid = list.front()->equip_uid;
    EXPECT_NE(uid, 0) << "the dismantle view opens from an item's detail";
    TapItem(equip, uid);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Disassemble");
    EXPECT_TRUE(equip.cPopDisassemble->Owner().ActiveSelf());
    TapItem(equip, uid);
    EXPECT_TRUE(equip.cPopDisassemble->list_disassemble_equip_uid.empty());
    return *equip.cPopDisassemble;
}

void EquipTest::TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab tab) {
    TapChild("Popups/PopEquip/StatTabs", static_cast<int>(tab));
}

void EquipTest::TapPartTab(GameType::E_UI_Tab_Equip tab) {
    TapChild("Popups/PopEquip/Equip/PartTabs", static_cast<int>(tab));
}

void EquipTest::TapPage(int page) {
    engine::GameObject* row = screen.Find("Popups/PopEquip/Equip/PageTabs");
    ASSERT_TRUE(row);
    // The row is reversed: with five tabs, page 0 is child 4 and page 4 is child 0.
    TapChild("Popups/PopEquip/Equip/PageTabs", static_cast<int>(row->ChildCount()) - 1 - page);
}

void EquipTest::TapWornSlot(PopEquip& equip, int position) {
    for (auto& handle : equip.cEquippedSlot_equip) {
        EquippedSlot_equip* slot = handle.Get();
        // Slots are matched by the position they show, not by their place in the array; unset
        // handles are skipped.
        if (!slot || slot->idx_slot_position != position) continue;
        auto* button = slot->Owner().GetComponent<engine::Button>();
        ASSERT_TRUE(button) << slot->Owner().Name();
        EXPECT_TRUE(button->Tap()) << slot->Owner().Name() << " is hidden or disabled";
        return;
    }
    ADD_FAILURE() << "no worn-item slot shows position " << position;
}
