// The hero levels up in the middle of a stage, as a new player who leaves the battle to
// itself meets it on the shipped account: without the active skill the hero falls to the
// second zone's boss and plays the first two zones again, and the kills' experience carries
// it past level 16's threshold while monsters are still standing. The level-up shows its
// effect over the hero, the HUD's level label reads the new level and the hero's maximum hit
// points grow with the level row.
#include "StagePlayFixture.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "ui/HeroEffects.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheHeroLevelsUpDuringAStageWithItsEffectLabelAndStats) {
    struct Seen {
        std::int32_t level = 0;
        std::int64_t maxHp = 0;
        bool effect = false; ///< the level-up effect over the hero is shown
        std::string label;   ///< the HUD's level label
        std::size_t lines = 0;
    };
    Seen before, after;
    bool up = false;
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* hero = engine.FindComponent<HeroUnit>();
        const auto* hud = engine.FindComponent<UIManager>();
        if (!hero || !hud || hero->isDead) return;
        Seen now{hero->statData.Level(), hero->statData.MaxHealthPoint(),
                 hero->cLevelUp && hero->cLevelUp->Owner().ActiveInHierarchy(),
                 hud->txt_level ? hud->txt_level->text : std::string(), said.size()};
        if (!up && now.level == 15) before = now;
        if (!up && now.level == 16) {
            up = true;
            after = now;
        }
        if (up && now.effect) after.effect = true;
    });
    StartServer();
    EnterStage();
    for (int i = 0; i < 60 && !up; ++i) {
        Play("wait 30\n");
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(up) << "level 16 within half an hour of play";
    Play("wait 1\n");
    EXPECT_EQ(before.label, "15");
    EXPECT_EQ(after.label, "16");
    EXPECT_TRUE(after.effect) << "the level-up effect";
    EXPECT_GT(after.maxHp, before.maxHp) << "the level row's health";
    // It came from a kill while the stage ran, not from a clear reply: since the stage began,
    // no clear was said.
    std::size_t begun = after.lines;
    while (begun > 0 && said[begun - 1].line.find(": begins") == std::string::npos) --begun;
    ASSERT_GT(begun, 0u);
    for (std::size_t i = begun; i < after.lines; ++i)
        EXPECT_EQ(said[i].line.find(": clear "), std::string::npos) << said[i].line;
}

} // namespace
} // namespace stageplay
