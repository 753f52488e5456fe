/*
 * Checks when a status option takes hold on a unit and when something stops it. A hit usually
 * draws a chance roll and then a resist roll, and some options add one of their own; a roll counts
 * when it is below its number. Scripts are therefore written in that order, with values just under
 * and just at a limit. The rolls left over show how far a hit got before it was refused. Results
 * are read from the unit's debuff slots, its timed stats and its cool-down timers.
 */
#include "HitOptionSupport.h"
#include "data/GameType.h"
#include "data/ReadOnly.h"
#include "skills/HitBufKinds.h"
#include "skills/HitOptions.h"

#include <functional>

namespace battle_test {
namespace {

using GameType::E_ResistType;

// Runs a table of single hits, mostly in pairs on either side of a limit, and checks both the slot
// and the number of rolls drawn.
TEST_F(HitOptionTest, ChanceAndResistDecideByUnitKindAndOrder) {
    struct Case {
        const char* name;
        // A factory instead of a finished unit, so that one unit at a time stands in the stage
        // while the table runs.
        std::function<BaseUnit&()> make;
        E_HitOption kind;
        int rate;
        std::initializer_list<double> rolls;
        E_BufState slot;
        bool on;
    };
    auto mon = [this](E_MonType t = E_MonType::NORMAL) -> BaseUnit& {
        BaseUnit& u = Mon(1.0f);
        u.monType = t;
        return u;
    };
    auto companion = [this]() -> BaseUnit& {
        BaseUnit& u = Mon(1.0f);
        u.unitType = E_UnitType::FRIEND;
        Resist(u, E_ResistType::STUN) = 31;
        u.statData.totalStat.SuperResist = 2; // 31 / 2 + 2 = 17
        return u;
    };
    auto guarding = [this]() -> BaseUnit& {
        HeroUnit& h = RealHero(1.0f);
        h.isGuard = true; // the guard adds row 141 (20 here) to the resist
        return h;
    };
    ReadOnly::Get().nGuardResistAdd = 20;
    // A case with a single roll also states that no resist is rolled: either the chance has
    // already failed or, for damage over time, there is none. The knock-down rate of 10 shrinks to
    // 3 on an elite, so roll 3 fails and 2 passes.
    const Case cases[] = {
        {"chance passes, resist fails", [&]() -> BaseUnit& { return mon(); }, E_HitOption::BURN, 50, {49, 99},
         E_BufState::BURN, true},
        {"chance fails", [&]() -> BaseUnit& { return mon(); }, E_HitOption::BURN, 50, {50}, E_BufState::BURN, false},
        {"monster resists by its entry",
         [&]() -> BaseUnit& {
             BaseUnit& u = mon();
             Resist(u, E_ResistType::BURN) = 30;
             return u;
         },
         E_HitOption::BURN, 100, {0, 29}, E_BufState::BURN, false},
        {"companion resist 31 halves to 15 plus super resist", companion, E_HitOption::STUN, 100, {0, 16},
         E_BufState::STUN, false},
        {"companion just above its resist", companion, E_HitOption::STUN, 100, {0, 17}, E_BufState::STUN, true},
        {"guarding hero resists with the guard bonus", guarding, E_HitOption::BURN, 100, {0, 19}, E_BufState::BURN,
         false},
        {"guarding hero above the bonus", guarding, E_HitOption::BURN, 100, {0, 20}, E_BufState::BURN, true},
        {"knock-down 10 on an elite counts 3", [&]() -> BaseUnit& { return mon(E_MonType::ELITE); },
         E_HitOption::KNOCKDOWN, 10, {3}, E_BufState::KNOCKDOWN, false},
        {"knock-down 10 on an elite below 3", [&]() -> BaseUnit& { return mon(E_MonType::ELITE); },
         E_HitOption::KNOCKDOWN, 10, {2, 99}, E_BufState::KNOCKDOWN, true},
        {"knock-down 10 on a normal monster", [&]() -> BaseUnit& { return mon(); }, E_HitOption::KNOCKDOWN, 10,
         {9, 99}, E_BufState::KNOCKDOWN, true},
        {"damage over time has no resist roll", [&]() -> BaseUnit& { return mon(); }, E_HitOption::HP_DOT, 10, {9},
         E_BufState::HP_DOT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseUnit& u = c.make();
        // Scripted after the unit is built, so that the hit alone draws from it.
        Rolls(c.rolls);
        Hit(u, c.kind, c.rate, 3.0f, 10.0f);
        EXPECT_EQ(Has(u, c.slot), c.on);
        EXPECT_EQ(RollsLeft(), 0u) << "every scripted roll is drawn, no more";
        // Destroyed units go at the next frame. Without it the following case would share the spot
        // at x = 1 with this one.
        u.Owner().Destroy();
        engine.Frame();
    }
}

// Asks the stun option for its resist directly, without a chance roll. A boss has 50, and being a
// fixed unit or boss king lifts that to 80; companion grades outside the table are clamped to its
// ends.
TEST_F(HitOptionTest, GradeResistCapsAtEighty) {
    struct Case {
        const char* name;
        E_UnitType type;
        E_MonType mon;
        E_UnitType2 type2;
        int grade;
        int chance;
    } const cases[] = {
        {"normal", E_UnitType::MONSTER, E_MonType::NORMAL, E_UnitType2::NONE, 0, 10},
        {"elite", E_UnitType::MONSTER, E_MonType::ELITE, E_UnitType2::NONE, 0, 30},
        {"boss", E_UnitType::MONSTER, E_MonType::BOSS, E_UnitType2::NONE, 0, 50},
        {"fixed unit", E_UnitType::MONSTER, E_MonType::BOSS, E_UnitType2::FIXED_UNIT, 0, 80},
        {"boss king", E_UnitType::MONSTER, E_MonType::BOSS, E_UnitType2::BOSS_KING, 0, 80},
        {"companion grade 3", E_UnitType::FRIEND, E_MonType::NORMAL, E_UnitType2::NONE, 3, 25},
        {"companion grade 9 takes the top", E_UnitType::FRIEND, E_MonType::NORMAL, E_UnitType2::NONE, 9, 50},
        {"companion grade -1 takes the bottom", E_UnitType::FRIEND, E_MonType::NORMAL, E_UnitType2::NONE, -1, 0},
        {"hero not guarding", E_UnitType::HERO, E_MonType::NORMAL, E_UnitType2::NONE, 0, 0},
    };
    HitOptionStun option;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseUnit& u = Mon(1.0f);
        u.unitType = c.type;
        u.monType = c.mon;
        u.unitType2 = c.type2;
        u.statData.unitData->Grade = c.grade;
        // One below the chance must resist, and the chance itself must not: for an elite 29
        // resists and 30 does not. Where the chance is 0 the script holds -1, and even that must
        // not count as a resist.
        Rolls({static_cast<double>(c.chance - 1)});
        EXPECT_EQ(option.IsResist(&u), c.chance > 0);
        Rolls({static_cast<double>(c.chance)});
        EXPECT_FALSE(option.IsResist(&u));
    }
    HeroUnit& guard = RealHero();
    guard.isGuard = true;
    // Even 99 is resisted, so against a stun the guard does far more than the 20 points it adds
    // against a burn.
    Rolls({99});
    EXPECT_TRUE(option.IsResist(&guard));
}

// A second burn keeps the existing debuff object, yet the attacker's burning_cooldown effect is
// rolled again on each burn hit.
TEST_F(HitOptionTest, ATakenSlotMakesNothingNewButTheBurnStillRollsItsCoolDown) {
    HeroUnit& attacker = RealHero();
    // The effect is looked up on the shot's owner, so the shot needs a real HeroUnit that has the
    // skill list.
    shot->owner = &attacker;
    auto cooldown = std::make_shared<CTimeStatData>();
    cooldown->incidenceRate = 50;
    cooldown->option_value_1 = 2.0f;
    attacker.skill_effectList["burning_cooldown"] = cooldown;
    BaseUnit& u = Mon(1.0f);
    // Chance, resist, then the cool-down effect's own chance of 50: 49 passes and adds 2 s, while
    // the 50 in the last hit fails. The time goes 0, 2, 4 and stays at 4.
    Rolls({0, 99, 49});
    Hit(u, E_HitOption::BURN, 100, 3.0f, 10.0f);
    HitBuf* first = u.GetDebuf(E_BufState::BURN);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(attacker.elapsed_skill_cool_time[0], 2.0f);
    Rolls({0, 99, 49});
    Hit(u, E_HitOption::BURN, 100, 3.0f, 10.0f);
    EXPECT_EQ(u.GetDebuf(E_BufState::BURN), first);
    EXPECT_EQ(u.Owner().ChildCount(), 1u) << "no second burn object";
    EXPECT_FLOAT_EQ(attacker.elapsed_skill_cool_time[0], 4.0f);
    Rolls({0, 99, 50});
    Hit(u, E_HitOption::BURN, 100, 3.0f, 10.0f);
    EXPECT_FLOAT_EQ(attacker.elapsed_skill_cool_time[0], 4.0f) << "the cool-down's own chance failed";
}

// Covers two links between stun and shock: a check that forces the stun on a shocked unit, and a
// stat_uid that limits the stun to shocked units.
TEST_F(HitOptionTest, StunByElectricShock) {
    BaseUnit& shocked = Mon(1.0f);
    Rolls({0, 99});
    Hit(shocked, E_HitOption::ELECTRIC_SHOCK, 100, 3.0f, 5.0f);
    ASSERT_TRUE(Has(shocked, E_BufState::ELECTRIC_SHOCK));
    auto forced = Attr(E_HitOption::STUN, 0, 2.0f, 0.0f);
    forced->statData->check = "electric_shock";
    // One roll is enough because forcing skips the chance; 99 goes to the resist.
    Rolls({99});
    Hit(shocked, forced);
    EXPECT_TRUE(Has(shocked, E_BufState::STUN)) << "an electrified unit is stunned whatever the chance";

    BaseUnit& plain = Mon(2.0f);
    auto onlyShocked = Attr(E_HitOption::STUN, 100, 2.0f, 0.0f);
    onlyShocked->statData->stat_uid = "electric_shock_stun";
    // Both rolls are favourable, so only the missing shock can refuse this stun.
    Rolls({0, 99});
    Hit(plain, onlyShocked);
    EXPECT_FALSE(Has(plain, E_BufState::STUN));
    // Without the shock the same 99 is drawn as the chance, against a rate of 0.
    Rolls({99});
    Hit(plain, forced);
    EXPECT_FALSE(Has(plain, E_BufState::STUN)) << "no shock, no forcing";
}

// The rate of 50 is used twice: once for the option, and once more when the timed stat is added. A
// cool-down kept on the victim lies between the two.
TEST_F(HitOptionTest, SlowIsATimedStatBlockedByItsCoolDownAndRolledTwice) {
    BaseUnit& u = Mon(1.0f);
    u.statData.MoveSpeed(2.0f);
    u.statData.AttackSpeed(1.0f);
    auto slow = Attr(E_HitOption::SLOW, 50, 3.0f, -50.0f, -50.0f);
    slow->statData->cooldown = 5.0f;
    // The option passes with 0 and 99, then the stat's own roll of 50 just misses the rate of 50.
    Rolls({0, 99, 50});
    Hit(u, slow);
    EXPECT_EQ(u.statData.FindStat("slow"), nullptr) << "the timed stat's own roll failed";
    EXPECT_EQ(slow->statData->stat_uid, "slow") << "the record keeps the keys written";
    EXPECT_EQ(slow->statData->maxStack, 1);

    EXPECT_TRUE(u.coolTimer.Contains("slow")) << "the cool-down starts whatever the stat's roll gave";

    // A fresh unit is needed, since the first one is now cooling down and would refuse the slow.
    BaseUnit& v = Mon(3.0f);
    Rolls({0, 99, 49});
    Hit(v, slow);
    EXPECT_NE(v.statData.FindStat("slow"), nullptr);

    BaseUnit& cooling = Mon(2.0f);
    cooling.coolTimer.AddTimer("slow", 5.0f, &cooling);
    Rolls({0, 99, 0});
    Hit(cooling, slow);
    EXPECT_EQ(cooling.statData.FindStat("slow"), nullptr);
    EXPECT_EQ(RollsLeft(), 1u) << "the cool-down stops it before the stat's roll";
}

// First checks the two states that block a knock-down despite good rolls, then a knock-down that
// interrupts a running knock-back.
TEST_F(HitOptionTest, KnockDownSkipsAirborneOrAppearingUnitsAndStopsAKnockBackFirst) {
    for (const char* state : {"air", "apear"}) {
        SCOPED_TRACE(state);
        BaseUnit& u = Mon(1.0f);
        (std::string(state) == "air" ? u.isAir : u.isApear) = true;
        Rolls({0, 99});
        Hit(u, E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 0.0f);
        EXPECT_FALSE(Has(u, E_BufState::KNOCKDOWN));
    }
    BaseUnit& u = Mon(1.0f);
    Rolls({0, 99});
    Hit(u, E_HitOption::KNOCKBACK, 100, 1.0f, 2.0f);
    ASSERT_TRUE(Has(u, E_BufState::KNOCKBACK));
    // A quarter second into a push of one second, so the unit is still moving when the knock-down
    // arrives.
    Advance(0.25);
    const float x = u.GetTransform().Position().x;
    EXPECT_GT(x, 1.1f) << "the knock-back moves it away from the hero";
    Rolls({0, 99});
    Hit(u, E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(Has(u, E_BufState::KNOCKBACK));
    EXPECT_TRUE(Has(u, E_BufState::KNOCKDOWN));
    // Long enough for both the rest of the push and the 1 s knock-down to end. If the move had
    // only lost its debuff but kept running, the position would have drifted.
    Advance(2.0);
    EXPECT_NEAR(u.GetTransform().Position().x, x, 1e-4f) << "the knock-back's move was killed";
    EXPECT_FALSE(Has(u, E_BufState::KNOCKDOWN));
}

TEST_F(HitOptionTest, AGuardingHeroIsNeverKnockedBackAndKnockedDownOnlyBySuperOptions) {
    HeroUnit& h = RealHero(3.0f);
    h.isGuard = true;
    Rolls({0, 99});
    Hit(h, E_HitOption::KNOCKBACK, 100, 0.5f, 1.0f);
    EXPECT_FALSE(Has(h, E_BufState::KNOCKBACK));
    EXPECT_EQ(RollsLeft(), 2u) << "stopped before any roll";
    // The same two rolls are still waiting and would let the hit pass, so the refusal comes from
    // the guard.
    Hit(h, E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(Has(h, E_BufState::KNOCKDOWN));
    auto super = Attr(E_HitOption::KNOCKDOWN, 100, 1.0f, 1.0f, 0.0f);
    // This flag gets past the guard's block; the hit still draws its rolls, and 99 stays above the
    // guard's added resist.
    super->isSuperOption = true;
    Rolls({0, 99});
    Hit(h, super);
    EXPECT_TRUE(Has(h, E_BufState::KNOCKDOWN));
}

// With the prefab gone, a hit that passes its rolls must neither fill a slot nor leave a child
// object behind. The fixture reloads the templates for each test, so the removal does not spread.
TEST_F(HitOptionTest, AMissingTemplateLeavesTheSlotsAsTheyWere) {
    Rsc::Remove({"BURN", "STUN"});
    BaseUnit& u = Mon(1.0f);
    Rolls({0, 99, 0, 99});
    Hit(u, E_HitOption::BURN, 100, 3.0f, 10.0f);
    Hit(u, E_HitOption::STUN, 100, 3.0f, 0.0f);
    for (std::size_t s = 0; s < u.debufList.size(); ++s)
        EXPECT_FALSE(Has(u, static_cast<E_BufState>(s))) << s;
    EXPECT_EQ(u.Owner().ChildCount(), 0u);
}

} // namespace
} // namespace battle_test
