// Stationary units (attack choice, the option kinds they take, attack timing and
// death) and destructible objects (hit counting, rewards, the camp and the dungeon end).

#include "MonsterStageSupport.h"
#include "UnitProbes.h"
#include "battle/DropRewardBase.h"
#include "battle/FixedObject.h"
#include "battle/FixedUnit.h"
#include "battle/UnitCamp.h"
#include "engine/template/TemplateFields.h"
#include "skills/HitOptionBase.h"
#include "skills/HitOptionDamage.h"
#include "support/EngineTest.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <utility>
#include <vector>

namespace monster_test {
namespace {

// Stands in for the manager's own party. It counts the stop calls, so a test can tell one stop
// from none or two.
class StopCountingParty : public UnitCamp {
public:
    int stops = 0;
    void StopUnit() override { ++stops; }
};

// Sits on the same object as the FixedObject under test. Counting the calls lets a test compare
// the number of rewards with the number of hits.
class CountingHitReward : public HitedRewardOption {
public:
    int drops = 0;
    void DropReward() override { ++drops; }
};

// Builds a stage and a counting camp for each test, then places units by hand. Units get this camp
// through their own camp field, which is separate from the manager's unitCamp; the dungeon boss
// test relies on that difference.
class FixedUnitTest : public testing_support::EngineTest {
protected:
    FixedUnitTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        counting = &engine.CreateObject("Camp").AddComponent<DeadCountingCamp>();
        // The list is static and outlives a test, so entries from an earlier one would otherwise
        // show up in this one.
        KindProbe::ran.clear();
    }
    // The constructor and the tests work on process-wide instances. Resetting them keeps a changed
    // stage mode or table out of the next test.
    ~FixedUnitTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    // The uid is used twice in the path: "M_501" loads Prefabs/Unit/Monster/M_501/M_501. The
    // result is used unchecked, so the uid must name a loadable template with a FixedUnit on its
    // root.
    FixedUnit& Place(const char* uid, float x) {
        auto* unit = engine::TemplateLibrary::Of(engine)
                         .Instantiate(std::string("Prefabs/Unit/Monster/") + uid + "/" + uid, stage.layers[2])
                         ->GetComponent<FixedUnit>();
        unit->gm = stage.gm;
        unit->camp = counting;
        unit->targetLayer = engine::Layers::Mask({"UnitLayer"});
        // The direction and the x scale below are both -1, so the facing and the mirrored picture
        // agree.
        unit->direction = -1;
        unit->GetTransform().SetLocalPosition({x, 0, 0});
        unit->GetTransform().SetLocalScale({-1, 1, 1});
        return *unit;
    }
    /// Start times of the unit's attack clips over `seconds`.
    std::vector<double> AttackStarts(FixedUnit& unit, double seconds) {
        // Records rising edges: a start is noted on the first frame in which the clip plays after
        // a frame in which it did not. Two clips with no idle frame between them would therefore
        // count as one.
        std::vector<double> starts;
        bool playing = false;
        // The hero may kill the unit during the loop. The handle turns empty when that happens,
        // whereas the reference would dangle, so it is tested before the unit is touched again.
        engine::Handle<FixedUnit> alive = &unit;
        const double end = engine.GetTime().Now() + seconds;
        while (engine.GetTime().Now() < end) {
            engine.Frame();
            if (!alive) break;
            const bool now = unit.IsAniPlaying(unit.clip_name_attack);
            if (now && !playing) starts.push_back(engine.GetTime().Now());
            playing = now;
        }
        return starts;
    }
    MonsterStage stage{engine};
    DeadCountingCamp* counting = nullptr;
};

TEST_F(FixedUnitTest, WeightsSeventyTwentyTenPickByTheRoll) {
    FixedUnit& unit = Place("M_501", 20.0f);
    // The weights split 0 to 99 into bands: below 70 is attack A, 70 to 89 is B, and from 90 (70 +
    // 20) it is C. The rolls below sit on the band edges, where an off-by-one comparison would
    // show.
    unit.attack_set.shot_rate_attack_a = 70;
    unit.attack_set.shot_rate_attack_b = 20;
    unit.attack_set.shot_rate_attack_c = 10;
    struct Case {
        int roll;
        const char* shot;
        E_AttackType type;
    } cases[] = {{69, "Prefabs/Shot/Line/mon_line", E_AttackType::NORMAL},
                 {70, "Prefabs/Shot/Fall/mon_fall", E_AttackType::ATTACK_STRONG},
                 {90, "Prefabs/Shot/Buff/mon_debuff", E_AttackType::ATTACK_UNABLE_GUARD}};
    for (const Case& c : cases) {
        // Replaces the random draw with the case's roll, so the choice no longer depends on
        // chance.
        engine.GetRandom().Script({static_cast<double>(c.roll)});
        unit.SetAttackStyle();
        EXPECT_EQ(unit.template_shot.Path(), c.shot) << c.roll;
        EXPECT_EQ(unit.attackType, c.type) << c.roll;
    }
}

TEST_F(FixedUnitTest, CoolDownClocksRunWithNoEnemyInReachAndAttackAComesFirst) {
    FixedUnit& unit = Place("M_501", 20.0f);
    // The clock checks below mean something only for a unit that chooses by cool-down, and that
    // setting comes from the template.
    ASSERT_EQ(unit.eTypeBattle, E_TypeBattle::CoolDown);
    Advance(10.0);
    // The margin of 0.1 s allows for frames not adding up to exactly 10 s.
    EXPECT_GE(unit.attack_set.coolDownFlew[2], 9.9f) << "the clocks ran every frame";
    EXPECT_GE(unit.globalCoolDownFlew, 9.9f);
    EXPECT_FALSE(unit.IsAniPlaying(unit.clip_name_attack)) << "nothing in reach";
    // Called directly because nothing is in reach to trigger an attack. All the clocks have run
    // for about 10 s; A wins, and its clock alone goes back to 0 while B's keeps its time.
    unit.SetAttackStypleCoolDown();
    EXPECT_EQ(unit.template_shot.Path(), "Prefabs/Shot/Line/mon_line");
    EXPECT_EQ(unit.attack_set.coolDownFlew[0], 0.0f);
    EXPECT_GE(unit.attack_set.coolDownFlew[1], 9.9f);
}

TEST_F(FixedUnitTest, OnlyDamageAndFreezingOptionsRun) {
    FixedUnit& unit = Place("M_502", 20.0f);
    engine::GameObject& shot = engine.CreateObject("Shot");
    // Refused and accepted kinds alternate, so the expected list shows both the filter and that
    // the accepted ones run in component order.
    for (E_HitOption kind : {E_HitOption::STUN, E_HitOption::DAMAGE, E_HitOption::KNOCKBACK, E_HitOption::FREEZING})
        shot.AddComponent<KindProbe>().type = kind;
    unit.Hited(&shot);
    EXPECT_EQ(KindProbe::ran, (std::vector<E_HitOption>{E_HitOption::DAMAGE, E_HitOption::FREEZING}));
    KindProbe::ran.clear();
    unit.isIgnore = true; // no ignore test on a fixed unit
    unit.Hited(&shot);
    EXPECT_EQ(KindProbe::ran.size(), 2u);
}

TEST_F(FixedUnitTest, ABossesDelayCountsFromTheClipsEndAPlainUnitsFromItsStart) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "plain");
        FixedUnit& unit = Place("M_502", 1.2f);
        unit.stopRange = 3.0f;
        // With a thousand million points the unit outlasts the hero's blows for the whole 5 s; a
        // death would cut the list of starts short.
        unit.statData.MaxHealthPoint(1'000'000'000);
        unit.statData.HealthPoint(1'000'000'000); // the hero fights back
        // The attack clip lasts 0.5 s; a boss's delay is drawn in [0, 0.5], at least 0.3.
        unit.statData.AttackDelay(0.5f);
        if (boss) unit.monType = E_MonType::BOSS;
        const std::vector<double> starts = AttackStarts(unit, 5.0);
        // Three starts give at least two gaps to measure.
        ASSERT_GE(starts.size(), 3u);
        for (std::size_t i = 1; i < starts.size(); ++i) {
            const double gap = starts[i] - starts[i - 1];
            if (boss) {
                EXPECT_GE(gap, 0.75); // 0.8 less a frame
                // The longest boss gap is the 0.5 s clip plus a 0.5 s delay, 1.0 s, with some
                // slack for frames.
                EXPECT_LE(gap, 1.05);
            } else {
                // Here the 0.5 s delay runs alongside the 0.5 s clip, so starts lie about 0.5 s
                // apart. Counting from the clip's end would give about 1.0 s.
                EXPECT_LT(gap, 0.6);
            }
        }
        // Removes the boss before the plain unit is placed at the same spot, so the hero and the
        // timing deal with one unit at a time.
        unit.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(FixedUnitTest, DeathIsAtOnceWithoutAKnockDownAndTheEffectLastsOneSecond) {
    FixedUnit& unit = Place("M_502", 20.0f);
    engine.Frame();
    unit.template_dieEff = engine::TemplateRef("Prefabs/Effect/Hit/hit_normal");
    unit.SetHealthPoint(-1'000'000);
    EXPECT_TRUE(unit.isDead);
    EXPECT_FALSE(unit.isDieKnockdown);
    EXPECT_EQ(counting->dead, 1) << "Die at once";
    // The effect hangs under the manager's shot layer, not under the dying unit, so it can outlast
    // it.
    engine::GameObject* shots = stage.gm->shotLayer.Get();
    ASSERT_TRUE(shots);
    EXPECT_TRUE(shots->FindChild("hit_normal"));
    // The checks at 0.9 s and 1.1 s bracket the one-second life of the effect.
    Advance(0.9);
    EXPECT_TRUE(shots->FindChild("hit_normal"));
    Advance(0.2);
    EXPECT_FALSE(shots->FindChild("hit_normal"));
}

// ---- objects ----------------------------------------------------------------------------------------

class FixedObjectTest : public FixedUnitTest {
protected:
    // Makes a three-hit crate in the given stage mode. The mode and obj_hp are set before the
    // frame, since the health is expected to be in place once it has run. Each call replaces the
    // reward pointer, so drops start again from 0.
    FixedObject& Object(GameType::E_StageMode mode) {
        GX::gd->stageMode = mode;
        auto& object = stage.layers[2]->AddChild("Crate");
        auto& unit = object.AddComponent<FixedObject>();
        unit.obj_hp = 3;
        unit.gm = stage.gm;
        unit.camp = counting;
        reward = &object.AddComponent<CountingHitReward>();
        engine.Frame();
        return unit;
    }
    // Belongs to the crate made last; the engine object owns it.
    CountingHitReward* reward = nullptr;
};

TEST_F(FixedObjectTest, ThreeHitsWhateverTheDamageEachWithItsReward) {
    engine::GameObject& weak = engine.CreateObject("Weak");
    weak.AddComponent<HitOptionDamage>().attackRate = 1.0f;
    engine::GameObject& strong = engine.CreateObject("Strong");
    // A million times the weak shot's rate, so if damage counted at all, the first strong hit
    // would destroy the crate.
    strong.AddComponent<HitOptionDamage>().attackRate = 1'000'000.0f;
    for (engine::GameObject* shot : {&weak, &strong}) {
        SCOPED_TRACE(shot->Name());
        FixedObject& unit = Object(GameType::E_StageMode::NORMAL);
        EXPECT_EQ(unit.statData.MaxHealthPoint(), 3);
        // The camp is shared by both rounds, unlike the crate and its reward counter.
        counting->dead = 0;
        unit.Hited(shot);
        unit.Hited(shot);
        EXPECT_FALSE(unit.isDead);
        EXPECT_EQ(unit.statData.HealthPoint(), 1);
        unit.Hited(shot);
        EXPECT_TRUE(unit.isDead);
        EXPECT_EQ(reward->drops, 3);
        EXPECT_EQ(counting->dead, 1);
        unit.Hited(shot); // a dead object takes nothing
        EXPECT_EQ(counting->dead, 1);
        engine.Frame();
    }
}

TEST_F(FixedObjectTest, TheCampHearsOfItInZoneStagesAndTheTowerOnly) {
    using GameType::E_StageMode;
    const std::pair<E_StageMode, int> cases[] = {
        {E_StageMode::NORMAL, 1}, {E_StageMode::CHALLENGE_TOWER, 1}, {E_StageMode::EXTRA_DUNGEON_PREFAB, 0}};
    for (const auto& [mode, heard] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        counting->dead = 0;
        FixedObject& unit = Object(mode);
        // Takes the whole 3 points in one change, without a hit, so the report to the camp is
        // shown to come from the death itself.
        unit.SetHealthPoint(-3);
        EXPECT_TRUE(unit.isDead);
        EXPECT_EQ(counting->dead, heard);
        engine.Frame();
    }
}

TEST_F(FixedObjectTest, ADungeonBossObjectStopsThePartyAndClearsAtOnce) {
    auto& party = engine.CreateObject("Party").AddComponent<StopCountingParty>();
    // This is the party the boss object must stop. The crate's own camp is still the counting one,
    // which is expected to hear nothing.
    stage.gm->unitCamp = &party;
    FixedObject& unit = Object(GameType::E_StageMode::EXTRA_DUNGEON_PREFAB);
    unit.isDungeonBoss = true;
    // Leaves 3 - 2 = 1 point, which shows that damage alone does not clear the stage; the next
    // change of -1 does.
    unit.SetHealthPoint(-2);
    EXPECT_EQ(static_cast<FlowStage*>(stage.gm)->clears, 0);
    unit.SetHealthPoint(-1);
    EXPECT_EQ(party.stops, 1);
    EXPECT_EQ(static_cast<FlowStage*>(stage.gm)->clears, 1);
    EXPECT_EQ(counting->dead, 0) << "in a dungeon the camp never hears of it";
}

TEST_F(FixedObjectTest, OneInBodyBlowsApartWhatIsLeftWhenDisabled) {
    // The shipped two-part monster: the head on the root, the body tying the tail to it.
    const auto make = [&] {
        engine::GameObject* pair =
            engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Unit/Monster/M_602/M_602", stage.layers[2]);
        auto* body = pair->GetComponent<OneInBody>();
        EXPECT_EQ(body->unitList.size(), 1u);
        return std::pair{engine::Handle<BaseUnit>(pair->GetComponent<BaseUnit>()), body};
    };
    auto [head, body] = make();
    ASSERT_TRUE(head && body && body->unitList[0]);
    // Kept as a handle because the tail is about to be destroyed; it then reads as empty instead
    // of dangling.
    engine::Handle<BaseUnit> tail = body->unitList[0];
    body->SetEnabled(false);
    engine.Frame();
    EXPECT_FALSE(tail) << "disabled: blown apart";
    EXPECT_TRUE(head) << "only what it ties";

    auto [head2, body2] = make();
    ASSERT_TRUE(head2 && body2 && body2->unitList[0]);
    // The list entry is empty by the time the body is disabled, so disabling has to cope with a
    // unit that is already gone.
    body2->unitList[0]->Owner().Destroy();
    engine.Frame();
    EXPECT_TRUE(head2) << "enabled: nothing";
    body2->SetEnabled(false);
    engine.Frame();
    EXPECT_TRUE(head2) << "its units already gone: nothing";
}

} // namespace
} // namespace monster_test
