/*
 * Checks a companion's turn in a fight, its bars, its distance to the hero, its health and death,
 * and the set-up of its skills. Spawn makes a ready companion. Turn forces a single attack
 * decision without frames, while other tests let the engine run and watch the same fields. Skills
 * under test are mostly ProbeSkill objects, which write their names into the fixture's fired list,
 * so a test can tell a skill from a normal attack by looking at that list and at curCshot.
 */
#include "PartyTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/CShotData.h"
#include "ui/LineMsg.h"
#include "battle/UIManager.h"
#include <nlohmann/json.hpp>
#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "data/tables/SkillTables.h"
#include "data/UnitTables.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/FriendTimerSKill.h"
#include "state/GX.h"
#include "state/UnitData.h"

#include <limits>

namespace party_test {
namespace {

/// A timer skill that notes when it fires.
class ProbeSkill : public FriendTimerSKill {
public:
    // The log is not owned and must still exist whenever the skill fires. Here it is the fixture's
    // fired list.
    ProbeSkill(std::string name, float active, std::vector<std::string>* log) : log_(log) {
        skillName = std::move(name);
        activeTime = active;
    }
    // Has no effect in the game, so a turn won by this skill leaves nothing behind but its name.
    void Active(BaseUnit*) override { log_->push_back(skillName); }

private:
    std::vector<std::string>* log_;
};

// Provides the companion, a target for it to fight and the means to step it by single turns.
// Nothing is spawned up front, because several tests need the hero, a table entry or a template in
// place first.
class FriendUnitTest : public PartyTest {
protected:
    /// A companion of slot 0's kind on the stage, with a normal attack record.
    FriendUnit& Spawn(float x = 0.0f) {
        engine::GameObject* object = Library().Instantiate("Prefabs/Unit/Friend/F_A/F_A", layers[0]);
        auto* unit = object->GetComponent<FriendUnit>();
        unit->SetDirection(1);
        unit->unitType = E_UnitType::FRIEND;
        // Has to match the layer of the wall, or the companion would find nothing to fight.
        unit->targetLayer = engine::Layers::Mask({"MonsterLayer"});
        unit->statData.unitData = std::make_shared<UnitData>();
        unit->statData.UnitId("F_A");
        // Round numbers that the tests count on: with 1000 points a change of -250 is a quarter of
        // the bar, and a delay of 1 s at speed 1 gives a turn about every second.
        unit->statData.MaxHealthPoint(1000);
        unit->statData.HealthPoint(1000);
        unit->statData.AttackDelay(1.0f);
        unit->statData.AttackSpeed(1.0f);
        unit->s3_shot_attack = std::make_shared<CShotData>();
        unit->s3_shot_attack->clip_name = "attack";
        unit->shotRange = 2.0f;
        object->GetTransform().SetLocalPosition({x, 0, 0});
        return *unit;
    }

    /// A monster body right in front of a unit standing at 0.
    void AddWall() {
        auto& wall = engine.CreateObject("Wall");
        wall.SetLayer(engine::Layers::NameToLayer("MonsterLayer"));
        // One unit wide and centred at 1.05, so its near edge is at 0.55, well within the shot
        // range of 2 that Spawn sets.
        wall.AddComponent<engine::BoxCollider2D>().size = {1, 1};
        wall.GetTransform().SetPosition({1.05f, 0, 0});
    }

    /// One attack turn: the delay has elapsed. Returns "N" for a normal attack, else the skill fired.
    std::string Turn(FriendUnit& unit) {
        // Clears both traces before the step, so what is found afterwards belongs to this turn. A
        // normal attack sets curCshot, a skill adds its name. Both together give "N+S" and neither
        // gives "-", so an exact "S" also proves that the skill replaced the attack.
        fired.clear();
        unit.curCshot.reset();
        // Far beyond the 1 s delay, so the turn is due whatever the attack speed does to it.
        unit.attackElapsedTime = 100.0f;
        unit.Update_BattleNormal();
        if (unit.curCshot) return fired.empty() ? "N" : "N+" + fired.front();
        return fired.empty() ? "-" : fired.front();
    }

    // The current time is set by hand, so a skill can be put just before, at or just past its
    // limit without running frames.
    std::shared_ptr<ProbeSkill> Probe(const std::string& name, float active, float curr) {
        auto skill = std::make_shared<ProbeSkill>(name, active, &fired);
        skill->currTime = curr;
        return skill;
    }

    std::vector<std::string> fired;
};

TEST_F(FriendUnitTest, ATimerSkillFiresOnlyWhenStrictlyReadyAndTakesTheDueAttack) {
    FriendUnit& unit = Spawn();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float curr, active;
        const char* expected;
    };
    // The clock must be greater than the active time, not equal to it: 1.01 against 1 fires, 1
    // against 1 does not. With an active time of 0 any elapsed time is enough, and an infinite one
    // is never reached, even by 1e9.
    for (const Case& c : {Case{1.0f, 1.0f, "N"}, Case{1.01f, 1.0f, "S"}, Case{0.0f, 0.0f, "N"},
                          Case{0.001f, 0.0f, "S"}, Case{1e9f, inf, "N"}}) {
        unit.friendTimerSkillList = {Probe("S", c.active, c.curr)};
        EXPECT_EQ(Turn(unit), c.expected) << c.curr << " against " << c.active;
        if (std::string(c.expected) == "S") {
            EXPECT_EQ(unit.friendTimerSkillList[0]->currTime, 0.0f) << "its clock starts over";
        }
    }

    // Two ready at once: one per turn in list order, then the normal attack.
    unit.friendTimerSkillList = {Probe("A", 2.0f, 3.0f), Probe("B", 1.0f, 5.0f)};
    // Both are overdue, A by 1 s and B by 4 s. A goes first because it is first in the list, and
    // its clock then restarts, which leaves the second turn to B.
    EXPECT_EQ(Turn(unit), "A");
    EXPECT_EQ(Turn(unit), "B");
    EXPECT_EQ(Turn(unit), "N");

    // Before the delay has elapsed nothing fires.
    unit.friendTimerSkillList = {Probe("A", 0.0f, 1.0f)};
    // Steps the unit directly, since Turn would set the elapsed time to 100 and make the attack
    // due.
    unit.attackElapsedTime = 0.0f;
    unit.Update_BattleNormal();
    EXPECT_TRUE(fired.empty());
}

TEST_F(FriendUnitTest, InAFightTheSkillClockRunsOnFramesAndEveryThirdTurnIsTheSkill) {
    AddWall();
    FriendUnit& unit = Spawn();
    // 2.5 lies between the second and the third turn of a 1 s rhythm. The clock reads about 1 and
    // 2 at the first two turns and has passed 2.5 at the third; then it restarts and the pattern
    // repeats.
    unit.friendTimerSkillList = {Probe("S", 2.5f, 0.0f)};
    std::vector<std::string> turns;
    // Stops after six turns; the frame limit keeps a unit that never attacks from looping for
    // ever.
    for (int frame = 0; frame < 60 * 7 && turns.size() < 6; ++frame) {
        fired.clear();
        // Cleared before each frame so that a set value means an attack begun in this very frame,
        // not one left from earlier.
        unit.curCshot.reset();
        engine.Frame();
        if (!fired.empty()) turns.push_back("S");
        if (unit.curCshot) turns.push_back("N");
        EXPECT_LE(unit.attackElapsedTime, unit.attackDelayTime) << "the attack clock is capped";
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"N", "N", "S", "N", "N", "S"}));
}

TEST_F(FriendUnitTest, TheAttackGaugeShowsTheElapsedShareAndIsEmptyBeforeTheFirstStop) {
    FriendUnit& unit = Spawn();
    Advance(0.5);
    ASSERT_TRUE(unit.hpspBar);
    // The clip runs from -1 for empty to 0 for full. No delay has been set yet, and a plain
    // division of 0 by 0 would give a value that is not a number.
    EXPECT_FLOAT_EQ(unit.spClipX, -1.0f) << "walking, never stopped: 0 / 0 counts as empty";
    AddWall();
    Advance(0.5);
    EXPECT_GT(unit.spClipX, -1.0f);
    // With half of the delay elapsed this gives -0.5, and at the full delay 0.
    EXPECT_NEAR(unit.spClipX, -(1.0f - unit.attackElapsedTime / unit.attackDelayTime), 1e-6);

    unit.SetHealthPoint(-250);
    // 750 of 1000 points are left, so the fill is moved by the missing quarter.
    EXPECT_FLOAT_EQ(unit.hpClipX, -0.25f);
    Advance(4.0);
    EXPECT_TRUE(unit.hpspBar->ActiveSelf()) << "the combined bar is never hidden";
}

TEST_F(FriendUnitTest, TheCombinedBarHangsAtTheHpMarkerAndItsFillsAreReadOnce) {
    FriendUnit& unit = Spawn();
    engine::GameObject& marker = unit.Owner().AddChild("pos_hp");
    marker.GetTransform().SetLocalPosition({0.3f, 1.4f, 0.0f});
    // Set before the bar is attached, because the bar takes its position from the marker at that
    // moment.
    unit.pos_hp = &marker;
    unit.AttachHpSpBar("HpSpBar");
    engine::GameObject* bar = unit.Owner().FindChild("HpSpBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform().LocalPosition(), (engine::Vec3{0.3f, 1.4f, 0.0f}));
    ASSERT_NE(unit.spr_hp_fg.Get(), nullptr);
    EXPECT_EQ(unit.spr_hp_fg.Get(), bar->FindChild("spr_hp_fg")) << "the shipped bar's HP fill";
    EXPECT_EQ(unit.spr_sp_fg.Get(), bar->FindChild("spr_sp_fg"));

    // A bar that exists is shown again, never read again.
    unit.spr_sp_fg = nullptr;
    bar->SetActive(false);
    unit.AttachHpSpBar("HpSpBar");
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(unit.spr_sp_fg.Get(), nullptr);
    int bars = 0;
    // FindChild would be satisfied with one bar and hide a duplicate, so the children are counted
    // by name.
    for (std::size_t i = 0; i < unit.Owner().ChildCount(); ++i)
        bars += unit.Owner().Child(i)->Name() == "HpSpBar" ? 1 : 0;
    EXPECT_EQ(bars, 1) << "no second bar";
}

TEST_F(FriendUnitTest, AWalkingCompanionWarpsBackWhenFartherThanElevenFromTheHero) {
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    hero.GetTransform().SetPosition({20, 0, 0});
    gm->cHero = &hero;
    FriendUnit& unit = Spawn();
    // Both signs of exactly 11 stay put, which shows that the limit itself is still allowed and
    // that the distance is taken without its sign. 11.01 and -30 are beyond it.
    for (const float offset : {11.0f, -11.0f, 11.01f, -30.0f}) {
        // The odd height and depth show that a warp changes x and leaves y and z as they were.
        unit.GetTransform().SetPosition({20 + offset, 0.5f, 0.25f});
        unit.CheckWarpToHero(offset);
        const engine::Vec3 p = unit.GetTransform().Position();
        if (std::fabs(offset) <= 11.0f) {
            EXPECT_FLOAT_EQ(p.x, 20 + offset) << offset;
        } else {
            EXPECT_LE(std::fabs(p.x - 20), 1.0f) << offset;
        }
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_FLOAT_EQ(p.z, 0.25f);
    }

    // In the frame step: a companion walking far ahead is put back.
    unit.GetTransform().SetPosition({40, 0, 0});
    engine.Frame();
    engine.Frame();
    EXPECT_LE(std::fabs(unit.GetTransform().Position().x - 20), 1.0f);
}

TEST_F(FriendUnitTest, SetHealthPointAppliesTheWhole64BitChange) {
    FriendUnit& unit = Spawn();
    constexpr std::int64_t kBig = 10'000'000'000;
    struct Case {
        std::int64_t start, change, expected;
    };
    // A change beyond 32 bits must not wrap (-4'294'968'296 would leave only -1000).
    for (const Case& c : {Case{5'000'000'000, -4'294'968'296, 705'031'704},
                          Case{1, 4'294'967'297, 4'294'967'298}, Case{kBig - 5, 100, kBig}}) {
        unit.statData.MaxHealthPoint(kBig);
        unit.statData.HealthPoint(c.start);
        unit.SetHealthPoint(c.change);
        EXPECT_EQ(unit.statData.HealthPoint(), c.expected) << c.change;
    }
    unit.isIgnore = true;
    // Health is at kBig after the last case, so this change would kill the unit if it were not
    // ignored.
    unit.SetHealthPoint(-kBig);
    EXPECT_FALSE(unit.isDead) << "ignored while isIgnore";
    unit.isIgnore = false;
    // Twice the remaining health, to show that the result stops at 0 and does not go negative.
    unit.SetHealthPoint(-2 * kBig);
    EXPECT_TRUE(unit.isDead);
    EXPECT_EQ(unit.statData.HealthPoint(), 0);
}

TEST_F(FriendUnitTest, LowHealthEffectsFireOncePerCoolDownAndNotOnTheKillingChange) {
    FriendUnit& unit = Spawn();
    auto effect = std::make_shared<CTimeStatData>();
    effect->stat_uid = "health_down_defense_rate_up";
    // An incidence of 100 takes chance out of the test, so whether the effect starts depends on
    // health and cool-down alone.
    effect->incidenceRate = 100;
    // A percentage of the maximum: 30 of 1000 points puts the threshold at 300.
    effect->check_value = 30;
    effect->cooldown = 10;
    effect->durationTime = 5;
    effect->option_type_1 = "defense_point";
    effect->option_value_1 = 40;
    effect->option_type_2 = "~";
    unit.skill_effectList["health_down_defense_rate_up"] = effect;

    unit.SetHealthPoint(-600);
    EXPECT_EQ(unit.statData.FindStat("health_down_defense_rate_up"), nullptr) << "400 is above 300";
    unit.SetHealthPoint(-100);
    ASSERT_NE(unit.statData.FindStat("health_down_defense_rate_up"), nullptr) << "300 is at the threshold";
    EXPECT_TRUE(unit.coolTimer.Contains("health_down_defense_rate_up"));
    const std::size_t deltas = unit.statData.buffList.size();
    // 250 is still below the threshold, so the 10 s cool-down is the one thing that holds the
    // effect back.
    unit.SetHealthPoint(-50);
    EXPECT_EQ(unit.statData.buffList.size(), deltas) << "cooling down";

    // Shares the effect record with the first unit but has its own cool-down timer, so the first
    // unit's cool-down cannot explain why nothing starts here.
    FriendUnit& other = Spawn(3.0f);
    other.skill_effectList["health_down_defense_rate_up"] = effect;
    // Crosses the threshold and kills in the same change, and death takes precedence over the
    // effect.
    other.SetHealthPoint(-5000);
    EXPECT_TRUE(other.isDead);
    EXPECT_TRUE(other.statData.buffList.empty());
    EXPECT_FALSE(other.coolTimer.Contains("health_down_defense_rate_up"));
}

TEST_F(FriendUnitTest, ADeathFiresTheNecromancerSkillForPartyMembersAndTheSkeletonKnightOnly) {
    std::vector<BaseUnit*> log;
    auto probe = std::make_shared<SpecialSkillProbe>();
    probe->log = &log;
    gm->AddSpecialSkill("necromancer_power_1", probe);
    BaseUnit& hero = MakeUnit(E_UnitType::HERO);
    gm->cHero = &hero;
    struct Case {
        bool summon;
        const char* name;
        bool fires;
    };
    // A party member fires it by not being a summon. Among the summons the exact object name
    // decides, so the knight without the "_Evo" ending does not.
    for (const Case& c : {Case{false, "F_A", true}, Case{true, "F_4_SkeletonKnight_Evo", true},
                          Case{true, "F_4_SkeletonKnight", false}}) {
        log.clear();
        FriendUnit& unit = Spawn();
        unit.isSummonUnit = c.summon;
        unit.Owner().SetName(c.name);
        unit.SetHealthPoint(-5000);
        // The skill is handed the hero, not the companion that died.
        EXPECT_EQ(log, c.fires ? std::vector<BaseUnit*>{&hero} : std::vector<BaseUnit*>{}) << c.name;
    }
}

TEST_F(FriendUnitTest, SetNewSkillRoutesOwnEffectsByApplyTypeAndLeavesOthersToTheParty) {
    SkillEffectDB hitFirst = Effect("E_HIT_FIRST", "hit_option", "enemy");
    SkillEffectDB ownStat = Effect("E_OWN_STAT", "stat_option", "self");
    SkillEffectDB heroStat = Effect("E_HERO_STAT", "stat_option", "hero");
    SkillEffectDB friendUnit = Effect("E_FRIEND_UNIT", "unit_option", "friend");
    SkillEffectDB enemyHit = Effect("E_ENEMY_HIT", "enemy_hit_option", "enemy");
    SkillEffectDB shot = Effect("E_SHOT", "shot_option", "self");
    shot.add_effect = "ArrowRain";
    SkillEffectDB hitAfter = Effect("E_HIT_AFTER", "hit_option", "self");
    SkillEffectDB odd = Effect("E_ODD", "mystery_option", "self");
    // The list mixes effects the companion applies itself with some aimed at the hero or at
    // friends and one of an unknown type. The last argument, 8, comes back as the active time of
    // the skill built from the shot row.
    GiveSkill("F_A", "S_1", {hitFirst, ownStat, heroStat, friendUnit, enemyHit, odd}, 0, 8);
    GiveSkill("F_A", "S_2", {shot, hitAfter}, 0, 8);
    // A skill id without a table entry, which the set-up has to pass over without disturbing the
    // others.
    GX::gd->dicUnitFriendDB.Find("F_A")->skill_id[4] = "S_MISSING";
    // Added before the unit's first frame, because that is when the shot row looks for its
    // template.
    Library().Add(
        "Prefabs/S3/FriendSkills/AllShots/ArrowRain",
        engine::Json{{"name", "ArrowRain"}, {"components", {{{"type", "AttackShot"}, {"shotRange", 6.5}}}}});

    FriendUnit& unit = Spawn();
    engine.Frame(); // the start step sets the skills up
    std::vector<std::string> order;
    for (const Applied& a : applied)
        order.push_back(a.kind + " " + a.effect);
    // The hero and friend rows and the unknown type leave no entry, as they are not the
    // companion's to apply. The shot row leaves none either, because it builds a timer skill
    // instead.
    EXPECT_EQ(order, (std::vector<std::string>{"hit E_HIT_FIRST", "stat_friend E_OWN_STAT",
                                               "unit E_ENEMY_HIT", "hit E_HIT_AFTER"}));
    EXPECT_EQ(applied[0].target, unit.s3_shot_attack.get())
        << "a hit option without a shot goes on the attack";
    ASSERT_EQ(unit.friendTimerSkillList.size(), 1u);
    auto* extra = dynamic_cast<FriendSkillAttackShot*>(unit.friendTimerSkillList[0].get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(applied[3].target, extra->shotData.get()) << "a hit option after a shot goes on that shot";
    EXPECT_FLOAT_EQ(extra->activeTime, 8.0f);
    EXPECT_FLOAT_EQ(extra->shotData->shot_range, 6.5f);
}

} // namespace
} // namespace party_test
