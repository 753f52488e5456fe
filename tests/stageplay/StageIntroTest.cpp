// The zone stage's start intro as a player meets it: the letterbox bars and the camera
// pan play when the stage scene starts, before the first wave comes, and the HUD slides
// in when the intro ends.

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "battle/SceneOverlays.h"
#include "battle/UIManager.h"
#include "engine/ui/Widget.h"

namespace stageplay {
namespace {

struct IntroFrame {
    double at = 0;
    bool shown = false;
    float top = 0, bottom = 0, bgAlpha = 0, cameraX = 0;
    bool following = false;
};

TEST_F(StagePlayTest, TheStageStartsWithItsIntroBeforeTheFirstWave) {
    StartServer();
    EnterStage();
    const UIManager* hud = engine.FindComponent<UIManager>();
    const GameManager* gm = engine.FindComponent<GameManager>();
    ASSERT_TRUE(hud && gm && hud->scene_start);
    const Scene_Start* intro = hud->scene_start->GetComponent<Scene_Start>();
    ASSERT_TRUE(intro && intro->spr_top && intro->spr_bottom && intro->spr_bg);

    // Frame by frame from the scene's start to the end of the intro.
    std::vector<IntroFrame> frames;
    const double start = engine.GetTime().Now();
    while (engine.GetTime().Now() - start < 4.0) {
        IntroFrame f;
        f.at = engine.GetTime().Now();
        f.shown = hud->scene_start->ActiveInHierarchy();
        f.top = intro->spr_top->GetTransform().LocalPosition().y;
        f.bottom = intro->spr_bottom->GetTransform().LocalPosition().y;
        f.bgAlpha = intro->spr_bg->color.a;
        f.cameraX = gm->t_cam->GetTransform().Position().x;
        f.following = gm->isFollowCamera;
        frames.push_back(f);
        engine.Frame();
    }
    const Said* begin = Find("stage ZN_001: begins");
    const Said* wave = Find("stage ZN_001: wave 1,");
    ASSERT_TRUE(begin && wave);

    // The intro shows as the stage begins: bars at 300 from the middle, an opaque
    // backdrop, the camera 2 to the right of where it pans to, 0.5 left of its place.
    const IntroFrame* shownFirst = nullptr;
    for (const IntroFrame& f : frames)
        if (f.shown && !shownFirst) shownFirst = &f;
    ASSERT_TRUE(shownFirst);
    // The scene's first frame showed it: the sample after that frame is one frame in.
    const double t0 = shownFirst->at - 1.0 / 60;
    EXPECT_LE(t0, begin->at);
    EXPECT_GE(wave->at, t0 + 2.0 - 1e-6) << "the first wave comes after the intro's first 2 s";
    auto at = [&](double seconds) -> const IntroFrame& {
        for (const IntroFrame& f : frames)
            if (f.at >= t0 + seconds - 1e-6) return f;
        return frames.back();
    };
    const IntroFrame& first = *shownFirst;
    EXPECT_FLOAT_EQ(first.top, 300);
    EXPECT_FLOAT_EQ(first.bottom, -300);
    EXPECT_FLOAT_EQ(first.bgAlpha, 1);
    EXPECT_FALSE(first.following);
    const float panTo = at(1.55).cameraX;
    EXPECT_NEAR(first.cameraX, panTo + 2.5f, 0.06f) << "the pan runs 2.5 to the left over 1.5 s";
    EXPECT_GT(at(0.75).cameraX, panTo);
    EXPECT_LT(at(0.75).cameraX, first.cameraX);

    // Up to wave 1: the backdrop has faded (over 1 s from 1 s), the bars still stand.
    const IntroFrame& beforeWave = at(1.99);
    EXPECT_TRUE(beforeWave.shown);
    EXPECT_FLOAT_EQ(beforeWave.bgAlpha, 0);
    EXPECT_FLOAT_EQ(beforeWave.top, 300);
    EXPECT_FLOAT_EQ(beforeWave.bottom, -300);
    EXPECT_FALSE(at(1.95).following);
    EXPECT_TRUE(at(2.05).following) << "the camera follows 0.5 s after the pan";

    // From 2 s the bars leave over 1 s; at their end the intro hides and the HUD slides in.
    EXPECT_GT(at(2.5).top, 300);
    EXPECT_LT(at(2.5).top, 440);
    EXPECT_FALSE(at(3.1).shown);
    EXPECT_TRUE(hud->bInterfaceOn());
}

} // namespace
} // namespace stageplay
