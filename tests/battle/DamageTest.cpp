/*
 * Checks the damage step of ShotBase by hitting probe units with scripted random rolls and reading
 * the hit points they lose. The rolls are drawn in a fixed order: accuracy first, then critical,
 * then the block of a hero that can block. A miss stops after the first. One shot serves a whole
 * case, so fields added for a single hit must be cleared by the hit itself, and several cases
 * check this. The last two cases call the shot's bonus and reaction helpers directly.
 */
#include "BattleTestSupport.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "rules/RuleTypes.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBuf.h"
#include "state/GX.h"
#include "ui/HeroEffects.h"
#include "data/ReadOnly.h"
#include "state/PTestManager.h"
#include "battle/BaseUnit.h"

#include <memory>
#include <vector>

namespace battle_test {
namespace {

using GameType::E_StatOption;
using GameType::E_UnitAttackType;

/// A unit that keeps the labels and reactions the damage step asks of it.
class ProbeUnit : public BaseUnit {
public:
    // Keeps the arguments of one CreateLabel call, so a case can check the kind of label, the
    // number on it and who caused it.
    struct Label {
        LabelType type;
        std::int64_t n;
        bool bCri;
        BaseUnit* attacker;
    };
    std::vector<Label> labels;
    int blockLabels = 0;
    int hitAnis = 0;
    std::vector<std::int32_t> steps;

    // The overrides below note each call instead of playing or showing anything, so a case can
    // count reactions after a hit.
    void HitedAni() override { ++hitAnis; }
    void DamagedStep(std::int32_t shotCount) override { steps.push_back(shotCount); }
    void CreateLabel(LabelType type, std::int64_t n, bool bCri, BaseUnit* attacker) override {
        labels.push_back({type, n, bCri, attacker});
    }
    void CreateBlockLabel() override { ++blockLabels; }

    // The hero's guard and riding state, as the damage step asks for them.
    bool guarding = false, shield = false, riding = false;
    float blockDamageRate = 0;
    int guardHits = 0, guardStops = 0;
    [[nodiscard]] bool IsGuard() const override { return guarding; }
    // Lowers the guard as well as counting, so a later hit finds the unit unguarded.
    void StopGuard() override {
        guarding = false;
        ++guardStops;
    }
    [[nodiscard]] bool IsEquipedShield() const override { return shield; }
    [[nodiscard]] float BlockDamageRate() const override { return blockDamageRate; }
    void PlayGuardHit() override { ++guardHits; }
    [[nodiscard]] bool IsOnVehicle() const override { return riding; }
};

// Sets the global constants to plain values: the accuracy limit lets every hit land when the
// defender has no avoid rate, pierce stops at 50 percent, and the damage factor of 1 changes
// nothing.
class DamageTest : public BattleTest {
protected:
    DamageTest() {
        ReadOnly& consts = ReadOnly::Get();
        consts.fAttackAccRate = 100.0f;
        consts.fMaxPiercePoint = 50.0f;
        PTestManager::Instance().betaDamageConstValue = 1.0f;
    }
    ~DamageTest() override {
        // The constants are shared between tests, and some cases change them further.
        ReadOnly::ResetInstance();
        PTestManager::ResetInstance();
    }

    ProbeUnit& Make(E_UnitType type, std::int64_t attack, std::int64_t defense,
                    std::int64_t hp = 1'000'000'000) {
        // The default of a billion hit points keeps a defender alive through its case, so the loss
        // equals the damage; a case about killing passes a small number.
        auto& unit = engine.CreateObject("Probe").AddComponent<ProbeUnit>();
        unit.unitType = type;
        unit.statData.MaxHealthPoint(hp);
        unit.statData.HealthPoint(hp);
        unit.statData.AttackPoint(attack);
        unit.statData.DefensePoint(defense);
        return unit;
    }

    /// One hit with scripted rolls; returns the hit points taken.
    std::int64_t Hit(ProbeUnit& attacker, ProbeUnit& defender, float ar,
                     std::initializer_list<double> rolls) {
        // The rolls are used in the order the damage step asks for them, so their number has to
        // match the path the hit takes.
        engine.GetRandom().Script(rolls);
        const std::int64_t before = defender.statData.HealthPoint();
        shot.OptionDamage(&defender, &attacker, ar, 0.0f);
        // A roll left over means the step ended early or skipped a check, even if the damage
        // happens to be right.
        EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u) << "every scripted roll is drawn";
        return before - defender.statData.HealthPoint();
    }

    ShotBase shot;
};

TEST_F(DamageTest, DefenceCurvePierceRateAndFloor) {
    struct Case {
        const char* name;
        E_UnitType attackerType;
        std::int64_t attack, defense;
        std::int32_t pierce;
        float ar;
        std::int64_t expected;
    };
    // The results fit attack x attack / (attack + defence), cut to a whole number. Pierce takes
    // its percent off the defence first: 80 is capped at 50, so 10000 / 150 gives 66, and 20
    // leaves 80, so 10000 / 180 gives 55. The large attack is 2^24 + 1, which a float cannot hold.
    const std::vector<Case> cases = {
        {"attack equal to defence deals half", E_UnitType::MONSTER, 100, 100, 0, 100, 50},
        {"no defence deals the whole attack", E_UnitType::MONSTER, 100, 0, 0, 100, 100},
        {"attack 0 counts as 1", E_UnitType::MONSTER, 0, 0, 0, 100, 1},
        {"a hit worth 0 still takes 1", E_UnitType::MONSTER, 0, 100, 0, 100, 1},
        {"pierce is capped", E_UnitType::MONSTER, 100, 100, 80, 100, 66},
        {"pierce below the cap", E_UnitType::MONSTER, 100, 100, 20, 100, 55},
        {"float attack loses the low bit", E_UnitType::MONSTER, 16'777'217, 0, 0, 100, 16'777'216},
        {"others: base times (rate / 100)", E_UnitType::MONSTER, 1000, 0, 0, 0.7f, 6},
        {"hero: (base times rate) / 100", E_UnitType::HERO, 1000, 0, 0, 0.7f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeUnit& attacker = Make(c.attackerType, c.attack, 0);
        attacker.statData.PiercePoint(c.pierce);
        ProbeUnit& defender = Make(E_UnitType::MONSTER, 0, c.defense);
        // A first roll of 0 always lands here and a second of 100 is never critical, which leaves
        // the plain damage.
        EXPECT_EQ(Hit(attacker, defender, c.ar, {0.0, 100.0}), c.expected);
        ASSERT_EQ(defender.labels.size(), 1u);
        EXPECT_EQ(defender.labels[0].type, LabelType::LabelHit);
        EXPECT_EQ(defender.labels[0].n, c.expected);
        EXPECT_EQ(defender.labels[0].attacker, &attacker);
    }
}

TEST_F(DamageTest, AttackRatesSkillFactorAndPerHitFields) {
    ProbeUnit& hero = Make(E_UnitType::HERO, 100, 0);
    hero.statData.SkillPoint(50);
    ProbeUnit& monster = Make(E_UnitType::MONSTER, 0, 100);
    // The three rates add up: 100 + 20 + 30 = 150 percent of the base of 50.
    shot.addAttackRate = 20;
    shot.addHitAttackRate = 30;
    EXPECT_EQ(Hit(hero, monster, 100, {0.0, 100.0}), 75) << "rate 150 of a base of 50";
    // The rate for one hit is used up, while the rate for the whole shot stays for the next
    // target.
    EXPECT_EQ(shot.addHitAttackRate, 0);
    EXPECT_FLOAT_EQ(shot.addAttackRate, 20) << "the shot-wide rate stays";

    shot.addAttackRate = 0;
    // The 50 skill points join the rate for this style alone: 150 percent of 50 is 75, and the
    // buff style falls back to 100 percent.
    shot.attackStyle = E_AttackStyle::ATTACK_ACTIVE;
    EXPECT_EQ(Hit(hero, monster, 100, {0.0, 100.0}), 75) << "a skill hit adds the skill points";
    shot.attackStyle = E_AttackStyle::ATTACK_BUFF;
    EXPECT_EQ(Hit(hero, monster, 100, {0.0, 100.0}), 50);
}

TEST_F(DamageTest, AccuracyRollAndMisses) {
    struct Case {
        float avoid, accCap;
        double roll;
        bool hits;
    };
    // A hit lands when the roll is not above the limit. An avoid rate of 30 leaves 70, so 70.0
    // hits and 70.01 misses; with no avoid rate the cap of 95 is the limit.
    for (Case c : {Case{100, 100, 0.0, true}, Case{100, 100, 0.001, false}, Case{0, 95, 95.0, true},
                   Case{0, 95, 95.5, false}, Case{30, 100, 70.0, true}, Case{30, 100, 70.01, false}}) {
        SCOPED_TRACE(::testing::Message() << c.avoid << " / " << c.accCap << " / " << c.roll);
        ReadOnly::Get().fAttackAccRate = c.accCap;
        ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
        ProbeUnit& defender = Make(E_UnitType::FRIEND, 0, 0);
        defender.statData.AvoidRate(c.avoid);
        shot.addHitAttackRate = 10;
        // A miss ends before the critical roll, so its script holds one number.
        const std::int64_t taken =
            c.hits ? Hit(attacker, defender, 100, {c.roll, 100.0}) : Hit(attacker, defender, 100, {c.roll});
        ASSERT_EQ(defender.labels.size(), 1u);
        if (c.hits) {
            // The 10 added for this hit makes it 110 percent of 100.
            EXPECT_EQ(taken, 110);
            EXPECT_EQ(defender.labels[0].type, LabelType::LabelHited);
            EXPECT_EQ(defender.steps.size(), 1u);
        } else {
            EXPECT_EQ(taken, 0);
            EXPECT_EQ(defender.labels[0].type, LabelType::LabelMiss);
            EXPECT_TRUE(defender.steps.empty());
            EXPECT_EQ(shot.addHitAttackRate, 10) << "a miss leaves the per-hit fields";
        }
    }
}

// The rate is cut to a whole number and the roll must lie below it: 10.9 counts as 10, so 9.99 is
// critical and 10.0 is not. Extra points count from 100 up: 100 adds nothing to the attacker's 50,
// while 150 adds 50 and doubles the hit.
TEST_F(DamageTest, CriticalThresholdTruncatesAndExtraPointsAboveOneHundredCount) {
    struct Case {
        float rate;
        std::int32_t addRate, addPoint;
        double roll;
        std::int64_t expected;
        bool bCri;
    };
    const std::vector<Case> cases = {
        {10.9f, 0, 0, 9.99, 150, true}, {10.9f, 0, 0, 10.0, 100, false}, {0, 10, 0, 9.5, 150, true},
        {50, 0, 100, 0.0, 150, true},   {50, 0, 150, 0.0, 200, true},    {50, 0, 150, 60.0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " + " << c.addRate << " roll " << c.roll);
        ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
        attacker.statData.CriticalRate(c.rate);
        attacker.statData.CriticalPoint(50);
        ProbeUnit& defender = Make(E_UnitType::MONSTER, 0, 0);
        shot.addCriticalRate = c.addRate;
        shot.addCriticalPoint = c.addPoint;
        EXPECT_EQ(Hit(attacker, defender, 100, {0.0, c.roll}), c.expected);
        EXPECT_EQ(defender.labels.back().bCri, c.bCri);
        // Both extras are cleared even when the hit was not critical.
        EXPECT_EQ(shot.addCriticalRate, 0);
        EXPECT_EQ(shot.addCriticalPoint, 0);
    }
}

TEST_F(DamageTest, DefenderReactionsAndTheHeroBlockRoll) {
    ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
    ProbeUnit& monster = Make(E_UnitType::MONSTER, 0, 100);
    shot.shotCount = 3;
    Hit(attacker, monster, 100, {0.0, 100.0});
    EXPECT_EQ(monster.hitAnis, 1);
    // The defender is told the shot's count, not the number of hits it has taken.
    EXPECT_EQ(monster.steps, std::vector<std::int32_t>{3});

    ProbeUnit& hero = Make(E_UnitType::HERO, 0, 100);
    // A hero that can block draws a third roll, which must lie below the rate: 29 blocks against
    // 30, and 30 does not.
    hero.isBlock = true;
    hero.statData.BlockRate(30);
    hero.statData.BlockDamageBaseRate(10);
    EXPECT_EQ(Hit(attacker, hero, 100, {0.0, 100.0, 29.0}), 10) << "80 % of 50 blocked";
    EXPECT_EQ(hero.blockLabels, 1);
    // The blocked amount belongs to one hit and is cleared, or the next target would gain from it.
    EXPECT_EQ(shot.blocked_damage, 0);
    EXPECT_EQ(Hit(attacker, hero, 100, {0.0, 100.0, 30.0}), 50);
    EXPECT_EQ(hero.blockLabels, 1);
    EXPECT_EQ(hero.labels.back().type, LabelType::LabelHited);
    EXPECT_EQ(hero.steps.size(), 2u);

    // The higher rate blocks the whole 50, yet the floor of 1 is applied after the block.
    hero.statData.BlockDamageBaseRate(40);
    EXPECT_EQ(Hit(attacker, hero, 100, {0.0, 100.0, 0.0}), 1) << "a block of everything still takes 1";
}

TEST_F(DamageTest, TheHerosGuardCutsOrBreaksAndOnlyAHeroOnFootIsPushedBack) {
    ReadOnly::Get().fGuardReduceRate = 30; // the shipped global row 89
    struct Case {
        const char* name;
        bool guarding, shield, riding;
        float blockDamageRate;
        E_AttackType attackType;
        std::int64_t taken;
        int guardHits, guardStops;
        bool pushed;
    };
    // A shield puts its own rate in place of the general 30 percent and is the one that plays the
    // guard hit: 40 leaves 60, no shield leaves 70. A hit that cannot be guarded lowers the guard
    // and does full damage even against a shield of 100.
    const std::vector<Case> cases = {
        {"a shield cuts its block rate", true, true, false, 40, E_AttackType::NORMAL, 60, 1, 0, false},
        {"a shield of 100 leaves the floor of 1", true, true, false, 100, E_AttackType::NORMAL, 1, 1, 0, false},
        {"without a shield the guard cuts 30 %", true, false, false, 40, E_AttackType::NORMAL, 70, 0, 0, false},
        {"a strong attack is cut as well", true, false, false, 0, E_AttackType::ATTACK_STRONG, 70, 0, 0, false},
        {"a guard breaker stops the guard uncut", true, true, false, 100, E_AttackType::ATTACK_UNABLE_GUARD, 100, 0, 1,
         true},
        {"a hero on foot is pushed back", false, true, false, 100, E_AttackType::NORMAL, 100, 0, 0, true},
        {"a riding hero is never pushed back", false, false, true, 0, E_AttackType::NORMAL, 100, 0, 0, false},
        {"nor when its guard is broken", true, false, true, 0, E_AttackType::ATTACK_UNABLE_GUARD, 100, 0, 1, false},
    };
    shot.shotCount = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
        // The kind of attack is read from the attacking unit, not from the shot.
        attacker.attackType = c.attackType;
        ProbeUnit& hero = Make(E_UnitType::HERO, 0, 0);
        hero.guarding = c.guarding;
        hero.shield = c.shield;
        hero.riding = c.riding;
        hero.blockDamageRate = c.blockDamageRate;
        // Guarding is no roll: these heroes do not have isBlock set, so two numbers are enough.
        EXPECT_EQ(Hit(attacker, hero, 100, {0.0, 100.0}), c.taken);
        EXPECT_EQ(hero.guardHits, c.guardHits);
        EXPECT_EQ(hero.guardStops, c.guardStops);
        // A push is one step carrying the shot's count of 2; a guarded or riding hero must get
        // none at all.
        EXPECT_EQ(hero.steps, c.pushed ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{});
    }
}

TEST_F(DamageTest, AKillingHitDrainsToZeroAndALaterHitChangesNothing) {
    ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
    ProbeUnit& defender = Make(E_UnitType::MONSTER, 0, 0, 60);
    // The loss stops at what was left, 60 of the 100 dealt.
    EXPECT_EQ(Hit(attacker, defender, 100, {0.0, 100.0}), 60);
    EXPECT_TRUE(defender.isDead);
    // A hit on a dead unit still draws both rolls, as the check in Hit shows, but takes nothing.
    EXPECT_EQ(Hit(attacker, defender, 100, {0.0, 100.0}), 0);
}

TEST_F(DamageTest, TheDivineGuardTakesItsShareAndItsEffectPlaysTheHit) {
    ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0);
    ProbeUnit& defender = Make(E_UnitType::MONSTER, 0, 100);
    engine::GameObject& guard = engine.CreateObject("DivineGuard");
    auto& effect = guard.AddComponent<BoneGuard>();
    auto& bone = guard.AddComponent<engine::BoneAnimator>();
    // The effect needs both clips by name, since being hit switches the animator to guard_hit.
    for (const char* name : {"guard_idle", "guard_hit"}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = 0.3f;
        bone.clips.push_back(clip);
    }
    effect.bone_animation = &bone;
    defender.cDivineGuard = &guard;
    defender.divineGuardAttackerPer = 40;
    // The guard keeps back 40 percent of 50, which is 20, and the defender loses the other 30.
    EXPECT_EQ(Hit(attacker, defender, 100, {0.0, 100.0}), 30) << "40 % of 50 kept back";
    EXPECT_EQ(bone.CurrentClip(), "guard_hit");
    EXPECT_EQ(defender.blockLabels, 1);
}

TEST_F(DamageTest, BonusHelpersByMonsterKindAttackTypeAndTheDefendersStatusEffects) {
    auto& options = GX::gd->array_stat_option;
    options[static_cast<std::size_t>(E_StatOption::NORMAL_ATTACK_POINT)] = 5;
    options[static_cast<std::size_t>(E_StatOption::ELITE_ATTACK_POINT)] = 7;
    options[static_cast<std::size_t>(E_StatOption::BOSS_ATTACK_POINT)] = 11;
    options[static_cast<std::size_t>(E_StatOption::TANKER_ATTACK_POINT)] = 2;
    options[static_cast<std::size_t>(E_StatOption::TOWER_ATTACK_POINT)] = 9;
    ProbeUnit& hero = Make(E_UnitType::HERO, 100, 0);
    hero.statData.EliteBossAttackPoint(0.5f);
    // The option alone counts while no owner is set. With the hero as owner its 0.5 is added for
    // elites and bosses, 7.5 and 11.5, but not for normal monsters.
    EXPECT_FLOAT_EQ(shot.GetMonTypeDamageOption(E_MonType::ELITE), 7) << "no shot owner yet";
    shot.shotAttacker = &hero;
    EXPECT_FLOAT_EQ(shot.GetMonTypeDamageOption(E_MonType::NORMAL), 5);
    EXPECT_FLOAT_EQ(shot.GetMonTypeDamageOption(E_MonType::ELITE), 7.5f);
    EXPECT_FLOAT_EQ(shot.GetMonTypeDamageOption(E_MonType::BOSS), 11.5f);
    EXPECT_FLOAT_EQ(shot.GetMonTypeDamageOption(static_cast<E_MonType>(3)), 0);
    EXPECT_FLOAT_EQ(ShotBase::GetMonAttackTypeOption(E_UnitAttackType::TANKER), 2);
    EXPECT_FLOAT_EQ(ShotBase::GetMonAttackTypeOption(E_UnitAttackType::TOWER), 9);
    EXPECT_FLOAT_EQ(ShotBase::GetMonAttackTypeOption(E_UnitAttackType::NONE), 0);

    // Burning and poisoning bonuses; only the burning status is on the defender.
    ProbeUnit& monster = Make(E_UnitType::MONSTER, 0, 0);
    auto effect = [](const char* key, float value) {
        auto e = std::make_shared<CTimeStatData>();
        e->stat_uid = key;
        e->option_value_1 = value;
        return e;
    };
    // Both bonuses are on the hero, but each counts only while the defender has the matching
    // status. With burning alone the 30 for poison stays out and 12.9 is cut to 12.
    hero.skill_effectList["burning_add_damage"] = effect("burning_add_damage", 12.9f);
    hero.skill_effectList["poisoning_add_damage"] = effect("poisoning_add_damage", 30);
    EXPECT_EQ(shot.GetAddDebufDamageRate(&monster, &hero), 0) << "no status on the defender";
    auto& burn = engine.CreateObject("Burn").AddComponent<HitBuf>();
    monster.SetDebuf(E_BufState::BURN, &burn);
    EXPECT_EQ(shot.GetAddDebufDamageRate(&monster, &hero), 12) << "the value truncated";
    ProbeUnit& other = Make(E_UnitType::HERO, 0, 0);
    // The hero is still passed in and still holds the bonus, so the 0 comes from the shot's new
    // owner, which has none.
    shot.shotAttacker = &other;
    EXPECT_EQ(shot.GetAddDebufDamageRate(&monster, &hero), 0) << "the shot's owner must hold the key";
}

TEST_F(DamageTest, ACompanionsReactionsWaitOutTheirCooldownAndAHealTakesItsPercent) {
    ProbeUnit& attacker = Make(E_UnitType::MONSTER, 100, 0, 1000);
    ProbeUnit& companion = Make(E_UnitType::FRIEND, 0, 0, 1000);
    companion.statData.HealthPoint(500);
    // Adds one reaction to the companion: its chance in percent, its strength and the seconds it
    // must wait before it can happen again.
    auto add = [&](const char* key, float rate, float value, float cooldown) {
        auto e = std::make_shared<CTimeStatData>();
        e->stat_uid = key;
        e->incidenceRate = rate;
        e->option_value_1 = value;
        e->cooldown = cooldown;
        companion.hited_skill_effectList.push_back(e);
    };
    add("reflection_damage", 100, 50, 5);
    add("heal", 100, 10, 0);
    // One roll for each reaction, and 0 always passes a chance of 100.
    engine.GetRandom().Script({0.0, 0.0});
    shot.CheckHitedOptionEffect_Friend(&companion, &attacker, 200, false);
    // The reflected part comes from the 200 handed in: 50 percent of it takes the attacker from
    // 1000 to 900. The heal uses the companion's maximum, 10 percent of 1000.
    EXPECT_EQ(attacker.statData.HealthPoint(), 900) << "half of 200 reflected";
    EXPECT_EQ(companion.statData.HealthPoint(), 600) << "10 % of the maximum healed";
    // No time passes between the two calls, so the 5 second cooldown still holds the reflection
    // back, while the heal with a cooldown of 0 works again.
    engine.GetRandom().Script({0.0, 0.0});
    shot.CheckHitedOptionEffect_Friend(&companion, &attacker, 200, false);
    EXPECT_EQ(attacker.statData.HealthPoint(), 900) << "the reflection cools down";
    EXPECT_EQ(companion.statData.HealthPoint(), 700);
}

} // namespace
} // namespace battle_test
