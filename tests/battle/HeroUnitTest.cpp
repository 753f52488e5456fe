/*
 * Checks how a hero takes damage, dies, revives, walks, fights, guards, dashes and gains
 * experience. A test spawns a hero through the fixture, sets its fields or calls its methods, lets
 * the engine run frames, and then reads the hero, the HUD pieces and the camps. The scene type,
 * the game and persistent data, the time scale and the shot log are shared, so tests that go
 * through several cases put them back or clear them before the next one. Many checks depend on
 * exact frame counts and clip lengths from the hero template.
 */
#include "HeroTestSupport.h"
#include "state/OpenManager.h"
#include "wire/StageRecords.h"
#include "skills/HitBuf.h"
#include "ui/LineMsg.h"
#include "battle/UIManager.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "skills/HitOptionBase.h"
#include "battle/StageClearFlow.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "skills/SkillEffectHooks.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"
#include "engine/Component.h"

#include <limits>

namespace battle_test {
namespace {

using GameType::E_SceneType;
using GameType::E_StageMode;

// Adds helpers for game time. RunFor measures scaled time, so at a scale of 0.2 a run of 0.7 s
// spans 3.5 s of unscaled time; at a scale of zero its loop would not end.
class HeroUnitTest : public HeroTest {
protected:
    /// Runs frames for `seconds` of scaled time.
    void RunFor(double seconds) {
        const double end = engine.GetTime().Now() + seconds;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // add one frame and upset checks close to a clip's end.
        while (engine.GetTime().Now() < end - 1e-9)
            engine.Frame();
    }
    float TimeScale() { return engine.GetTime().TimeScale(); }
};

/// An on-hit option that counts its runs and deals a fixed damage.
class CountingOption : public HitOptionBase {
public:
    int runs = 0;
    std::int64_t damage = 0;
    void Hited(BaseUnit* unit, ShotBase*) override {
        ++runs;
        // SetHealthPoint takes a change and not a new value, hence the minus sign: a damage of 10
        // lowers the hit points by 10.
        unit->SetHealthPoint(-damage);
    }
};

// Each case opens one way out of death, or none, and then deals a deadly hit. The "AtOnce" fields
// are compared right after the hit, the "Later" fields after another 0.7 s, because the popup and
// the zone's game over come with a delay.
TEST_F(HeroUnitTest, ZeroHitPointsFollowTheDecisionTree) {
    struct Case {
        const char* name;
        std::function<void(HeroUnit&)> setup;
        bool dead;
        std::int64_t hp;
        bool gameOverAtOnce;
        bool continueLater;
        bool gameOverLater;
        float scaleAtOnce;
    };
    // The row's value is a percentage of maximum health: 30 of 1000 brings the hero back with 300
    // hit points.
    auto revival = [this](float percent) {
        auto row = std::make_shared<CTimeStatData>();
        row->option_value_1 = percent;
        heroParty->revival = row;
    };
    const Case cases[] = {
        {"camp cleared", [this](HeroUnit&) { heroMonsters->clear = true; }, false, 0, false, false, false,
         1.0f},
        {"revival row", [&](HeroUnit&) { revival(30); }, false, 300, false, false, false, 1.0f},
        {"yggdrasil",
         [this](HeroUnit&) {
             // This skill only counts its activations and heals nothing, so the hero survives with
             // 0 hit points.
             auto skill = std::make_shared<TickingSkill>();
             skill->ready = true;
             gm->AddSpecialSkill("yggdrasil", skill);
         },
         false, 0, false, false, false, 1.0f},
        {"dungeon continue", [](HeroUnit&) { GX::gd->stageMode = E_StageMode::EXTRA_DUNGEON; }, true, 0,
         false, true, false, 0.2f},
        {"rule forbids revival",
         [](HeroUnit&) {
             // The same dungeon mode as in the case before, now with a rule that forbids revival:
             // the continue popup is skipped and the game is over at once, without slow motion.
             GameData& gd = GX::gd;
             gd.stageMode = E_StageMode::EXTRA_DUNGEON;
             gd.dungeonType = static_cast<std::int32_t>(GameType::E_DungeonType::DAILY);
             gd.dungeonRule = std::make_shared<T_WEB_SERVER_DUNGEON_LIMIT>();
             gd.dungeonRule->h_revival = 1;
         },
         true, 0, true, false, false, 1.0f},
        {"zone defeat", [](HeroUnit&) {}, true, 0, false, false, true, 0.2f},
    };
    LineMsg& toast = engine.CreateObject("Toast").AddComponent<LineMsg>();
    heroHud->cLineMsg = &toast;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stage mode and dungeon rule of the previous case. It has to come before the
        // setup call, which writes to the fresh data.
        GameData::ResetInstance();
        GX::pd->ClearDieCount();
        heroMonsters->clear = false;
        heroParty->revival.reset();
        gm->ClearEquipSpecialSkill();
        ResetHud();
        engine.GetTime().SetTimeScale(1.0f);
        // Set in each round because the end of the loop leaves the test scene, where a defeat
        // would only knock the hero down.
        gm->sceneType = E_SceneType::GAME_PLAY;
        HeroUnit& hero = SpawnHero();
        // A zone defeat removes the body by itself, so the cleanup asks this handle and does not
        // touch a reference that may have gone stale.
        const engine::Handle<HeroUnit> kept(&hero);
        c.setup(hero);

        // Far more than the 1000 hit points the hero has; the result is held at 0 and does not
        // become -4000.
        hero.SetHealthPoint(-5000);
        // Only the revival case expects 300 hit points, so that number also tells which case must
        // show the toast.
        EXPECT_EQ(toast.lastMsg == "부활하였습니다.", c.hp == 300) << "the revival toast";
        toast.lastMsg.clear();
        EXPECT_EQ(hero.isDead, c.dead);
        EXPECT_EQ(hero.statData.HealthPoint(), c.hp);
        EXPECT_EQ(GameOver(), c.gameOverAtOnce);
        EXPECT_FLOAT_EQ(TimeScale(), c.scaleAtOnce);
        RunFor(0.7);
        EXPECT_EQ(popContinue->ActiveSelf(), c.continueLater);
        EXPECT_EQ(GameOver(), c.gameOverAtOnce || c.gameOverLater);
        EXPECT_EQ(GX::pd->dieCount, std::string(c.name) == "zone defeat" ? 1 : 0);
        // Leaves the play scene before the frame that clears the hero away, so that frame does not
        // play on as part of the stage.
        gm->sceneType = E_SceneType::TEST;
        if (HeroUnit* left = kept.Get()) left->Owner().Destroy();
        engine.Frame();
    }
}

// Three deaths in turn: in the test scene nothing follows the knock-down, on a tower floor the
// game ends but the body stays and no death is counted, and in a normal zone the body goes and the
// count rises.
TEST_F(HeroUnitTest, DefeatOffAPlaySceneOnlyKnocksDownAndATowerFloorKeepsTheBody) {
    HeroUnit& idle = SpawnHero();
    idle.Defeat();
    EXPECT_TRUE(idle.isDead);
    EXPECT_TRUE(idle.isDieKnockdown);
    EXPECT_FALSE(GX::gd->isDefeat);
    RunFor(2.0);
    EXPECT_FALSE(GameOver());

    GX::gd->stageMode = E_StageMode::CHALLENGE_TOWER;
    gm->sceneType = E_SceneType::GAME_PLAY;
    HeroUnit& tower = SpawnHero();
    engine::Handle<HeroUnit> kept(&tower);
    // The camp has to hold the hero here, so that the zone part can show that its handle ends up
    // empty.
    heroParty->cHero = &tower;
    tower.Defeat();
    RunFor(2.0);
    EXPECT_TRUE(GameOver());
    // Hides the overlay and drops pending steps, so that nothing from the tower defeat runs on
    // into the zone part.
    ResetHud();
    EXPECT_EQ(GX::pd->dieCount, 0) << "a tower death is not counted";
    EXPECT_TRUE(kept.Get()) << "the body stays on a tower floor";

    GX::gd->stageMode = E_StageMode::NORMAL;
    HeroUnit& zone = SpawnHero();
    engine::Handle<HeroUnit> removed(&zone);
    heroParty->cHero = &zone;
    zone.Defeat();
    RunFor(2.0);
    EXPECT_EQ(GX::pd->dieCount, 1);
    EXPECT_FALSE(removed.Get()) << "a zone death removes the body after the knock-down";
    EXPECT_FALSE(heroParty->cHero.Get());
}

TEST_F(HeroUnitTest, HitPointChangesApplyInFullClampAndRunTheLowHpCallbacks) {
    HeroUnit& hero = SpawnHero();
    hero.statData.MaxHealthPoint(10'000'000'000);
    hero.statData.HealthPoint(5'000'000'000);
    hero.SetHealthPoint(-3'000'000'000); // beyond 32 bits: the whole change applies
    EXPECT_EQ(hero.statData.HealthPoint(), 2'000'000'000);
    // Added to the 2,000,000,000 already there, this passes the 64-bit limit; a plain sum would
    // wrap to a negative number and kill the hero.
    hero.SetHealthPoint(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(hero.statData.HealthPoint(), 10'000'000'000) << "an overflowing heal holds at the maximum";

    hero.statData.MaxHealthPoint(1000);
    hero.statData.HealthPoint(600);
    std::vector<std::pair<std::string, std::int64_t>> calls;
    hero.checkHp = 500;
    // Each callback notes the hit points it sees, so the list proves both the order of the calls
    // and that the value was already clamped.
    hero.checkHpLowerCallBack = [&](BaseUnit* u) { calls.emplace_back("lower", u->statData.HealthPoint()); };
    hero.checkHpHigherCallBack = [&](BaseUnit* u) {
        calls.emplace_back("higher", u->statData.HealthPoint());
    };
    // 600 - 100 gives exactly the threshold of 500, which counts as lower; the heal then aims at
    // 5500 and is held at 1000 before the higher callback runs.
    hero.SetHealthPoint(-100);
    hero.SetHealthPoint(5000);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{"lower", 500}, {"higher", 1000}};
    EXPECT_EQ(calls, expected) << "equal to the threshold is lower; the clamp comes before the callbacks";
}

TEST_F(HeroUnitTest, HitsRunOptionsUntilTheHeroDiesAndNoneWhileInvincibleOrIgnored) {
    HeroUnit& hero = SpawnHero();
    engine::GameObject& shot = engine.CreateObject("Shot");
    auto& first = shot.AddComponent<CountingOption>();
    auto& second = shot.AddComponent<CountingOption>();
    // The second option keeps a damage of 0, so a death can only come from the first, and the
    // second one's count shows whether the hit went on.
    first.damage = 10;
    for (bool* flag : {&hero.isInvincible, &hero.isIgnore}) {
        *flag = true;
        hero.Hited(&shot);
        *flag = false;
    }
    EXPECT_EQ(first.runs + second.runs, 0);
    hero.Hited(&shot);
    EXPECT_EQ(second.runs, 1);
    // The hero has 990 hit points left, so this kills it inside the first option and the second
    // must not run again.
    first.damage = 5000;
    hero.Hited(&shot);
    EXPECT_EQ(first.runs, 2);
    EXPECT_EQ(second.runs, 1) << "the first option killed the hero";
}

// The first half covers plain walking and standing; the second adds a monster, an attack pack and
// a special skill, to separate frames of fighting from frames spent guarding, held, or off a play
// stage.
TEST_F(HeroUnitTest, FrameStepWalksStandsForGuardAndForceStopAndTicksSpecialSkillsOnlyWhileFighting) {
    HeroUnit& walker = SpawnHero();
    RunFor(1.0);
    EXPECT_NEAR(walker.GetTransform().LocalPosition().x, 1.0f, 0.05f) << "one second at move speed 1";
    EXPECT_TRUE(walker.IsAniPlaying("move_a"));
    walker.forceStop = true;
    const float heldAt = walker.GetTransform().LocalPosition().x;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(walker.GetTransform().LocalPosition().x, heldAt);
    EXPECT_TRUE(walker.IsAniPlaying("idle_a"));
    walker.Owner().Destroy();
    engine.Frame();

    gm->sceneType = E_SceneType::GAME_PLAY;
    HeroUnit& hero = SpawnHero();
    hero.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
    hero.stopRange = 0.5f;
    Monster(1.2f);
    auto skill = std::make_shared<TickingSkill>();
    hero.AddSpecialSkill(skill);
    // Set before the first frame, so the hero neither walks nor fires during the whole second
    // although a monster is ahead.
    hero.isGuard = true;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hero.GetTransform().LocalPosition().x, 0.0f) << "a guarding hero stands";
    EXPECT_TRUE(FireLog::Log().empty()) << "and does not attack";
    EXPECT_EQ(skill->activations, 0);

    hero.isGuard = false;
    // The skill ticks on every fifth fighting frame, so 12 frames give ticks at 5 and 10 and leave
    // a remainder of 2.
    for (int i = 0; i < 12; ++i)
        engine.Frame();
    EXPECT_EQ(skill->activations, 2) << "frames 5 and 10 of fighting";
    hero.forceStop = true;
    // If these held frames counted, the tally would pass 15 here. Since it stays at 12, the three
    // frames that follow reach 15 and bring the third tick.
    for (int i = 0; i < 7; ++i)
        engine.Frame();
    hero.forceStop = false;
    for (int i = 0; i < 3; ++i)
        engine.Frame();
    EXPECT_EQ(skill->activations, 3) << "held frames do not count";
    EXPECT_FALSE(FireLog::Log().empty()) << "the fighting hero attacks by itself";

    gm->sceneType = E_SceneType::TEST;
    // With automatic skills on and a pack without cool time, it is the scene alone that keeps the
    // buff skill from firing.
    GX::gd->_isSkillAuto = true;
    SkillPack& clipLess = MakePack(CShotFireType::SEQ_AUTO, 1, true);
    hero.LoadSkill_Buff(&clipLess);
    // Drops the shots of the play stage, so the last check can only see shots fired during these
    // three seconds.
    FireLog::Log().clear();
    RunFor(3.0);
    EXPECT_EQ(skill->activations, 3) << "off a play stage no special skill ticks";
    // The counter has grown for almost the full 3 s; a fired skill would have set it back.
    EXPECT_GT(hero.elapsed_skill_cool_time[2], 2.9f) << "and no skill fires";
    EXPECT_FALSE(FireLog::Log().empty()) << "but the hero still attacks";
}

TEST_F(HeroUnitTest, StartInATestSceneTakesTheCampAndAOneSecondDash) {
    HeroUnit* registered = nullptr;
    SkillEffectHooks::Current().SetEquipSpecialOption = [&](HeroUnit* hero) { registered = hero; };
    // The move speed and the "old" skill stand for leftovers of an earlier stage, which the hero's
    // start has to clear.
    gm->fSkuld_move_speed = 3.0f;
    gm->AddSpecialSkill("old", std::make_shared<TickingSkill>());
    HeroUnit& hero = SpawnHero();
    hero.dashCoolTime = 5.0f;
    // The hero starts up in its first frame and not when it is spawned, so the 5 s written just
    // before are replaced by 1 s.
    engine.Frame();
    EXPECT_FLOAT_EQ(hero.dashCoolTime, 1.0f);
    EXPECT_EQ(heroParty->cHero.Get(), &hero);
    EXPECT_FLOAT_EQ(gm->fSkuld_move_speed, 0.0f);
    EXPECT_FALSE(gm->IsContainSpecialSkills("old"));
    EXPECT_EQ(registered, &hero) << "the equip-set special skills are registered last";
}

// Guard, dash, skill cast and counter refuse an ordinary action but let a forced one through;
// knock-down, pause and death refuse both.
TEST_F(HeroUnitTest, ForcedActionsAreRefusedOnlyByHardStates) {
    HeroUnit& hero = SpawnHero();
    engine::GameObject& knock = engine.CreateObject("Knock");
    HitBuf& knockdown = knock.AddComponent<HitBuf>();
    struct Case {
        const char* state;
        std::function<void(bool)> set;
        bool refused, refusedForced;
    } const cases[] = {
        {"guard", [&](bool on) { hero.isGuard = on; }, true, false},
        {"dash", [&](bool on) { hero.isDash = on; }, true, false},
        {"skill cast", [&](bool on) { hero.isSkillActive = on; }, true, false},
        {"counter", [&](bool on) { hero.isCounter = on; }, true, false},
        {"knocked down", [&](bool on) { hero.SetDebuf(E_BufState::KNOCKDOWN, on ? &knockdown : nullptr); },
         true, true},
        {"paused", [&](bool on) { gm->SetPause(on); }, true, true},
        {"dead", [&](bool on) { hero.isDead = on; }, true, true},
    };
    // Shows that a fresh hero may act, so a refusal below comes from the state under test.
    EXPECT_FALSE(hero.IsNotAbleToAct(false));
    for (const Case& c : cases) {
        c.set(true);
        EXPECT_EQ(hero.IsNotAbleToAct(false), c.refused) << c.state;
        EXPECT_EQ(hero.IsNotAbleToAct(true), c.refusedForced) << c.state;
        // Each state is taken back before the next one, or its refusal would hide what the next
        // case does.
        c.set(false);
    }
}

TEST_F(HeroUnitTest, GuardDashAndBackStep) {
    HeroUnit& hero = SpawnHero();
    hero.orgStopRange = 0.7f;
    engine::GameObject& stun = engine.CreateObject("Stun");
    // A stunned hero refuses guard, dash and back-step alike, and the refused guard leaves its
    // flag unset.
    hero.SetDebuf(E_BufState::STUN, &stun.AddComponent<HitBuf>());
    EXPECT_FALSE(hero.SetGuard());
    EXPECT_FALSE(hero.isGuard);
    EXPECT_FALSE(hero.Dash());
    EXPECT_FALSE(hero.BackStep());
    hero.StopGuard();
    EXPECT_FLOAT_EQ(hero.stopRange, 0.7f) << "the stop range comes back even without a guard";
    hero.SetDebuf(E_BufState::STUN, nullptr);

    hero.isEquipedShield = true;
    hero.shield_moveSpeed = 0.25f;
    // Differs from the 1.0 given at spawn, so the check after the guard can tell that the speed
    // comes from the camp's data and not from a value saved when the guard began.
    heroParty->orgHeroData->MoveSpeed = 1.5f;
    ASSERT_TRUE(hero.SetGuard());
    EXPECT_FLOAT_EQ(hero.stopRange, 0.2f);
    EXPECT_FLOAT_EQ(hero.statData.MoveSpeed(), 0.25f);
    EXPECT_TRUE(hero.cGuard->Owner().ActiveSelf());
    EXPECT_TRUE(hero.IsNotAbleToAct(false));
    EXPECT_FALSE(hero.IsNotAbleToAct(true)) << "clip-less skills may fire during a guard";
    hero.StopGuard();
    EXPECT_FLOAT_EQ(hero.statData.MoveSpeed(), 1.5f) << "the party camp's origin move speed";
    EXPECT_FALSE(hero.cGuard->Owner().ActiveSelf());

    hero.forceStop = true; // keep the frame step from walking
    const float x = hero.GetTransform().Position().x;
    ASSERT_TRUE(hero.BackStep());
    EXPECT_TRUE(hero.isDash);
    // Slightly longer than the 0.3 s of back_a, so the step is over when the position is read.
    RunFor(0.35);
    EXPECT_NEAR(hero.GetTransform().Position().x, x - 1.0f, 1e-4f) << "no dash-distance option: one unit";
    EXPECT_FALSE(hero.isDash);

    ASSERT_TRUE(hero.Dash());
    EXPECT_EQ(hero.clip_name_attack, "rush_a");
    // The rush_a clip lasts 0.5 s: at 0.45 s the dash still runs, at 0.55 s it has ended.
    RunFor(0.45);
    EXPECT_TRUE(hero.isDash);
    RunFor(0.1);
    EXPECT_FALSE(hero.isDash) << "the dash lasts its clip's length";
}

// Both kinds start 1.6 away from the monster. Stopping cuts the slide somewhere between 0.3 and
// 1.0, while pushing covers the full 1.5.
TEST_F(HeroUnitTest, AStoppingDashEndsAtTheEnemyAndAPushingOneGoesOn) {
    for (E_CollisionType kind : {E_CollisionType::STOP, E_CollisionType::PUSH}) {
        SCOPED_TRACE(static_cast<int>(kind));
        HeroUnit& hero = SpawnHero();
        BaseUnit& mon = Monster(1.6f);
        hero.LoadTemplateDashShotAndSetDash(nullptr, false); // the base shoes slide 1.5 in 0.3 s
        hero.dashCollsionType = kind;
        ASSERT_TRUE(hero.Dash());
        // Thirty frames are about 0.5 s, enough for the 0.3 s slide to finish.
        for (int i = 0; i < 30; ++i)
            engine.Frame();
        const float x = hero.GetTransform().LocalPosition().x;
        if (kind == E_CollisionType::STOP)
            EXPECT_TRUE(x > 0.3f && x < 1.0f) << x << ": cut where the enemy came into reach";
        else
            EXPECT_NEAR(x, 1.5f, 1e-3f);
        hero.Owner().Destroy();
        mon.Owner().Destroy();
        engine.Frame();
    }
}

// A back-step moves away from the enemy: one pressed in reach of it is not stopped there, and
// one whose tween a push cuts short ends as well, so the hero fights on.
TEST_F(HeroUnitTest, ABackStepInReachOfAnEnemyEndsWhetherItRunsItsCourseOrIsCutShort) {
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "cut short by a push" : "runs its course");
        HeroUnit& hero = SpawnHero();
        BaseUnit& mon = Monster(1.0f);
        // The kind that ends a dash at an enemy, chosen so the test would notice if that rule also
        // cut a back-step.
        hero.dashCollsionType = E_CollisionType::STOP;
        // One frame is needed before bStop tells that the monster is in reach.
        engine.Frame();
        ASSERT_TRUE(hero.bStop) << "the monster is in reach";
        const float x = hero.GetTransform().Position().x;
        ASSERT_TRUE(hero.BackStep());
        engine.Frame();
        EXPECT_TRUE(hero.isDash);
        if (pushed) hero.CancelSlide(0.0f);
        // Once the step is over the hero may walk forward again, so the smallest x reached is kept
        // and not the last position.
        float farthest = x;
        for (int i = 0; i < 21; ++i) { // 0.35 s
            engine.Frame();
            farthest = std::min(farthest, hero.GetTransform().Position().x);
        }
        EXPECT_FALSE(hero.isDash) << "the back-step ended";
        // Were the dash state to stay on after a cut slide, the hero would go on refusing actions.
        EXPECT_FALSE(hero.IsNotAbleToAct(false));
        if (!pushed) {
            EXPECT_NEAR(farthest, x - 1.0f, 1e-3f) << "a whole unit back";
        }
        hero.Owner().Destroy();
        mon.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(HeroUnitTest, ExperienceRaisesTheLevelBelowTheCapAndAlwaysCountsForTheStage) {
    PersistData& pd = GX::pd;
    pd.pStageClear = std::make_shared<PStageClear>();
    pd.heroData = std::make_shared<UnitData>();
    pd.heroData->Level = 1;
    // Rows pair a level with the total experience it needs: 100 for level 2 and 300 for level 3.
    for (auto [level, exp] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
        HeroLevelDB row;
        row.hero_level = level;
        row.hero_exp = exp;
        GX::gd->dicHeroLevelDB.TryAdd(level, row);
    }
    HeroUnit& hero = SpawnHero();
    // The hero and the persistent data share one object, so the level written further down reaches
    // the hero as well.
    hero.statData.unitData = pd.heroData;
    gm->cHero = &hero;
    // The manager is a singleton whose count may already be above zero, so the test compares with
    // this starting value.
    const int opens = OpenManager::Instance().checkOpenCount;

    // 50 stays below the 100 needed; the next 100 make 150, which is enough for level 2 but not
    // for level 3.
    hero.SetExp(50);
    EXPECT_EQ(hero.statData.Level(), 1);
    EXPECT_EQ(heroParty->refreshes, 0);
    // The monster camp pays kill experience by name.
    EXPECT_TRUE(hero.CallMethod("SetExp", std::int64_t{100}));
    EXPECT_EQ(hero.statData.Level(), 2);
    EXPECT_EQ(heroParty->refreshes, 1);
    EXPECT_EQ(levelLabel->text, "2") << "the HUD shows the new level";
    EXPECT_TRUE(hero.cLevelUp->Owner().ActiveSelf()) << "the level-up effect shows";
    engine.AdvanceSeconds(1);
    EXPECT_FALSE(hero.cLevelUp->Owner().ActiveSelf()) << "without a flash it hides once its level sprite faded";
    EXPECT_EQ(OpenManager::Instance().checkOpenCount, opens + 1);

    // A level far above the cap: the hero's experience stays at 150, while the stage total takes
    // 50 + 100 + 1000 = 1150.
    pd.heroData->Level = 5000;
    hero.SetExp(1000);
    EXPECT_EQ(hero.statData.Exp(), 150) << "no experience above the level cap";
    EXPECT_EQ(pd.pStageClear->addheroexp, 1150) << "the stage still counts it";
}

} // namespace
} // namespace battle_test
