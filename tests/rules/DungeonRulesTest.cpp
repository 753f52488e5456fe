// Dungeon entry rules: the entry check with its refusals in order, the fee of the
// next entry, the run counters, and the rule questions of a daily dungeon.

#include "RulesFixture.h"
#include "app/MainScene.h"
#include "engine/Engine.h"
#include "wire/StageRecords.h"
#include "platform/Log.h"
#include "data/UIDungeonResult.h"
#include "data/DungeonTables.h"

namespace {

// Tests what decides whether a dungeon may be entered and which limits apply inside it. The entry
// check looks at box space first, then at free entries, then at the fee of the next entry against
// the player's gold, and reports a refusal as a toast on the lobby. SetUp prepares the fee rows,
// the toast texts and enough box space, and the tests then vary the player's counters. The rule
// questions depend on two shared GameData values, the dungeon type and the rule row.
class DungeonRulesTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // D_1 has two rows for its third entry, so the tests can tell which one wins, and the D_9
        // row must never be picked for D_1.
        const struct {
            const char* id;
            std::int32_t count;
            std::int64_t cost;
        } fees[] = {{"D_1", 1, 100}, {"D_1", 2, 200}, {"D_1", 3, 250}, {"D_1", 3, 300}, {"D_9", 1, 5}};
        for (const auto& f : fees) {
            ExtraDungeonCostDB row;
            row.DungeonId = f.id;
            row.ResetCount = f.count;
            row.CostType = "gold";
            row.CostValue = f.cost;
            gd().listExtraDungeonCostDB.push_back(row);
        }
        dungeon.dungeon_id = "D_1";
        // Room in the box inventory by default, because the entry check refuses on that before it
        // looks at money.
        pd().openBoxInvenNum = 10;
        SetText("TXT_LACK_BOX_INVEN", "box inventory full");
        SetText("TXT_LACK_MONEY", "not enough money");
        AttachToast();
    }

    /// The lobby shows its toasts on a toast object of the engine.
    void AttachToast() { lobby.cLineMsg = &engine.CreateObject("LineMsg").AddComponent<LineMsg>(); }
    [[nodiscard]] LineMsg& Toast() const { return *lobby.cLineMsg; }

    static void EntriesToday(const std::string& id, std::int32_t count) {
        auto info = std::make_shared<DungeonInfo>();
        info->dungeon_id = id;
        info->daily_enter_count = count;
        // Assignment replaces an earlier record of the same dungeon, so a test may call this again
        // with a new count.
        pd().listDungeonInfo[id] = info;
    }

    // Declared before the lobby, which holds a pointer to a component of this engine. Members are
    // destroyed in reverse order, so the lobby goes first.
    engine::Engine engine;
    ExtraDungeonDB dungeon;
    MainScene lobby;
};

} // namespace

TEST_F(DungeonRulesTest, EntryPaysTheFeeOfTheNextEntry) {
    // The fee belongs to entry entriesToday + 1. One entry today means the second row, 200, so 199
    // gold is refused. Six entries mean the seventh, which has no row of its own and takes the
    // highest one, 300.
    const struct {
        const char* what;
        std::int32_t entriesToday; // -1: the dungeon is not listed
        std::int64_t gold;
        bool allowed;
    } cases[] = {
        {"first entry of an unlisted dungeon", -1, 100, true},
        {"second entry", 1, 199, false},
        {"third entry", 2, 300, true},
        {"past the highest priced entry, the later row of it", 6, 299, false},
        {"past the highest priced entry, paid", 6, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pd().listDungeonInfo.clear();
        // For -1 nothing is listed, which counts as no entries today, so the first fee of 100
        // applies.
        if (c.entriesToday >= 0) EntriesToday("D_1", c.entriesToday);
        pd().gold = c.gold;
        // The toast keeps its last text, so without this a refusal in one case would show up in
        // the next allowed one.
        Toast().lastMsg.clear();
        EXPECT_EQ(gd().IsEnoughDungeonEnterCost(&dungeon, &lobby), c.allowed);
        EXPECT_EQ(Toast().lastMsg, c.allowed ? "" : "not enough money");
    }
    EntriesToday("D_1", 6);
    const ExtraDungeonCostDB* fee = gd().GetCurrExtraDungeonCostDB("D_1");
    // Stops the test here if no row is found, before the pointer is read.
    ASSERT_NE(fee, nullptr);
    EXPECT_EQ(fee->CostValue, 300);
}

TEST_F(DungeonRulesTest, FullBoxInventoryRefusesEvenAFreeEntry) {
    pd().openBoxInvenNum = 0;
    // Free entries and plenty of gold are both at hand, so the refusal can only come from the full
    // box inventory.
    pd().free_dungeon_count = 3;
    pd().gold = 1000;
    EXPECT_FALSE(gd().IsEnoughDungeonEnterCost(&dungeon, &lobby));
    EXPECT_EQ(Toast().lastMsg, "box inventory full");
    // Without a lobby there is nowhere to show the toast, yet the answer must still be a refusal.
    EXPECT_FALSE(gd().IsEnoughDungeonEnterCost(&dungeon, nullptr));

    pd().openBoxInvenNum = 1;
    // With no gold at all, the entry can be allowed only because the free entries skip the fee
    // check.
    pd().gold = 0;
    EXPECT_TRUE(gd().IsEnoughDungeonEnterCost(&dungeon, &lobby)); // free entries need no fee
}

TEST_F(DungeonRulesTest, PaidEntryWithoutAFeeRowIsRefused) {
    platform::LogCapture log;
    ExtraDungeonDB unpriced;
    unpriced.dungeon_id = "D_UNPRICED";
    // Enough gold for any listed fee, so a lack of money cannot be what refuses this entry.
    pd().gold = 1000000;
    EXPECT_FALSE(gd().IsEnoughDungeonEnterCost(&unpriced, &lobby));
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "D_UNPRICED"));
    // A dungeon without a fee row is reported in the log with its id. The player gets no toast,
    // unlike with the other refusals.
    EXPECT_EQ(Toast().lastMsg, "");
}

TEST_F(DungeonRulesTest, EnteringUsesOneQueuedRunAndResetsTheRun) {
    gd().dungeonEnteringCount = 3;
    gd().playDungeonSecTime = 41.5f;
    gd().ui_dungeonResult = std::make_shared<UIDungeonResult>();
    gd().ui_dungeonResult->score = 900;
    gd().ProcessDungeonEnter();
    EXPECT_EQ(gd().dungeonEnteringCount, 2);
    // Read through gd() again rather than a kept pointer, so the check holds whether the result is
    // cleared in place or replaced by a new object.
    EXPECT_EQ(gd().ui_dungeonResult->score, 0);
    EXPECT_FLOAT_EQ(gd().playDungeonSecTime, 0.0f);
}

TEST_F(DungeonRulesTest, RuleQuestionsAnswerOnlyInADailyDungeon) {
    T_WEB_SERVER_DUNGEON_LIMIT rule;
    // The numeric fields get the different values 1 to 14, so an answer taken from the wrong one
    // of them shows up.
    rule.h_enterlimit = 1;
    rule.h_potion = 2;
    rule.h_revival = 3;
    rule.h_skill = 4;
    rule.h_relic = 5;
    rule.h_equip_kingdom = "zenoid";
    rule.h_equipgrade_01 = 6;
    rule.h_equipgrade_02 = 7;
    rule.h_equipgrade_03 = 8;
    rule.h_equipgrade_04 = 9;
    rule.f_enterlimit = 10;
    rule.f_kingdom = "elves";
    rule.f_sex = "f";
    rule.f_race01 = "plant";
    rule.f_race02 = "human";
    rule.f_type = "air";
    rule.f_attacktype01 = "ranger";
    rule.f_attacktype02 = "assassin";
    rule.f_grade_target01 = 11;
    rule.f_grade_target02 = 12;
    rule.f_grade_target03 = 13;
    rule.f_grade_target04 = 14;
    // The index is the question number. Text fields are answered by code: "zenoid" gives the 2 at
    // index 5, "elves" the 3 at index 11 and "plant" the 13 at index 13.
    const std::int32_t answers[22] = {1, 2, 3, 4, 5, 2, 6, 7, 8, 9, 10, 3, 2, 13, 1, 1, 6, 3, 11, 12, 13, 14};

    // No rule row is held yet, and every question must then answer 0.
    for (std::int32_t c = 0; c < 22; ++c)
        EXPECT_EQ(gd().IsLimitDungeonRule(static_cast<GameType::E_DUNGEON_RULE>(c)), 0);
    gd().dungeonRule = std::make_shared<T_WEB_SERVER_DUNGEON_LIMIT>(rule);
    // The rule row stays in place during this loop, so the zeros come from the dungeon type alone.
    // Type 1 is the one that opens the rules.
    for (std::int32_t kind : {0, 2, 3}) {
        gd().dungeonType = kind;
        for (std::int32_t c = 0; c < 22; ++c)
            EXPECT_EQ(gd().IsLimitDungeonRule(static_cast<GameType::E_DUNGEON_RULE>(c)), 0)
                << "kind " << kind;
    }
    gd().dungeonType = 1;
    for (std::int32_t c = 0; c < 22; ++c)
        EXPECT_EQ(gd().IsLimitDungeonRule(static_cast<GameType::E_DUNGEON_RULE>(c)), answers[c])
            << "question " << c;
    // The questions end at 21. A value just past either end answers 0 instead of reading outside
    // the list.
    EXPECT_EQ(gd().IsLimitDungeonRule(static_cast<GameType::E_DUNGEON_RULE>(22)), 0);
    EXPECT_EQ(gd().IsLimitDungeonRule(static_cast<GameType::E_DUNGEON_RULE>(-1)), 0);
}

TEST_F(DungeonRulesTest, RuleTextCodes) {
    // Unlisted texts do not share one fallback: kingdom and sex give 3, while race, ground and
    // attack type give 0. Case matters, as "Griffon" is not "griffon". These attack type codes
    // differ from those of GetUnitAttackType, where "assassin" is 7 and "tower" is 8.
    const struct {
        // A plain function pointer, so the code functions have to remain static members that need
        // no GameData instance.
        std::int32_t (*code)(std::string_view);
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {&GameData::GetRuleTypeKingdom, "~", 0},
        {&GameData::GetRuleTypeKingdom, "griffon", 1},
        {&GameData::GetRuleTypeKingdom, "zenoid", 2},
        {&GameData::GetRuleTypeKingdom, "Griffon", 3},
        {&GameData::GetRuleTypeSex, "m", 1},
        {&GameData::GetRuleTypeSex, "x", 3},
        {&GameData::GetRuleTypeSex, "~", 0},
        {&GameData::GetRuleTypeRace, "human", 1},
        {&GameData::GetRuleTypeRace, "plant", 13},
        {&GameData::GetRuleTypeRace, "fish", 0},
        {&GameData::GetRuleTypeGround, "ground", 2},
        {&GameData::GetRuleTypeGround, "sea", 0},
        {&GameData::GetRuleTypeAttackType, "fighter", 1},
        {&GameData::GetRuleTypeAttackType, "ranger", 6},
        {&GameData::GetRuleTypeAttackType, "tower", 0},
        {&GameData::GetRuleTypeAttackType, "~", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code(c.text), c.expected) << c.text;
}
