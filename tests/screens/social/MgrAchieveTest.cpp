// The achievement bookkeeping: chains, their last rows, the status of a row, where a
// chain stands, the waiting rewards per tab and the kill counts.
#include "state/MgrAchieve.h"
#include "data/tables/AchievementTables.h"

#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "support/EngineTest.h"

namespace {

class MgrAchieveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        MgrAchieve::ResetInstance();
    }
    void TearDown() override {
        MgrAchieve::ResetInstance();
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    static void Row(const std::string& id, std::int64_t target, const std::string& next, int tab = 1,
                    int activate = 0) {
        AchieveDB row;
        row.ID = id;
        row.TabType = tab;
        row.Activate = activate;
        row.ActivateID = next;
        row.TargetClass = "kill_monster";
        row.TargetCount = target;
        GX::gd->achieveDBList.TryAdd(id, row);
    }
    static void Record(const std::string& base, int level, std::int64_t goal) {
        auto data = std::make_shared<AchieveData>();
        data->achiveId = base;
        data->achiveLv = level;
        data->goal = goal;
        GX::pd->achieveDic[base] = data;
    }
    static const AchieveDB& Db(const std::string& id) { return *GX::gd->achieveDBList.Find(id); }
    static MgrAchieve& M() { return MgrAchieve::Instance(); }
};

TEST_F(MgrAchieveTest, ChainsStandAtTheirFirstRowNotDone) {
    Row("CHAINA_0001", 10, "CHAINA_0002");
    Row("CHAINA_0002", 30, "CHAINA_0003");
    Row("CHAINA_0003", 100, "~");
    Row("CHAINB_0001", 5, "CHAINB_0002");
    Row("CHAINB_0002", 8, "CHAINB_0004");
    Row("CHAINB_0004", 9, "~");
    Row("HIDDEN_0001", 1, "~", 0); // tab 0: not listed
    Row("CHAINC_0001", 5, "~", 2);
    Row("CHAIND_0001", 5, "~", 1, 1); // listed id, hidden chain
    Record("CHAINB_0001", 1, 0);
    M().InitServerAchieveDic();

    EXPECT_EQ(M().baseAidList,
              (std::vector<std::string>{"CHAINA_0001", "CHAINB_0001", "CHAINC_0001", "CHAIND_0001"}));
    // The numbering decides the last row: 0003 for A, 0002 for B (0003 is missing).
    EXPECT_EQ(M().baseMaxDBDic.at("CHAINA_0001")->ID, "CHAINA_0003");
    EXPECT_EQ(M().baseMaxDBDic.at("CHAINB_0001")->ID, "CHAINB_0002");
    EXPECT_EQ(M().baseMaxDBDic.at("CHAINC_0001")->ID, "CHAINC_0001");
    // Every listed chain without a record gets one at level 1; the held record stays.
    ASSERT_NE(GX::pd->GetAchieveData("CHAINA_0001"), nullptr);
    EXPECT_EQ(GX::pd->GetAchieveData("CHAINA_0001")->achiveLv, 1);
    EXPECT_EQ(GX::pd->GetAchieveData("HIDDEN_0001"), nullptr);

    struct Case {
        int level;
        std::int64_t progress;
        const char* standsAt;
        E_AchieveStatus status;
    };
    const Case cases[] = {
        {3, 50, "CHAINA_0003", E_AchieveStatus::ING},    // rows 1 and 2 done
        {2, 30, "CHAINA_0002", E_AchieveStatus::CLEAR},  // reached at its level
        {1, 5, "CHAINA_0001", E_AchieveStatus::ING},     // below the first target
        {4, 100, "CHAINA_0003", E_AchieveStatus::DONE},  // the last row taken: it stays there
        {2, 9, "CHAINA_0001", E_AchieveStatus::ING},     // progress below a taken row reads ING
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.progress));
        Record("CHAINA_0001", c.level, c.progress);
        const AchieveDB& at = M().GetCurrentDB(Db("CHAINA_0001"));
        EXPECT_EQ(at.ID, c.standsAt);
        EXPECT_EQ(M().GetStatus(at), c.status);
    }
    // The same progress: CLEAR at the row's level, DONE (and moved on) above it.
    Record("CHAINA_0001", 1, 10);
    EXPECT_EQ(M().GetStatus(Db("CHAINA_0001")), E_AchieveStatus::CLEAR);
    Record("CHAINA_0001", 2, 10);
    EXPECT_EQ(M().GetStatus(Db("CHAINA_0001")), E_AchieveStatus::DONE);
    EXPECT_EQ(M().GetCurrentDB(Db("CHAINA_0001")).ID, "CHAINA_0002");

    // Waiting rewards by tab: A and C reached, D hidden, B not reached.
    Record("CHAINA_0001", 1, 10);
    Record("CHAINC_0001", 1, 5);
    Record("CHAIND_0001", 1, 5);
    EXPECT_EQ(M().GetClearCount(1), 1);
    EXPECT_EQ(M().GetClearCount(2), 1);
    EXPECT_EQ(M().GetClearCount(-1), 2);
    EXPECT_EQ(M().GetClearCount(3), 0);
    // The last row's target.
    EXPECT_FALSE(M().IsMaxTargetCount("CHAINA_0001"));
    Record("CHAINA_0001", 1, 100);
    EXPECT_TRUE(M().IsMaxTargetCount("CHAINA_0001"));
}

TEST_F(MgrAchieveTest, KillCountsByIdAndByKind) {
    using GameType::E_MonType;
    const std::vector<MonKilled> none;
    EXPECT_EQ(MgrAchieve::GetMonIndexCount(none, "M_1"), 0);
    EXPECT_EQ(MgrAchieve::GetMonTypeCount(none, E_MonType::BOSS), 0);
    const std::vector<MonKilled> kills{
        {"M_1", E_MonType::NORMAL}, {"M_2", E_MonType::ELITE}, {"M_1", E_MonType::NORMAL}, {"B_1", E_MonType::BOSS}};
    EXPECT_EQ(MgrAchieve::GetMonIndexCount(kills, "M_1"), 2);
    EXPECT_EQ(MgrAchieve::GetMonIndexCount(kills, "M_3"), 0);
    EXPECT_EQ(MgrAchieve::GetMonTypeCount(kills, E_MonType::NORMAL), 2);
    EXPECT_EQ(MgrAchieve::GetMonTypeCount(kills, E_MonType::BOSS), 1);
}

} // namespace
