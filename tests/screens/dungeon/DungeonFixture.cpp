#include "DungeonFixture.h"

#include "app/wiring/DungeonLinksInstall.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "screens/dungeon/DungeonLinks.h"
#include "support/JsonText.h"
#include "wire/AccountRecords.h"
#include <nlohmann/json.hpp>

DungeonTest::DungeonTest() = default;
DungeonTest::~DungeonTest() = default;

void DungeonTest::SetUp() {
    LobbyTest::SetUp();
    app::InstallDungeonLinks();
    auto& gd = *GX::gd;
    for (int level = 0; level <= 2; ++level) AddDungeon("DG_RAID", 2, level, 2000 + level);
    AddDungeon("DG_GOLD", 1, 1, 1001);
    gd.dicExtraDungeonMaxLevel.TryAdd("DG_RAID", 2);
    AddCost("DG_RAID", 1, 50);
    AddCost("DG_RAID", 2, 100);
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    SetGlobal(143, "1");
    SetGlobal(144, "1");
    SetGlobal(120, "3");
    SetGlobal(121, "100");
    SetGlobal(148, "oracle");
    for (int floor = 1; floor <= 3; ++floor) AddFloor(floor);
    T_WEB_USER user;
    user.user_index = 1001;
    user.hero_name = GX::pd->heroName;
    user.user_kingdom = GX::pd->herokingdom;
    user.user_oracle = kOracle;
    user.user_gold = 5000;
    user.free_dungeon_count = 3;
    user.next_reset_dungeon_time = 4102444800; // far ahead: no lobby refresh
    GX::pd->SetUser(user);
    GX::pd->openBoxInvenNum = 20;
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_oracle"] = kOracle;
        account["tbl_user"]["free_dungeon_count"] = 3;
    });
}

void DungeonTest::TearDown() {
    DungeonLinks::Reset();
    LobbyTest::TearDown();
}

void DungeonTest::AddDungeon(const std::string& id, int type, int level, int start) {
    ExtraDungeonDB row;
    row.dungeon_id = id;
    row.dungeon_type = type;
    row.dungeon_level = level;
    row.dungeon_name = id == "DG_RAID" ? "용의 둥지" : "황금 던전";
    row.icon_name = "icon_" + id;
    row.open_value = "~";
    row.start_index = start;
    row.dungeon_point = 100 * (level + 1);
    row.revive_cost_type = "oracle";
    row.revive_cost_value = 50;
    GX::gd->extraDungeonDBDic.TryAdd(GameData::GetKeyExtraDungeonDB(id, level), row);
    StageEntryDB entry;
    entry.UseEntryPrefab = id == "DG_RAID" ? 1 : 0;
    GX::gd->dicExtraDungeonEntryDB.TryAdd(start, entry);
}

void DungeonTest::AddCost(const std::string& id, int n, std::int64_t value) {
    ExtraDungeonCostDB row;
    row.DungeonId = id;
    row.ResetCount = n;
    row.CostType = "oracle";
    row.CostValue = value;
    std::int64_t total = value;
    for (const auto& r : GX::gd->listExtraDungeonCostDB)
        if (r.DungeonId == id) total += r.CostValue;
    row.TotalCostValue = total;
    GX::gd->listExtraDungeonCostDB.push_back(row);
}

void DungeonTest::AddFloor(int n) {
    ZoneDB zone;
    zone.zone_id = "ZT_00" + std::to_string(n);
    zone.zone_name = "도전의 탑 " + std::to_string(n) + "층";
    zone.zone_type = 2;
    zone.dungeon_point = 500 * n;
    GX::gd->dicZoneDB.TryAdd(zone.zone_id, zone);
}

void DungeonTest::EnterLobby() {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
}

void DungeonTest::OpenList() {
    EnterLobby();
    ASSERT_TRUE(screen.Click("UI/Menu/Dungeon"));
    Settle();
    engine.AdvanceSeconds(1.5);
}

std::string DungeonTest::Text(const std::string& path) { return screen.Text("Popups/PopDungeon/" + path); }
bool DungeonTest::Active(const std::string& path) { return screen.Active("Popups/PopDungeon/" + path); }
nlohmann::json DungeonTest::Sent(const devserver::Receipt& r) const { return testing_support::ParseJson(r.json); }
std::int64_t DungeonTest::ServerUser(const char* key) const {
    return server.Account()["tbl_user"].value(key, std::int64_t{0});
}
