// Relic effect queries: truncated powers and float rolls of the current level, the
// inactive and unknown relics, "R_0102" over the equipped grades, the set-count relic,
// the skill links, the first portrait sent once (earned and worn in one request when the
// account load earns it), and the passive switches kept in the settings store.

#include "StateFixture.h"
#include "net/AccountSyncInstall.h"
#include "state/RelicManager.h"
#include "state/AccountSync.h"
#include "support/RelicRows.h"
#include "support/TempDir.h"
#include "data/CollectionTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

using testing_support::ActivateRelic;
using testing_support::PutRelicRecord;
using testing_support::PutRelicRow;

// Checks the effects RelicManager derives from relic rows, the player's relic records and scripted
// random rolls. ActivateRelic, PutRelicRow and PutRelicRecord prepare that state, and the queries
// under test read it back as powers, chances, counts and skill ids. Relic requests do not reach
// the network: the fixture installs its own account sync, which notes them as text in the sent
// list, so a test can compare what was sent and in which order. No reply comes back, so a test
// that needs the state after a reply writes it by hand.
class RelicEffectsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        state::AccountSync sync;
        // A request becomes id, level, equip flag and reply kind separated by spaces, as in R_8002
        // 1 1 1. The two 64-bit arguments are left out of the text.
        sync.setRelic = [this](const std::string& rid, int level, int isEquip, std::int64_t, std::int64_t,
                               state::RelicReply reply) {
            sent.push_back(rid + " " + std::to_string(level) + " " + std::to_string(isEquip) + " " +
                           std::to_string(static_cast<int>(reply)));
        };
        state::InstallAccountSync(std::move(sync));
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so the network version is put back before
        // the fixture is destroyed. Left installed, a later request would write into a list that
        // no longer exists.
        net::InstallAccountSync();
        StateTest::TearDown();
    }
    static RelicManager& relics() { return RelicManager::Instance(); }
    /// An item of a table grade in a slot of the current page.
    static void Wear(std::size_t slot, std::int32_t grade) {
        // Slot + 1 gives the worn items different numbers and keeps the first from being 0.
        pd().equipped_slot_equip[static_cast<std::size_t>(pd().current_ui_slot_page_equip)][slot] =
            Item(static_cast<std::int64_t>(slot) + 1, grade);
    }
    std::vector<std::string> sent;
};

TEST_F(RelicEffectsTest, PowersAreTruncatedButRollsCompareWithTheFloatPower) {
    ActivateRelic("R_1101", 7.9f, -2.5f, 3.99f);
    // A row for level 2 is in the table from the start, but it has no effect until the record
    // reaches level 2 at the end of the test.
    PutRelicRow("R_1101_002").power_value = 40.0f;
    EXPECT_EQ(relics().GetRelicPower("R_1101"), 7);
    EXPECT_EQ(relics().GetRelicPower_2("R_1101"), -2) << "toward zero";
    EXPECT_EQ(relics().GetRelicPower_3("R_1101_002"), 3) << "any id of the relic reads its record";
    // The roll is compared with the uncut 7.9: 7 is below it and hits, 8 misses. Against the
    // truncated power 7 the roll of 7 would miss. The comma operator sets the script before the
    // roll is taken.
    for (const double roll : {0.0, 7.0})
        EXPECT_TRUE((engine.GetRandom().Script({roll}), relics().IsRelicInProbability("R_1101"))) << roll;
    engine.GetRandom().Script({8});
    EXPECT_FALSE(relics().IsRelicInProbability("R_1101"));

    PutRelicRecord("R_1101", 2);
    EXPECT_EQ(relics().GetRelicPower("R_1101"), 40) << "the current level's row";
}

TEST_F(RelicEffectsTest, InactiveAndUnknownRelicsAnswerNothingWithoutRolling) {
    ActivateRelic("R_1601", 50.0f);
    gd().relicDBList.Find("R_1601")->duration_value = 9;
    EXPECT_EQ(relics().GetRelicDuration("R_1601"), 9);
    // Three ways to be inactive follow: a record at level 0, a row whose enable_flag is 0 although
    // its relic was activated, and an id with neither row nor record.
    PutRelicRecord("R_1601", 0); // waiting for its purchase
    ActivateRelic("R_1701", 50.0f);
    gd().relicDBList.Find("R_1701")->enable_flag = 0;
    // The size is taken before the queries because a lookup with operator[] on the map would
    // silently add an empty record for R_0000.
    const auto held = pd().relicDic.size();
    for (const char* rid : {"R_1601", "R_1701", "R_0000"}) {
        SCOPED_TRACE(rid);
        EXPECT_FALSE(relics().IsRelicActivated(rid));
        EXPECT_EQ(relics().GetRelicPower(rid), 0);
        EXPECT_EQ(relics().GetRelicDuration(rid), 0);
        EXPECT_FALSE(relics().IsRelicInProbability(rid));
        EXPECT_EQ(relics().GetRelicSetCount_R14(rid, 3), 3);
    }
    EXPECT_EQ(pd().relicDic.size(), held) << "no record made by a query";
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u);
}

TEST_F(RelicEffectsTest, R0102CountsDivineItemsAndHigherGradesFromTheirGlobalLevels) {
    // These settings are the relic levels from which the higher grades count: SDIVINE from 3 and
    // HELL from 5.
    SetGlobal(77, "3");
    SetGlobal(78, "5");
    ActivateRelic("R_0102", 3.0f);
    // Levels 3 and 5 get the same power as level 1, so the results differ by the number of counted
    // items alone.
    PutRelicRow("R_0102_003").power_value = 3.0f;
    PutRelicRow("R_0102_005").power_value = 3.0f;
    Wear(0, 5); // DIVINE
    Wear(1, 5);
    Wear(2, 6); // SDIVINE
    Wear(3, 7); // HELL
    Wear(4, 5); // beyond slot 3
    struct Case {
        int level;
        float percent;
    };
    // The percentage is 3 for each counted item: two DIVINE items give 6 at level 1, SDIVINE makes
    // it 9 at level 3 and HELL 12 at level 5. The DIVINE item in slot 4 is not counted at any of
    // them.
    for (const Case c : {Case{1, 6.0f}, Case{3, 9.0f}, Case{5, 12.0f}}) {
        PutRelicRecord("R_0102", c.level);
        EXPECT_FLOAT_EQ(relics().GetRelicAttack_R01_percent(), c.percent) << c.level;
    }
    // The record is still at level 5 from the last case; 3 percent of 1000 is 30 for an item.
    EXPECT_EQ(relics().GetRelicAttack_R01(1000), 120) << "four items of 30 each";
    PutRelicRecord("R_0102", 0);
    EXPECT_FLOAT_EQ(relics().GetRelicAttack_R01_percent(), 0.0f);
    EXPECT_EQ(RelicManager::GetAddingCountBy(4), 2);
}

TEST_F(RelicEffectsTest, SetCountSkillLinksAndDescriptions) {
    ActivateRelic("R_1401", 1.0f);
    // The relic adds one piece to a set that has been started: 3 becomes 4. A count of 5 is not
    // raised further, and 0 stays 0, so the relic does not start a set.
    EXPECT_EQ(relics().GetRelicSetCount_R14("R_1401", 3), 4);
    EXPECT_EQ(relics().GetRelicSetCount_R14("R_1401", 5), 5);
    EXPECT_EQ(relics().GetRelicSetCount_R14("R_1401", 0), 0);

    ActivateRelic("R_2501", 1.0f); // skill 10, S_H_301
    ActivateRelic("R_3401", 1.0f); // skill 19, S_H_405
    EXPECT_TRUE(relics().IsRelicSkillUpgraded(10));
    EXPECT_FALSE(relics().IsRelicSkillUpgraded(11));
    EXPECT_TRUE(relics().IsRelicSkillUpgraded(19));
    EXPECT_FALSE(relics().IsRelicSkillUpgraded(20));
    EXPECT_EQ(relics().GetSkillIdByRelic("S_H_301"), "S_H_301_R");
    EXPECT_EQ(relics().GetSkillIdByRelic("S_H_405"), "S_H_405_R");
    EXPECT_EQ(relics().GetSkillIdByRelic("S_H_302"), "S_H_302");
    EXPECT_EQ(RelicManager::GetDescByStringMark("a {v} b {v}", "{v}", "12"), "a 12 b 12");
    EXPECT_EQ(RelicManager::GetDescByStringMark("none", "{v}", "12"), "none");

    // R_2601 has a row for the same skill but no record. It comes first by id and must be passed
    // over for the active R_2701.
    PutRelicRow("R_2601").skill_index_ui = "S_H_302";
    ActivateRelic("R_2701", 1.0f);
    gd().relicDBList.Find("R_2701")->skill_index_ui = "S_H_302";
    relics().SetRelicBaseRidList();
    NewSkillDB skill;
    skill.skill_id = "S_H_302";
    const RelicDB* row = relics().GetRelicDBBySkillIndexUI(&skill);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->relic_id, "R_2701") << "the first active one";
    // The cast gives the null argument a type. A null skill finds no row.
    EXPECT_EQ(relics().GetRelicDBBySkillIndexUI(static_cast<const NewSkillDB*>(nullptr)), nullptr);
}

TEST_F(RelicEffectsTest, CollectionCountFollowsTheCountTypeOfTheCollectionRow) {
    RelicCollectionDB row;
    row.relic_id = "R_1005";
    // The type equip takes in companions as well as equipment, so F_1 adds one to the three parts
    // of C_1.
    row.count_type = "equip";
    row.count_grade = 3;
    gd().dicRelicCollectionDB.TryAdd("R_1005", row);
    CollectionDB set;
    set.collection_id = "C_1";
    set.common_grade = 2; // counts for grade 3
    gd().dicCollectionDB.TryAdd("C_1", set);
    pd().collectEquipDataList["C_1"] = std::make_shared<CollectEquiptData>(CollectEquiptData{{1, 1, 0, 1, 0}, 0});
    FriendDB unit;
    unit.unit_id = "F_1";
    unit.unit_grade = 3;
    gd().dicUnitFriendDB.TryAdd("F_1", unit);
    // The companion needs both its table row, which holds the grade, and the collected mark.
    pd().SetFriendCollected("F_1");
    EXPECT_EQ(relics().GetCollectionCount("R_1005"), 4) << "three parts and one companion";
    EXPECT_EQ(relics().GetCollectionCount("R_1006"), 0) << "no collection row";
}

TEST_F(RelicEffectsTest, TheFirstOwnedPortraitIsSentOnceWhenNoneIsEquipped) {
    // An active_flag of 8 makes a relic a portrait and 9 a portrait edge. The two are worn
    // separately, so the equipped edge R_9001 does not keep a first portrait from being sent.
    for (const char* rid : {"R_8001", "R_8002", "R_8003"})
        PutRelicRow(rid).active_flag = 8;
    PutRelicRow("R_9001").active_flag = 9;
    // R_8001 is first in order but not obtained, which makes R_8002 the first owned one.
    PutRelicRecord("R_8001", -1);
    PutRelicRecord("R_8002", 1);
    PutRelicRecord("R_8003", 1);
    PutRelicRecord("R_9001", 1).equiped = 1;
    relics().InitRelicList();
    relics().SendFirstPortraitEquipped();
    EXPECT_EQ(sent, std::vector<std::string>{"R_8002 1 1 1"}) << "the equip form, to the portrait handler";
    EXPECT_EQ(pd().relicDic.at("R_8002")->equiped, 0) << "the reply equips it";
    EXPECT_EQ(relics().GetEquipped_portrait_id(), nullptr);
    ASSERT_NE(relics().GetEquipped_portrait_edge_id(), nullptr);
    EXPECT_EQ(*relics().GetEquipped_portrait_edge_id(), "R_9001");

    sent.clear();
    pd().relicDic.at("R_8003")->equiped = 1;
    relics().SendFirstPortraitEquipped();
    EXPECT_TRUE(sent.empty()) << "one is equipped";
    EXPECT_EQ(*relics().GetEquipped_portrait_id(), "R_8003");

    pd().relicDic.at("R_8003")->equiped = 0;
    // Level 0 is no more owned than -1: both leave nothing to send.
    PutRelicRecord("R_8002", 0);
    PutRelicRecord("R_8003", -1);
    relics().SendFirstPortraitEquipped();
    EXPECT_TRUE(sent.empty()) << "none is owned";
}

TEST_F(RelicEffectsTest, APortraitTheAccountLoadEarnsGoesOutEarnedAndWornInOneRequest) {
    // Portraits by hero level: the first two are earned at level 30, the third is not.
    PutRelicRow("R_8001", "hero_level", "~", "~", 20).active_flag = 8;
    PutRelicRow("R_8002", "hero_level", "~", "~", 20).active_flag = 8;
    PutRelicRow("R_8003", "hero_level", "~", "~", 50).active_flag = 8;
    pd().heroData = std::make_shared<UnitData>();
    pd().heroData->Level = 30;
    const auto bookkeeping = std::to_string(static_cast<int>(state::RelicReply::RelicBookkeeping));
    const auto portrait = std::to_string(static_cast<int>(state::RelicReply::EquipPortrait));
    // Puts the three portraits back to not obtained and not worn, then optionally makes R_8001
    // owned and worn. The sent list is cleared as well, so the checks after a reset see new
    // requests alone.
    const auto reset = [&](bool r8001Worn) {
        sent.clear();
        for (const char* rid : {"R_8001", "R_8002", "R_8003"})
            PutRelicRecord(rid, -1).equiped = 0;
        if (r8001Worn) PutRelicRecord("R_8001", 1).equiped = 1;
    };

    reset(false);
    // The load earns both portraits whose level 20 is reached by hero level 30. R_8002 is reported
    // at once, while the earn of R_8001 waits so that it can be joined with wearing it. Its local
    // level is 1 already.
    relics().InitRelicList();
    EXPECT_EQ(sent, std::vector<std::string>{"R_8002 1 0 " + bookkeeping}) << "the first one's earn is held";
    EXPECT_EQ(pd().GetRelicLevel("R_8001"), 1);
    // The held earn goes out here with the equip flag set, one request instead of an earn followed
    // by a wear.
    relics().SendFirstPortraitEquipped();
    EXPECT_EQ(sent, (std::vector<std::string>{"R_8002 1 0 " + bookkeeping, "R_8001 1 1 " + portrait}));
    EXPECT_EQ(relics().GetEquipped_portrait_id(), nullptr) << "the reply wears it";
    sent.clear();
    relics().SendFirstPortraitEquipped();
    EXPECT_EQ(sent, std::vector<std::string>{"R_8001 1 1 " + portrait}) << "held once only: the plain wear";

    // R_8001 is owned and worn before the load, so R_8002 is the one newly earned. Its earn is not
    // held, and no portrait needs to be put on.
    reset(true);
    relics().InitRelicList();
    relics().SendFirstPortraitEquipped();
    EXPECT_EQ(sent, std::vector<std::string>{"R_8002 1 0 " + bookkeeping}) << "one is worn: earns alone";

    // Earned outside the account load (a level-up in play), a portrait's earn goes at once.
    reset(false);
    // Calling the check directly, without InitRelicList, holds nothing back: both earns are sent
    // in order and neither has the equip flag.
    relics().CheckRelicTargetClass_hero_level();
    EXPECT_EQ(sent, (std::vector<std::string>{"R_8001 1 0 " + bookkeeping, "R_8002 1 0 " + bookkeeping}));
}

TEST_F(RelicEffectsTest, PassiveSwitchesReadOffForAnyStoredValueButOneAndSurviveARestart) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        // The order matters: an empty store, then the stored value, then a new manager whose Init
        // reads it. An old manager would carry the switch of the previous case along.
        platform::SettingsStore::ResetCurrent();
        if (c.stored) platform::SettingsStore::Current().SetInt("passiveRelicR_3701", *c.stored);
        RelicManager::ResetInstance();
        EXPECT_TRUE(relics()._onR_3701) << "on until the store is read";
        relics().Init();
        EXPECT_EQ(relics()._onR_3701, c.on) << c.stored.value_or(-1);
        EXPECT_EQ(relics().GetPassiveRelic("R_3701"), c.on);
        // The two switches have separate keys, so a value stored for R_3701 leaves R_3501 on.
        EXPECT_TRUE(relics()._onR_3501);
    }

    testing_support::TempDir dir;
    platform::SettingsStore::SetCurrent(platform::SettingsStore::OpenFile(dir / "settings.json"));
    RelicManager::ResetInstance();
    // No save call follows. The change has to be in the file by the time the second store is
    // opened over it.
    relics().SetActivePassiveRelic("R_3501", false);
    EXPECT_FALSE(relics().GetPassiveRelic("R_3501"));
    EXPECT_TRUE(relics().GetPassiveRelic("R_9999")) << "any other id is the R_3701 switch";
    // A restart: a fresh store over the same file and a fresh bookkeeping.
    platform::SettingsStore::SetCurrent(platform::SettingsStore::OpenFile(dir / "settings.json"));
    RelicManager::ResetInstance();
    relics().Init();
    EXPECT_FALSE(relics()._onR_3501);
    EXPECT_TRUE(relics()._onR_3701);
}

TEST_F(RelicEffectsTest, DropAndResourceRelicsReadTheirRows) {
    ActivateRelic("R_0401", 30.9f);
    gd().relicDBList.Find("R_0401")->target_value = "M_1/M_2";
    // The first two rolls are compared with the cut power 30: 29 hits and 30 misses, though 30 is
    // below 30.9. The third stays in the script because M_3 is not among the targets, which are
    // split at /.
    engine.GetRandom().Script({29, 30, 0});
    EXPECT_TRUE(relics().IsRelicDropRewardAdded_04("M_2"));
    EXPECT_FALSE(relics().IsRelicDropRewardAdded_04("M_1")) << "the power is cut to 30 for this roll";
    EXPECT_FALSE(relics().IsRelicDropRewardAdded_04("M_3")) << "not listed: no roll";
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 1u);

    ActivateRelic("R_1002", 25.0f);
    ActivateRelic("R_1003", 150.0f);
    // A quarter of 7 is 1.75, cut to 1. The result is the added amount alone, without the base
    // count.
    EXPECT_EQ(relics().GetRelicEther_R10(7), 1);
    // Again the added part alone: 150 percent of 3000 is 4500, where a total with the base would
    // be 7500.
    EXPECT_EQ(relics().GetRelicStarStone_R1003(3000), 4500);
    EXPECT_TRUE(log.Contains("GetRelicAddedEther_R1002 baseCount:7, addedCount:1"));
    PutRelicRecord("R_1003", 0);
    EXPECT_EQ(relics().GetRelicStarStone_R1003(100), 0);
}
