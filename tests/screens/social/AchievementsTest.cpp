// The achievement screen against the local server: it draws only once the records
// arrive, orders a tab's chains by status, badges the tabs, claims a reached chain
// into the account, and refuses the claims that cannot be taken.
#include "screens/social/PopAchieve.h"

#include "SocialFixture.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/social/AchieveSlot.h"
#include "state/EquipData.h"
#include "support/JsonText.h"
#include "wire/RelicRecords.h"
#include "data/GoodsTables.h"
#include "data/JewelTables.h"

#include <tuple>

namespace {

class AchievementsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        auto& gd = *GX::gd;
        gd.SetAchievementData(gd.GetJsonData("AchievementData.json"));
        gd.SetJewelData(gd.GetJsonData("JewelData.json"));
        // Two chains no shipped row shows, which the client alone reads: an advert reward and a
        // chain without a target.
        Row("ADVMXX_0001", 1, "hero_level", 20, "~", "ADVM", 2);
        Row("ZEROXX_0001", 2, "kill_monster", 0, "~", "oracle", 0);
        GX::pd->heroData->Level = 15; // the server's account record says so too
    }
    static void Row(const std::string& id, int tab, const std::string& kind, std::int64_t target,
                    const std::string& next, const std::string& item, std::int64_t count) {
        AchieveDB row;
        row.ID = id;
        row.TabType = tab;
        row.Name = id;
        row.TargetClass = kind;
        row.TargetCount = target;
        row.ActivateID = next;
        row.Item1 = item;
        row.Count1 = count;
        GX::gd->achieveDBList.TryAdd(id, row);
    }
    /// The name a chain's row shows.
    static std::string Name(const char* id) { return GX::gd->achieveDBList.Find(id)->Name; }
    PopAchieve& Opened() {
        Lobby();
        auto& pop = *screen.Find("Popups/PopAchieve")->GetComponent<PopAchieve>();
        EXPECT_TRUE(screen.Click("UI/Menu/Achieve"));
        EXPECT_FALSE(screen.Active("Popups/PopAchieve/Content")) << "nothing is drawn before the records";
        Wait();
        WaitTween();
        return pop;
    }
    std::string RowText(int i, const char* what) {
        return screen.Text("Popups/PopAchieve/Contents/Row" + std::to_string(i) + "/" + what);
    }
    bool RowShows(int i, const char* what) {
        return screen.Active("Popups/PopAchieve/Contents/Row" + std::to_string(i) + "/" + what);
    }
    std::string Badge(const char* tab) {
        const std::string path = std::string("Popups/PopAchieve/Tabs/") + tab + "/Noti";
        return screen.Active(path) ? screen.Text(path + "/txt_name") : "";
    }
};

TEST_F(AchievementsTest, ATabListsWaitingRewardsFirstAndAClaimMovesTheChainOn) {
    auto& pop = Opened();
    EXPECT_TRUE(screen.Active("Popups/PopAchieve/Content"));
    EXPECT_EQ(pop.tabType, 8);
    EXPECT_FALSE(RowShows(0, "")) << "no chain on the event tab";
    EXPECT_EQ(Badge("Tab_01_1"), "2");
    EXPECT_EQ(Badge("Tab_02_2"), "2");
    EXPECT_EQ(Badge("Tab_00_8"), "");
    EXPECT_EQ(screen.Text("Popups/PopAchieve/Tabs/Tab_01_1/Label"), "일일업적");

    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_01_1"));
    EXPECT_EQ(pop.tabType, 1);
    // The two reached chains in table order, then the one in progress.
    EXPECT_EQ(RowText(0, "Name"), Name("KILLMN_0001"));
    EXPECT_EQ(RowText(1, "Name"), Name("EQUIPS_0001"));
    EXPECT_EQ(RowText(2, "Name"), "ADVMXX_0001");
    EXPECT_FALSE(RowShows(3, ""));
    EXPECT_EQ(RowText(0, "Target"), "100/100") << "progress past the target shows the target";
    EXPECT_EQ(RowText(1, "Target"), "1/1");
    EXPECT_EQ(RowText(1, "RewardCount"), "LV.1");
    EXPECT_TRUE(RowShows(2, "AdvM"));
    EXPECT_EQ(RowText(2, "Target"), "15/20");
    EXPECT_TRUE(RowShows(0, "Get"));
    EXPECT_TRUE(RowShows(2, "Ing"));

    const std::int64_t gold = server.Account()["tbl_user"].value("user_gold", std::int64_t{0});
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row0/Get"));
    Wait();
    EXPECT_EQ(server.Account()["tbl_user"]["user_gold"], gold + 1000);
    EXPECT_EQ(GX::pd->gold, gold + 1000);
    EXPECT_EQ(GX::pd->GetAchieveLevel("KILLMN_0001"), 2);
    EXPECT_EQ(MoneyViewShown(), "gold:1,000") << "the lobby's goods popup shows the reward";
    // The chain moved on to its second row, which is not reached: it is listed among the
    // chains in progress, and the tab's badge dropped.
    EXPECT_EQ(RowText(0, "Name"), Name("EQUIPS_0001"));
    EXPECT_EQ(RowText(1, "Name"), Name("KILLMN_0002"));
    EXPECT_EQ(RowText(1, "Target"), "500/1000");
    EXPECT_TRUE(RowShows(1, "Ing"));
    EXPECT_EQ(Badge("Tab_01_1"), "1");
}

TEST_F(AchievementsTest, ChainsTheClientCountsFromTheHeroAreTakenWithTheirOracleAndAdvertRewards) {
    // The shipped hero chain, whose stored goal is 0 while the hero's level 15 passes its 10;
    // and a chain with an advert reward, which no shipped row pays, on both sides.
    Row("ADVMYY_0001", 3, "hero_level", 15, "~", "ADVM", 3);
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["$achievement"].push_back({{"tab_type", 3},
                                           {"achievement_id", "ADVMYY_0001"},
                                           {"activate_flag", 0},
                                           {"activate_id", "~"},
                                           {"target_class", "hero_level"},
                                           {"target_01", "~"},
                                           {"target_02", "~"},
                                           {"target_count", 15},
                                           {"item_type", "ADVM"},
                                           {"item_count", 3}});
    });
    Opened();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_02_2"));
    EXPECT_EQ(RowText(0, "Name"), Name("HEROLV_0001"));
    EXPECT_EQ(RowText(0, "Target"), "10/10");
    ASSERT_TRUE(RowShows(0, "Get"));

    const auto before = server.Account();
    const std::int64_t oracle = before["tbl_user"]["user_oracle"].get<std::int64_t>();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row0/Get"));
    Wait();
    EXPECT_EQ(MoneyViewShown(), "oracle:10");
    EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], oracle + 10);
    EXPECT_EQ(GX::pd->oracle, oracle + 10);
    EXPECT_EQ(GX::pd->GetAchieveLevel("HEROLV_0001"), 2);
    // The chain moved on to a level the hero has not reached.
    EXPECT_EQ(RowText(1, "Name"), Name("HEROLV_0002"));
    EXPECT_TRUE(RowShows(1, "Ing"));

    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_03_3"));
    ASSERT_EQ(RowText(0, "Name"), "ADVMYY_0001");
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row0/Get"));
    Wait();
    EXPECT_EQ(MoneyViewShown(), "advm:3");
    EXPECT_EQ(server.Account()["$goods"]["ADVM"], 3);
    EXPECT_EQ(GX::pd->GetAchieveLevel("ADVMYY_0001"), 2);
}

TEST_F(AchievementsTest, AnItemRewardShowsTheNewItemsCardAndAJewelRewardTheGoodsPopup) {
    // The shipped supply chain, both rows reached by the hero's level: a ring, then jewels.
    Opened();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_01_1"));
    ASSERT_EQ(RowText(1, "Name"), Name("EQUIPS_0001"));
    const std::size_t held = server.Account()["tbl_user_item_list"].size();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row1/Get"));
    Wait();
    const auto items = server.Account()["tbl_user_item_list"];
    ASSERT_EQ(items.size(), held + 1);
    const auto card = ItemCardShown();
    ASSERT_NE(card, nullptr) << "the lobby's item card shows the new item";
    EXPECT_EQ(card->equip_uid, items.back()["item_uid"].get<std::int64_t>());
    EXPECT_EQ(card->EquipId, "A_RG_2");
    EXPECT_EQ(screen.Find("Popups/PopEquipView")->GetComponent<PopEquipView>()->viewStyle,
              PopEquipView::E_EquipViewStyle::GET_NEW);
    EXPECT_EQ(MoneyViewShown(), "");

    // The chain's second row, the jewel claim.
    ASSERT_EQ(RowText(1, "Name"), Name("EQUIPS_0002"));
    const auto jewels = [] { return GX::pd->jewelDic.Find("JW_A_02") ? *GX::pd->jewelDic.Find("JW_A_02") : 0; };
    const auto before = jewels();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row1/Get"));
    Wait();
    EXPECT_EQ(MoneyViewShown(), "jw_a_02:2") << "the goods popup shows the jewel and its count";
    EXPECT_EQ(jewels(), before + 2);
    EXPECT_EQ(GX::pd->GetAchieveLevel("EQUIPS_0001"), 3) << "both rows of the chain taken";
}

TEST_F(AchievementsTest, AFullInventoryAndTheCapSendNothing) {
    Opened();
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_01_1"));
    server.ClearReceived();
    GX::pd->openEquipInvenNum = 0;
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row1/Get"));
    EXPECT_EQ(Toast(), "장비 보관함이 가득 찼습니다.");
    GX::pd->gold = 1000;
    MatInfoDB gold;
    gold.item_id = "gold";
    gold.max_count = 1500; // 1,000 more would pass it
    GX::gd->dicMatInfoDB.TryAdd("gold", gold);
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Contents/Row0/Get"));
    EXPECT_EQ(Toast(), "보유 한도를 넘어 보상을 받을 수 없습니다.");
    Wait();
    EXPECT_TRUE(Received("VHAchievement/RewardAchievement").empty());
}

TEST_F(AchievementsTest, OddRepliesAndNamesAreSurvived) {
    auto& pop = Opened();
    // A chain without a target reads as reached, with a full bar (after the reached hero chain).
    EXPECT_TRUE(screen.Click("Popups/PopAchieve/Tabs/Tab_02_2"));
    ASSERT_EQ(RowText(1, "Name"), "ZEROXX_0001");
    EXPECT_EQ(RowText(1, "Target"), "0/0");
    EXPECT_FLOAT_EQ(screen.Find("Popups/PopAchieve/Contents/Row1/Bar")->GetComponent<engine::Slider>()->value, 1.0f);
    // A tab name without a digit at index 7 changes nothing (no shipped tab is named so).
    auto& stray = pop.Owner().AddChild("Tab");
    pop.OnClickTabType(stray);
    EXPECT_EQ(pop.tabType, 2);

    // Rewards without a readable first good show no popup, but the screen redraws.
    auto* slot = screen.Find("Popups/PopAchieve/Contents/Row1")->GetComponent<AchieveSlot>();
    for (const std::vector<std::string>& added :
         {std::vector<std::string>{}, std::vector<std::string>{"gold:0"}, std::vector<std::string>{"user_item:W_1:999"}}) {
        T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT reply;
        reply.goods_data.emplace();
        reply.goods_data->client_goods_data.emplace();
        reply.goods_data->client_goods_data->add_goods = added;
        slot->CallbackGetReward(reply);
    }
    EXPECT_EQ(MoneyViewShown(), "");
    EXPECT_EQ(ItemCardShown(), nullptr);
    EXPECT_EQ(RowText(1, "Name"), "ZEROXX_0001");
}

} // namespace
