/*
 * Steps a ClipTrack by hand, with no engine, and checks which events each step fires and how much
 * time is left over. Start takes a pointer to a clip, and Advance then moves the time and calls
 * the two handlers along the way. The last test checks clip length and frame lookup without a
 * track.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

ClipEvent ClipEventAt(float time, std::string name) {
    ClipEvent e;
    e.time = time;
    e.name = std::move(name);
    return e;
}

AnimationClip Attack() {
    AnimationClip clip;
    clip.name = "attack";
    clip.length = 1.0f;
    clip.events = {ClipEventAt(0.0f, "begin"), ClipEventAt(0.4f, "shot"), ClipEventAt(1.0f, "end")};
    return clip;
}

// Both handlers capture this, so a Recorder has to be used where it was made: a copy's handlers
// would still write to the first one's log.
struct Recorder {
    std::vector<std::string> log;
    ClipTrack::EventHandler onEvent = [this](const AnimationClip& c, const ClipEvent& e) {
        log.push_back(c.name + ":" + e.name);
    };
    ClipTrack::EndHandler onEnd = [this](const AnimationClip& c) { log.push_back(c.name + ":<end>"); };
};

TEST(ClipTrackTest, EventsFireOnceWhenPlayPassesTheirTimes) {
    const AnimationClip clip = Attack();
    Recorder r;
    ClipTrack track;
    track.Start(&clip);
    struct Step {
        float dt;
        std::vector<std::string> expected;
    };
    // The times add up to 0.1, 0.39, 0.4, 0.9 and 1.15. The event at 0 waits for the first step,
    // and the fifth step runs 0.15 past the end of the clip.
    const Step steps[] = {
        {0.1f, {"attack:begin"}},
        {0.29f, {}},
        {0.01f, {"attack:shot"}}, // exactly at 0.4
        {0.5f, {}},
        {0.25f, {"attack:end", "attack:<end>"}},
        {1.0f, {}},
    };
    for (const auto& step : steps) {
        r.log.clear();
        const float left = track.Advance(step.dt, r.onEvent, r.onEnd);
        EXPECT_EQ(r.log, step.expected) << "after " << track.Time();
        // Only the step that ends the clip expects two entries, so only there is the unused time
        // checked.
        if (step.expected.size() == 2) {
            EXPECT_NEAR(left, 0.15f, 1e-5f);
        }
    }
    EXPECT_FALSE(track.Playing());
}

TEST(ClipTrackTest, LoopingClipsWrapAndFireEveryPassEvenInOneLongStep) {
    AnimationClip clip = Attack();
    Recorder r;
    ClipTrack track;
    track.Start(&clip, 2.0f, true); // twice as fast: 0.5 s per pass
    // 1.1 s at double speed is 2.2 clip seconds: two whole passes and 0.2 of a third, whose begin
    // event fires as well.
    track.Advance(1.1f, r.onEvent, r.onEnd);
    EXPECT_EQ(r.log, (std::vector<std::string>{"attack:begin", "attack:shot", "attack:end", "attack:<end>",
                                               "attack:begin", "attack:shot", "attack:end", "attack:<end>",
                                               "attack:begin"}));
    EXPECT_NEAR(track.Time(), 0.2f, 1e-5f);
    EXPECT_TRUE(track.Playing());
}

TEST(ClipTrackTest, AHandlerThatStartsAnotherClipStopsTheRestOfTheStep) {
    const AnimationClip attack = Attack();
    AnimationClip idle;
    idle.name = "idle";
    idle.length = 2;
    idle.loop = true;
    idle.events = {ClipEventAt(0.0f, "idle-begin")};
    ClipTrack track;
    std::vector<std::string> log;
    const ClipTrack::EventHandler onEvent = [&](const AnimationClip& c, const ClipEvent& e) {
        log.push_back(c.name + ":" + e.name);
        // Starting idle here drops the rest of the 2 s step: neither the attack's end nor idle's
        // own event at 0 fires until the next Advance.
        if (e.name == "shot") track.Start(&idle, 1, true);
    };
    track.Start(&attack);
    track.Advance(2.0f, onEvent, {});
    EXPECT_EQ(log, (std::vector<std::string>{"attack:begin", "attack:shot"}));
    EXPECT_EQ(track.Clip(), &idle);
    track.Advance(0.1f, onEvent, {});
    EXPECT_EQ(log.back(), "idle:idle-begin");
}

TEST(AnimationClipTest, FrameClipsTakeTheirLengthFromFramesAndRate) {
    AnimationClip clip;
    clip.frames = {"run_0", "run_1", "run_2", "run_3"};
    clip.fps = 8;
    EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
    EXPECT_EQ(clip.FrameAt(0.0f), 0);
    // At 8 frames a second, 0.125 s is exactly frame 1 and 0.49 s is 3.92, cut down to 3. Times
    // past the end stay on the last frame.
    EXPECT_EQ(clip.FrameAt(0.125f), 1);
    EXPECT_EQ(clip.FrameAt(0.49f), 3);
    EXPECT_EQ(clip.FrameAt(5.0f), 3);
}

} // namespace
} // namespace engine
