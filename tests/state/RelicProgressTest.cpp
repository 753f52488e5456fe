// Relic progress: the counting step over cumulative level rows, the counting,
// threshold and chance kinds, the condition-met step that never lowers a level, the
// local-only mode of breakdowns and new companions, and the account load.

#include "StateFixture.h"
#include "net/AccountSyncInstall.h"
#include "state/RelicManager.h"
#include "state/AccountSync.h"
#include "support/RelicRows.h"
#include "wire/AccountRecords.h"
#include "wire/RelicRecords.h"
#include "data/CollectionTables.h"
#include "data/CostumeTables.h"
#include "data/RelicTables.h"
#include "data/UnitTables.h"

#include <gmock/gmock.h>

using testing_support::PutRelicRecord;
using testing_support::PutRelicRow;
using ::testing::ElementsAre;

namespace {

/// One relic upload as the bookkeeping hands it to the account sync.
struct Upload {
    std::string rid;
    // At -1 the relic is not obtained, at 0 a paid relic has met its target and waits for its
    // purchase, and from 1 up the relic is active.
    int level = 0;
    int isEquip = 0;
    std::int64_t count = 0;
    state::RelicReply reply{};
    // Comparing every field lets whole upload lists be matched in order with EXPECT_EQ and
    // ElementsAre.
    bool operator==(const Upload&) const = default;
};

// GoogleTest finds this through the namespace of Upload and prints readable fields when a match
// fails. The reply is an enum, so it is shown as its number.
std::ostream& operator<<(std::ostream& out, const Upload& u) {
    return out << u.rid << " level " << u.level << " equip " << u.isEquip << " count " << u.count << " reply "
               << static_cast<int>(u.reply);
}

using state::RelicReply;
// In the cases below this goes with plain count uploads and with rises above level 1, while
// kObtained goes with the step that takes a relic from -1 to 0 or 1.
constexpr auto kNoReply = RelicReply::Ignored;
constexpr auto kObtained = RelicReply::RelicBookkeeping;

} // namespace

// Swaps the upload hook for a recorder, so a test can compare what was sent with what changed in
// the records. Tests put rows first, then records, then call Listed() where the base list matters,
// and only then run a check.
class RelicProgressTest : public StateTest {
protected:
    // The base setup must come first: it resets the player state and installs the network account
    // sync, which would otherwise overwrite the recorder and drop the hero made here.
    void SetUp() override {
        StateTest::SetUp();
        state::AccountSync sync;
        // The fifth argument is unnamed and dropped, so an Upload says nothing about it.
        sync.setRelic = [this](const std::string& rid, int level, int isEquip, std::int64_t count, std::int64_t,
                               RelicReply reply) { uploads.push_back({rid, level, isEquip, count, reply}); };
        // The hook hands out a pointer into the optional, or null while no ranking is set, so a
        // test must fill the ranking before the check that reads it.
        sync.pastRanking = [this] { return ranking ? &*ranking : nullptr; };
        state::InstallAccountSync(std::move(sync));
        pd().heroData = std::make_shared<UnitData>();
    }
    // The installed lambdas capture this fixture, so they are replaced before it is destroyed.
    // Otherwise a later call through the hook would reach a dead object.
    void TearDown() override {
        net::InstallAccountSync();
        StateTest::TearDown();
    }

    static RelicManager& relics() { return RelicManager::Instance(); }

    /// A relic whose base row and further level rows have the given cumulative targets.
    static const RelicDB& Levelled(const std::string& rid, const std::string& targetClass,
                                   const std::string& targetType, const std::vector<std::int64_t>& targets,
                                   const std::string& cost = "~") {
        // Starts at 1 because the first target belongs to the base row. With {10, 30, 60}, level 2
        // gets 30 and level 3 gets 60.
        for (std::size_t i = 1; i < targets.size(); ++i)
            PutRelicRow(table::RelicLevelId(rid, static_cast<int>(i) + 1), targetClass, targetType, "~",
                        targets[i], cost);
        // The list must hold at least one target, since front() on an empty vector is undefined.
        return PutRelicRow(rid, targetClass, targetType, "~", targets.front(), cost);
    }
    /// Rebuilds the base list once the rows are in place.
    static void Listed() { relics().SetRelicBaseRidList(); }
    // at() throws for an id without a record, so a missing record fails the test instead of being
    // created by the lookup.
    static const RelicData& Held(const std::string& rid) { return *pd().relicDic.at(rid); }

    // Kept in sending order and never emptied by the fixture during a test, so looping tests clear
    // it for each case.
    std::vector<Upload> uploads;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> ranking;
};

// Targets are totals, not steps, so one gain can pass several level rows. Each rise sends its own
// upload, and that upload already carries the full new count, not the count at which the level was
// reached.
TEST_F(RelicProgressTest, CountingTakesEveryLevelTheCumulativeCounterReachesThenStoresTheCount) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> targets;
        std::string cost;
        int level;
        std::int64_t count;
        std::int64_t gain;
        int levelAfter;
        std::int64_t countAfter;
        // The order matters: rises come first, then the closing count upload if a higher level row
        // remains.
        std::vector<Upload> sent;
    };
    // In the first case 8 + 55 = 63 passes 30 and 60 but not 100, so level 1 becomes 3 and a third
    // upload stores the count. In the third case 100 meets all four targets, yet a relic leaving
    // -1 stops at level 1. In the last case the gain is dropped and the count stays at 40.
    const Case cases[] = {
        {"active free relic rises twice, then the count", {10, 30, 60, 100}, "~", 1, 8, 55, 3, 63,
         {{"R_2001", 2, 0, 63, kNoReply}, {"R_2001", 3, 0, 63, kNoReply}, {"R_2001", 3, 0, 63, kNoReply}}},
        {"the last level row reached: no count request", {10, 30, 60}, "~", 1, 8, 55, 3, 63,
         {{"R_2001", 2, 0, 63, kNoReply}, {"R_2001", 3, 0, 63, kNoReply}}},
        {"obtained now, raised no further in this call", {10, 30, 60, 100}, "~", -1, 0, 100, 1, 100,
         {{"R_2001", 1, 0, 100, kObtained}}},
        {"below the first target: the count only", {10, 30}, "~", -1, 3, 4, -1, 7, {{"R_2001", -1, 0, 7, kNoReply}}},
        {"paid relic reaching its target waits for the purchase", {10}, "gold", -1, 6, 4, 0, 10,
         {{"R_2001", 0, 0, 10, kObtained}}},
        {"at the highest level nothing changes", {10, 30}, "~", 2, 40, 5, 2, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases have different numbers of level rows. Without the reset, a fourth row left by
        // one case would raise the highest level of the next.
        GameData::ResetInstance();
        uploads.clear();
        const RelicDB& row = Levelled("R_2001", "kill_mon", "anything", c.targets, c.cost);
        PutRelicRecord("R_2001", c.level, c.count);
        // The highest level of a relic comes from this listing, so it has to follow the rows of
        // the current case.
        Listed();
        // The false asks for uploads; true would change the records only.
        relics().SetRelicStatusByCounting(row, c.gain, false);
        EXPECT_EQ(Held("R_2001").level, c.levelAfter);
        EXPECT_EQ(Held("R_2001").conditionCount, c.countAfter);
        EXPECT_EQ(uploads, c.sent);
    }
}

// Reaching the target moves the paid relic from -1 to 0, and from then on its count is frozen
// until the purchase. The free relic, with a target of 100, keeps counting as a control.
TEST_F(RelicProgressTest, AnOpenedPaidRelicIsNeverCountedAgainAndLocalCountingSendsNothing) {
    PutRelicRow("R_2001", "kill_mon", "anything", "~", 2, "gold");
    PutRelicRow("R_2101", "kill_mon", "anything", "~", 100);
    PutRelicRecord("R_2001", -1);
    PutRelicRecord("R_2101", -1);
    Listed();
    const std::vector<MonKilled> kills(3);
    // Three kills pass the paid target of 2, so that relic opens with a count of 3. The local flag
    // keeps both changes off the network and names them in dicChanged_local instead.
    relics().CheckRelicTargetClassKill_Monster(kills, true);
    EXPECT_EQ(Held("R_2001").level, 0);
    EXPECT_EQ(Held("R_2101").conditionCount, 3);
    EXPECT_TRUE(uploads.empty());
    EXPECT_THAT(relics().dicChanged_local, ElementsAre("R_2001", "R_2101"));

    // The changed list covers the latest call only: the paid relic was in it before and is gone
    // now. The single upload carries 3 + 3 = 6.
    relics().CheckRelicTargetClassKill_Monster(kills, false);
    EXPECT_EQ(Held("R_2001").conditionCount, 3) << "the opened paid relic is not counted";
    EXPECT_THAT(relics().dicChanged_local, ElementsAre("R_2101"));
    EXPECT_THAT(uploads, ElementsAre(Upload{"R_2101", -1, 0, 6, kNoReply}));
}

// A target list is a set of alternatives tried in order, not a sum. "ELITE/BOSS" stops at the
// three ELITE kills and leaves out the BOSS, while "GIANT/BOSS" finds no GIANT and falls through
// to the one BOSS.
TEST_F(RelicProgressTest, KillsCountTheFirstListedIdOrKindThatHasKills) {
    using GameType::E_MonType;
    struct Case {
        const char* type;
        const char* targets;
        std::int64_t counted;
    };
    const Case cases[] = {
        {"mon_type", "ELITE/BOSS", 3}, {"mon_type", "GIANT/BOSS", 1}, {"mon_type", "NORMAL", 0},
        {"mon_id", "M_9/M_2", 1},      {"mon_id", "M_1", 2},          {"anything", "~", 4},
    };
    const std::vector<MonKilled> kills{
        {"M_1", E_MonType::ELITE}, {"M_2", E_MonType::BOSS}, {"M_1", E_MonType::ELITE}, {"M_3", E_MonType::ELITE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.targets);
        GameData::ResetInstance();
        PutRelicRow("R_2001", "kill_mon", c.type, c.targets, 100);
        PutRelicRecord("R_2001", -1);
        Listed();
        relics().CheckRelicTargetClassKill_Monster(kills, true);
        EXPECT_EQ(Held("R_2001").conditionCount, c.counted);
        // A relic without a matching kill must not be reported as changed either.
        EXPECT_EQ(relics().dicChanged_local.size(), c.counted > 0 ? 1u : 0u);
    }
}

TEST_F(RelicProgressTest, DungeonClearsGoblinsAndStagesCountOnlyTheirOwnRelics) {
    // With "all" every level above 0 counts, while "2" on the next row accepts level 2 alone.
    PutRelicRow("R_5001", "clear_count", "extra_dungeon", "DG_GOLD", 5).target_value_ex = "all";
    PutRelicRow("R_5101", "clear_count", "extra_dungeon", "DG_GOLD", 5).target_value_ex = "2";
    PutRelicRow("R_4101", "capture", "~", "Blue/Santa", 5);
    PutRelicRow("R_3701", "clear_count", "adventure", "2", 5);
    for (const char* rid : {"R_5001", "R_5101", "R_4101", "R_3701"})
        PutRelicRecord(rid, -1);
    Listed();

    relics().CheckRelicTargetClassClear_ExDungeon("DG_GOLD", 0, false);
    EXPECT_EQ(Held("R_5001").conditionCount, 0) << "a practice level changes nothing";
    // Level 1 counts for R_5001 only, level 2 for both, and DG_IRON for neither, which gives
    // totals of 2 and 1.
    relics().CheckRelicTargetClassClear_ExDungeon("DG_GOLD", 1, true);
    relics().CheckRelicTargetClassClear_ExDungeon("DG_GOLD", 2, true);
    relics().CheckRelicTargetClassClear_ExDungeon("DG_IRON", 2, true);
    EXPECT_EQ(Held("R_5001").conditionCount, 2);
    EXPECT_EQ(Held("R_5101").conditionCount, 1);
    // R_5001 changed in two calls but is listed once, and the DG_IRON call that changed nothing
    // leaves the list as it was.
    EXPECT_THAT(relics().listChanged_clear_dungeon, ElementsAre("R_5001", "R_5101"));
    EXPECT_TRUE(uploads.empty());

    relics().CheckRelicTargetClassCapture_Goblin(0); // Gold
    relics().CheckRelicTargetClassCapture_Goblin(2); // Santa
    // The first argument is matched against the target "2", so of these two clears only the second
    // counts; the other argument is the same in both.
    relics().CheckRelicTargetClassClear_NormalDungeon(1, 7);
    relics().CheckRelicTargetClassClear_NormalDungeon(2, 7);
    EXPECT_EQ(Held("R_4101").conditionCount, 1);
    EXPECT_EQ(Held("R_3701").conditionCount, 1);
    EXPECT_THAT(uploads, ElementsAre(Upload{"R_4101", -1, 0, 1, kNoReply}, Upload{"R_3701", -1, 0, 1, kNoReply}));
}

// The comparison is strict: with a target of 5, a roll of 4 succeeds and a roll of 5 fails. A
// success obtains the relic at once, without a counter.
TEST_F(RelicProgressTest, ChanceKindsSucceedOnRollsBelowTheTarget) {
    struct Case {
        double roll;
        int level;
    };
    for (const Case c : {Case{0, 1}, Case{4, 1}, Case{5, -1}, Case{99, -1}}) {
        SCOPED_TRACE(c.roll);
        GameData::ResetInstance();
        uploads.clear();
        // The broken-down item is the second id of the list, so the match has to look past the
        // first one.
        PutRelicRow("R_3501", "disassemble", "equipment", "W_0_101/WS_0_101", 5);
        PutRelicRow("R_5201", "clear_rate", "extra_dungeon", "DG_GOLD", 5).target_value_ex = "all";
        PutRelicRow("R_3601", "disassemble", "friend", "F_001/F_002", 5);
        for (const char* rid : {"R_3501", "R_5201", "R_3601"})
            PutRelicRecord(rid, -1);
        Listed();
        // Three scripted rolls for three checks. An empty script afterwards proves that each check
        // rolled once, whether or not it succeeded.
        engine.GetRandom().Script({c.roll, c.roll, c.roll});
        relics().CheckRelicTargetClassDisassemble_Equip("WS_0_101", false);
        // This clear is marked local, yet its success is still uploaded, unlike the counted
        // dungeon relics.
        relics().CheckRelicTargetClassClear_ExDungeon("DG_GOLD", 3, true);
        relics().CheckRelicTargetClassDisassemble_Friend("F_002");
        EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u) << "one roll each";
        for (const char* rid : {"R_3501", "R_5201", "R_3601"})
            EXPECT_EQ(Held(rid).level, c.level) << rid;
        EXPECT_EQ(uploads.size(), c.level == 1 ? 3u : 0u) << "chance kinds send even from a local clear";
    }
}

// The target is the best rank allowed and target_value_ex the worst, so 3 and 10 pass while 2 and
// 11 fail. Rank 5 of another dungeon fails on the id alone.
TEST_F(RelicProgressTest, RaidRankingBoundsAreInclusive) {
    PutRelicRow("R_6001", "raid_ranking", "DG_RAID", "3", 1).target_value_ex = "10";
    struct Case {
        const char* dungeon;
        int ranking;
        int level;
    };
    for (const Case c : {Case{"DG_RAID", 3, 1}, Case{"DG_RAID", 10, 1}, Case{"DG_RAID", 2, -1},
                         Case{"DG_RAID", 11, -1}, Case{"DG_OTHER", 5, -1}}) {
        SCOPED_TRACE(c.ranking);
        // Puts the relic back to -1, because a level won in one case would otherwise stay and hide
        // a failure in the next.
        PutRelicRecord("R_6001", -1);
        Listed();
        std::vector<T_WEB_DUNGEON_RANKING> rows(1);
        rows[0].dungeon_id = c.dungeon;
        rows[0].user_ranking = c.ranking;
        relics().CheckPortraitEdge_raid_ranking(&rows);
        EXPECT_EQ(Held("R_6001").level, c.level);
    }
    // Null is what the hook gives when no ranking is known; the check has to return without
    // reading it.
    relics().CheckPortraitEdge_raid_ranking(nullptr);
}

// Hero level 15 meets target 10 but not 20, so the condition stands for level 1 of the free relic
// and level 0 of the paid one. A record already there or higher keeps its level and sends nothing.
TEST_F(RelicProgressTest, AMetConditionNeverLowersALevelNorSendsAgain) {
    Levelled("R_1001", "hero_level", "~", {10, 20, 30});
    PutRelicRow("R_1101", "hero_level", "~", "~", 10, "gold");
    Listed();
    pd().heroData->Level = 15;
    struct Case {
        const char* rid;
        int level;
        int levelAfter;
        std::size_t sent;
    };
    for (const Case c : {Case{"R_1001", -1, 1, 1}, Case{"R_1001", 1, 1, 0}, Case{"R_1001", 2, 2, 0},
                         Case{"R_1101", -1, 0, 1}, Case{"R_1101", 0, 0, 0}}) {
        SCOPED_TRACE(std::string(c.rid) + " at " + std::to_string(c.level));
        uploads.clear();
        gd().relicObtainedList.clear();
        // Both relics share the check, so each is first parked at a level where it cannot send.
        // The record under test is then overwritten, and any upload must come from it.
        PutRelicRecord("R_1001", 3);
        PutRelicRecord("R_1101", 0);
        PutRelicRecord(c.rid, c.level);
        relics().CheckRelicTargetClass_hero_level();
        EXPECT_EQ(Held(c.rid).level, c.levelAfter);
        EXPECT_EQ(uploads.size(), c.sent);
    }
}

// Each kind gets its own counter, and only the avatar relic has enough: two avatars of rank 2
// against a target of 2. No vehicle is added, so R_4001 stays at -1.
TEST_F(RelicProgressTest, ThresholdsCompareTheirCountersWithTheTarget) {
    PutRelicRow("R_3001", "collection", "grade", "3", 3);
    PutRelicRow("R_3101", "avatar_collection", "rank", "2", 2);
    PutRelicRow("R_3201", "friend_collection", "unique_flag", "1", 2);
    PutRelicRow("R_4001", "vehicle", "4", "~", 1);
    for (const char* rid : {"R_3001", "R_3101", "R_3201", "R_4001"})
        PutRelicRecord(rid, -1);
    Listed();
    // Two collected parts of a grade-2 set count for grade 3, one of a grade-4 set does not.
    for (const auto& [id, grade] : {std::pair{"C_1", 2}, std::pair{"C_2", 4}}) {
        CollectionDB row;
        row.collection_id = id;
        row.common_grade = grade;
        gd().dicCollectionDB.TryAdd(id, row);
    }
    // Filled slots are counted, not their values: {1, 0, 2, 0, 0} gives two parts. Adding the
    // values would give 3 and wrongly meet the target.
    pd().collectEquipDataList["C_1"] = std::make_shared<CollectEquiptData>(CollectEquiptData{{1, 0, 2, 0, 0}, 0});
    pd().collectEquipDataList["C_2"] = std::make_shared<CollectEquiptData>(CollectEquiptData{{1, 0, 0, 0, 0}, 0});
    for (const auto& [id, rank] : {std::pair{"AV_1", 2}, std::pair{"AV_2", 2}}) {
        AvatarDB row;
        row.avatar_id = id;
        row.avatar_rank = rank;
        gd().dicAvatarDB.TryAdd(id, row);
        pd().avatarItemList.push_back(Costume(id));
    }
    FriendDB unique;
    unique.unit_id = "F_U";
    unique.unique_flag = 1;
    gd().dicUnitFriendDB.TryAdd("F_U", unique);
    pd().SetFriendCollected("F_U");

    relics().CheckRelicTargetClass_collection();
    relics().CheckRelicTargetClass_avatar_collection();
    relics().CheckRelicTargetClass_friend_unique_collection();
    relics().CheckRelicTargetClass_vehicle();
    EXPECT_EQ(Held("R_3001").level, -1) << "two parts of three";
    EXPECT_EQ(Held("R_3101").level, 1);
    EXPECT_EQ(Held("R_3201").level, -1) << "one unique companion of two";
    EXPECT_EQ(Held("R_4001").level, -1);
    // Asking for grade 3 takes in the grade-2 set, but asking for grade 4 gives 1, so the lower
    // set is not added there.
    EXPECT_EQ(RelicManager::GetCollectionCount_equip(3), 2);
    EXPECT_EQ(RelicManager::GetCollectionCount_equip(4), 1);
}

TEST_F(RelicProgressTest, LookupsOfUnknownIdsLogTheirErrorLines) {
    Levelled("R_1001", "hero_level", "~", {10, 20});
    Listed();
    EXPECT_EQ(relics().GetRelicMaxLevel("R_1001"), 2);
    // An unknown relic is treated as having one level, next to the error line, so callers still
    // get a usable number.
    EXPECT_EQ(relics().GetRelicMaxLevel("R_7777"), 1);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "해당 유물 최대레벨 정보가 없음"));
    // The id of a level row is not a base id. Such a lookup gives null, which callers must check.
    EXPECT_EQ(relics().GetRelicDB("R_1001_002", 1), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "GetRelicDB baseRid: R_1001_002"));
    EXPECT_EQ(relics().GetRelicDB("R_1001", 2)->relic_id, "R_1001_002");
    // A level of 0 has no row of its own and falls back to the base row.
    EXPECT_EQ(relics().GetRelicDB("R_1001", 0)->relic_id, "R_1001");
}

// The target is 50, so rolls of 10 and 20 succeed and 70 fails. W_D belongs to no relic and uses
// up no roll, which is why three rolls serve five items.
TEST_F(RelicProgressTest, ALocalBreakdownChangesEveryObtainedRelicAndSendsNothing) {
    PutRelicRow("R_3501", "disassemble", "equipment", "W_A", 50);
    PutRelicRow("R_3502", "disassemble", "equipment", "W_B/W_C", 50);
    PutRelicRecord("R_3501", -1);
    PutRelicRecord("R_3502", -1);
    Listed();
    // The list gathers ids over several breakdown calls, so it is emptied before a batch.
    relics().listChanged_disassemble_equip.clear();
    // W_A obtains the first; the second W_A rolls nothing; W_B fails, W_C obtains the second.
    engine.GetRandom().Script({10, 70, 20});
    for (const char* item : {"W_A", "W_A", "W_B", "W_D", "W_C"})
        relics().CheckRelicTargetClassDisassemble_Equip(item, true);
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u);
    EXPECT_EQ(Held("R_3501").level, 1);
    EXPECT_EQ(Held("R_3502").level, 1);
    EXPECT_THAT(relics().listChanged_disassemble_equip, ElementsAre("R_3501", "R_3502"));
    EXPECT_TRUE(uploads.empty());
}

// Setting the companion list is enough to run the check. One companion meets the target of 1 but
// not that of 2, so the first relic rises and the second only gains a count.
TEST_F(RelicProgressTest, ANewCompanionRelicKeepsItsLevelThroughTheReply) {
    PutRelicRow("R_8001", "obtained", "friend", "F_004", 1).active_flag = 8;
    PutRelicRow("R_8002", "obtained", "friend", "F_004", 2);
    PutRelicRecord("R_8001", -1);
    PutRelicRecord("R_8002", -1);
    Listed();
    std::vector<T_WEB_USER_FRIEND> units(1);
    units[0].unit_uid = 77;
    units[0].unit_id = "F_004";
    pd().SetUserFriendList(&units);

    EXPECT_EQ(Held("R_8001").level, 1);
    EXPECT_EQ(Held("R_8002").conditionCount, 1) << "changed on this device only";
    EXPECT_THAT(relics().listChanged_obtained_friend, ElementsAre("R_8001", "R_8002"));
    // One upload, for the first id, at the level it has now.
    ASSERT_THAT(uploads, ElementsAre(Upload{"R_8001", 1, 0, 1, kObtained}));
    // The reply echoes the upload. Had the upload carried the old level of -1, the reply would
    // write it back and undo the level just gained.
    T_WEB_RELIC_SET_RELIC reply;
    reply.tbl_user_relic_list.emplace(1);
    reply.tbl_user_relic_list->front().relic_id = "R_8001";
    reply.tbl_user_relic_list->front().relic_level = uploads[0].level;
    reply.tbl_user_relic_list->front().condition_count = uploads[0].count;
    relics().CallbackRelicOptained(reply);
    EXPECT_EQ(Held("R_8001").level, 1);
    // The notice list is filled by the reply, with the relic the reply names.
    EXPECT_THAT(gd().relicObtainedList, ElementsAre("R_8001"));
}

// The load lists the enabled base rows in the order they were added, creates missing records and
// then runs the checks. The order is visible in the result, because one check reads levels that
// others set.
TEST_F(RelicProgressTest, AccountLoadFillsMissingRecordsThenRunsTheChecksInOrder) {
    PutRelicRow("R_1001", "hero_level", "~", "~", 10);
    PutRelicRow("R_1101", "relic_level", "~", "~", 3); // reached only once the others count
    PutRelicRow("R_6001", "raid_ranking", "DG_RAID", "1", 1).target_value_ex = "5";
    PutRelicRow("R_0901", "~", "~", "~", 0).power_value = 2.7f;
    PutRelicRow("R_9901", "hero_level", "~", "~", 1).enable_flag = 0;
    // A level row is not listed as a relic; it only raises the highest level of R_1001 to 2. Hero
    // level 12 stays below its target of 20.
    PutRelicRow("R_1001_002", "hero_level", "~", "~", 20);
    // A record that already exists must survive the fill, including its remaining count.
    PutRelicRecord("R_0901", 1).remainCount = 9;
    ranking.emplace(1);
    ranking->front().dungeon_id = "DG_RAID";
    ranking->front().user_ranking = 4;
    pd().heroData->Level = 12;

    relics().InitRelicList();
    EXPECT_THAT(relics().relicBaseRidList, ElementsAre("R_1001", "R_1101", "R_6001", "R_0901"));
    EXPECT_EQ(relics().relicBaseMaxLevelDic.at("R_1001"), 2);
    EXPECT_EQ(pd().relicDic.count("R_9901"), 0u) << "a disabled relic gets no record";
    EXPECT_EQ(Held("R_1001").level, 1);
    EXPECT_EQ(Held("R_6001").level, 1);
    // The total (R_0901 1 + R_1001 1) is 2 when the total-level check runs, before the raid.
    EXPECT_EQ(Held("R_1101").level, -1);
    EXPECT_EQ(pd().remainCountRelic09, 9) << "no goblin-hunter advert use left this month";
    // The total is 1 each from R_0901, R_1001 and R_6001. The -1 of R_1101 is not subtracted.
    EXPECT_EQ(pd().GetRelicTotalLevel(), 3);
}

// The power value is cut, not rounded, so 3.8 gives 3 uses. At level 0 the stored single use is
// not handed out and nothing is sent.
TEST_F(RelicProgressTest, GoblinHunterUsesOfR0901FollowItsPowerOnceActive) {
    PutRelicRow("R_0901").power_value = 3.8f;
    PutRelicRecord("R_0901", 0).remainCount = 1;
    relics().SetRelicRemainCountInStore_R09();
    EXPECT_EQ(pd().remainCountRelic09, 0) << "not active";
    EXPECT_TRUE(uploads.empty());
    PutRelicRecord("R_0901", 1);
    relics().SetRelicRemainCountInStore_R09();
    EXPECT_EQ(pd().remainCountRelic09, 3);
    EXPECT_EQ(Held("R_0901").remainCount, 3);
    EXPECT_THAT(uploads, ElementsAre(Upload{"R_0901", 1, 0, 0, kNoReply}));
}

// Here the caller names the level and the record waits for the server. The flag selects the reply
// kind: false asks for the level update, true for the obtained bookkeeping. Both uploads take the
// count of 4 from the record.
TEST_F(RelicProgressTest, TheGivenLevelFormOnlySendsAndItsLevelReplyRefillsWithoutANotice) {
    const RelicDB& row = PutRelicRow("R_1001", "hero_level", "~", "~", 10);
    PutRelicRecord("R_1001", 1, 4);
    relics().SetRelicStatusByCondition(row, 3, false);
    relics().SetRelicStatusByCondition(row, 2, true);
    EXPECT_EQ(Held("R_1001").level, 1) << "nothing changes before the reply";
    EXPECT_THAT(uploads, ElementsAre(Upload{"R_1001", 3, 0, 4, RelicReply::RelicLevelUpdate},
                                     Upload{"R_1001", 2, 0, 4, kObtained}));

    T_WEB_RELIC_SET_RELIC reply;
    reply.tbl_user_relic_list.emplace(2);
    (*reply.tbl_user_relic_list)[0].relic_id = "R_1001";
    (*reply.tbl_user_relic_list)[0].relic_level = 3;
    (*reply.tbl_user_relic_list)[1].relic_id = "R_7777"; // no record: ignored
    relics().CallbackRelicOptained_levelUpdate(reply);
    EXPECT_EQ(Held("R_1001").level, 3);
    EXPECT_EQ(pd().relicDic.count("R_7777"), 0u);
    EXPECT_TRUE(gd().relicObtainedList.empty());
    // A null list is accepted and adds no notice.
    relics().UpdateRelicListAndAddRelicObtained(nullptr);
    EXPECT_TRUE(gd().relicObtainedList.empty());
}
