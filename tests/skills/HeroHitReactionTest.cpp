// The hooks of the damage step: the hit hero's reactions, the dash-hit and kill effects of
// the hero's attacks, and the critical-hit special skill in a stage and in a PVP match.
#include "HitOptionSupport.h"
#include "battle/PvpMatchHooks.h"
#include "data/GameData.h"
#include "skills/EquipSetSkill.h"
#include "state/GX.h"

#include <string_view>
#include <utility>
#include <vector>

namespace battle_test {
namespace {

/// A special skill that records the units it ran on.
class RecordingSkill : public EquipSetSpecialSkill {
public:
    // Keeps call order and repeats, so a comparison with a one-element list proves both who ran
    // the skill and that it ran once.
    std::vector<BaseUnit*> ran;
    void Active(BaseUnit* unit) override { ran.push_back(unit); }
    [[nodiscard]] bool IsOn(BaseUnit*) override { return true; }
};

// Each test builds a hero and a monster, attaches effects, lands hits through Hit with scripted
// rolls, then reads the damage and the state left on both units.
class HeroHitReactionTest : public HitOptionTest {
protected:
    HeroHitReactionTest() { Rsc::LoadAll("Prefabs/Etc"); } // the divine guard
    // The match test installs hooks that capture one of its local variables by reference. Without
    // this reset they would stay installed after that variable is gone.
    ~HeroHitReactionTest() override { PvpMatchHooks::Reset(); }

    // Builds one effect entry. The key doubles as the name a test later looks up with FindStat,
    // rate is a chance in percent that an integer roll must stay below, duration is in seconds,
    // and value is the effect's strength.
    static std::shared_ptr<CTimeStatData> Effect(const char* key, float rate, float duration, float value = 0) {
        auto e = std::make_shared<CTimeStatData>();
        e->stat_uid = key;
        e->incidenceRate = rate;
        e->durationTime = duration;
        e->option_value_1 = value;
        return e;
    }
    /// A monster of attack 1,000: a hit of rate 100 on defence 0 is worth 1,000.
    BaseUnit& Attacker() {
        BaseUnit& mon = Mon(1.0f);
        mon.statData.AttackPoint(1'000);
        return mon;
    }
    /// One hit of rate 100 on the defender with the given rolls; the hit points it took.
    std::int64_t Hit(BaseUnit& defender, BaseUnit& attacker, std::initializer_list<double> rolls) {
        // The rolls must be queued before the damage step, which draws them in order: accuracy,
        // critical, then whatever the reactions ask for.
        Rolls(rolls);
        const std::int64_t before = defender.statData.HealthPoint();
        shot->OptionDamage(&defender, &attacker, 100, 0);
        // Measured from the health actually lost, so a killing blow counts just what was left:
        // 1,000 damage on 500 health gives 500.
        return before - defender.statData.HealthPoint();
    }
};

TEST_F(HeroHitReactionTest, AShieldReactionGuardsTheSameHitByLowHealthOrByChance) {
    struct Case {
        const char* name;
        const char* check;
        std::int64_t hp;
        double roll;
        std::int64_t taken;
    };
    // Accuracy and critical rolls first, then the reaction's integer roll.
    const std::vector<Case> cases = {
        {"below half of the maximum", "health_down", 4'000, 0, 500},
        {"at 60 % the guard stays off", "health_down", 6'000, 0, 1'000},
        {"a roll of 29 is below 30", "", kHp, 29, 500},
        {"a roll of 30 is not", "", kHp, 30, 1'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a hero without a guard: the 60 % case expects none right after a case
        // that raised one, and no time passes in between.
        HeroUnit& hero = RealHero();
        hero.statData.HealthPoint(c.hp);
        // Chance 30 %, 3 seconds, strength 50: the guard takes half of the very hit that raised
        // it, 1,000 down to 500.
        auto shield = Effect("shield", 30, 3.0f, 50);
        shield->check = c.check;
        shield->check_value = 50;
        hero.hited_skill_effectList.push_back(shield);
        BaseUnit& attacker = Attacker();
        EXPECT_EQ(Hit(hero, attacker, {0, 100, c.roll}), c.taken);
        // The guard object and the reduced damage have to agree, so a guard that appears but does
        // not act on this hit fails too.
        EXPECT_EQ(hero.cDivineGuard != nullptr, c.taken == 500);
        if (c.taken == 500) {
            EXPECT_EQ(hero.divineGuardAttackerPer, 50);
        }
    }
    // Takes the clock past the guard's 3 seconds, so its expiry also runs within the test.
    Advance(3.1);
}

TEST_F(HeroHitReactionTest, ACriticalUpReactionTakesOnlyACriticalHit) {
    for (const bool critical : {true, false}) {
        SCOPED_TRACE(critical);
        HeroUnit& hero = RealHero();
        // With a chance of 100 and a reaction roll of 0 the chance passes in both rounds, which
        // leaves the critical check as the one thing that differs.
        auto up = Effect("critical_up", 100, 5.0f, 20);
        up->check = "critical";
        up->option_type_1 = "critical_rate";
        hero.hited_skill_effectList.push_back(up);
        BaseUnit& attacker = Attacker();
        // A critical needs a roll below the rate: 49 is one, 50 is not.
        attacker.statData.CriticalRate(50);
        // A critical of critical point 0 keeps the damage: 1,000 either way.
        EXPECT_EQ(Hit(hero, attacker, {0, critical ? 49.0 : 50.0, 0}), 1'000);
        const auto stat = hero.statData.FindStat("critical_up");
        ASSERT_EQ(stat != nullptr, critical);
        if (stat) {
            // The stat starts with the entry's full duration.
            EXPECT_FLOAT_EQ(stat->time, 5.0f);
        }
    }
}

TEST_F(HeroHitReactionTest, ALivyatanReactionRollsAgainstTheAttackersFreezingResist) {
    // 50 % lowered by a resist of 40 %: 30.
    for (const auto& [roll, on] : std::vector<std::pair<double, bool>>{{29, true}, {30, false}}) {
        SCOPED_TRACE(roll);
        HeroUnit& hero = RealHero();
        // The last argument is the guard's strength, so a triggered reaction halves the hit to 500
        // and freezes the attacker as well.
        hero.hited_skill_effectList.push_back(Effect("livyatan", 50, 2.0f, 50));
        BaseUnit& attacker = Attacker();
        // The resist scales the chance, 50 x (1 - 0.4) = 30. Plain subtraction would give 10, and
        // the roll of 29 would then miss.
        Resist(attacker, GameType::E_ResistType::FREEZING) = 40;
        EXPECT_EQ(Hit(hero, attacker, {0, 100, roll, 99, 99}), on ? 500 : 1'000);
        EXPECT_EQ(hero.cDivineGuard != nullptr, on);
        EXPECT_EQ(Has(attacker, E_BufState::FREEZING), on) << "forced past the attacker's resist roll";
    }
}

TEST_F(HeroHitReactionTest, DashHitEffectsRunOnlyForADash) {
    // All three have a chance of 100, so the zero rolls let them through and the attack style
    // decides. The stun lands on the monster, while the stat goes to the attacking hero.
    GX::gd->use_dash_hit_effectList = {Effect("stun", 100, 2.0f), Effect("dash_attack_up", 100, 4.0f, 10),
                                       Effect("no_time", 100, 0.0f, 10)};
    for (const auto style : {E_AttackStyle::ATTACK_DASH, E_AttackStyle::ATTACK_NORMAL}) {
        const bool dash = style == E_AttackStyle::ATTACK_DASH;
        SCOPED_TRACE(dash);
        HeroUnit& hero = RealHero();
        BaseUnit& mon = Mon(1.0f);
        shot->attackStyle = style;
        shot->shotDefender = &mon;
        shot->shotAttacker = &hero;
        EXPECT_EQ(Hit(mon, hero, {0, 100, 0, 0, 0, 0}), 1'000);
        EXPECT_EQ(Has(mon, E_BufState::STUN), dash);
        EXPECT_EQ(hero.statData.FindStat("dash_attack_up") != nullptr, dash);
        // Holds in the dash round too, where the other two entries do take effect.
        EXPECT_EQ(hero.statData.FindStat("no_time"), nullptr) << "an entry without time is no stat";
    }
}

TEST_F(HeroHitReactionTest, KillEffectsGoToTheHeroThatKills) {
    // The second entry has a duration of 0 and must leave no stat even when the kill counts.
    GX::gd->use_kill_mon_effectList = {Effect("kill_speed", 100, 3.0f, 10), Effect("no_time", 100, 0.0f, 10)};
    HeroUnit& hero = RealHero();
    BaseUnit& mon = Mon(1.0f);
    // Survives one hit of 1,000 with 500 left and dies on the second, so the same setup shows the
    // effect both withheld and given.
    mon.statData.HealthPoint(1'500);
    EXPECT_EQ(Hit(mon, hero, {0, 100, 0}), 1'000);
    EXPECT_EQ(hero.statData.FindStat("kill_speed"), nullptr) << "the monster lives";
    EXPECT_EQ(Hit(mon, hero, {0, 100, 0}), 500);
    ASSERT_TRUE(mon.isDead);
    EXPECT_NE(hero.statData.FindStat("kill_speed"), nullptr);
    EXPECT_EQ(hero.statData.FindStat("no_time"), nullptr);

    // Another unit's kill gives nothing.
    BaseUnit& killer = Attacker();
    BaseUnit& victim = Mon(2.0f);
    // Little enough health that the monster's single hit kills, which the assertion on isDead
    // confirms before the stat is checked.
    victim.statData.HealthPoint(10);
    Hit(victim, killer, {0, 100, 0});
    ASSERT_TRUE(victim.isDead);
    EXPECT_EQ(killer.statData.FindStat("kill_speed"), nullptr);
}

TEST_F(HeroHitReactionTest, TheHerosCriticalHitRunsStormmindInAStageAndForItsSideInAMatch) {
    HeroUnit& hero = RealHero();
    hero.statData.CriticalRate(50);
    BaseUnit& mon = Mon(1.0f);
    // Registered under the key the hero's critical looks for; the recorder stands in for the real
    // skill, so the test sees just the call and its unit.
    auto stage = std::make_shared<RecordingSkill>();
    gm->AddSpecialSkill("stormmind_1", stage);
    Hit(mon, hero, {0, 50});
    EXPECT_TRUE(stage->ran.empty()) << "a roll of 50 is no critical";
    Hit(mon, hero, {0, 49});
    // Exactly one entry: the critical hit ran the skill once, on the hero and not on the monster
    // that was hit.
    EXPECT_EQ(stage->ran, std::vector<BaseUnit*>{&hero});

    // In a match: the skills of the hero's side, by its facing.
    std::vector<std::pair<std::int32_t, BaseUnit*>> matchRan;
    // Just side -1 owns the skill, so the hit made while facing 1 must not reach
    // ActiveSpecialSkill.
    PvpMatchHooks::Current().IsContainSpecialSkills = [](std::int32_t side, std::string_view key) {
        return side == -1 && key == "stormmind_1";
    };
    PvpMatchHooks::Current().ActiveSpecialSkill = [&](std::int32_t side, std::string_view, BaseUnit* unit) {
        matchRan.emplace_back(side, unit);
    };
    shot->gm = nullptr;
    shot->pvpgm = gm; // any manager object: the shot only asks whether it is in a match
    for (const std::int32_t side : {1, -1}) {
        // The facing is the side passed to the hooks, so turning the hero is enough to switch
        // sides between the two critical hits.
        hero.direction = side;
        Hit(mon, hero, {0, 49});
    }
    EXPECT_EQ(matchRan, (std::vector<std::pair<std::int32_t, BaseUnit*>>{{-1, &hero}}));
    // The one entry is still the critical from the stage part; the two hits in the match added
    // none.
    EXPECT_EQ(stage->ran.size(), 1u) << "the stage's registry is not asked in a match";
}

} // namespace
} // namespace battle_test
