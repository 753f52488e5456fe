/*
 * Prepares the dungeon screen tests on top of the lobby fixture, whose SetUp has to run first
 * because the later steps use its server. The tables are loaded before a test enters the lobby,
 * and the user record comes from the server's account, so client and server start from the same
 * numbers. A test then opens the lobby or the list and compares popup text, the request sent and
 * the server's account.
 */
#include "DungeonFixture.h"

#include "app/wiring/DungeonLinksInstall.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "screens/dungeon/DungeonLinks.h"
#include "support/JsonText.h"
#include "support/LocalServer.h"
#include "wire/AccountRecords.h"
#include "wire/Wire.h"
#include <nlohmann/json.hpp>

DungeonTest::DungeonTest() : LobbyTest(testing_support::VeteranOptions()) {}
DungeonTest::~DungeonTest() = default;

void DungeonTest::SetUp() {
    LobbyTest::SetUp();
    app::InstallDungeonLinks();
    auto& gd = *GX::gd;
    // The shipped dungeons, their entries and reset prices, the zones with the tower's floors,
    // the global rows and the texts.
    gd.SetExtraDungeonData(gd.GetJsonData("ExtraDungeonData.json"));
    gd.SetExtraDungeonEntryData(gd.GetJsonData("ExtraDungeonEntryData.json"));
    gd.SetExtraDungeonCostData(gd.GetJsonData("ExtraDungeonCostData.json"));
    gd.InitExtraDungeonMaxLevel();
    gd.SetZoneDB(gd.GetJsonData("ZoneDB.json"));
    gd.SetGlobalData(gd.GetJsonData("GlobalData.json"));
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    // The veteran's user record and options, as its login applies them.
    const auto account = server.Account();
    GX::pd->SetUser(wire::Read<T_WEB_USER>(account["tbl_user"]));
    GX::pd->SetUserOption(wire::Read<T_WEB_USER_OPTION>(account["tbl_user_option"]));
}

void DungeonTest::TearDown() {
    // Undoes the install from SetUp before the lobby fixture goes, the reverse of the order they
    // came in.
    DungeonLinks::Reset();
    LobbyTest::TearDown();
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
// Reads the server's copy, not GX::pd. A key the account lacks also gives 0.
std::int64_t DungeonTest::ServerUser(const char* key) const {
    return server.Account()["tbl_user"].value(key, std::int64_t{0});
}
