// The vehicle screen's rules on the lobby against the local server, on vehicle rows of the tests'
// own: the type tabs and their dots, the purchase through the confirm popup (paid once), the
// equip that puts the lobby hero on the vehicle, and refusals that leave the account as it was.
// The shipped vehicles are played by taps in VehicleScriptTest (the purchase and the ride, the
// dots and the badge, the skill cards, the stat page and a purchase the coins cannot pay); each
// case here says what it needs that the shipped table or accounts do not show.
#include "lobby/LobbyFixture.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/NoticeManager.h"
#include "data/tables/RelicTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/VehicleTables.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/PopVehicle.h"
#include "screens/hero/PopVehicleInfo.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/hero/VehicleCells.h"
#include "state/InventoryRecords.h"
#include "ui/LineMsg.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kVehicles = "Popups/PopVehicle";

VehicleDB VehicleRow(std::string id, int type, int cost, std::string costType = "immortal_coin") {
    VehicleDB row;
    row.vehicle_id = id;
    row.res_id = "vehicle_" + id;
    row.icon_id = "icon_" + id;
    row.vehicle_name = id + " 이름";
    row.vehicle_type = type;
    row.cost = cost;
    row.cost_type = std::move(costType);
    row.passive_skill_id = "~";
    row.active_skill_id = "~";
    return row;
}

class VehicleScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallHeroFigureLinks();
        GX::gd->vehicleDBDic.Clear();
        NoticeManager::Instance().isNotiOptionOn = true;
    }
    void TearDown() override {
        HeroFigureLinks::Reset();
        LobbyTest::TearDown();
    }
    void Add(const VehicleDB& row) { GX::gd->vehicleDBDic.TryAdd(row.vehicle_id, row); }
    /// The shipped vehicle rows the server prices from.
    void AddShippedRows() {
        Add(VehicleRow("V_001", 1, 500));
        Add(VehicleRow("V_002", 2, 1000));
        Add(VehicleRow("V_003", 3, 3000));
        Add(VehicleRow("V_900", -1, 100, "gold"));
    }
    /// Coins on both sides; the client's own vehicles as the account holds them.
    void SetCoins(std::int64_t onServer, std::int64_t client) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_immortal_coin"] = onServer; });
        GX::pd->immortal_coin = static_cast<std::int32_t>(client);
    }
    void Own(const std::string& id) {
        auto vehicle = std::make_shared<VehicleData>();
        vehicle->vehicle_id = id;
        GX::pd->vehicleInvenData[id] = vehicle;
    }
    PopVehicle& Open() {
        if (!GX::gd->GetMainSceneComponent()) {
            Enter();
            Settle();
            engine.AdvanceSeconds(1.5);
        }
        OpenManager::Instance().UpdateUI(19, 0);
        Pop().Open(GameType::E_PopupState::POP_VEHICLE);
        EXPECT_TRUE(screen.Active(kVehicles));
        engine.AdvanceSeconds(0.5); // the opening tween
        return *Pop().cPopVehicle;
    }
    static std::string Cell(int i) { return std::string(kVehicles) + "/List/Cells/Cell" + std::to_string(i); }
    static std::string Path(std::string_view rest) { return std::string(kVehicles) + "/" + std::string(rest); }
    [[nodiscard]] int FilledCells(PopVehicle& screen) const {
        int n = 0;
        for (VehicleSlot* cell : screen.Cells()) n += cell->vehicleDB != nullptr;
        return n;
    }
    [[nodiscard]] std::string Toast() const { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
    [[nodiscard]] nlohmann::ordered_json ServerVehicles() const { return server.Account()["tbl_user_vehicle_list"]; }
    [[nodiscard]] std::int64_t ServerCoins() const {
        return server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0});
    }

};

TEST_F(VehicleScreenTest, TabsListTheirTypesAndTheSelectionSurvivesATabChange) {
    // The shipped table has one vehicle of each listed type and none of type 0: the filter and
    // the selection kept across tabs need several rows a tab and a row of a type no tab lists.
    Add(VehicleRow("N1", 0, 10));
    Add(VehicleRow("HIDDEN", -1, 0));
    Add(VehicleRow("S1", 1, 10));
    Add(VehicleRow("N2", 0, 10));
    Add(VehicleRow("SHAPE", 99, 0));
    Add(VehicleRow("S2", 1, 10));
    Add(VehicleRow("S3", 1, 10));
    PopVehicle& vehicles = Open();
    // Opening: tab 1 and its first row.
    EXPECT_EQ(vehicles.ui_tab, 1);
    ASSERT_NE(vehicles.vehicleDB, nullptr);
    EXPECT_EQ(vehicles.vehicleDB->vehicle_id, "S1");
    EXPECT_EQ(FilledCells(vehicles), 3);
    EXPECT_TRUE(screen.Active(Cell(3) + "/Lock"));
    EXPECT_FALSE(screen.Active(Cell(0) + "/Lock"));
    EXPECT_TRUE(screen.Active(Cell(0) + "/Selected"));
    EXPECT_EQ(screen.SpriteName(Cell(0) + "/Icon"), "icon_S1");

    for (auto [tab, filled] : {std::pair{0, 2}, {2, 5}, {1, 3}}) {
        screen.Click(Path("Tabs/Tab" + std::to_string(tab)));
        EXPECT_EQ(FilledCells(vehicles), filled) << tab;
        EXPECT_EQ(vehicles.vehicleDB->vehicle_id, "S1") << tab; // a tab click only refilters
    }
    screen.Click(Path("Tabs/Tab0"));
    EXPECT_EQ(screen.Text(Path("Info/Name")), "S1 이름");
    screen.Click(Cell(1));
    EXPECT_EQ(vehicles.vehicleDB->vehicle_id, "N2");
    EXPECT_EQ(screen.Text(Path("Info/Relic/Level")), "+LV0");
}

TEST_F(VehicleScreenTest, DotsLightAffordableVehiclesNotOwnedAndFollowTheOption) {
    // A price met to the coin on a tab of its own, a hidden row that lights nothing, and the
    // notice option off, on rows of the test's own; the shipped dots are read in VehicleScriptTest.
    Add(VehicleRow("N1", 0, 100));
    Add(VehicleRow("S1", 1, 5000));
    Add(VehicleRow("HIDDEN", -1, 1));
    PopVehicle& vehicles = Open();
    GX::pd->immortal_coin = 100; // exactly the normal vehicle's price
    vehicles.RefreshUI();
    EXPECT_TRUE(screen.Active(Path("Tabs/Tab0/Noti")));
    EXPECT_FALSE(screen.Active(Path("Tabs/Tab1/Noti")));
    EXPECT_TRUE(screen.Active(Path("Tabs/Tab2/Noti")));
    EXPECT_FALSE(screen.Active(Cell(0) + "/Noti")); // tab 1 lists only the special one
    EXPECT_TRUE(vehicles.MainNotiCheck());
    EXPECT_EQ(vehicles.ui_tab, 1);

    Own("N1");
    EXPECT_FALSE(vehicles.MainNotiCheck());

    GX::pd->vehicleInvenData.clear();
    NoticeManager::Instance().isNotiOptionOn = false;
    EXPECT_FALSE(vehicles.MainNotiCheck());
    vehicles.RefreshUI();
    EXPECT_FALSE(screen.Active(Path("Tabs/Tab0/Noti")));
    EXPECT_FALSE(screen.Active(Path("Tabs/Tab2/Noti")));
}

TEST_F(VehicleScreenTest, TheStatPageSumsPassivesAndRelicsByOwnedCount) {
    Open(); // the lobby start rebuilds the vehicle stat tables
    Add(VehicleRow("N1", 0, 1));
    Add(VehicleRow("N2", 0, 1));
    VehicleDB special = VehicleRow("S1", 1, 1);
    special.active_skill_id = "VS_ACTIVE";
    Add(special);
    NewSkillDB skill;
    skill.skill_id = "VS_ACTIVE";
    skill.skill_name = "돌진";
    GX::gd->newSkillDBDic.TryAdd(skill.skill_id, skill);
    GX::gd->dicVehiclceAllStatData.TryAdd("attack_up", 1.5f);
    GX::gd->dicVehiclceAllStatData.TryAdd("unknown_up", 9.0f); // no stat: skipped
    GX::gd->dicVehiclceHeroStatData.TryAdd("attack_up", 0.25f);
    GX::gd->dicVehiclceHeroStatData.TryAdd("defense_up", 2.0f);
    // A rule case on its own rows: two owned vehicles of one type and a relic row of a type none
    // owns, which no shipped account holds; the shipped line is read by the veteran's script test.
    RelicVehicleDB normal{0, 1, {1013, -1, -1}, {50, 0, 0}};
    RelicVehicleDB fancy{1, 1, {0, -1, -1}, {2, 0, 0}};
    RelicVehicleDB wolf{2, 1, {6, -1, -1}, {10, 0, 0}}; // a type beside normal and special: none owned
    GX::gd->dicRelicVehicleDB.TryAdd("0_1", normal);
    GX::gd->dicRelicVehicleDB.TryAdd("1_1", fancy);
    GX::gd->dicRelicVehicleDB.TryAdd("2_1", wolf);
    for (const char* id : {"N1", "N2", "S1"}) Own(id);
    GX::pd->VehicleEquipSlot = "S1";
    GX::gd->SetOptionDescDB(GX::gd->GetJsonData("OptionDescDB.json")); // the shipped option texts
    screen.Click(Path("StatButton"));
    ASSERT_TRUE(screen.Active(Path("Stat")));
    EXPECT_EQ(screen.Text(Path("Stat/PassiveStat")), "공격력 +1.75\n방어력 +2.00");
    // 50 x 2 / 100; 2 x 1; 10 x 0
    EXPECT_EQ(screen.Text(Path("Stat/RelicStat")), "일행 이동 속도 +1.0\n공격력 +2.0\n방어력 +0.0");
    EXPECT_EQ(screen.Text(Path("Stat/RelicNormal")), "+LV2");
    EXPECT_EQ(screen.Text(Path("Stat/RelicSpecial")), "+LV1");
    EXPECT_TRUE(screen.Active(Path("Stat/Active")));
    EXPECT_EQ(screen.Text(Path("Stat/Active/Name")), "돌진");
    EXPECT_FALSE(screen.Active(Path("Stat/NoActive")));
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += screen.Active(Path("Stat/Passives/Cell" + std::to_string(i)));
    EXPECT_EQ(shown, 3);
}

TEST_F(VehicleScreenTest, BuyingPaysOnceAndEquippingRidesTheLobbyHero) {
    // A second yes while the first purchase is in flight, which no tap can give (the confirm
    // closes on the first), so the second is the handler's call; the shipped purchase is tapped
    // in VehicleScriptTest.
    AddShippedRows();
    Open();
    Own("V_001");
    GX::pd->VehicleEquipSlot = "V_001";
    SetCoins(1000, 1000); // exactly V_002's price
    PopVehicle& vehicles = *Pop().cPopVehicle;
    screen.Click(Path("Tabs/Tab2"));
    screen.Click(Cell(1));
    ASSERT_EQ(vehicles.vehicleDB->vehicle_id, "V_002");
    EXPECT_TRUE(screen.Active(Path("Info/Buy")));
    EXPECT_FALSE(screen.Active(Path("Info/Equip")));

    screen.Click(Path("Info/Buy"));
    ASSERT_TRUE(screen.Active("Popups/PopConfirm"));
    server.ClearReceived();
    PopVehicleInfo& info = *vehicles.cPopVehicleInfo;
    screen.Click("Popups/PopConfirm/Yes");
    EXPECT_EQ(Toast(), "V_002 이름을(를) 구입하였습니다."); // shown on sending
    info.CallbackBuyYes();                                 // a second yes while the first is in flight
    Settle();
    ASSERT_EQ(Received("VHVehicle/VehicleBuy").size(), 1u);
    EXPECT_EQ(ServerCoins(), 0);
    EXPECT_EQ(GX::pd->immortal_coin, 0);
    EXPECT_TRUE(GX::pd->IsOwnVehicle("V_002"));
    ASSERT_EQ(ServerVehicles().size(), 2u);
    EXPECT_EQ(ServerVehicles()[1].value("vehicle_rank", 0), 1);
    EXPECT_EQ(vehicles.vehicleDB->vehicle_id, "V_002");
    EXPECT_FALSE(screen.Active(Path("Info/Buy")));
    ASSERT_TRUE(screen.Active(Path("Info/Equip")));

    screen.Click(Path("Info/Equip"));
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_option"].value("equip_vehicle", ""), "V_002");
    EXPECT_EQ(GX::pd->VehicleEquipSlot, "V_002");
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    EXPECT_TRUE(lobby.pos_vehicle->ActiveSelf());
    EXPECT_TRUE(screen.Active(Path("Info/UnEquip")));
    EXPECT_TRUE(screen.Active(Cell(1) + "/Equipped"));

    screen.Click(Path("Info/UnEquip"));
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_option"].value("equip_vehicle", "x"), "");
    EXPECT_FALSE(GX::pd->IsEquipedVehicle());
    EXPECT_FALSE(lobby.pos_vehicle->ActiveSelf());
}

TEST_F(VehicleScreenTest, RefusalsChangeNothing) {
    AddShippedRows();
    PopVehicle& vehicles = Open();
    Own("V_001");
    screen.Click(Path("Tabs/Tab2"));
    screen.Click(Cell(1));
    ASSERT_EQ(vehicles.vehicleDB->vehicle_id, "V_002");

    // Short on the server only, which the shipped accounts never are (the client holds what the
    // server sent): the refusal leaves both sides as they were. A purchase short on the client is
    // played on the veteran's griffon in VehicleScriptTest.
    SetCoins(999, 1000);
    const auto before = server.Account();
    ASSERT_TRUE(screen.Click(Path("Info/Buy")));
    ASSERT_TRUE(screen.Click("Popups/PopConfirm/Yes"));
    Settle();
    ASSERT_EQ(Received("VHVehicle/VehicleBuy").size(), 1u);
    EXPECT_EQ(server.Account(), before);
    EXPECT_FALSE(GX::pd->IsOwnVehicle("V_002"));

    // Equipping one not owned on the server: the button shows only for an owned vehicle, so the
    // equip is asked for directly to see the server refuse it.
    vehicles.cPopVehicleInfo->OnClickEquip();
    Settle();
    EXPECT_EQ(server.Account(), before);
}

} // namespace
