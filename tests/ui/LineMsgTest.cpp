/*
 * Takes one toast through showing, rising, fading and hiding, reading its height, alpha and active
 * state between steps of the clock. SetMsg gets the text, the seconds to show and the starting
 * height, and the toast then climbs 40 units a second. The fade begins roughly 0.3 s before the
 * end. Rise and hiding run on real time while the fade needs a running time scale, so the tests
 * set that scale on purpose.
 */
#include "ui/LineMsg.h"

#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class LineMsgTest : public testing_support::EngineTest {
protected:
    LineMsgTest() {
        auto& root = engine.CreateObject("LineMsg");
        // SetMsg replaces only y: 12 and 3 must survive it, while 99 gives way to the given
        // starting height.
        root.GetTransform().SetLocalPosition({12, 99, 3});
        toast = &root.AddComponent<LineMsg>();
        toast->spr_bg = &root.AddChild("Bg").AddComponent<engine::Sprite>();
        toast->txt_msg = &root.AddChild("Text").AddComponent<engine::Label>();
        // The toast starts hidden, so SetMsg has to activate it.
        root.SetActive(false);
    }
    float Y() const { return toast->GetTransform().LocalPosition().y; }
    bool Shown() const { return toast->Owner().ActiveInHierarchy(); }

    LineMsg* toast = nullptr;
};

TEST_F(LineMsgTest, RisesInRealTimeFadesAtTheEndAndHides) {
    engine.GetTime().SetTimeScale(0); // a paused stage: the toast still moves and hides on time
    toast->SetMsg("hello", 1.0f, 0.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->txt_msg->text, "hello");
    EXPECT_FLOAT_EQ(toast->txt_msg->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(toast->spr_bg->Alpha(), 0.7f);
    const auto p = toast->GetTransform().LocalPosition();
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.z, 3);
    EXPECT_EQ(Y(), 0);

    engine.GetTime().SetTimeScale(1); // the fade follows the tween clock
    Advance(0.5);
    EXPECT_NEAR(Y(), 20.0f, 1.0f);
    EXPECT_FALSE(toast->bFade);
    EXPECT_FLOAT_EQ(toast->txt_msg->Alpha(), 0.7f);
    // 0.85 s of the 1 s have passed: the fade has begun but the toast is still up.
    Advance(0.35);
    EXPECT_TRUE(toast->bFade);
    EXPECT_LT(toast->txt_msg->Alpha(), 0.7f);
    EXPECT_TRUE(toast->IsShowing());
    Advance(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FALSE(toast->bShown);
}

TEST_F(LineMsgTest, HidesOnTimeWithTheGameStopped) {
    engine.GetTime().SetTimeScale(0);
    toast->SetMsg("paused", 1.0f, 0.0f);
    Advance(0.9);
    EXPECT_TRUE(toast->IsShowing());
    // 0.9 s at 40 units a second is 36.
    EXPECT_NEAR(Y(), 36.0f, 1.0f);
    Advance(0.15);
    EXPECT_FALSE(Shown());
}

TEST_F(LineMsgTest, ASecondMessageRestartsFromTheStart) {
    toast->SetMsg("first", 1.0f, 0.0f);
    Advance(0.8); // fading by now
    ASSERT_TRUE(toast->bFade);
    // The first message would have ended 0.2 s from here, so the restart has to replace its end
    // time, its fade and its height together.
    toast->SetMsg("second", 1.0f, 5.0f);
    EXPECT_EQ(toast->txt_msg->text, "second");
    EXPECT_EQ(Y(), 5.0f);
    EXPECT_FALSE(toast->bFade);
    Advance(0.1);
    EXPECT_FLOAT_EQ(toast->txt_msg->Alpha(), 0.7f); // the old fade no longer runs
    EXPECT_FLOAT_EQ(toast->spr_bg->Alpha(), 0.7f);
    Advance(0.8); // 0.9 s after the second message: still shown
    EXPECT_TRUE(toast->IsShowing());
    Advance(0.15);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(LineMsgTest, LongerNoticesFadeInTheirLastMoments) {
    toast->SetMsg("notice", 3.0f, 0.0f);
    // 0.35 s are left here, just before the fade; the next step leaves 0.25 s, inside it.
    Advance(2.65);
    EXPECT_FALSE(toast->bFade);
    Advance(0.1);
    EXPECT_TRUE(toast->bFade);
    Advance(0.3);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(LineMsgTest, SecondFormSetsSpeedAndStrip) {
    toast->SetMsg2("아직 사용할 수 없습니다.", 1.5f, -200.0f, 10.0f, false);
    EXPECT_FALSE(toast->spr_bg->Owner().ActiveSelf());
    Advance(1.0);
    // At 10 units a second, one second lifts the toast from -200 to -190.
    EXPECT_NEAR(Y(), -190.0f, 0.5f);
    toast->SetMsg("again", 1.0f, 0.0f); // the plain form brings the strip back at the usual speed
    EXPECT_TRUE(toast->spr_bg->Owner().ActiveSelf());
    EXPECT_EQ(toast->height, 40.0f);
}

TEST_F(LineMsgTest, ATimeShorterThanTheFadeFadesAtOnce) {
    // The whole 0.2 s is shorter than the fade, so fading is already due on the first frame.
    toast->SetMsg("", 0.2f, 0.0f);
    engine.Frame();
    EXPECT_TRUE(toast->bFade);
    Advance(0.25);
    EXPECT_FALSE(toast->IsShowing());
}

} // namespace
