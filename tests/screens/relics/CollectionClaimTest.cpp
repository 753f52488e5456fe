// Claiming the reward steps of an equipment collection from its cell against the local
// server: every reached step at once, one popup page per step, and the checks that stop
// a claim before it is sent.
#include "CollectionFixture.h"
#include "screens/relics/CollectionCards.h"

#include "data/tables/CollectionTables.h"
#include "screens/relics/EquipSetItem.h"
#include "state/InventoryRecords.h"
#include "wire/RelicRecords.h"

namespace {

// Gives the claim tests one cell to tap. A test writes its record before calling Cell(), so that
// the book opens with it.
class CollectionCellTest : public CollectionBookTest {
protected:
    /// The list cell of "COL_BASIC" on the LEGEND tab of the shown book.
    EquipSetItem& Cell() {
        // Each call goes through the lobby and opens the book again, so a test calls it once and
        // later finds the redrawn cell with EquipCell(0).
        Open();
        Tap("Popups/PopCollection/Equip/GradeTabs/Legend");
        EquipSetItem& cell = EquipCell(0);
        EXPECT_EQ(cell.collectionDB, GX::gd->dicCollectionDB.Find("COL_BASIC"));
        return cell;
    }
    static void Click(EquipSetItem& cell) { TapCell(cell); }
    static constexpr const char* kPopup = "Popups/PopCollection/PopUnlockRecipe";
};

// With three steps taken, the next has index 3 and is shown to the player as number 4. One claim
// then takes indexes 3, 4 and 5, so the count goes from 3 to 6 and the popup pages are numbered 4,
// 5 and 6.
TEST_F(CollectionCellTest, AClaimTakesEveryReachedStepOnceAndPagesThroughThem) {
    // Steps 3, 4 and 5 (targets 5, 8 and 12) are reached, three are taken.
    SetRecord("12/12/12/12/12/", 3);
    EquipSetItem& cell = Cell();
    EXPECT_TRUE(Shown(cell.obj_reward));
    EXPECT_EQ(cell.lb_number->text, "4회 보상");
    EXPECT_TRUE(ShownOf(cell.spr_box));
    EXPECT_TRUE(Shown(Book().equip_GradeNoti[0]));
    EXPECT_TRUE(Book().RefreshNoti());
    const auto account = server.Account();
    const std::int64_t gold = account["tbl_user"].value("user_gold", std::int64_t{0});
    const std::size_t boxes = account["tbl_user_box_list"].size();

    Click(cell);
    // It must be ignored, or the steps would be asked for twice; exactly one request is expected
    // below.
    Click(cell); // a second tap while the claim is in flight
    Settle();
    EXPECT_EQ(Received("VHCollection/RewardCollection").size(), 1u);
    const auto after = server.Account();
    // Two of the three steps pay gold, 110,000 together, and the third brings the one box.
    EXPECT_EQ(after["tbl_user"].value("user_gold", std::int64_t{0}), gold + 50000 + 60000);
    EXPECT_EQ(after["tbl_user_box_list"].size(), boxes + 1);
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_BASIC")->received_reward_count, 6);
    // The book redraws: the cell, the red dots and the card of the claimed collection.
    EXPECT_FALSE(Shown(EquipCell(0).obj_reward));
    EXPECT_FALSE(Shown(Book().equip_GradeNoti[0]));
    EXPECT_FALSE(Book().RefreshNoti());
    EXPECT_EQ(Book().collectionDB, GX::gd->dicCollectionDB.Find("COL_BASIC"));

    ASSERT_TRUE(screen.Active(kPopup));
    EXPECT_EQ(screen.Text(std::string(kPopup) + "/Name"), "4 회차 도감 보상");
    EXPECT_TRUE(screen.Active(std::string(kPopup) + "/Box"));
    // The back key must not close the popup, or the pages still to come would be lost. Only the
    // Close button turns a page, and the third tap ends it.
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
    // SetUp leaves room for ten boxes. One of the three reached steps brings a box, so no room at
    // all blocks the whole claim, gold included.
    GX::pd->openBoxInvenNum = 0;
    Click(Cell());
    Settle();
    EXPECT_EQ(Toast(), "상자 보관함이 가득 찼습니다.");
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

TEST_F(CollectionCellTest, ACurrencyAboveItsCapStopsTheClaimWithItsToast) {
    SetRecord("12/12/12/12/12/", 3);
    // 50,000 or 60,000 alone would still fit under the cap, but together they pass it by 10,000.
    // The check therefore has to add up all steps of the claim before comparing.
    GX::pd->gold = 999999999999999 - 100000; // the two gold steps bring 110,000
    Click(Cell());
    Settle();
    EXPECT_NE(Toast().find("보유최대량을 초과합니다."), std::string::npos) << Toast();
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

TEST_F(CollectionCellTest, ACellWithoutAReadyStepOnlySelects) {
    SetRecord("1/1/1/1/1/", 1);
    EquipSetItem& cell = Cell();
    // Opening the tab has already selected this collection, so the selection is cleared to make
    // the click's own effect visible.
    Book().SetCollectionDB(nullptr);
    Click(cell);
    Settle();
    EXPECT_EQ(Book().collectionDB, cell.collectionDB) << "the click selects it for the card";
    EXPECT_TRUE(Book().cPopCollectionEquipInfo->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Received("VHCollection/RewardCollection").empty());
}

// The claim does reach the server here, which answers with an error code. Nothing may be granted
// or marked as taken before a good reply, so account, gold and step count stay as they were.
TEST_F(CollectionCellTest, AFailedClaimLeavesAccountAndBookAloneWithTheErrorPopup) {
    SetRecord("12/12/12/12/12/", 3);
    EquipSetItem& cell = Cell();
    const auto before = server.Account();
    const std::int64_t gold = GX::pd->gold;
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHCollection/RewardCollection", fail);
    Click(cell);
    Settle();
    EXPECT_EQ(Received("VHCollection/RewardCollection").size(), 1u);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_EQ(server.Account(), before);
    EXPECT_EQ(GX::pd->gold, gold);
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_BASIC")->received_reward_count, 3);
    // The cell is looked up again by its entry, because cells are pooled and a redraw may show the
    // entry in another one.
    EXPECT_TRUE(Shown(EquipCell(0).obj_reward)) << "the step still waits";
    EXPECT_FALSE(screen.Active(kPopup));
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
    // The callback is run directly with a hand-made reply, so no request is involved. The reply
    // has a collection row but no goods: there is nothing to page through, yet reward_flag 6 must
    // still reach the player's data.
    cell.CallbackRewardCollection(reply);
    EXPECT_FALSE(screen.Active(kPopup));
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_BASIC")->received_reward_count, 6) << "the bundle still applies";
}

} // namespace
