// The battle background's dim and flash on the game clock, the shots that dim it
// and the hero's defeat that flashes it.

#include "BackgroundEffectSupport.h"
#include "BattleTestSupport.h"
#include "HeroTestSupport.h"
#include "battle/ShotBase.h"
#include "state/GX.h"
#include "battle/UIManager.h"
#include "battle/BaseUnit.h"
#include "battle/HeroUnit.h"

namespace battle_test {
namespace {

using GameType::E_SceneType;
using GameType::E_StageMode;

// Puts both background managers on the stage that BattleTest builds. A test starts effects
// directly or through a shot, then lets the game clock carry them on.
class BackgroundEffectTest : public BattleTest {
protected:
    // Steps whole frames until the game clock has moved on by `seconds`, so the time scale decides
    // how many frames that takes. The 1e-9 slack keeps a rounding error in the summed frame times
    // from costing an extra frame. At a time scale of zero the clock would stand still and the
    // loop would not end.
    void RunFor(double seconds) {
        const double end = engine.GetTime().Now() + seconds;
        while (engine.GetTime().Now() < end - 1e-9)
            engine.Frame();
    }
    float Alpha(const BackgroundEffectMgr& m) const { return m.spr_dim->color.a; }

    // Built after the BattleTest base, whose constructor sets `gm`; the dereference here relies on
    // that order.
    StageBackgroundEffects effects{engine, *gm};
};

TEST_F(BackgroundEffectTest, ADimFadesInHoldsAndFadesOutAndRefusesASecondWhileItRuns) {
    BackgroundEffectMgr& dim = effects.dim;
    EXPECT_FALSE(effects.Shown(dim)) << "idle, the dim sprite is hidden";
    // Colour and alpha come first, then fade-in, hold and fade-out: 0.5 + 1.0 + 0.5 makes a dim of
    // 2 s.
    dim.OneShotEffect(0.2f, 0.3f, 0.4f, 0.6f, 0.5f, 1.0f, 0.5f);
    EXPECT_TRUE(dim.isAnim);
    EXPECT_TRUE(effects.Shown(dim));
    EXPECT_FLOAT_EQ(Alpha(dim), 0.0f);
    dim.OneShotEffect(1.0f, 0.0f, 0.0f, 1.0f, 0.1f, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(effects.Colour(dim).r, 0.2f) << "a second dim in the same moment is ignored";

    // The checks fall just beside the phase borders: 0.55 s is past the fade-in, 1.45 s is still
    // before the hold ends at 1.5 s, and 2.05 s is past the end.
    RunFor(0.55);
    EXPECT_FLOAT_EQ(Alpha(dim), 0.6f);
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Alpha(dim), 0.6f) << "held";
    EXPECT_TRUE(dim.isAnim);
    RunFor(0.6);
    EXPECT_FALSE(effects.Shown(dim));
    EXPECT_FALSE(dim.isAnim);
    EXPECT_FLOAT_EQ(Alpha(dim), 0.0f);

    // At game speed 2 the same dim takes half the real time: 2 s of game clock in 60 frames.
    engine.GetTime().SetTimeScale(2.0f);
    // Each frame now moves the clock 2/60 s, so 55 frames reach 1.83 s, still inside the dim, and
    // 62 frames reach 2.07 s, past its end.
    dim.OneShotEffect(0.2f, 0.3f, 0.4f, 0.6f, 0.5f, 1.0f, 0.5f);
    engine.Frames(55);
    EXPECT_TRUE(dim.isAnim);
    engine.Frames(7);
    EXPECT_FALSE(dim.isAnim);
    EXPECT_FALSE(effects.Shown(dim));
}

TEST_F(BackgroundEffectTest, AFlashTakesTheSpriteOverFromADimAndTheTwoManagersRunApart) {
    BackgroundEffectMgr& dim = effects.dim;
    BackgroundEffectMgr& flash = effects.flash;
    // At 3 s in all, this dim is still fading in when the other manager's flash is over, about
    // 0.51 s later.
    dim.OneShotEffect(0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f);
    flash.FlashEffect();
    EXPECT_TRUE(effects.Shown(dim) && effects.Flashing(flash)) << "each on its own sprite";
    EXPECT_FALSE(effects.Flashing(dim));
    engine.Frames(12);
    EXPECT_FLOAT_EQ(Alpha(flash), 1.0f) << "full white after 0.2 s";
    RunFor(0.31);
    EXPECT_FALSE(effects.Shown(flash));
    EXPECT_TRUE(dim.isAnim && effects.Shown(dim));

    // A flash during a dim runs anyway, and its end leaves the manager idle for good.
    dim.FlashEffect();
    EXPECT_TRUE(effects.Flashing(dim));
    EXPECT_FLOAT_EQ(Alpha(dim), 0.0f);
    RunFor(0.55);
    EXPECT_FALSE(effects.Shown(dim));
    EXPECT_FALSE(dim.isAnim);
    // Takes the clock to about 4.1 s after the replaced dim began, past the 3 s it would have run.
    RunFor(3.0);
    EXPECT_FALSE(effects.Shown(dim)) << "the dim it replaced does not come back";

    // A held dim stays until it is ended, and refuses a start while it runs.
    EXPECT_TRUE(dim.StartEffect({0.1f, 0.1f, 0.1f, 0.4f}, 0.2f));
    EXPECT_FALSE(dim.StartEffect({1.0f, 1.0f, 1.0f, 1.0f}, 0.2f));
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Alpha(dim), 0.4f);
    // The 0.3 s hold counts from this call and a 0.2 s fade follows, so the sprite is still fading
    // at 0.4 s and gone at 0.55 s.
    dim.EndEffect(0.3f, 0.2f);
    RunFor(0.4);
    EXPECT_TRUE(effects.Shown(dim)) << "the hold, then the fade";
    RunFor(0.15);
    EXPECT_FALSE(effects.Shown(dim));
    EXPECT_FALSE(dim.isAnim);
}

TEST_F(BackgroundEffectTest, AShotDimsTheStageWithItsColourAtTheMomentItNames) {
    struct Case {
        const char* name;
        E_BGEffectType when;
        bool atAttack;
        bool atLaunch;
    } const cases[] = {{"at the attack", E_BGEffectType::ON_ATTACK, true, false},
                       {"at the launch", E_BGEffectType::ON_SHOT, false, true},
                       {"never", E_BGEffectType::NONE, false, false}};
    BaseUnit& unit = MakeUnit(E_UnitType::MONSTER);
    for (const Case& c : cases) {
        auto& templ = engine.CreateObject("Shot");
        auto& shot = templ.AddComponent<ShotBase>();
        shot.bgEffectType = c.when;
        shot.bgColor = {0.1f, 0.2f, 0.3f, 0.7f};
        shot.bgFadeStartTime = 0.1f;
        shot.bgWaitTime = 0.3f;
        shot.bgFadeEndTime = 0.1f;
        unit.AttackPlay(&templ);
        EXPECT_EQ(effects.dim.isAnim, c.atAttack) << c.name;
        if (c.atAttack) {
            EXPECT_FLOAT_EQ(effects.Colour(effects.dim).b, 0.3f);
            // 0.2 s lies in the hold, which runs from 0.1 s to 0.4 s; the next wait ends at 0.6 s,
            // past the end at 0.5 s.
            RunFor(0.2);
            EXPECT_FLOAT_EQ(Alpha(effects.dim), 0.7f) << "the shot's alpha after its fade-in";
            RunFor(0.4);
            EXPECT_FALSE(effects.dim.isAnim) << "after the shot's hold and fade-out";
        }
        // In the attack case the first dim has already ended, so an idle manager here shows that
        // the launch starts none of its own.
        unit.AttackShotNonDelay(&templ);
        EXPECT_EQ(effects.dim.isAnim, c.atLaunch) << c.name;
        EXPECT_FALSE(effects.Shown(effects.flash)) << c.name << ": shots never touch the second background";
        // A dim begun at the launch lasts 0.5 s. It must end before the next case, since a running
        // dim refuses a new start.
        RunFor(0.6);
        templ.Destroy();
    }
}

// The same pair of managers on the hero tests' stage, to tell which of the two a defeat uses.
class HeroDefeatFlashTest : public HeroTest {
protected:
    StageBackgroundEffects effects{engine, *gm};
};

TEST_F(HeroDefeatFlashTest, TheHerosDeathFlashesTheSecondBackgroundInAZoneAndInADungeon) {
    gm->sceneType = E_SceneType::GAME_PLAY;
    struct Case {
        const char* name;
        E_StageMode mode;
        std::function<void(HeroUnit&)> die;
    } const cases[] = {
        {"zone defeat", E_StageMode::NORMAL, [](HeroUnit& h) { h.Defeat(); }},
        {"dungeon death", E_StageMode::EXTRA_DUNGEON, [](HeroUnit& h) { h.DefeatContinue(false); }}};
    for (const Case& c : cases) {
        GX::gd->stageMode = c.mode;
        HeroUnit& hero = SpawnHero();
        // Set anew for each case, because the previous hero is destroyed at the end of the loop.
        heroParty->cHero = &hero;
        c.die(hero);
        EXPECT_TRUE(effects.Flashing(effects.flash)) << c.name;
        EXPECT_FALSE(effects.Shown(effects.dim)) << c.name;
        EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.2f) << c.name;
        engine.Frames(60); // 0.2 s of game clock: the flash has reached white
        EXPECT_FLOAT_EQ(effects.flash.spr_dim->color.a, 1.0f) << c.name;
        hero.Owner().Destroy();
        ResetHud();
        // The defeat left the time scale at 0.2. Back at full speed, 60 frames give 1 s, which
        // lets the flash end before the next case looks for a new one.
        engine.GetTime().SetTimeScale(1.0f);
        engine.Frames(60);
    }
}

} // namespace
} // namespace battle_test
