// Claiming the reward steps of an equipment collection from its cell against the local
// server: every reached step at once, one popup page per step, and the checks that stop
// a claim before it is sent.
#include "AlchemyFixture.h"

#include "data/tables/CollectionTables.h"
#include "screens/relics/EquipSetItem.h"
#include "state/InventoryRecords.h"
#include "wire/RelicRecords.h"

namespace {

class CollectionCellTest : public AlchemyTest {
protected:
    void SetUp() override {
        AlchemyTest::SetUp();
        GX::gd->SetRewardData(GX::gd->GetJsonData("RewardData.json"));
        GX::gd->GlobalTextDBList.TryAdd("TXT_LACK_BOX_INVEN", "상자 보관함이 부족합니다");
        GX::pd->openBoxInvenNum = 10;
    }
    /// The collection record of "COL_BASIC" on both sides.
    void SetRecord(const std::string& collected, int taken) {
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_collection_list"] = nlohmann::ordered_json::array(
                {{{"user_index", 1001}, {"index_key", "COL_BASIC"}, {"collected", collected}, {"reward_flag", taken}}});
        });
        T_WEB_USER_COLLECTION row;
        row.user_index = 1001;
        row.index_key = "COL_BASIC";
        row.collected = collected;
        row.reward_flag = taken;
        std::vector<T_WEB_USER_COLLECTION> rows{row};
        GX::pd->SetUserCollectionList(&rows);
    }
    EquipSetItem& Cell() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        screen.Find("Popups/PopCollection")->SetActive(true);
        auto* cell = screen.Find(kCell)->GetComponent<EquipSetItem>();
        const CollectionDB* row = GX::gd->dicCollectionDB.Find("COL_BASIC");
        cell->SetData(row, GX::gd->GetEquipDB(row->icon_id));
        return *cell;
    }
    static constexpr const char* kCell = "Popups/PopCollection/EquipCell";
    static constexpr const char* kPopup = "Popups/PopCollection/PopUnlockRecipe";
};

TEST_F(CollectionCellTest, AClaimTakesEveryReachedStepOnceAndPagesThroughThem) {
    // Steps 3, 4 and 5 (targets 5, 8 and 12) are reached, three are taken.
    SetRecord("12/12/12/12/12/", 3);
    EquipSetItem& cell = Cell();
    EXPECT_TRUE(screen.Active(std::string(kCell) + "/Info/Reward"));
    EXPECT_EQ(screen.Text(std::string(kCell) + "/Info/Reward/Number"), "4회 보상");
    EXPECT_TRUE(screen.Active(std::string(kCell) + "/Info/Reward/Box"));
    const auto account = server.Account();
    const std::int64_t gold = account["tbl_user"].value("user_gold", std::int64_t{0});
    const std::size_t boxes = account["tbl_user_box_list"].size();

    ASSERT_TRUE(screen.Click(kCell));
    cell.OnClick(); // a second tap while the claim is in flight
    Settle();
    EXPECT_EQ(Received("VHCollection/RewardCollection").size(), 1u);
    const auto after = server.Account();
    EXPECT_EQ(after["tbl_user"].value("user_gold", std::int64_t{0}), gold + 50000 + 60000);
    EXPECT_EQ(after["tbl_user_box_list"].size(), boxes + 1);
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_BASIC")->received_reward_count, 6);
    EXPECT_FALSE(screen.Active(std::string(kCell) + "/Info/Reward"));

    ASSERT_TRUE(screen.Active(kPopup));
    EXPECT_EQ(screen.Text(std::string(kPopup) + "/Name"), "4 회차 도감 보상");
    EXPECT_TRUE(screen.Active(std::string(kPopup) + "/Box"));
    PopStack::Close(); // the back key
    EXPECT_TRUE(screen.Active(kPopup));
    ASSERT_TRUE(screen.Click(std::string(kPopup) + "/Close"));
    EXPECT_EQ(screen.Text(std::string(kPopup) + "/Name"), "5 회차 도감 보상");
    EXPECT_TRUE(screen.Active(std::string(kPopup) + "/Money"));
    ASSERT_TRUE(screen.Click(std::string(kPopup) + "/Close"));
    EXPECT_EQ(screen.Text(std::string(kPopup) + "/Name"), "6 회차 도감 보상");
    ASSERT_TRUE(screen.Click(std::string(kPopup) + "/Close"));
    EXPECT_FALSE(screen.Active(kPopup));
}

TEST_F(CollectionCellTest, ShortBoxSpaceStopsTheClaimBeforeItIsSent) {
    SetRecord("12/12/12/12/12/", 3);
    GX::pd->openBoxInvenNum = 0;
    Cell();
    ASSERT_TRUE(screen.Click(kCell));
    Settle();
    EXPECT_EQ(Toast(), "상자 보관함이 부족합니다");
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

TEST_F(CollectionCellTest, ACurrencyAboveItsCapStopsTheClaimWithItsToast) {
    SetRecord("12/12/12/12/12/", 3);
    GX::pd->gold = 999999999999999 - 100000; // the two gold steps bring 110,000
    Cell();
    ASSERT_TRUE(screen.Click(kCell));
    Settle();
    EXPECT_NE(Toast().find("보유최대량을 초과합니다."), std::string::npos) << Toast();
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

TEST_F(CollectionCellTest, ACellWithoutAReadyStepOnlySelects) {
    SetRecord("1/1/1/1/1/", 1);
    EquipSetItem& cell = Cell();
    const CollectionDB* selected = nullptr;
    cell.onSelect = [&](const CollectionDB& row) { selected = &row; };
    ASSERT_TRUE(screen.Click(kCell));
    Settle();
    EXPECT_EQ(selected, cell.collectionDB);
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

TEST_F(CollectionCellTest, AReplyWithoutGrantedGoodsOpensNoPopup) {
    SetRecord("12/12/12/12/12/", 3);
    EquipSetItem& cell = Cell();
    T_WEB_COLLECTION_REWARD_COLLECTION reply;
    reply.goods_data.emplace();
    T_WEB_USER_COLLECTION row;
    row.index_key = "COL_BASIC";
    row.collected = "12/12/12/12/12/";
    row.reward_flag = 6;
    reply.goods_data->tbl_user_collection_list = std::vector<T_WEB_USER_COLLECTION>{row};
    cell.CallbackRewardCollection(reply);
    EXPECT_FALSE(screen.Active(kPopup));
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_BASIC")->received_reward_count, 6) << "the bundle still applies";
}

} // namespace
