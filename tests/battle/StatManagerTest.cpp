/*
 * Checks how a StatManager turns a unit's base record and its list of BuffStat deltas into live
 * values. AddStat, RemoveStat and the ticks of a timer loop rebuild a cached sum, which the
 * getters put on top of the base. Some tests use a bare manager; the fixture tests hang it on a
 * unit and step the engine's virtual clock, since timed deltas run down only there. Rows passed to
 * AddTimeStat also face a chance roll and can put icons in heroRow, which the cases of a test
 * share and must empty themselves.
 */
#include "BattleTestSupport.h"
#include "skills/CTimeStatData.h"
#include "ui/BuffIconManager.h"
#include "battle/BaseUnit.h"
#include "battle/BuffStat.h"
#include "battle/StatManager.h"
#include "battle/UIManager.h"

#include <gmock/gmock.h>

namespace battle_test {
namespace {

std::shared_ptr<BuffStat> Delta(std::string uid = {}) {
    auto d = std::make_shared<BuffStat>();
    d->SetUid(std::move(uid));
    return d;
}

// An incidence rate of 100 passes the chance roll even at 99, so only the test of that roll has to
// script one.
CTimeStatData StatRow(std::string uid, int maxStack, float duration = 3.0f) {
    CTimeStatData row;
    row.stat_uid = std::move(uid);
    // Reads row.stat_uid because uid has just been moved from.
    row.buff_icon = "icon_" + row.stat_uid;
    row.incidenceRate = 100.0f;
    row.option_type_1 = "attack_point";
    row.option_value_1 = 10.0f;
    row.option_type_2 = "~";
    row.durationTime = duration;
    row.maxStack = maxStack;
    return row;
}

// Critical rate 90 + 20 = 110 reads as 100, and with the second delta 110 - 120 = -10 reads as 0.
// Adding 0.5 to the attack delay shortens it from 2.0 to 1.5, and move speed is 3 + 1 plus the
// SkuldSpeed of 0.5.
TEST(StatManagerLive, ReadsAreBasePlusDeltasWithClampsAndWritesKeepDeltas) {
    StatManager s;
    s.CriticalRate(90);
    s.AvoidRate(90);
    s.AttackDelay(2.0f);
    s.MoveSpeed(3.0f);
    s.SkuldSpeed = 0.5f;
    s.AttackPoint(100);
    auto up = Delta();
    up->AddCriticalRate(20).AddAvoidRate(20).AddAttackDelay(0.5f).AddMoveSpeed(1).AddAttackPoint(-150);
    s.AddStat(up);
    EXPECT_FLOAT_EQ(s.CriticalRate(), 100.0f);
    EXPECT_FLOAT_EQ(s.AvoidRate(), 100.0f);
    EXPECT_FLOAT_EQ(s.AttackDelay(), 1.5f);
    EXPECT_FLOAT_EQ(s.MoveSpeed(), 4.5f);
    EXPECT_EQ(s.AttackPoint(), -50) << "only the two chances are clamped";

    auto down = Delta();
    down->AddCriticalRate(-120).AddAvoidRate(-120);
    s.AddStat(down);
    EXPECT_FLOAT_EQ(s.CriticalRate(), 0.0f);
    EXPECT_FLOAT_EQ(s.AvoidRate(), 0.0f);

    s.AttackPoint(500);
    EXPECT_EQ(s.AttackPoint(), 350) << "a base write keeps the deltas on top";
    EXPECT_EQ(s.unitData->AttackPoint, 500);
}

TEST(StatManagerLive, SumCountsStacksAndIsRebuiltOnlyByTheManager) {
    StatManager s;
    auto triple = Delta("a");
    triple->AddAttackPoint(10).stack = 3;
    auto zero = Delta("b");
    zero->AddAttackPoint(5).stack = 0;
    s.AddStat(triple);
    s.AddStat(zero);
    EXPECT_EQ(s.AttackPoint(), 35) << "stack 3 counts three times, stack 0 once";
    // The test and the manager share this object, so the listed delta changes too, but reads use
    // the sum cached when zero was added: 10 x 3 + 5 = 35.
    triple->stack = 1;
    EXPECT_EQ(s.AttackPoint(), 35) << "a holder's change waits for the next rebuild";
    // Unlike RemoveStat, this empties the list without a rebuild, so the old 35 lives on.
    s.ClearStat();
    EXPECT_EQ(s.AttackPoint(), 35) << "clearing keeps the last sum";
    EXPECT_TRUE(s.buffList.empty());
}

TEST(StatManagerLive, RemoveStatTakesEveryMatchRunningEachActionOnce) {
    StatManager s;
    int runsA = 0, runsB = 0;
    auto a1 = Delta("a");
    a1->AddDefensePoint(1).OnComplete([&] { ++runsA; });
    auto a2 = Delta("a");
    a2->AddDefensePoint(2).OnComplete([&] { ++runsA; });
    auto b = Delta("b");
    b->AddDefensePoint(4).OnComplete([&] { ++runsB; });
    auto none = Delta();
    none->AddDefensePoint(8);
    for (auto& d : {a1, a2, b, none})
        s.AddStat(d);

    // One call has to take both deltas with this uid, leaving 4 + 8 = 12. Stopping at the first
    // match would leave 14 and one run.
    s.RemoveStat("a");
    EXPECT_EQ(runsA, 2);
    EXPECT_EQ(runsB, 0);
    EXPECT_EQ(s.DefensePoint(), 12);
    EXPECT_EQ(s.FindStat("a"), nullptr);
    EXPECT_EQ(s.FindStat("b"), b);

    s.RemoveAllStat("");
    EXPECT_EQ(s.DefensePoint(), 4) << "a delta without uid matches the empty uid";
    s.RemoveStat("a");
    EXPECT_EQ(runsA, 2) << "actions are cleared once run";
}

// Fractions are multiplied by base values and the result is cut: attack 0.1 x 333 = 33.3 gives 33,
// where the live 1333 would give 133. Block rate 0.25 x 10 = 2.5 gives 2, and max health -0.05 x
// 1000 gives -50.
TEST_F(BattleTest, PercentageDeltaIsTakenFromTheBaseRecord) {
    BaseUnit& unit = MakeUnit(E_UnitType::MONSTER, 1000);
    StatManager& s = unit.statData;
    s.BlockRate(10);
    s.AttackPoint(333);
    auto extra = Delta();
    extra->AddAttackPoint(1000);
    s.AddStat(extra); // live attack differs from the base; the base is what counts

    BuffStatPercentage p;
    p.time = 5;
    p.BlockRate = 0.25f;
    p.SuperResist = 0.3f;
    p.AttackPoint = 0.1f;
    p.MaxHealthPoint = -0.05f;
    auto d = s.AddTimeStat(p, &unit);
    EXPECT_FLOAT_EQ(d->BlockRate, 2.0f);
    EXPECT_EQ(d->SuperResist, 30);
    EXPECT_EQ(d->AttackPoint, 33);
    EXPECT_EQ(d->MaxHealthPoint, -50);
    EXPECT_TRUE(d->isTimer);
    EXPECT_FLOAT_EQ(d->time, 5.0f);
    EXPECT_EQ(s.MaxHealthPoint(), 950);

    // The list already holds extra and d, so a size of 2 means the third delta was made but not
    // listed.
    auto orphan = s.AddTimeStat(p, nullptr);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(s.buffList.size(), 2u) << "a null unit gets the delta back, unadded";
}

// Each tick takes one second off, and the delta goes at the tick that brings its time below zero,
// not to zero. 3.0 runs 2, 1, 0 and goes at the fourth tick; 2.5 runs 1.5, 0.5 and goes at the
// third; 0 and -1 go at the first.
TEST_F(BattleTest, TimedDeltaLastsItsSecondsPlusOneTick) {
    struct Case {
        float time;
        int lastTickCounted; // the delta still counts after this many ticks, not after one more
    };
    for (Case c : {Case{3.0f, 3}, Case{0.0f, 0}, Case{2.5f, 2}, Case{-1.0f, 0}}) {
        SCOPED_TRACE(c.time);
        BaseUnit& unit = MakeUnit();
        int done = 0;
        auto d = Delta("t");
        d->AddAttackPoint(7).SetBuffTime(c.time).OnComplete([&] { ++done; });
        // The clock runs on between cases, so ticks are measured from the moment this delta is
        // added.
        const double start = engine.GetTime().Now();
        unit.statData.AddTimeStat(d, &unit);
        EXPECT_EQ(unit.statData.AttackPoint(), 7);
        AdvanceTo(start + c.lastTickCounted + 0.5);
        EXPECT_EQ(unit.statData.AttackPoint(), 7);
        EXPECT_EQ(done, 0);
        AdvanceTo(start + c.lastTickCounted + 1.5);
        EXPECT_EQ(unit.statData.AttackPoint(), 0);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(unit.statData.buffList.empty());
    }
}

TEST_F(BattleTest, PermanentDeltasOutliveTheLoopAndTimeScaleZeroStopsIt) {
    BaseUnit& unit = MakeUnit();
    auto keep = Delta("keep");
    keep->AddAttackPoint(1);
    unit.statData.AddStat(keep);
    auto timed = Delta("t");
    timed->AddAttackPoint(10).SetBuffTime(1);
    unit.statData.AddTimeStat(timed, &unit);
    AdvanceTo(0.5);
    engine.GetTime().SetTimeScale(0);
    engine.AdvanceSeconds(10);
    EXPECT_FLOAT_EQ(timed->time, 1.0f) << "no tick while time stands still";
    engine.GetTime().SetTimeScale(1);
    // With time running again, the ticks at 1.0 and 2.0 take the remaining second to 0 and then
    // below it.
    AdvanceTo(2.5);
    EXPECT_EQ(unit.statData.AttackPoint(), 1);
    EXPECT_EQ(unit.statData.FindStat("keep"), keep);
}

TEST_F(BattleTest, HealthRateSpreadsTheHealOverTheDuration) {
    BaseUnit& unit = MakeUnit(E_UnitType::HERO, 1000);
    unit.statData.HealthPoint(500);
    CTimeStatData row = StatRow("heal", 1, 5.0f);
    // The rate is a share of the maximum, spread over the duration: 10 percent of 1000 is 100, and
    // 100 / 5 seconds is 20 per tick.
    row.option_type_1 = "health_rate";
    row.option_value_1 = 10.0f;
    unit.statData.AddTimeStat(row, &unit);
    ASSERT_NE(unit.statData.FindStat("heal"), nullptr);
    EXPECT_EQ(unit.statData.FindStat("heal")->HealthRegen, 20);

    std::vector<std::int64_t> hp;
    // Runs two ticks past the duration. The sixth tick removes the delta without another heal, so
    // the total stops at 500 + 5 x 20 = 600.
    for (int tick = 1; tick <= 7; ++tick) {
        AdvanceTo(tick + 0.5);
        hp.push_back(unit.statData.HealthPoint());
    }
    EXPECT_THAT(hp, ::testing::ElementsAre(520, 540, 560, 580, 600, 600, 600));
}

// The heal is divided by the duration, so 0 would divide by zero and -2 would turn 100 points into
// a loss of 50 per tick. The delta is still listed, with no regen.
TEST_F(BattleTest, HealthRateWithoutPositiveDurationHealsNothing) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        BaseUnit& unit = MakeUnit(E_UnitType::MONSTER, 1000);
        CTimeStatData row = StatRow("heal", 0, duration);
        row.option_type_1 = "health_rate";
        row.option_value_1 = 10.0f;
        unit.statData.AddTimeStat(row, &unit);
        ASSERT_EQ(unit.statData.buffList.size(), 1u);
        EXPECT_EQ(unit.statData.buffList[0]->HealthRegen, 0);
    }
}

// Unlike a percentage record, a row takes its share of the live value: attack is 200 + 100 = 300,
// and 10 percent is 30, not the base's 20. Move speed includes SkuldSpeed, so 25 percent of 2 + 2
// is 1.0.
TEST_F(BattleTest, StatSubKeysUseLiveValues) {
    BaseUnit& unit = MakeUnit(E_UnitType::MONSTER, 1000);
    StatManager& s = unit.statData;
    s.AttackPoint(200);
    s.DefensePoint(50);
    s.AttackSpeed(1.0f);
    s.MoveSpeed(2.0f);
    s.SkuldSpeed = 2.0f;
    auto bonus = Delta();
    bonus->AddAttackPoint(100);
    s.AddStat(bonus);
    struct Case {
        const char* key;
        float v;
        std::function<double(const BuffStat&)> field;
        double expected;
    };
    // The last three take no share: pierce_rate cuts 7.9 to 7, critical_rate keeps its fraction,
    // and an unknown key still lists a delta but leaves attack and defence alone.
    const std::vector<Case> cases = {
        {"attack_rate", 10, [](const BuffStat& d) { return double(d.AttackPoint); }, 30},
        {"defense_rate", -50, [](const BuffStat& d) { return double(d.DefensePoint); }, -25},
        {"attack_speed_rate", 50, [](const BuffStat& d) { return double(d.AttackSpeed); }, 0.5},
        {"move_speed_rate", 25, [](const BuffStat& d) { return double(d.MoveSpeed); }, 1.0},
        {"pierce_rate", 7.9f, [](const BuffStat& d) { return double(d.PiercePoint); }, 7},
        {"critical_rate", 4.5f, [](const BuffStat& d) { return double(d.CriticalRate); }, 4.5},
        {"unknown_key", 99, [](const BuffStat& d) { return double(d.AttackPoint + d.DefensePoint); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CTimeStatData row = StatRow(c.key, 0);
        row.option_type_1 = c.key;
        row.option_value_1 = c.v;
        s.AddTimeStat(row, &unit);
        auto made = s.FindStat(c.key);
        ASSERT_NE(made, nullptr);
        EXPECT_NEAR(c.field(*made), c.expected, 1e-5);
        // Removed so that this delta does not enter the live values a later case is computed from.
        s.RemoveStat(c.key);
    }
}

TEST_F(BattleTest, RowStacksUpToMaxStackAndRefreshesTheTime) {
    struct Case {
        int maxStack;
        int applications;
        std::size_t deltas;
        std::vector<std::string> iconStacks;
    };
    // With 3, repeats raise the stack of one delta and its label, and the fourth and fifth only
    // refresh the time. With 1 there is one delta without label text; with 0 each application
    // lists a delta of its own.
    const std::vector<Case> cases = {
        {3, 5, 1, {"1", "2", "3", "3", "3"}},
        {1, 2, 1, {"", ""}},
        {0, 2, 2, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxStack);
        BaseUnit& unit = MakeUnit();
        std::vector<std::string> stacks;
        const double start = engine.GetTime().Now();
        for (int i = 0; i < c.applications; ++i) {
            AdvanceTo(start + i + 0.5); // between ticks, so each refresh is visible
            unit.statData.AddTimeStat(StatRow("might", c.maxStack, 3.0f), &unit);
            const auto* icon = heroRow->Find("might");
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->timer);
            EXPECT_FLOAT_EQ(icon->totalTime, 3.0f);
            stacks.push_back(icon->label->text);
        }
        EXPECT_EQ(stacks, c.iconStacks);
        EXPECT_EQ(unit.statData.buffList.size(), c.deltas);
        if (c.maxStack >= 1) {
            EXPECT_FLOAT_EQ(unit.statData.FindStat("might")->time, 3.0f) << "refreshed at each application";
            EXPECT_EQ(unit.statData.FindStat("might")->stack, c.maxStack);
        }
        // The next case uses the same clock and icon row, so this unit and its loop have to go
        // first.
        unit.Owner().Destroy();
        engine.Frame();
        heroRow->RemoveBuffIcon("might"); // a reset would keep the hidden slot's id
    }
}

// The second application raises the stack on the delta already listed instead of adding one. The
// sum becomes 10 x 2 = 20 only at the tick after one second.
TEST_F(BattleTest, StackCountsFromTheNextTick) {
    BaseUnit& unit = MakeUnit();
    unit.statData.AddTimeStat(StatRow("might", 3, 5.0f), &unit);
    AdvanceTo(0.5);
    unit.statData.AddTimeStat(StatRow("might", 3, 5.0f), &unit);
    EXPECT_EQ(unit.statData.AttackPoint(), 10) << "the new stack waits for the loop's rebuild";
    AdvanceTo(1.5);
    EXPECT_EQ(unit.statData.AttackPoint(), 20);
}

// The row applies when the roll is below the rate without its fraction: 50.9 counts as 50, so 49
// applies and 50 does not. A rate of 0 refuses even a roll of 0.
TEST_F(BattleTest, IncidenceRateIsCutToWholePercents) {
    struct Case {
        float rate;
        int roll;
        bool applies;
    };
    for (Case c : {Case{100, 99, true}, Case{0, 0, false}, Case{50.9f, 49, true}, Case{50.9f, 50, false}}) {
        SCOPED_TRACE(::testing::Message() << c.rate << " / " << c.roll);
        BaseUnit& unit = MakeUnit();
        CTimeStatData row = StatRow("luck", 0);
        row.incidenceRate = c.rate;
        engine.GetRandom().Script({double(c.roll)});
        unit.statData.AddTimeStat(row, &unit);
        EXPECT_EQ(unit.statData.buffList.size(), c.applies ? 1u : 0u);
        EXPECT_EQ(heroRow->Find("luck") != nullptr, c.applies);
        // heroRow outlives the case, and an icon left by the third would fail the fourth, which
        // expects none.
        heroRow->RemoveBuffIcon("luck");
    }
}

TEST_F(BattleTest, AtZeroHitPointsTheDeltasGoAsARemovalDoes) {
    BaseUnit& unit = MakeUnit(E_UnitType::HERO, 100);
    unit.statData.AddTimeStat(StatRow("might", 2, 10.0f), &unit);
    int permanentDone = 0;
    auto keep = Delta("keep");
    keep->AddDefensePoint(5).OnComplete([&] { ++permanentDone; });
    unit.statData.AddStat(keep);
    ASSERT_NE(heroRow->Find("might"), nullptr);

    AdvanceTo(0.5);
    // The argument is a change, not a new value: 100 - 100 = 0. The loop's tick at 1.0 then finds
    // the unit at zero and takes the permanent delta along with the timed one.
    unit.SetHealthPoint(-100);
    EXPECT_TRUE(unit.isDead);
    unit.CancelCalls("CoDie"); // the body stays for the revival below
    AdvanceTo(1.5);
    EXPECT_TRUE(unit.statData.buffList.empty());
    EXPECT_EQ(unit.statData.AttackPoint(), 0) << "the sum is rebuilt, not left stale";
    EXPECT_EQ(unit.statData.DefensePoint(), 0);
    EXPECT_EQ(permanentDone, 1);
    EXPECT_EQ(heroRow->Find("might"), nullptr) << "the completion action took the icon";
    EXPECT_FALSE(unit.statData.statTimerCor.Running());
    EXPECT_FALSE(unit.statData.owner);

    // Revived: the next timed delta starts the loop again.
    unit.isDead = false;
    // Health is restored first, or the new loop would find zero hit points and clear the list for
    // that reason, not by time.
    unit.statData.HealthPoint(100);
    auto d = Delta("again");
    d->SetBuffTime(0);
    unit.statData.AddTimeStat(d, &unit);
    EXPECT_TRUE(unit.statData.statTimerCor.Running());
    // The loop restarts at 1.5, so its first tick at 2.5 takes the time of 0 below zero.
    AdvanceTo(2.6);
    EXPECT_EQ(unit.statData.FindStat("again"), nullptr);
}

// For a hero, a time of -1 shows an icon without a timer and a stack of 2 is written on the label.
// A stack of 0 shows the icon without text, and -1 shows no icon.
TEST_F(BattleTest, BuffIconsGoToTheRightRow) {
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    StatManager::SetUIBuff(&hero, -1.0f, "perm", "spr", 2);
    StatManager::SetUIBuff(&hero, 4.0f, "timed", "spr2", 0);
    StatManager::SetUIBuff(&hero, 4.0f, "hidden", "spr3", -1);
    ASSERT_NE(heroRow->Find("perm"), nullptr);
    EXPECT_FALSE(heroRow->Find("perm")->timer);
    EXPECT_EQ(heroRow->Find("perm")->label->text, "2");
    ASSERT_NE(heroRow->Find("timed"), nullptr);
    EXPECT_EQ(heroRow->Find("timed")->icon_alpha->spriteName, "spr2");
    EXPECT_EQ(heroRow->Find("timed")->label->text, "");
    EXPECT_EQ(heroRow->Find("hidden"), nullptr);

    BaseUnit& monster = MakeUnit(E_UnitType::MONSTER);
    // A monster's icons go to the row it points at, which needs slots first. There a time of 4 and
    // a stack of 3 still give no timer and no text.
    auto& own = monster.Owner().AddComponent<BuffIconManager>();
    AddIconSlots(own, 4);
    monster.buffMgr = &own;
    StatManager::SetUIBuff(&monster, 4.0f, "slow", "spr", 3);
    ASSERT_NE(own.Find("slow"), nullptr);
    EXPECT_FALSE(own.Find("slow")->timer);
    EXPECT_EQ(own.Find("slow")->label->text, "");
    EXPECT_EQ(heroRow->Find("slow"), nullptr);
    StatManager::RemoveUIBuff(&monster, "slow");
    EXPECT_EQ(own.Find("slow"), nullptr);
    StatManager::RemoveUIBuff(&hero, "perm");
    EXPECT_EQ(heroRow->Find("perm"), nullptr);

    BaseUnit& pvpHero = MakeUnit(E_UnitType::HERO);
    pvpHero.gm = nullptr;
    StatManager::SetUIBuff(&pvpHero, 4.0f, "pvp", "spr", 1);
    EXPECT_EQ(heroRow->Find("pvp"), nullptr) << "no icons without a stage manager";
    StatManager::SetUIBuff(nullptr, 4.0f, "none", "spr", 1);
    StatManager::RemoveUIBuff(nullptr, "none");
}

} // namespace
} // namespace battle_test
