/*
 * Plays sprite-frame clips and bone clips on engine objects and checks which frame shows and which
 * events arrive, in what order. Handlers append to a local log while the engine runs whole frames,
 * and the log is then compared as a list, so an early, late or repeated event fails the test. The
 * frame step is fixed, which turns frame counts into exact clip times. The last test builds its
 * animator from template data instead of by hand.
 */
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"
#include "support/EngineTest.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

ClipEvent Event(float time, std::string name, int value = 0) {
    ClipEvent e;
    e.time = time;
    e.name = std::move(name);
    e.intValue = value;
    return e;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    // Each engine frame lasts 0.1 s here, so Frames(3) means 0.3 s of scaled time.
    AnimatorTest() { engine.GetTime().SetFrameStep(0.1f); }
};

TEST_F(AnimatorTest, FrameClipsShowTheirFramesAndReportTheirEnd) {
    GameObject& body = engine.CreateObject("Body");
    auto& sprite = body.AddComponent<SpriteRenderer>();
    auto& animator = body.AddComponent<FrameAnimator>();
    // The length field is 0 because frame clips get their length from frames and rate: idle lasts
    // 2 / 5 = 0.4 s and attack 3 / 10 = 0.3 s.
    AnimationClip idle{"idle", 0, true, {}, {"idle_0", "idle_1"}, 5};
    AnimationClip attack{"attack", 0, false, {Event(0.2f, "shot")}, {"atk_0", "atk_1", "atk_2"}, 10};
    animator.clips = {idle, attack};
    std::vector<std::string> log;
    // The handler starts another clip from inside the animator's own callback, so the animator
    // must not carry on with the finished clip once it returns.
    animator.onCompleted = [&](FrameAnimator&, const AnimationClip& clip) {
        log.push_back("completed " + clip.name);
        animator.Play("idle");
    };
    animator.onEvent = [&](FrameAnimator&, const AnimationClip& clip, const ClipEvent& e) {
        log.push_back(clip.name + ":" + e.name + "@" + sprite.spriteName);
    };

    ASSERT_TRUE(animator.Play("attack"));
    EXPECT_EQ(sprite.spriteName, "atk_0");
    engine.Frame();
    EXPECT_EQ(sprite.spriteName, "atk_1");
    engine.Frames(2);
    // The shot at 0.2 s is logged with atk_1 still showing: the event is delivered before the
    // sprite moves on to atk_2. The clip ends one frame later, at 0.3 s.
    EXPECT_EQ(log, (std::vector<std::string>{"attack:shot@atk_1", "completed attack"}));
    EXPECT_TRUE(animator.IsPlaying("idle"));
    EXPECT_EQ(sprite.spriteName, "idle_0");
    engine.Frames(3); // 0.3 s into a 0.4 s loop
    EXPECT_EQ(sprite.spriteName, "idle_1");
    // Now 0.5 s into the 0.4 s loop, which is 0.1 s into the second pass and so the first frame
    // again.
    engine.Frames(2);
    EXPECT_EQ(sprite.spriteName, "idle_0") << "wrapped";

    EXPECT_FALSE(animator.Play("nope"));
    animator.Stop();
    engine.Frames(3);
    EXPECT_EQ(sprite.spriteName, "idle_0") << "stopped";
    // The chosen frame shows at once, with no engine frame in between.
    animator.PlayFromFrame("attack", 2);
    EXPECT_EQ(sprite.spriteName, "atk_2");
    animator.Rewind();
    EXPECT_EQ(animator.CurrentFrame(), 0);
    EXPECT_FLOAT_EQ(animator.ClipLength("attack"), 0.3f);
}

TEST_F(AnimatorTest, BoneClipEventsArriveAtTheirTimesWithTheClipName) {
    GameObject& unit = engine.CreateObject("Unit");
    auto& bones = unit.AddComponent<BoneAnimator>();
    bones.clips = {{"attack_a", 1.0f, false, {Event(0.3f, "shot", 1), Event(0.6f, "shot", 2)}, {}, 0},
                   {"idle", 2.0f, true, {Event(0.0f, "breath")}, {}, 0}};
    std::vector<std::string> log;
    // The frame count in the log pins each shot to the frame that delivered it, not only to its
    // place in the order.
    bones.OnEvent("shot", [&](const std::string& clip, const ClipEvent& e) {
        log.push_back(clip + ":shot" + std::to_string(e.intValue) + "@" +
                      std::to_string(engine.GetTime().FrameCount()));
    });
    bones.OnEvent("breath",
                  [&](const std::string& clip, const ClipEvent&) { log.push_back(clip + ":breath"); });
    bones.onComplete = [&](const std::string& clip) { log.push_back("complete " + clip); };

    ASSERT_TRUE(bones.Play("attack_a", false));
    bones.SetClipSpeed(2); // the attack at double speed: shots at 0.15 s and 0.3 s
    bones.Queue("idle", true);
    // At double speed a frame covers 0.2 clip seconds. The event at 0.3 is passed in frame 2, the
    // one at 0.6 is reached in frame 3, and the clip ends at 1.0 in frame 5, which leaves a frame
    // for the queued idle to begin.
    engine.Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"attack_a:shot1@2", "attack_a:shot2@3", "complete attack_a",
                                             "idle:breath"}));
    EXPECT_EQ(bones.CurrentClip(), "idle");
    EXPECT_FLOAT_EQ(bones.ClipLength("attack_a"), 1.0f);
    EXPECT_EQ(bones.ClipLength("missing"), 0);
    EXPECT_FALSE(bones.Play("missing", false));
    EXPECT_EQ(bones.CurrentClip(), "idle") << "an unknown clip changes nothing";

    // Frozen at time scale 0, like every scaled clock.
    log.clear();
    bones.Play("attack_a", false);
    engine.GetTime().SetTimeScale(0);
    engine.Frames(20);
    EXPECT_TRUE(log.empty());
    engine.GetTime().SetTimeScale(1);
    // The clip needs ten frames at normal speed, and the eleventh leaves room for rounding. The
    // three entries are two shots and the completion; nothing is queued this time, so play ends.
    engine.Frames(11);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(bones.IsPlaying());
    bones.Stop();
    EXPECT_EQ(bones.CurrentClip(), "");
}

TEST_F(AnimatorTest, ABoneEventListenerHearsItsEventUntilRemovedEvenFromInsideItself) {
    GameObject& unit = engine.CreateObject("Unit");
    auto& bones = unit.AddComponent<BoneAnimator>();
    bones.clips = {{"fade", 0.5f, true, {Event(0.1f, "covered")}, {}, 0}};
    int heard = 0, once = 0;
    const std::uint64_t kept = bones.AddEventListener("covered", [&](const std::string&, const ClipEvent&) { ++heard; });
    // The id exists only after AddEventListener returns, so the handler captures self by
    // reference; a copy would have kept the 0.
    std::uint64_t self = 0;
    self = bones.AddEventListener("covered", [&](const std::string&, const ClipEvent&) {
        ++once;
        bones.RemoveEventListener(self);
    });
    EXPECT_NE(kept, self);
    ASSERT_TRUE(bones.Play("fade", true));
    // One second covers two passes of 0.5 s, with the event at 0.1 s and again at 0.6 s.
    engine.AdvanceSeconds(1.0); // two passes of the loop
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(once, 1) << "removed while its event was delivered";
    bones.RemoveEventListener(kept);
    bones.RemoveEventListener(12345); // an unknown id: nothing
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(heard, 2);
}

TEST_F(AnimatorTest, ClipsAreTemplateDataAndDefaultClipsStartOnCreation) {
    TemplateLibrary& library = TemplateLibrary::Of(engine);
    library.Add("Prefabs/Unit/Slime", testing_support::ParseJson(R"({
      "name": "Slime",
      "components": [
        {"type": "BoneAnimator", "defaultClip": "move", "timeScale": 0.5,
         "clips": [{"name": "move", "length": 0.8, "loop": true,
                    "events": [{"time": 0.4, "name": "step", "string": "left"}]}]}]
    })"));
    GameObject* slime = library.Instantiate("Prefabs/Unit/Slime");
    auto* bones = slime->GetComponent<BoneAnimator>();
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->CurrentClip(), "move");
    std::vector<std::string> steps;
    // The clip already plays at this point, but no frame has run, so the handler misses nothing.
    bones->onAnyEvent = [&](const std::string& clip, const ClipEvent& e) {
        steps.push_back(clip + ":" + e.stringValue);
    };
    engine.Frames(8); // 0.8 s at half speed: the step at 0.4 clip seconds
    EXPECT_EQ(steps, (std::vector<std::string>{"move:left"}));
    // The template holds the same default clip as the copy made from it, yet only the copy may
    // start it.
    EXPECT_FALSE(library.Find("Prefabs/Unit/Slime")->GetComponent<BoneAnimator>()->IsPlaying())
        << "the template itself never plays";
}

} // namespace
} // namespace engine
