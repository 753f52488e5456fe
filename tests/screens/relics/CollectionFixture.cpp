/*
 * Loads the book's tables, plants records and rows, and drives the book through the lobby's
 * buttons. The helpers share the global tables in GX::gd, the player data in GX::pd and the local
 * server's account. Tests usually plant their data first and then call Open; Book, EquipCell and
 * TapCell need the popup in the scene.
 */
#include "CollectionFixture.h"

#include "app/wiring/RelicLinksInstall.h"
#include "engine/ui/Controls.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "wire/AccountRecords.h"
#include "wire/RelicRecords.h"

#include <stdexcept>

CollectionBookTest::CollectionBookTest() = default;
CollectionBookTest::~CollectionBookTest() = default;

void CollectionBookTest::SetUp() {
    // The base goes first, since the lines below already use GX::gd and GX::pd.
    AlchemyTest::SetUp();
    app::InstallRelicLinks();
    auto& gd = *GX::gd;
    gd.SetRewardData(gd.GetJsonData("RewardData.json"));
    gd.SetAvatarDB(gd.GetJsonData("AvatarDB.json"));
    gd.SetUnitFriendData(gd.GetJsonData("UnitFriendData.json"));
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    GX::pd->openBoxInvenNum = 10;
}

// Replaces the whole list on the server and hands the client the same single row, so a second call
// drops the first record. The string holds one count per part, and taken is the number of steps
// already claimed.
void CollectionBookTest::SetRecord(const std::string& collected, int taken, const std::string& id) {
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

void CollectionBookTest::AddEquip(const std::string& id, int itemType, int grade) {
    EquipDB row = *GX::gd->GetEquipDB("A_RG_1");
    row.equip_id = id;
    row.icon_id = "icon_" + id;
    row.item_type = itemType;
    row.common_grade = grade;
    GX::gd->dicEquipDB.TryAdd(id, row);
}

void CollectionBookTest::AddCollection(const std::string& id, int grade, std::vector<std::string> parts) {
    CollectionDB row = *GX::gd->dicCollectionDB.Find("COL_BASIC");
    row.collection_id = id;
    row.common_grade = grade;
    // Fills the list up to the fixed number of parts: three ids become those three and two "~".
    parts.resize(CollectionDB::kParts, "~");
    row.equip_id = parts;
    row.icon_id = parts[0];
    GX::gd->dicCollectionDB.TryAdd(id, row);
}

PopCollection& CollectionBookTest::Open() {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    Tap("UI/Menu/Collect");
    Settle();
    engine.AdvanceSeconds(1.0); // the first showing waits for its lists, then tweens open
    return *screen.Find(kScreen)->GetComponent<PopCollection>();
}

void CollectionBookTest::Tap(const std::string& path) { EXPECT_TRUE(screen.Click(path)) << path; }

void CollectionBookTest::TapCell(UIReuseScrollViewCell& cell) {
    auto* button = cell.Owner().GetComponent<engine::Button>();
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(button) << cell.Owner().Name();
    EXPECT_TRUE(button->Tap()) << cell.Owner().Name() << " is hidden or disabled";
}

PopCollection& CollectionBookTest::Book() { return *screen.Find(kScreen)->GetComponent<PopCollection>(); }

EquipSetItem& CollectionBookTest::EquipCell(int entry) {
    // Matched by the entry shown, not by place in the pool. An entry scrolled out of view has no
    // cell, and a reference cannot be null, hence the throw.
    for (auto* cell : Cells<EquipSetItem>(Book().grid_equip_slots))
        if (cell->Index() == entry) return *cell;
    throw std::runtime_error("no cell shows that entry");
}

bool CollectionBookTest::Shown(const engine::Handle<engine::GameObject>& object) {
    // An active object under a hidden parent counts as hidden, and so does an empty handle.
    return object && object->ActiveInHierarchy();
}
