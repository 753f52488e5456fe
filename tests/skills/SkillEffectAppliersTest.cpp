// The stat, unit and use-option appliers of skill-effect rows and the per-stage reset.

#include "SkillTestSupport.h"
#include "battle/BuffStat.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PvpMatchInstall.h"
#include "battle/PvpMatchHooks.h"
#include "rules/RuleTypes.h"
#include "data/CSkillGameSpeedData.h"
#include "data/SkillTables.h"
#include "skills/HitOptionDamage.h"
#include "skills/SkillHeroLinks.h"
#include "skills/SuicideAttackData.h"
#include "battle/UIManager.h"
#include <nlohmann/json.hpp>
#include "engine/template/TemplateLibrary.h"

#include <functional>
#include <gtest/gtest.h>

using GameType::E_StatOption;
using skill_test::Row;

namespace {

class SkillEffectAppliersTest : public skill_test::SkillTest {
protected:
    // Google Test builds a new fixture for each test, so the hooks are back in place even after
    // the test that resets them.
    SkillEffectAppliersTest() { InstallPvpMatchHooks(); }

    float StatOption(E_StatOption option) const {
        return gd->array_stat_option[static_cast<std::size_t>(option)];
    }
    // Comparing this sum with a single slot shows whether an applier also wrote to some other
    // slot.
    float StatOptionSum() const {
        float sum = 0;
        for (float v : gd->array_stat_option)
            sum += v;
        return sum;
    }
};

// Applies each row three times to a new GameData, so that one total shows both which slot was hit
// and which value was used each time.
TEST_F(SkillEffectAppliersTest, HeroStatOptionsAddToTheirStatOption) {
    struct Case {
        const char* code;
        E_StatOption option;
    };
    const Case cases[] = {
        {"attack_up", E_StatOption::ATTACK_POINT},
        {"critical_rate_up", E_StatOption::CRITICAL_RATE},
        {"critical_up", E_StatOption::CRITICAL_POINT},
        {"defense_up", E_StatOption::DEFENSE_POINT},
        {"health_up", E_StatOption::HEALTH_POINT},
        {"avoid_rate_up", E_StatOption::AVOID_RATE},
        {"fixed_damage_up", E_StatOption::FIXED_DAMAGE_ADD},
        {"mana_up", E_StatOption::MANA_POINT_ADD},
        {"fire_attack_up", E_StatOption::FIRE_ATTACK_POINT},
        {"ice_attack_up", E_StatOption::ICE_ATTACK_POINT},
        {"poison_attack_up", E_StatOption::POISON_ATTACK_POINT},
        {"electric_attack_up", E_StatOption::ELECTRIC_ATTACK_POINT},
    };
    for (const Case& c : cases) {
        // Without the reset, the sum would carry over the 19.5 of the previous case. The fixture's
        // pointer has to be fetched again because it still refers to the earlier instance.
        GameData::ResetInstance();
        gd = &GameData::GetInstance();
        const SkillEffectDB row = Row("stat_option", c.code, 7);
        // Arguments of -1 and 0 both fall back to the row, and a positive one replaces its value:
        // 7 + 7 + 5.5 = 19.5.
        gd->SetStatOption_HeroSkillEffect(&row, -1);   // the row's value
        gd->SetStatOption_HeroSkillEffect(&row, 0);    // still the row's value
        gd->SetStatOption_HeroSkillEffect(&row, 5.5f); // the argument
        EXPECT_FLOAT_EQ(StatOption(c.option), 19.5f) << c.code;
        EXPECT_FLOAT_EQ(StatOptionSum(), 19.5f) << c.code << ": only its own option changes";
    }
    // gd still holds the 19.5 of the last case, so an unknown code or a null row must leave that
    // total as it is.
    const SkillEffectDB unknown = Row("stat_option", "move_speed_up", 7);
    gd->SetStatOption_HeroSkillEffect(&unknown, -1);
    gd->SetStatOption_HeroSkillEffect(nullptr, -1);
    EXPECT_FLOAT_EQ(StatOptionSum(), 19.5f);
}

// For units the value is a percentage of the live stat, not a flat amount as in the hero's stat
// options. The gain is written to the stat's base.
TEST_F(SkillEffectAppliersTest, UnitStatOptionsGrowTheLiveStatAndWriteTheBase) {
    struct Case {
        const char* code;
        std::function<void(StatManager&)> setUp;
        std::function<void(const StatManager&)> check;
    };
    // Sets one BuffStat field through a member pointer and adds it as a delta, which lifts the
    // live value above the base so that the two can be told apart.
    const auto plusDelta = [](StatManager& s, auto field, auto amount) {
        auto delta = std::make_shared<BuffStat>();
        (*delta).*field = amount;
        s.AddStat(delta);
    };
    const Case cases[] = {
        {"health_up",
         [](StatManager& s) {
             s.MaxHealthPoint(1000);
             s.HealthPoint(800);
         },
         [](const StatManager& s) {
             // The 10 percent is taken from the current 800, not from the maximum of 1000, and the
             // resulting 80 is added to both: 800 + 80 and 1000 + 80.
             EXPECT_EQ(s.HealthPoint(), 880);
             EXPECT_EQ(s.MaxHealthPoint(), 1080);
         }},
        // Live 1000 = base 900 + delta 100: the base becomes 1000 + 100, the live value 1200.
        {"attack_up", [&](StatManager& s) { s.AttackPoint(900), plusDelta(s, &BuffStat::AttackPoint, 100); },
         [](const StatManager& s) { EXPECT_EQ(s.AttackPoint(), 1200); }},
        {"defense_up", [](StatManager& s) { s.DefensePoint(255); },
         [](const StatManager& s) { EXPECT_EQ(s.DefensePoint(), 280); }}, // 255 + trunc(25.5)
        {"pierce_up", [](StatManager& s) { s.PiercePoint(15); },
         [](const StatManager& s) { EXPECT_EQ(s.PiercePoint(), 16); }}, // not 16.5
        {"critical_up", [](StatManager& s) { s.CriticalPoint(50); },
         [](const StatManager& s) { EXPECT_FLOAT_EQ(s.CriticalPoint(), 55); }},
        {"critical_rate_up", [](StatManager& s) { s.CriticalRate(20); },
         [](const StatManager& s) { EXPECT_FLOAT_EQ(s.CriticalRate(), 22); }},
        {"avoid_rate_up", [](StatManager& s) { s.AvoidRate(10); },
         [](const StatManager& s) { EXPECT_FLOAT_EQ(s.AvoidRate(), 11); }},
        {"attack_speed_up", [](StatManager& s) { s.AttackSpeed(1.5f); },
         [](const StatManager& s) { EXPECT_FLOAT_EQ(s.AttackSpeed(), 1.65f); }},
        // The move speed read includes the extra speed; the write sets the base.
        {"move_speed_up",
         [](StatManager& s) {
             // The read gives 1.5 + 0.5 = 2.0, which grows by 10 percent to 2.2. That becomes the
             // new base, so the next read adds the 0.5 again and returns 2.7.
             s.MoveSpeed(1.5f);
             s.SkuldSpeed = 0.5f;
         },
         [](const StatManager& s) { EXPECT_FLOAT_EQ(s.MoveSpeed(), 2.2f + 0.5f); }},
    };
    for (const Case& c : cases) {
        // A new unit for each case keeps the stats and deltas of earlier cases out of the
        // percentage.
        BaseUnit& unit = MakeUnit(E_UnitType::FRIEND);
        c.setUp(unit.statData);
        const SkillEffectDB row = Row("stat_option", c.code, 10);
        gd->SetStatOption_FriendSkillEffect(&row, &unit, -1);
        // The check runs inside a lambda shared by no other case, and the trace adds the stat's
        // code to its failure messages.
        SCOPED_TRACE(c.code);
        c.check(unit.statData);
    }
    BaseUnit& unit = MakeUnit(E_UnitType::FRIEND);
    unit.statData.AttackPoint(100);
    const SkillEffectDB row = Row("stat_option", "attack_up", 10);
    gd->SetStatOption_FriendSkillEffect(&row, &unit, 50); // the argument replaces 10
    EXPECT_EQ(unit.statData.AttackPoint(), 150);
    // mana_up is a stat option for the hero but has no effect on a unit. The call after it sends a
    // companion's row through SetStatOption_SkillEffect, which changes neither the unit nor the
    // hero's options.
    const SkillEffectDB other = Row("stat_option", "mana_up", 10);
    gd->SetStatOption_FriendSkillEffect(&other, &unit, -1);
    gd->SetStatOption_SkillEffect(&row, -1);
    EXPECT_EQ(unit.statData.AttackPoint(), 150);
    EXPECT_FLOAT_EQ(StatOptionSum(), 0);
}

// Hit-reaction rows are stored on the unit as CTimeStatData, while summon rows go to a list in
// GameData. Rows of other apply types reach neither.
TEST_F(SkillEffectAppliersTest, HitReactionsAndSummonRowsAreFiledAsRowCopies) {
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    BaseUnit& monster = MakeUnit(E_UnitType::MONSTER);
    SkillEffectDB block = Row("enemy_hit_option", "block", 30, 40);
    block.check = "critical";
    block.target_1 = "self";
    block.duration = 2;
    block.cooldown = 5;
    block.stack = 3;
    block.target_skill = "S_1";
    // The value argument does not override anything here: option_value_1 stays 30 in the copy, not
    // 99.
    gd->SetUnitOption_SkillEffect(&block, &hero, 99); // the row copy keeps the row's values
    gd->SetUnitOption_SkillEffect(&block, &monster, -1);
    EXPECT_TRUE(hero.isBlock);
    // The block flag is raised on the hero alone, yet the monster still receives the record, as
    // the list sizes below show.
    EXPECT_FALSE(monster.isBlock);
    ASSERT_EQ(hero.hited_skill_effectList.size(), 1u);
    ASSERT_EQ(monster.hited_skill_effectList.size(), 1u);
    // The record uses its own field names: target is filled from target_1, durationTime from
    // duration and maxStack from stack.
    const CTimeStatData& copy = *hero.hited_skill_effectList[0];
    EXPECT_EQ(copy.stat_uid, "block");
    EXPECT_EQ(copy.check, "critical");
    EXPECT_EQ(copy.target, "self");
    EXPECT_FLOAT_EQ(copy.option_value_1, 30);
    EXPECT_FLOAT_EQ(copy.option_value_2, 40);
    EXPECT_FLOAT_EQ(copy.durationTime, 2);
    EXPECT_FLOAT_EQ(copy.cooldown, 5);
    EXPECT_EQ(copy.maxStack, 3);
    EXPECT_EQ(copy.target_skill, "") << "the skill is not part of the row copy";

    const SkillEffectDB summon = Row("summon_hit_option", "stun", 1);
    // A null unit is accepted for this apply type because the record is filed in GameData and no
    // unit is touched.
    gd->SetUnitOption_SkillEffect(&summon, nullptr, -1);
    ASSERT_EQ(gd->summon_skill_effectList.size(), 1u);
    EXPECT_EQ(gd->summon_skill_effectList[0]->stat_uid, "stun");

    // Neither a shot_option row nor a null row may add a record, so the hero's list stays at the
    // single block entry from above.
    const SkillEffectDB other = Row("shot_option", "attack", 1);
    gd->SetUnitOption_SkillEffect(&other, &hero, -1);
    gd->SetUnitOption_SkillEffect(nullptr, &hero, -1);
    EXPECT_TRUE(hero.skill_effectList.empty());
    EXPECT_EQ(hero.hited_skill_effectList.size(), 1u);
}

// The uid is the key in the unit's map and is also written into the record. For certain codes it
// is the check, an underscore and the code, so critical with defense_rate_up gives
// critical_defense_rate_up. A check of "~" counts as none and leaves the bare code.
TEST_F(SkillEffectAppliersTest, GenericUnitOptionsAreKeyedByTheirUid) {
    struct Case {
        const char* code;
        const char* check;
        const char* uid;
    };
    const Case cases[] = {
        {"defense_rate_up", "critical", "critical_defense_rate_up"},
        {"poisoning_rate_up", "health_down", "health_down_poisoning_rate_up"},
        {"recovery", "potion", "potion_recovery"},
        {"recovery", "~", "recovery"},
        {"summon_time", "health_down", "summon_time"}, // only the listed codes join the check
    };
    for (const Case& c : cases) {
        // The checks look at the first map entry, so each case needs a unit whose map is still
        // empty.
        BaseUnit& unit = MakeUnit(E_UnitType::FRIEND);
        SkillEffectDB row = Row("unit_option", c.code, 3);
        row.check = c.check;
        gd->SetUnitOption_SkillEffect(&row, &unit, -1);
        ASSERT_EQ(unit.skill_effectList.size(), 1u) << c.code;
        EXPECT_EQ(unit.skill_effectList.begin()->first, c.uid);
        EXPECT_EQ(unit.skill_effectList.begin()->second->stat_uid, c.uid);
    }
    // A kill-reward row goes to the stage list, every time, not to the unit.
    BaseUnit& unit = MakeUnit(E_UnitType::FRIEND);
    SkillEffectDB kill = Row("unit_option", "recovery", 3);
    kill.check = "kill_mon";
    gd->SetUnitOption_SkillEffect(&kill, &unit, -1);
    gd->SetUnitOption_SkillEffect(&kill, &unit, -1);
    EXPECT_TRUE(unit.skill_effectList.empty());
    // The two records share one uid and are still both kept: this list does not merge repeats the
    // way the unit's keyed map does.
    ASSERT_EQ(gd->use_kill_mon_effectList.size(), 2u);
    EXPECT_EQ(gd->use_kill_mon_effectList[0]->stat_uid, "kill_mon_recovery");
}

// A second row with the same uid is merged into the record already held, and how depends on the
// code: summon_time adds its values, jump adds its chance, and summon_time_unlimit leaves the
// first record's value alone.
TEST_F(SkillEffectAppliersTest, RepeatedUnitOptionsStackByTheirRule) {
    BaseUnit& unit = MakeUnit(E_UnitType::FRIEND);
    SkillEffectDB time1 = Row("unit_option", "summon_time", 2, 10);
    time1.duration = 4;
    SkillEffectDB time2 = Row("unit_option", "summon_time", 3, 5);
    time2.duration = 9;
    SkillEffectDB jump1 = Row("unit_option", "jump", 1.5f);
    jump1.incidence_rate = 10;
    SkillEffectDB jump2 = Row("unit_option", "jump", 2.5f);
    jump2.incidence_rate = 15;
    SkillEffectDB unlimit1 = Row("unit_option", "summon_time_unlimit", 1, 1);
    SkillEffectDB unlimit2 = Row("unit_option", "summon_time_unlimit", 7, 7);
    // Order matters: the first row of each pair creates the record and the second is merged into
    // it.
    for (const SkillEffectDB* row : {&time1, &time2, &jump1, &jump2, &unlimit1, &unlimit2})
        gd->SetUnitOption_SkillEffect(row, &unit, 50); // the argument is not used here

    // Six rows leave three records, one for each uid.
    ASSERT_EQ(unit.skill_effectList.size(), 3u);
    const CTimeStatData& time = *unit.skill_effectList.at("summon_time");
    // Both values are summed, 2 + 3 = 5 and 10 + 5 = 15, while the duration of 9 from the second
    // row is dropped.
    EXPECT_FLOAT_EQ(time.option_value_1, 5);
    EXPECT_FLOAT_EQ(time.option_value_2, 15);
    EXPECT_FLOAT_EQ(time.durationTime, 4) << "the held record keeps its other fields";
    const CTimeStatData& jump = *unit.skill_effectList.at("jump");
    // The chances add up, 10 + 15 = 25, but the option value does not: 1.5 followed by 2.5 gives
    // 2.5, not 4.
    EXPECT_FLOAT_EQ(jump.incidenceRate, 25);
    EXPECT_FLOAT_EQ(jump.option_value_1, 2.5f);
    const CTimeStatData& unlimit = *unit.skill_effectList.at("summon_time_unlimit");
    // The second row's 7 is neither added nor taken over.
    EXPECT_FLOAT_EQ(unlimit.option_value_1, 1);
}

// Goods bonuses and the game-speed effect are held in GameData even though a unit is passed in, so
// they last until ClearSkillEffectList runs and leave nothing on the hero.
TEST_F(SkillEffectAppliersTest, GoodsAndGameSpeedAreStageStateClearedAtTheNextStage) {
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    const SkillEffectDB gold = Row("unit_option", "gold_amount", 10.9f);
    const SkillEffectDB exp = Row("unit_option", "exp_amount", 4);
    SkillEffectDB speed = Row("unit_option", "game_speed", 0.5f);
    speed.incidence_rate = 30.7f;
    speed.duration = -1;
    speed.check_value = 3;
    gd->SetUnitOption_SkillEffect(&gold, &hero, -1);
    gd->SetUnitOption_SkillEffect(&gold, &hero, 5.5f);
    gd->SetUnitOption_SkillEffect(&exp, &hero, -1);
    gd->SetUnitOption_SkillEffect(&speed, &hero, -1);
    ASSERT_NE(gd->goods_skill_effectList.Find("gold_amount"), nullptr);
    // Each amount is cut to a whole number before it is added. Adding first would give 10.9 + 5.5
    // = 16.4 and so 16.
    EXPECT_EQ(*gd->goods_skill_effectList.Find("gold_amount"), 15); // 10 + 5
    EXPECT_EQ(*gd->goods_skill_effectList.Find("exp_amount"), 4);
    // This reference is read again after the clear, so ClearSkillEffectList has to reset the same
    // object in place; replacing it would leave the reference pointing at the old one.
    const CSkillGameSpeedData& data = *gd->gameSpeedSkillData;
    // The chance is also cut to a whole number, 30.7 to 30. The stage further down comes from the
    // row's check_value.
    EXPECT_EQ(data.incidence_rate, 30);
    EXPECT_FLOAT_EQ(data.option_value, 0.5f);
    EXPECT_FLOAT_EQ(data.duration, -1);
    EXPECT_FLOAT_EQ(data.stage, 3);
    EXPECT_TRUE(hero.skill_effectList.empty());

    const SkillEffectDB potion = Row("use_option", "health_up", 5);
    SkillEffectDB usePotion = potion;
    usePotion.check = "potion";
    gd->SetUseOption_SkillEffect(&usePotion);
    // Records are pushed by hand here because the lists only need some content for the clear to
    // remove.
    gd->summon_skill_effectList.push_back(std::make_shared<CTimeStatData>());
    gd->use_kill_mon_effectList.push_back(std::make_shared<CTimeStatData>());

    gd->ClearSkillEffectList();
    for (const auto* list :
         {&gd->use_potion_effectList, &gd->use_guard_effectList, &gd->use_skill_effectList,
          &gd->use_kill_mon_effectList, &gd->summon_skill_effectList, &gd->use_dash_hit_effectList})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(gd->goods_skill_effectList.begin(), gd->goods_skill_effectList.end());
    EXPECT_FLOAT_EQ(data.option_value, 0);
    EXPECT_FLOAT_EQ(data.duration, 0);
    EXPECT_EQ(data.incidence_rate, 0);

    gd->SetUnitOption_SkillEffect(&gold, &hero, 2);
    // Without the clear, the new 2 would be added to the earlier 15 and give 17.
    EXPECT_EQ(*gd->goods_skill_effectList.Find("gold_amount"), 2) << "only the new stage's sums";
}

// A cooldown row aimed at the hero acts at once and shortens the hero's cool times by a
// percentage, instead of being stored on the unit that brought it. HeroOfSide decides which hero
// that is, both in the stage and in a PVP match.
TEST_F(SkillEffectAppliersTest, CoolDownRowsForTheHeroReachTheHeroOfTheUnitsSide) {
    HeroUnit& hero = MakeHero();
    BaseUnit& companion = MakeUnit(E_UnitType::FRIEND);
    EXPECT_EQ(skill_links::HeroOfSide(&companion), &hero);
    EXPECT_EQ(skill_links::HeroOfSide(&hero), &hero);
    SkillEffectDB toHero = Row("unit_option", "cooldown", 10);
    toHero.target_1 = "hero";
    hero.skill_cool_time = {10, 20, 30, 40, 50};
    gd->SetUnitOption_SkillEffect(&toHero, &companion, -1);
    EXPECT_TRUE(companion.skill_effectList.empty()) << "a hero cool-down is no unit option";
    // 10 percent off each cool time: 10 becomes 9 and 50 becomes 45.
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 9);
    EXPECT_FLOAT_EQ(hero.skill_cool_time[4], 45);

    // With the target changed to the unit itself, the same code turns into an ordinary stored
    // option, keyed by its check and code.
    SkillEffectDB toSelf = toHero;
    toSelf.target_1 = "self";
    toSelf.check = "active_skill";
    gd->SetUnitOption_SkillEffect(&toSelf, &companion, -1);
    EXPECT_EQ(companion.skill_effectList.count("active_skill_cooldown"), 1u);

    // In a PVP match the PVP manager's hero of the unit's direction; a side without one: nothing.
    auto& pvp = engine.CreateObject("PVPGameManager").AddComponent<PVPGameManager>();
    gd->cachedPVPGamemanager = &pvp;
    BaseUnit& rival = MakeUnit(E_UnitType::FRIEND);
    // The PVP type sends the lookup to the cached PVP manager, and direction -1 selects the
    // opponent's camp there.
    rival.pvpType = E_PVPType::PVP;
    rival.direction = -1;
    // The manager has no opponent camp yet, so the result is null. Applying the row in this state
    // must do nothing, rather than fall back to the stage's hero.
    EXPECT_EQ(skill_links::HeroOfSide(&rival), nullptr);
    gd->SetUnitOption_SkillEffect(&toHero, &rival, -1);
    EXPECT_TRUE(rival.skill_effectList.empty());
    auto& rivalHero = engine.CreateObject("RivalHero").AddComponent<PVPHeroUnit>();
    auto& rivalCamp = engine.CreateObject("RivalCamp").AddComponent<PVPCamp>();
    rivalCamp.cHero = &rivalHero;
    pvp.cOpponentCamp = &rivalCamp;
    EXPECT_EQ(skill_links::HeroOfSide(&rival), &rivalHero);
    rivalHero.skill_cool_time = {10, 10, 10, 10, 10};
    gd->SetUnitOption_SkillEffect(&toHero, &rival, 50);
    // Here the argument 50 replaces the row's 10, so the cool time is halved from 10 to 5.
    EXPECT_FLOAT_EQ(rivalHero.skill_cool_time[0], 5);
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 9) << "not the other side's hero";
    // Turning the unit round selects the other camp, which was not set, so the lookup returns null
    // again although a rival hero exists.
    rival.direction = 1;
    EXPECT_EQ(skill_links::HeroOfSide(&rival), nullptr);
}

// Builds the same match as the previous test, with manager, camp and rival hero in place, so the
// missing hook is the one reason the lookup finds no hero.
TEST_F(SkillEffectAppliersTest, WithoutTheMatchHookAPvpUnitReachesNoHero) {
    // This has to run in the test body because the fixture's constructor has just installed the
    // hooks.
    PvpMatchHooks::Reset();
    HeroUnit& hero = MakeHero();
    hero.skill_cool_time = {10, 10, 10, 10, 10};
    auto& pvp = engine.CreateObject("PVPGameManager").AddComponent<PVPGameManager>();
    gd->cachedPVPGamemanager = &pvp;
    auto& rivalHero = engine.CreateObject("RivalHero").AddComponent<PVPHeroUnit>();
    rivalHero.skill_cool_time = {10, 10, 10, 10, 10};
    auto& rivalCamp = engine.CreateObject("RivalCamp").AddComponent<PVPCamp>();
    rivalCamp.cHero = &rivalHero;
    pvp.cOpponentCamp = &rivalCamp;
    BaseUnit& rival = MakeUnit(E_UnitType::FRIEND);
    rival.pvpType = E_PVPType::PVP;
    rival.direction = -1;
    EXPECT_EQ(skill_links::HeroOfSide(&rival), nullptr);
    SkillEffectDB toHero = Row("unit_option", "cooldown", 10);
    toHero.target_1 = "hero";
    gd->SetUnitOption_SkillEffect(&toHero, &rival, 50);
    EXPECT_FLOAT_EQ(rivalHero.skill_cool_time[0], 10);
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 10) << "not the stage's hero either";
}

TEST_F(SkillEffectAppliersTest, GiantTimeReachesCompanionsOnly) {
    std::vector<std::pair<BaseUnit*, float>> calls;
    // GiantTimeUp returns a reference to a replaceable callback, so the test can record which unit
    // is reached and with what value.
    skill_links::GiantTimeUp() = [&calls](BaseUnit& unit, float v) { calls.emplace_back(&unit, v); };
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    BaseUnit& companion = MakeUnit(E_UnitType::FRIEND);
    const SkillEffectDB giant = Row("unit_option", "giant_time_up", 4);
    gd->SetUnitOption_SkillEffect(&giant, &hero, -1);
    gd->SetUnitOption_SkillEffect(&giant, &companion, 6);
    // The callback captures the local calls by reference, so it has to be removed before the test
    // ends. Doing it ahead of the ASSERT covers an early return as well.
    skill_links::GiantTimeUp() = nullptr;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, &companion);
    // The argument 6 takes the place of the row's 4.
    EXPECT_FLOAT_EQ(calls[0].second, 6);
    EXPECT_TRUE(hero.skill_effectList.empty());
    EXPECT_TRUE(companion.skill_effectList.empty());
}

// When a rush row meets an existing rush, speed and range each keep the larger value on their own,
// the cool time is taken from the latest row, and the effect object stays the first one.
TEST_F(SkillEffectAppliersTest, RushKeepsTheFasterAndLongerRushAndAttachesItsEffectOnce) {
    // The effect is looked up by the row's add_effect name under this folder, so the template must
    // be registered before the row is applied.
    Library().Add("Prefabs/S3/Rush/rush_test", engine::Json{{"name", "rush_test"}});
    BaseUnit& unit = MakeUnit(E_UnitType::MONSTER);
    unit.direction = 1;
    SkillEffectDB rush = Row("unit_option", "rush", 4, 2);
    rush.cooldown = 7;
    rush.add_effect = "rush_test";
    gd->SetUnitOption_SkillEffect(&rush, &unit, -1);
    EXPECT_TRUE(unit.hasRush);
    EXPECT_FLOAT_EQ(unit.rushSpeed, 4);
    EXPECT_FLOAT_EQ(unit.rushRange, 3.5f) << "the unit's own range was longer";
    EXPECT_FLOAT_EQ(unit.rushCoolTime, 7);
    engine::GameObject* effect = unit.cRushEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), &unit.Owner());

    SkillEffectDB slower = Row("unit_option", "rush", 2, 6);
    slower.cooldown = 3;
    slower.add_effect = "rush_test";
    gd->UnitOptionRush(&slower, &unit);
    // Speed stays at max(4, 2) = 4 and range rises to max(3.5, 6) = 6, so the result mixes two
    // rows. The cool time drops from 7 to 3 because it is simply replaced.
    EXPECT_FLOAT_EQ(unit.rushSpeed, 4);
    EXPECT_FLOAT_EQ(unit.rushRange, 6);
    EXPECT_FLOAT_EQ(unit.rushCoolTime, 3);
    EXPECT_EQ(unit.cRushEffect.Get(), effect);
    EXPECT_EQ(unit.Owner().ChildCount(), 1u);

    // A template that does not load (or a name no resource can have) attaches nothing.
    BaseUnit& other = MakeUnit(E_UnitType::MONSTER);
    // The third argument overrides the row's add_effect; otherwise rush_test would load and be
    // attached. The rush itself is still granted without an effect.
    gd->UnitOptionRush(&rush, &other, "~");
    gd->UnitOptionRush(&rush, &other, "missing");
    EXPECT_TRUE(other.hasRush);
    EXPECT_EQ(other.cRushEffect.Get(), nullptr);
}

// The first suicide row creates the unit's data and later rows are merged field by field: the
// higher attack rate and the shorter duration win, while the health fraction and the blast come
// from the newest row.
TEST_F(SkillEffectAppliersTest, SuicideRowsAttachThenMerge) {
    Library().Add("Prefabs/S3/SuicideShot/blast_a", engine::Json{{"name", "blast_a"}});
    engine::Json blastB = {{"name", "blast_b"}};
    // blast_b carries a damage component with a rate of 100, so a write to the template can be
    // seen later. blast_a has none, which the applier must also accept.
    blastB["components"] = engine::Json::array({{{"type", "HitOptionDamage"}, {"attackRate", 100}}});
    Library().Add("Prefabs/S3/SuicideShot/blast_b", blastB);

    BaseUnit& unit = MakeUnit(E_UnitType::MONSTER);
    SkillEffectDB first = Row("unit_option", "suicide", 200, 30);
    first.duration = 3;
    first.add_effect = "blast_a";
    gd->SetUnitOption_SkillEffect(&first, &unit, -1);
    EXPECT_TRUE(unit.hasSuicide);
    ASSERT_NE(unit.suicideData, nullptr);
    EXPECT_FLOAT_EQ(unit.suicideData->attackRate, 200);
    // The row gives the health threshold in percent and the unit stores it as a fraction: 30
    // becomes 0.3.
    EXPECT_FLOAT_EQ(unit.suicideData->suicideHp, 0.3f);
    EXPECT_FLOAT_EQ(unit.suicideData->duration, 3);
    EXPECT_EQ(unit.suicideData->suicideShot.Path(), "Prefabs/S3/SuicideShot/blast_a");

    SkillEffectDB second = Row("unit_option", "suicide", 150, 10);
    second.duration = 5;
    second.add_effect = "blast_b";
    gd->SetUnitOption_SkillEffect(&second, &unit, -1);
    EXPECT_FLOAT_EQ(unit.suicideData->attackRate, 200) << "the higher rate";
    EXPECT_FLOAT_EQ(unit.suicideData->suicideHp, 0.1f) << "the new fraction";
    EXPECT_FLOAT_EQ(unit.suicideData->duration, 3) << "the shorter countdown";
    EXPECT_EQ(unit.suicideData->suicideShot.Path(), "Prefabs/S3/SuicideShot/blast_b");
    // Applying the row also writes its rate into the blast template, changing 100 to 150. That is
    // the second row's own rate, not the 200 the unit keeps, and it is written to the template in
    // the library.
    EXPECT_FLOAT_EQ(
        Library().Load("Prefabs/S3/SuicideShot/blast_b")->GetComponent<HitOptionDamage>()->attackRate, 150);

    // A first row whose blast does not load takes the default blast.
    BaseUnit& other = MakeUnit(E_UnitType::MONSTER);
    // The name passed in takes precedence over the row's blast_a, which would have loaded.
    gd->UnitOptionSuicide(&first, &other, "missing");
    ASSERT_NE(other.suicideData, nullptr);
    EXPECT_EQ(other.suicideData->suicideShot.Path(), SuicideAttackData::kDefaultShot);
}

TEST_F(SkillEffectAppliersTest, UseOptionsGoToTheListOfTheirCheck) {
    struct Case {
        const char* check;
        // A pointer to member lets one loop body check a different GameData list for each case.
        std::vector<std::shared_ptr<CTimeStatData>> GameData::*list;
    };
    const Case cases[] = {
        {"potion", &GameData::use_potion_effectList},
        {"guard", &GameData::use_guard_effectList},
        {"dash", &GameData::use_dash_hit_effectList},
        {"active_skill", &GameData::use_skill_effectList},
    };
    // GameData is not reset between cases, so a size of 1 in each list also shows that earlier
    // rows did not land there.
    for (const Case& c : cases) {
        SkillEffectDB row = Row("use_option", "attack_rate_up", 20, 3);
        row.check = c.check;
        row.target_1 = "hero";
        row.target_skill = "HS_N_ACTIVE";
        row.cooldown = 9;
        row.duration = 4;
        row.stack = 2;
        gd->SetUseOption_SkillEffect(&row);
        ASSERT_EQ((gd->*c.list).size(), 1u) << c.check;
        const CTimeStatData& record = *(gd->*c.list)[0];
        EXPECT_EQ(record.stat_uid, "attack_rate_up");
        EXPECT_EQ(record.target_skill, "HS_N_ACTIVE");
        // This copy differs from the hit-reaction one: it keeps target_skill but leaves out the
        // row's target and its cool-down of 9.
        EXPECT_EQ(record.target, "") << "no target";
        EXPECT_FLOAT_EQ(record.cooldown, 0) << "no cool-down";
        EXPECT_FLOAT_EQ(record.durationTime, 4);
        EXPECT_EQ(record.maxStack, 2);
    }
    // None of these three calls may add a record: a kill_mon check is not served for use options,
    // a unit_option row is refused despite its potion check, and a null row is ignored.
    SkillEffectDB other = Row("use_option", "attack_rate_up", 20);
    other.check = "kill_mon";
    gd->SetUseOption_SkillEffect(&other);
    SkillEffectDB notUse = Row("unit_option", "attack_rate_up", 20);
    notUse.check = "potion";
    gd->SetUseOption_SkillEffect(&notUse);
    gd->SetUseOption_SkillEffect(nullptr);
    EXPECT_EQ(gd->use_potion_effectList.size(), 1u);
    EXPECT_TRUE(gd->use_kill_mon_effectList.empty());
}

// Two walkers go over the same list of equipped ids, and each applies just the apply types it
// handles, so a mixed list can be given to both.
TEST_F(SkillEffectAppliersTest, EquipSetWalkersApplyTheirApplyTypesAndSkipMissingIds) {
    // The id is copied into a string at once because the row pointer from AddRow is valid only
    // until the next row is added.
    const std::string stat = AddRow(Row("stat_option", "attack_up", 5))->skilleffect_id;
    const std::string unitOption = AddRow(Row("unit_option", "summon_time", 2))->skilleffect_id;
    SkillEffectDB aimed = Row("unit_option", "jump", 1);
    // An explicit id replaces the one Row builds from apply type and code, which makes the row
    // easy to name in the list below.
    aimed.skilleffect_id = "aimed";
    aimed.target_skill = "HS_N_ACTIVE";
    AddRow(aimed);
    const std::string enemy = AddRow(Row("enemy_hit_option", "shield", 3))->skilleffect_id;
    SkillEffectDB use = Row("use_option", "health_up", 4);
    use.check = "guard";
    const std::string useRow = AddRow(use)->skilleffect_id;
    // The unknown id stands before the unit rows on purpose: the walk has to log it and carry on
    // to the entries after it.
    gd->listSkillEffectId_equip_set = {stat, "SE_NOT_THERE", unitOption, "aimed", enemy, useRow};

    gd->SetSkillEffect_stat_option();
    EXPECT_FLOAT_EQ(StatOption(E_StatOption::ATTACK_POINT), 5);
    EXPECT_FLOAT_EQ(StatOptionSum(), 5);
    EXPECT_TRUE(log.Contains("skill effect id 없음: SE_NOT_THERE"));

    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    // This walker covers more than unit_option rows: the enemy_hit_option row lands on the hero's
    // hit list and the use_option row in the guard list of GameData.
    gd->SetSkillEffect_unit_option(&hero);
    EXPECT_EQ(hero.skill_effectList.count("summon_time"), 1u);
    EXPECT_EQ(hero.skill_effectList.count("jump"), 0u) << "rows aimed at a skill stay out";
    EXPECT_EQ(hero.hited_skill_effectList.size(), 1u);
    EXPECT_EQ(gd->use_guard_effectList.size(), 1u);
    // Applying the stat row a second time would have raised the sum to 10.
    EXPECT_FLOAT_EQ(StatOptionSum(), 5) << "stat rows are not unit options";
}

} // namespace
