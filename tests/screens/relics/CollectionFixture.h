#pragma once
// The collection book in the lobby against the local server, with its tables loaded
// and helpers to reach the recycling lists' cells.

#include "AlchemyFixture.h"

#include "app/RelicLinksInstall.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "screens/relics/CollectionCards.h"
#include "screens/relics/EquipSetItem.h"
#include "screens/relics/PopCollection.h"
#include "state/InventoryRecords.h"
#include "ui/UIReuseGrid.h"
#include "wire/RelicRecords.h"

#include <algorithm>
#include <string>
#include <vector>

class CollectionBookTest : public AlchemyTest {
protected:
    static constexpr const char* kScreen = "Popups/PopCollection";

    void SetUp() override {
        AlchemyTest::SetUp();
        app::InstallRelicLinks();
        auto& gd = *GX::gd;
        gd.SetRewardData(gd.GetJsonData("RewardData.json"));
        gd.SetAvatarDB(gd.GetJsonData("AvatarDB.json"));
        gd.SetUnitFriendData(gd.GetJsonData("UnitFriendData.json"));
        gd.GlobalTextDBList.TryAdd("TXT_LACK_BOX_INVEN", "상자 보관함이 부족합니다");
        GX::pd->openBoxInvenNum = 10;
    }

    /// The collection record of a collection on both sides.
    void SetRecord(const std::string& collected, int taken, const std::string& id = "COL_BASIC") {
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_collection_list"] = nlohmann::ordered_json::array(
                {{{"user_index", 1001}, {"index_key", id}, {"collected", collected}, {"reward_flag", taken}}});
        });
        T_WEB_USER_COLLECTION row;
        row.user_index = 1001;
        row.index_key = id;
        row.collected = collected;
        row.reward_flag = taken;
        std::vector<T_WEB_USER_COLLECTION> rows{row};
        GX::pd->SetUserCollectionList(&rows);
    }

    /// Adds an equipment row (kind, table grade) to the tables.
    static void AddEquip(const std::string& id, int itemType, int grade) {
        EquipDB row = *GX::gd->GetEquipDB("A_RG_1");
        row.equip_id = id;
        row.icon_id = "icon_" + id;
        row.item_type = itemType;
        row.common_grade = grade;
        GX::gd->dicEquipDB.TryAdd(id, row);
    }
    /// Adds a collection of the given parts and table grade to the tables.
    static void AddCollection(const std::string& id, int grade, std::vector<std::string> parts) {
        CollectionDB row = *GX::gd->dicCollectionDB.Find("COL_BASIC");
        row.collection_id = id;
        row.common_grade = grade;
        parts.resize(CollectionDB::kParts, "~");
        row.equip_id = parts;
        row.icon_id = parts[0];
        GX::gd->dicCollectionDB.TryAdd(id, row);
    }

    PopCollection& Open() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        screen.Find(kScreen)->SetActive(true);
        return *screen.Find(kScreen)->GetComponent<PopCollection>();
    }
    PopCollection& Book() { return *screen.Find(kScreen)->GetComponent<PopCollection>(); }

    /// The pooled cells of a list, by the entry they show.
    template <class Cell>
    std::vector<Cell*> Cells(const engine::Handle<UIReuseGrid>& grid) {
        std::vector<Cell*> cells;
        for (auto* cell : grid->CellListData())
            if (auto* c = dynamic_cast<Cell*>(cell)) cells.push_back(c);
        std::sort(cells.begin(), cells.end(), [](Cell* a, Cell* b) { return a->Index() < b->Index(); });
        return cells;
    }
    EquipSetItem& EquipCell(int entry) {
        for (auto* cell : Cells<EquipSetItem>(Book().grid_equip_slots))
            if (cell->Index() == entry) return *cell;
        throw std::runtime_error("no cell shows that entry");
    }
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    template <class W>
    static bool ShownOf(const engine::Handle<W>& widget) {
        return widget && widget->Owner().ActiveInHierarchy();
    }
};
