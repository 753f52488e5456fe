// The relic screen from the lobby against the local server: the grid and the active
// list by base-list position, the detail panel by state, the paid purchase with its
// refusal and double tap, and the passive switch.
#include "lobby/LobbyFixture.h"

#include "engine/audio/Audio.h"

#include "app/wiring/ShopLinksInstall.h"
#include "screens/relics/PopRelic.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "wire/AccountRecords.h"
#include "wire/Wire.h"
#include "data/RelicTables.h"

#include <nlohmann/json.hpp>

namespace {

class RelicScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallShopLinks();
        RelicManager::ResetInstance();
        auto& gd = *GX::gd;
        gd.SetRelicData(gd.GetJsonData("RelicData.json"));
        gd.SetMatInfoData(gd.GetJsonData("MatInfoData.json"));
        gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
        RelicManager::Instance().SetRelicBaseRidList();
        SetOracle(1000);
    }
    void TearDown() override {
        RelicManager::ResetInstance();
        LobbyTest::TearDown();
    }

    void SetOracle(std::int64_t amount) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_oracle"] = amount; });
        GX::pd->oracle = static_cast<std::int32_t>(amount);
    }
    /// Relic records (id, level, condition count) on both sides.
    void SetRelics(const std::vector<std::tuple<std::string, int, std::int64_t>>& relics) {
        std::vector<T_WEB_USER_RELIC> rows;
        auto list = nlohmann::ordered_json::array();
        for (const auto& [id, level, count] : relics) {
            T_WEB_USER_RELIC row;
            row.user_index = 1001;
            row.relic_id = id;
            row.relic_level = level;
            row.condition_count = count;
            rows.push_back(row);
            list.push_back({{"user_index", 1001}, {"relic_id", id}, {"relic_level", level},
                            {"condition_count", count}, {"remain_count", 0}, {"is_equip", 0}});
        }
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_relic_list"] = list; });
        GX::pd->SetUserRelicList_at_first(&rows);
        RelicManager::Instance().SetRelicBaseRidList();
    }
    [[nodiscard]] int ServerLevel(const std::string& id) const {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", std::string()) == id) return row.value("relic_level", -9);
        return -9;
    }
    [[nodiscard]] std::int64_t ServerOracle() const {
        return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    }
    PopRelic& OpenRelic() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        auto* pop = dynamic_cast<PopRelic*>(Pop().cPopRelic.Get());
        EXPECT_NE(pop, nullptr);
        pop->Owner().SetActive(true);
        engine.Frame();
        engine.AdvanceSeconds(0.5); // the opening tween
        return *pop;
    }
    /// The grid cell that shows the relic (empty when none does).
    [[nodiscard]] std::string CellOf(PopRelic& pop, const std::string& id) const {
        auto* items = pop.obj_items.Get();
        for (std::size_t i = 0; i < items->ChildCount(); ++i)
            if (const auto* cell = items->Child(i)->GetComponent<RelicItem>();
                cell->baseRelicDB && cell->baseRelicDB->relic_id == id)
                return "Popups/PopRelic/Items/" + items->Child(i)->Name();
        return {};
    }
    /// Taps the relic's cell; fails the test when no cell shows it.
    void TapRelic(PopRelic& pop, const std::string& id) {
        const std::string cell = CellOf(pop, id);
        ASSERT_FALSE(cell.empty()) << id << " has no cell";
        ASSERT_TRUE(screen.Click(cell));
    }
    static constexpr const char* D = "Popups/PopRelic/Detail";
    [[nodiscard]] std::string Toast() const { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
};

TEST_F(RelicScreenTest, EveryOrdinaryRelicOfTheListHasItsCellAndEveryActiveOneItsRow) {
    SetRelics({{"R_1001", 2, 0}, {"R_2001", -1, 3}, {"R_4501", 1, 0}, {"R_3701", 1, 0}});
    PopRelic& pop = OpenRelic();
    std::vector<std::string> ordinary;
    for (const auto& id : RelicManager::Instance().relicBaseRidList)
        if (GX::gd->GetRelicDB(id)->active_flag == 0) ordinary.push_back(id);
    std::vector<std::string> shown;
    auto* items = pop.obj_items.Get();
    for (std::size_t i = 0; i < items->ChildCount(); ++i)
        if (const auto* cell = items->Child(i)->GetComponent<RelicItem>(); cell->baseRelicDB)
            shown.push_back(cell->baseRelicDB->relic_id);
    EXPECT_EQ(shown, ordinary) << "every ordinary relic in list order, no other kind";
    EXPECT_NE(std::find(shown.begin(), shown.end(), "R_4501"), shown.end());
    EXPECT_EQ(shown.front(), "R_1001");
    EXPECT_TRUE(screen.Active("Popups/PopRelic/Items/Item0/Info/Level"));
    EXPECT_EQ(screen.Text("Popups/PopRelic/Items/Item0/Info/Level/Label"), "2");
    EXPECT_FALSE(screen.Active("Popups/PopRelic/Items/Item1/Info/Level"));
    // The active list, in list order.
    EXPECT_EQ(screen.Text("Popups/PopRelic/Infos/Info0/Name"), "영웅의 증표, Lv.2");
    EXPECT_EQ(screen.Text("Popups/PopRelic/Infos/Info1/Name"), "용사의 검, Lv.1");
    EXPECT_EQ(screen.Text("Popups/PopRelic/Infos/Info2/Name"), "수호의 부적, Lv.1");
    EXPECT_FALSE(screen.Active("Popups/PopRelic/Infos/Info3"));

    // A tap on a cell selects it; the detail close clears it.
    ASSERT_TRUE(screen.Click("Popups/PopRelic/Items/Item0"));
    EXPECT_TRUE(screen.Active(D));
    EXPECT_TRUE(screen.Active("Popups/PopRelic/Items/Item0/Info/Select"));
    ASSERT_TRUE(screen.Click("Popups/PopRelic/DetailClose"));
    EXPECT_FALSE(screen.Active(D));
    EXPECT_FALSE(pop.relic_id_selected.has_value());
}

TEST_F(RelicScreenTest, APaidRelicIsActivatedOnceAndThenOffersTheNextLevel) {
    SetRelics({{"R_4501", 0, 0}});
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    EXPECT_EQ(screen.Text(std::string(D) + "/BuyCaption"), "활성화");
    EXPECT_TRUE(screen.Active(std::string(D) + "/Price"));
    EXPECT_EQ(screen.Text(std::string(D) + "/Price/Amount"), "300");
    EXPECT_TRUE(screen.Active(std::string(D) + "/LevelOpened"));
    EXPECT_TRUE(screen.Active(std::string(D) + "/NotiCost"));
    EXPECT_TRUE(screen.Active(std::string(D) + "/Icons/icon_R_4501"));

    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    ASSERT_TRUE(screen.Active("Popups/PopRelic/BuyRelic"));
    EXPECT_EQ(screen.Text("Popups/PopRelic/BuyRelic/Price"), "300");
    ASSERT_TRUE(screen.Click("Popups/PopRelic/BuyRelic/Yes"));
    // A second purchase tapped while the request is in flight sends nothing.
    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    if (screen.Active("Popups/PopRelic/BuyRelic")) {
        ASSERT_TRUE(screen.Click("Popups/PopRelic/BuyRelic/Yes"));
    }
    Settle();
    EXPECT_EQ(Received("VHRelic/SetRelic").size(), 1u);
    EXPECT_EQ(ServerOracle(), 700);
    EXPECT_EQ(GX::pd->oracle, 700);
    EXPECT_EQ(ServerLevel("R_4501"), 1);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 1);
    EXPECT_EQ(screen.Text(std::string(D) + "/Level"), "1");
    EXPECT_EQ(screen.Text(std::string(D) + "/BuyCaption"), "레벨 업");
    EXPECT_EQ(screen.Text(std::string(D) + "/Price/Amount"), "500");
    EXPECT_EQ(Toast(), "유물레벨이 상승했습니다.");
}

TEST_F(RelicScreenTest, AShortBalanceShowsTheMoneyMessageAndSendsNothing) {
    SetRelics({{"R_4501", 1, 0}});
    SetOracle(100);
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    EXPECT_FALSE(screen.Active(std::string(D) + "/NotiCost"));
    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    EXPECT_FALSE(screen.Active("Popups/PopRelic/BuyRelic"));
    EXPECT_NE(Toast().find("부족합니다"), std::string::npos) << Toast();
    Settle();
    EXPECT_TRUE(Received("VHRelic/SetRelic").empty());
    EXPECT_EQ(ServerOracle(), 100);
}

TEST_F(RelicScreenTest, TheCellTheBuyButtonAndAShortBalanceEachPlayTheirSound) {
    SetRelics({{"R_4501", 0, 0}});
    auto& audio = engine::Audio::Of(engine);
    GX::pd->sfxVolume = 0.5f;
    const auto played = [&] {
        std::vector<std::string> clips;
        for (const auto& e : audio.Events())
            if (e.kind == engine::AudioEvent::OneShot && e.volume == 0.5f) clips.push_back(e.clip);
        audio.ClearEvents();
        return clips;
    };
    PopRelic& pop = OpenRelic();
    audio.ClearEvents();
    ASSERT_TRUE(screen.Click("Popups/PopRelic/Items/Item0"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/UI/relic_slot"});
    TapRelic(pop, "R_4501");
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/UI/relic_slot"});
    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/UI/relic_touch"});
    screen.Click("Popups/PopRelic/BuyRelic/No");
    SetOracle(100);
    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/UI/relic_not_enough"});
}

TEST_F(RelicScreenTest, AFailedPurchaseLeavesAccountAndPanelAlone) {
    SetRelics({{"R_4501", 0, 0}});
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHRelic/SetRelic", fail);
    ASSERT_TRUE(screen.Click(std::string(D) + "/Buy"));
    ASSERT_TRUE(screen.Click("Popups/PopRelic/BuyRelic/Yes"));
    Settle();
    EXPECT_EQ(ServerOracle(), 1000);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 0);
    EXPECT_EQ(screen.Text(std::string(D) + "/BuyCaption"), "활성화");
}

TEST_F(RelicScreenTest, AFreeRelicShowsItsCounterAndANotObtainedOneItsCondition) {
    SetRelics({{"R_0401", 1, 12}, {"R_2001", -1, 3}});
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_0401");
    EXPECT_TRUE(screen.Active(std::string(D) + "/Counter"));
    EXPECT_EQ(screen.Text(std::string(D) + "/Counter"), "12/1,500");
    EXPECT_FALSE(screen.Active(std::string(D) + "/Price"));
    EXPECT_EQ(screen.Text(std::string(D) + "/BuyCaption"), "");
    EXPECT_EQ(screen.Text(std::string(D) + "/GetDesc0"), "몬스터 1,500마리 처치");

    TapRelic(pop, "R_2001");
    EXPECT_TRUE(screen.Active(std::string(D) + "/LevelNotOpened"));
    EXPECT_EQ(screen.Text(std::string(D) + "/GetDesc0"), GX::gd->GetRelicDB("R_2001")->get_data_desc);
    EXPECT_EQ(screen.Text(std::string(D) + "/Counter"), "3/10");
    EXPECT_FALSE(screen.Active(std::string(D) + "/Price"));
}

TEST_F(RelicScreenTest, ThePassiveSwitchIsStoredAndSurvivesARestart) {
    SetRelics({{"R_3701", 1, 0}});
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_3701");
    ASSERT_TRUE(screen.Active(std::string(D) + "/Passive"));
    EXPECT_TRUE(screen.Active(std::string(D) + "/Passive/On"));
    ASSERT_TRUE(screen.Click(std::string(D) + "/Passive/Switch"));
    EXPECT_EQ(Toast(), "유물 효과를 껐습니다.");
    EXPECT_TRUE(screen.Active(std::string(D) + "/Passive/Off"));
    RelicManager::ResetInstance(); // a restart reads the stored switch
    RelicManager::Instance().Init();
    EXPECT_FALSE(RelicManager::Instance().GetPassiveRelic("R_3701"));
    EXPECT_TRUE(RelicManager::Instance().GetPassiveRelic("R_3501"));
}

TEST_F(RelicScreenTest, HidingEmptiesTheNewRelicList) {
    SetRelics({{"R_1001", 1, 0}});
    GX::gd->AddRelicNew("R_1001");
    PopRelic& pop = OpenRelic();
    EXPECT_TRUE(PopRelic::IsNotiOn_Main());
    EXPECT_TRUE(screen.Active("Popups/PopRelic/Items/Item0/Info/New"));
    ASSERT_TRUE(screen.Click("Popups/PopRelic/Close"));
    Settle();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(pop.Owner().ActiveSelf());
    EXPECT_FALSE(PopRelic::IsNotiOn_Main());
}

} // namespace

TEST_F(RelicScreenTest, ARuneShowsItsCollectionCountAsItsLevelAndTheBonusOfThatCount) {
    // The rune of the lower grades counts the account's grade-2 collection and companions.
    auto& gd = *GX::gd;
    gd.SetRelicCollectionDB(gd.GetJsonData("RelicCollectionDB.json"));
    gd.SetCollectionDB(gd.GetJsonData("CollectionDB.json"));
    gd.SetUnitFriendData(gd.GetJsonData("UnitFriendData.json"));
    // The account's collections, as its load applies them.
    std::vector<T_WEB_USER_COLLECTION> collections;
    const auto account = server.Account();
    for (const auto& row : account["tbl_user_collection_list"])
        collections.push_back(wire::Read<T_WEB_USER_COLLECTION>(row));
    ASSERT_FALSE(collections.empty());
    GX::pd->SetUserCollectionList_at_first(&collections);
    SetRelics({{"R_1005", 1, 0}});
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_1005");
    const std::int32_t count = RelicManager::Instance().GetCollectionCount("R_1005");
    ASSERT_GT(count, 0);
    EXPECT_EQ(screen.Text(std::string(D) + "/Level"), std::to_string(count));
    EXPECT_EQ(screen.Text(CellOf(pop, "R_1005") + "/Info/Level/Label"), std::to_string(count));
    EXPECT_EQ(screen.Text(std::string(D) + "/DescCurrent"),
              std::to_string(count) + "개 수집: 공격력 +" + std::to_string(2 * count) + ", 방어력 +" + std::to_string(count));
    // A rune has one level: the next step is one more counted thing.
    EXPECT_EQ(screen.Text(std::string(D) + "/DescNext"), std::to_string(count + 1) + "개 수집: 공격력 +" +
                                                               std::to_string(2 * (count + 1)) + ", 방어력 +" +
                                                               std::to_string(count + 1));
}
