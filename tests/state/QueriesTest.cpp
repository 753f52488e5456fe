// Achievement progress, the collection book and its reward steps, relic progress
// and alchemy slots.

#include "StateFixture.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "StateRows.h"
#include "wire/AccountRecords.h"
#include "net/VHRecvManager.h"
#include "state/MgrAchieve.h"
#include "state/MoneyTogether.h"
#include "data/CollectionTables.h"
#include "data/UnlockTables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {
// Checks the read side of PersistData for achievements, collections, relics and alchemy slots,
// along with the setters that feed it. The tests put static rows into the game data tables and the
// player's state into PersistData, then compare what the queries derive from the two. Several
// queries have to answer for keys that have no entry, so missing records are tested next to
// present ones. The relic test also looks at the request queue, because one of its setters sends
// to the server.
std::shared_ptr<CollectEquiptData> Counts(std::array<std::int32_t, 5> counts, std::int32_t received = 0) {
    auto data = std::make_shared<CollectEquiptData>();
    data->nCollected = counts;
    data->received_reward_count = received;
    return data;
}

// Level -1 is a relic not yet obtained, 0 one that is open but has no level, and 1 or more one
// that is owned. Totals and achievement goals must not take the -1 as a number.
std::shared_ptr<RelicData> Relic(std::int32_t level, std::int64_t count = 0) {
    auto relic = std::make_shared<RelicData>();
    relic->level = level;
    relic->conditionCount = count;
    return relic;
}
} // namespace

class QueriesTest : public StateTest {
protected:
    // The id is the table key alone; the row's own ID and TabType keep their defaults. None of
    // these rows appears in baseAidList after the rebuild.
    static void AddAchieveRow(const std::string& id, const std::string& kind, const std::string& t1 = "",
                              const std::string& t2 = "") {
        AchieveDB row;
        row.TargetClass = kind;
        row.Target1 = t1;
        row.Target2 = t2;
        gd().achieveDBList.TryAdd(id, row);
    }
    /// Parts 4 and 5 absent; step targets 1, 3, 5, ... 19; rewards alternate box and gold.
    static CollectionDB Row(const std::string& key) {
        CollectionDB row;
        row.collection_id = key;
        // The mark ~ fills the place of a part that does not exist, so this collection has three
        // real parts out of five places.
        row.equip_id = {"E_1", "E_2", "E_3", "~", "~"};
        for (std::size_t i = 0; i < row.collection_count.size(); ++i) {
            row.collection_count[i] = static_cast<std::int32_t>(2 * i + 1);
            row.reward_type[i] = i % 2 == 0 ? "box:B_1" : "gold";
            row.reward_count[i] = 10;
        }
        return row;
    }
};

TEST_F(QueriesTest, AchievementLevelsAndComputedGoals) {
    AddAchieveRow("A_LV", "hero_level");
    AddAchieveRow("A_KILL", "kill_monster");
    // The second target is a list split at /. C_1 has no entry and C_2 has four parts, so the goal
    // is the number of completed collections, 1.
    AddAchieveRow("A_SET", "collection_equip", "Set", "C_1/C_2");
    AddAchieveRow("A_TIME", "playtime");
    // The target names a level row, R_0101_002, while the player's relics are keyed by the base id
    // R_0101. The goal is the held level 3, not the 2 in the target.
    AddAchieveRow("A_RELIC", "relic", "LEVEL", "R_0101_002");
    AddAchieveRow("A_LOCKED", "relic", "LEVEL", "R_0102");
    pd().heroData->Level = 42;
    pd().playTime = 3600;
    pd().collectEquipDataList["C_2"] = Counts({1, 1, 1, 1, 0});
    pd().relicDic["R_0101"] = Relic(3);
    pd().relicDic["R_0102"] = Relic(-1);

    EXPECT_EQ(pd().GetAchieveLevel("A_LV"), 1) << "an achievement not held is at level 1";
    EXPECT_EQ(pd().GetAchieveGoal("A_LV"), 42);
    // The goals of the other classes here are worked out from live state, but kills come from the
    // stored achievement record. There is none yet, hence 0; the record loaded below brings 77.
    EXPECT_EQ(pd().GetAchieveGoal("A_KILL"), 0);
    EXPECT_EQ(pd().GetAchieveGoal("A_SET"), 1) << "the second key is completed";
    EXPECT_EQ(pd().GetAchieveGoal("A_TIME"), 3600);
    EXPECT_EQ(pd().GetAchieveGoal("A_RELIC"), 3) << "found by its base id";
    EXPECT_EQ(pd().GetAchieveGoal("A_LOCKED"), 0) << "a relic not obtained counts no level";

    T_WEB_USER_ACHIEVEMENT held;
    held.achievement_id = "A_KILL";
    held.achievement_level = 3;
    held.achievement_goal = 77;
    AchieveDB listed;
    listed.ID = "AC_ITM_0001";
    listed.TabType = 2;
    gd().achieveDBList.TryAdd(listed.ID, listed);
    const std::vector<T_WEB_USER_ACHIEVEMENT> list{held};
    pd().SetUserAchievementList_at_first(&list);
    // The bookkeeping was rebuilt: the listed chain is a base id with a default record.
    EXPECT_EQ(MgrAchieve::Instance().baseAidList, std::vector<std::string>{"AC_ITM_0001"});
    ASSERT_NE(pd().GetAchieveData("AC_ITM_0001"), nullptr);
    EXPECT_EQ(pd().GetAchieveLevel("AC_ITM_0001"), 1);
    EXPECT_EQ(pd().GetAchieveLevel("A_KILL"), 3);
    EXPECT_EQ(pd().GetAchieveGoal("A_KILL"), 77);

    T_WEB_USER_ACHIEVEMENT other = held;
    other.achievement_id = "A_OTHER";
    held.achievement_goal = 80;
    const std::vector<T_WEB_USER_ACHIEVEMENT> update{held, other};
    // This update changes records that are already held and adds none: A_KILL goes from 77 to 80,
    // while A_OTHER, absent from the first list, is still unknown afterwards.
    pd().SetUserAchievementListToAchieveData(&update);
    EXPECT_EQ(pd().GetAchieveGoal("A_KILL"), 80);
    EXPECT_EQ(pd().GetAchieveData("A_OTHER"), nullptr);
}

TEST_F(QueriesTest, CollectionCompletionNeedsFourParts) {
    pd().collectEquipDataList["C_4"] = Counts({1, 1, 1, 1, 0});
    pd().collectEquipDataList["C_3"] = Counts({1, 1, 1, 0, 0});
    // Four collected parts are enough although the fifth count is 0. Three are not, and a key
    // without an entry is simply not completed.
    EXPECT_TRUE(pd().IsCollectionCompleted("C_4"));
    EXPECT_FALSE(pd().IsCollectionCompleted("C_3"));
    EXPECT_FALSE(pd().IsCollectionCompleted("C_NONE"));
}

TEST_F(QueriesTest, RelicLevelsCountsAndTotal) {
    // The capture has to exist before the queries, since the message checked below is logged while
    // they run.
    platform::LogCapture log;
    pd().relicDic["R_0101"] = Relic(3, 40);
    pd().relicDic["R_0102"] = Relic(0);
    pd().relicDic["R_0103"] = Relic(-1);
    pd().relicDic["R_0104"] = Relic(5);

    EXPECT_EQ(pd().GetRelicLevel("R_0101_003"), 3) << "looked up by the base id";
    EXPECT_TRUE(pd().IsRelicOpened("R_0900")) << "a relic not held counts as opened at level 0";
    EXPECT_FALSE(pd().IsRelicLevelOneOrMore("R_0900"));
    EXPECT_FALSE(pd().IsRelicEquiped("R_0900"));
    EXPECT_EQ(pd().GetRelicCount("R_0900"), 0);
    EXPECT_TRUE(log.Contains("정보가 잘못되었습니다."));
    EXPECT_FALSE(pd().IsRelicOpened("R_0103"));
    // 3 + 0 + 5: the relic at level -1 is left out, otherwise the sum would be 7.
    EXPECT_EQ(pd().GetRelicTotalLevel(), 8);

    // A count of -1 means leave it as it is, so conditionCount stays 40. The setter also renews
    // the stored total: 4 + 0 + 5 = 9.
    pd().SetRelicLevel("R_0101", 4, -1, -1);
    EXPECT_EQ(pd().relicDic["R_0101"]->conditionCount, 40);
    EXPECT_EQ(pd().gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::RELIC_TOTAL_LEVEL)], 9);
    // Writing the level directly does not renew the stored total. The next SetRelicLevel does,
    // even for a relic that is not held and gets no record: 4 + 0 + 6 = 10.
    pd().relicDic["R_0104"]->level = 6;
    pd().SetRelicLevel("R_NOT_HELD", 9, 1, 1);
    EXPECT_FALSE(pd().relicDic.contains("R_NOT_HELD"));
    EXPECT_EQ(pd().gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::RELIC_TOTAL_LEVEL)], 10);

    pd().AddRelicSlot("R_0102");
    EXPECT_TRUE(pd().IsRelicEquiped("R_0102"));
    // Submitting a slot takes the relic out again; it undoes AddRelicSlot.
    pd().SubmitRelicSlot("R_0102");
    EXPECT_FALSE(pd().IsRelicEquiped("R_0102"));

    pd().SetRelicRemainCount("R_0101", 12);
    EXPECT_EQ(pd().GetRelicRemainCount("R_0101"), 12);
    // One request in the whole test: the level and slot changes above stay local, and the
    // remaining count is the one that goes to the server. It leaves no reply callback behind.
    ASSERT_EQ(SentPaths(), std::vector<std::string>{"VHRelic/SetRelic"});
    const auto& body = VHSendManager::Instance().ListWWW()[0]->dicJsonCollection();
    EXPECT_EQ(body.at("relic_id"), "R_0101");
    EXPECT_FALSE(VHRecvManager::Instance().callback_relic_set_relic.IsSet());
}

TEST_F(QueriesTest, AlchemySubIdNeedsAnActiveSlot) {
    for (int index : {1, 2, 10}) {
        T_WEB_USER_ALCHEMY row;
        row.alchemy_id = 3;
        row.alchemy_index = index;
        row.alchemy_status = index == 10 ? 1 : 0;
        row.alchemy_option_id = "~";
        pd().SetUserAlchemy(row);
    }
    EXPECT_EQ(pd().GetAlchemySubId(3), 10);
    // Slots are keyed by alchemy id and index joined with an underscore. With the one active slot
    // switched off, the sub id falls back to 0.
    pd().dicAlchemy.at("3_10")->status = 0;
    EXPECT_EQ(pd().GetAlchemySubId(3), 0);
    EXPECT_EQ(pd().GetAlchemyData(3, 2)->alchemy_sub_id, 2);
    EXPECT_EQ(pd().GetAlchemyData(3, 4), nullptr);

    // Of two active slots the one stored first counts, not the smaller sub id.
    for (int index : {2, 1}) {
        T_WEB_USER_ALCHEMY row;
        row.alchemy_id = 1;
        row.alchemy_index = index;
        row.alchemy_status = 1;
        row.alchemy_option_id = "~";
        pd().SetUserAlchemy(row);
    }
    EXPECT_EQ(pd().GetAlchemySubId(1), 2);
}

TEST_F(QueriesTest, CollectionRewardSteps) {
    const CollectionDB row = Row("C_1");
    gd().dicCollectionDB.TryAdd("C_1", row);
    EXPECT_FALSE(pd().IsCollectedOverOne(row)) << "no entry yet";
    EXPECT_EQ(pd().GetCollectedCount_equip("C_1", 0), 0);
    EXPECT_EQ(pd().GetTargetCollectionCount_equip("C_1"), 0);

    // Three of each real part reach the targets 1 and 3 but not 5. The absent parts 4 and 5 stay
    // at 0 and do not hold the steps back.
    pd().collectEquipDataList["C_1"] = Counts({3, 3, 3, 0, 0});
    EXPECT_TRUE(pd().IsCollectedOverOne(row));
    EXPECT_TRUE(pd().IsCollectedGetOne(row, "E_2"));
    EXPECT_FALSE(pd().IsCollectedGetOne(row, "E_9"));
    EXPECT_EQ(pd().GetTargetCollectionCount_equip("C_1"), 1);
    EXPECT_TRUE(pd().IsExistReward(row));
    EXPECT_EQ(pd().GetReceiveRewardCount(row), 2) << "step 2 asks 5";
    EXPECT_EQ(pd().GetReceiveBoxCount(row), 10) << "steps 0 and 1 are claimable; step 0 is a box";
    EXPECT_EQ(*pd().GetReceiveMoneyTogether(row)->dicCost.Find("gold"), 10);

    // The received count is also the index of the next step: 2 points at target 2 * 2 + 1 = 5,
    // which three pieces do not reach, so nothing is claimable.
    pd().collectEquipDataList["C_1"]->received_reward_count = 2;
    EXPECT_EQ(pd().GetTargetCollectionCount_equip("C_1"), 5);
    EXPECT_FALSE(pd().IsExistReward(row));
    EXPECT_EQ(pd().GetReceiveBoxCount(row), 0);

    // With ten steps received the index is one past the last step, so the queries must answer 0 or
    // false instead of reading the arrays there.
    pd().collectEquipDataList["C_1"]->received_reward_count = 10;
    EXPECT_TRUE(pd().IsDoneGetReward("C_1"));
    EXPECT_EQ(pd().GetTargetCollectionCount_equip("C_1"), 0);
    EXPECT_FALSE(pd().IsExistReward(row));
    EXPECT_EQ(pd().GetReceiveRewardCount(row), 0);
}

TEST_F(QueriesTest, CollectionBookTotals) {
    gd().dicCollectionDB.TryAdd("C_1", Row("C_1"));
    gd().dicCollectionDB.TryAdd("C_2", Row("C_2"));
    pd().collectEquipDataList["C_1"] = Counts({1, 0, 2, 0, 0});
    pd().collectEquipDataList["C_2"] = Counts({1, 1, 1, 1, 1});
    EXPECT_EQ(pd().GetCollectedTotalCount_equip(), 7);
    // The maximum comes from the collection rows, where ~ is no part: 3 + 3 = 6. The collected
    // total comes from the player's entries and can be higher, as the 7 above shows.
    EXPECT_EQ(pd().GetCollectionMaxCount_equip(), 6);
}
