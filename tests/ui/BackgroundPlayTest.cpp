/*
 * Plays a backdrop's start clip and checks that the idle clip takes over after a set delay and
 * then stays on.
 */
#include "ui/BackgroundPlay.h"

#include "engine/anim/BoneAnimator.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class BackgroundPlayTest : public testing_support::EngineTest {};

TEST_F(BackgroundPlayTest, PlaysTheStartClipThenLoopsTheIdleClipAfterTheDelay) {
    auto& root = engine.CreateObject("Backdrop");
    // The root stays inactive until the clips, bone_animation and idle_time are set, so whatever
    // runs on activation finds them filled.
    root.SetActive(false);
    auto& body = root.AddChild("Body").AddComponent<engine::BoneAnimator>();
    engine::AnimationClip start;
    start.name = "main_start";
    start.length = 3.0f;
    engine::AnimationClip idle;
    idle.name = "main_loop";
    idle.length = 1.0f;
    body.clips = {start, idle};
    body.defaultClip = "main_loop";
    auto& play = root.AddComponent<BackgroundPlay>();
    play.bone_animation = &body;
    play.idle_time = 1.5f;
    root.SetActive(true);
    EXPECT_EQ(body.CurrentClip(), "main_start") << "not the animation's own default";
    // 1.4 s falls short of the 1.5 s delay; 0.2 s more makes 1.6 s, well inside the 3 s start
    // clip.
    engine.AdvanceSeconds(1.4);
    EXPECT_EQ(body.CurrentClip(), "main_start");
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(body.CurrentClip(), "main_loop") << "the idle clip after idle_time, before the start clip ends";
    engine.AdvanceSeconds(5.0);
    EXPECT_EQ(body.CurrentClip(), "main_loop") << "and it loops";
}

} // namespace
