/*
 * Steps popup opening and closing tweens a few frames at a time and checks the pose, the shared
 * input lock and the object's active state. Open activates the object, takes the lock and runs the
 * first tween, then an optional second one; the lock is released only when the last has ended.
 * Close runs back to the start pose and hides the object at the end. A controller that shares its
 * object with a popup also takes that popup off PopStack when it closes.
 */
#include "ui/PopAnimCtrl.h"

#include "support/EngineTest.h"
#include "ui/PopStack.h"
#include "ui/PopSubBase.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Type = PopAnimCtrl::PopTweenType;
using Second = PopAnimCtrl::PopTweenOnCompleteType;

// The lock and the popup list are static, so a test that ended in the middle of a tween would
// block or fill the next one. Both are reset before and after each test.
class PopAnimCtrlTest : public testing_support::EngineTest {
protected:
    PopAnimCtrlTest() {
        PopStack::popList.clear();
        PopAnimCtrl::isAnimLock = false;
    }
    ~PopAnimCtrlTest() override {
        PopStack::popList.clear();
        PopAnimCtrl::isAnimLock = false;
    }
    // Returns a controller on an inactive object, so Open has to do the activating. Goals, start
    // pose and flags keep their defaults until the test sets them.
    PopAnimCtrl& Controller(const char* name, Type type, Second second) {
        auto& object = engine.CreateObject(name);
        object.SetActive(false);
        auto& anim = object.AddComponent<PopAnimCtrl>();
        anim.tweenType = type;
        anim.tweenSecondType = second;
        return anim;
    }
    static engine::Vec3 Scale(const PopAnimCtrl& a) { return a.GetTransform().LocalScale(); }
    static float Y(const PopAnimCtrl& a) { return a.GetTransform().LocalPosition().y; }
};

TEST_F(PopAnimCtrlTest, DefaultOpeningGrowsXThenYThenShakesWithInputWaiting) {
    auto& anim = Controller("Pop", Type::ScaleTV, Second::ShakePosition);
    auto& after = engine.CreateObject("Glow");
    after.SetActive(false);
    anim.afterEffectObject = &after;
    int done = 0;
    anim.callBackOpeningDone = [&] { ++done; };
    anim.Open();
    EXPECT_TRUE(anim.Owner().ActiveSelf());
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    // The derived start pose is a thin, narrow strip: x 0.1 and y 0.05, with z left at 1.
    EXPECT_FLOAT_EQ(Scale(anim).x, 0.1f);
    EXPECT_FLOAT_EQ(Scale(anim).y, 0.05f);
    EXPECT_FLOAT_EQ(Scale(anim).z, 1.0f);
    engine.Frames(9); // 0.15 s
    EXPECT_NEAR(Scale(anim).x, 1.0f, 1e-4);
    EXPECT_NEAR(Scale(anim).y, 0.05f, 1e-4);
    // This reaches frame 19, about 0.32 s: x took the first 0.15 s and y the next, so only the
    // shake is left. The effect object and the callback wait for it too, and by frame 29 all is
    // done.
    engine.Frames(10);
    EXPECT_NEAR(Scale(anim).y, 1.0f, 1e-4);
    EXPECT_TRUE(PopAnimCtrl::isAnimLock); // the shake still runs
    EXPECT_FALSE(after.ActiveSelf());
    engine.Frames(10);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_TRUE(after.ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(anim.GetTransform().LocalPosition().x, 0.0f, 1e-4); // the shake ends where it began

    // Closing: y first, then x, back to the start pose; the object hides at the end.
    anim.Close();
    // Close takes the lock and hides the effect object at once, before a frame has passed.
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    EXPECT_FALSE(after.ActiveSelf());
    engine.Frames(9);
    EXPECT_NEAR(Scale(anim).y, 0.05f, 1e-4);
    EXPECT_NEAR(Scale(anim).x, 1.0f, 1e-4);
    engine.Frames(10);
    EXPECT_NEAR(Scale(anim).x, 0.1f, 1e-4);
    EXPECT_FALSE(anim.Owner().ActiveSelf());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

TEST_F(PopAnimCtrlTest, MovesFromBelowAndOnceMoreUp) {
    struct Case {
        Second second;
        engine::Vec3 secondGoal;
        float restingY; // where the opening ends
    };
    // The object is placed at y 40. With a zero goal the opening ends there, and a second goal of
    // 30 is added on top: 40 + 30 = 70.
    const Case cases[] = {{Second::None, {0, 0, 0}, 40}, {Second::MoveMoreUp, {0, 30, 0}, 70}};
    for (const auto& c : cases) {
        auto& anim = Controller("Pop", Type::MoveFromDown, c.second);
        anim.GetTransform().SetLocalPosition({5, 40, 0});
        anim.goalVector = {0, 0, 0};
        anim.secondGoalVector = c.secondGoal;
        anim.Open();
        EXPECT_EQ(Y(anim), 2500.0f);
        // Only y is moved; x keeps the value the object was placed with.
        EXPECT_EQ(anim.GetTransform().LocalPosition().x, 5.0f);
        Advance(0.35);
        EXPECT_NEAR(Y(anim), c.restingY, 1e-3);
        EXPECT_FALSE(PopAnimCtrl::isAnimLock);
        anim.Close();
        Advance(0.2);
        EXPECT_NEAR(Y(anim), 2500.0f, 1e-3);
        EXPECT_FALSE(anim.Owner().ActiveSelf());

        // Moving the object to y 300 must not shift the resting height, because the placed
        // position is taken only once.
        anim.GetTransform().SetLocalPosition({5, 300, 0}); // the values stay those of the first opening
        anim.Open();
        Advance(0.35);
        EXPECT_NEAR(Y(anim), c.restingY, 1e-3);
    }
}

TEST_F(PopAnimCtrlTest, GivenStartPoseAndPunchBySecondGoal) {
    auto& anim = Controller("Pop", Type::ScaleCenter, Second::PunchScale);
    // With the automatic start pose off, the opening begins at the given 0.5 and not at a derived
    // scale.
    anim.autoSetStartVector = false;
    anim.startVector = {0.5f, 0.5f, 1};
    anim.goalVector = {2, 2, 1};
    anim.secondGoalVector = {1, 1, 0};
    anim.Open();
    EXPECT_FLOAT_EQ(Scale(anim).x, 0.5f);
    engine.Frames(9);
    EXPECT_NEAR(Scale(anim).x, 2.0f, 1e-4);
    EXPECT_NEAR(Scale(anim).y, 2.0f, 1e-4);
    // A punch swings around the goal, so a single sample could catch it while crossing 2. The
    // largest distance over ten frames is kept instead.
    float swing = 0;
    for (int i = 0; i < 10; ++i) {
        engine.Frame();
        swing = std::max(swing, std::abs(Scale(anim).x - 2.0f));
    }
    EXPECT_GT(swing, 0.3f); // punched by the given goal, not the derived 0.1
    Advance(0.1);
    EXPECT_NEAR(Scale(anim).x, 2.0f, 1e-3);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

TEST_F(PopAnimCtrlTest, NoTweenShowsAndHidesAtOnceAndFadingUsesThePanel) {
    // A second stage is set here as well, but without a first tween it is not run, and the lock
    // stays free.
    auto& none = Controller("None", Type::None, Second::ShakePosition);
    none.Open();
    EXPECT_TRUE(none.Owner().ActiveSelf());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    none.Close();
    EXPECT_FALSE(none.Owner().ActiveSelf());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);

    auto& fading = Controller("Fade", Type::AlphaFading, Second::None);
    // The fade drives the alpha of a panel on the controller's own object, so the panel is added
    // before Open.
    auto& panel = fading.Owner().AddComponent<engine::Panel>();
    fading.Open();
    EXPECT_EQ(panel.alpha, 0.0f);
    Advance(0.16);
    EXPECT_NEAR(panel.alpha, 1.0f, 1e-4);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_EQ(Scale(fading).x, 1.0f); // the pose is left alone
    fading.Close();
    Advance(0.16);
    EXPECT_NEAR(panel.alpha, 0.0f, 1e-4);
    EXPECT_FALSE(fading.Owner().ActiveSelf());
}

TEST_F(PopAnimCtrlTest, ClosingLeavesTheStackFirstAndAPushClearsTheLock) {
    auto& first = Controller("First", Type::ScaleTV, Second::None);
    auto& pop = first.Owner().AddComponent<PopSubBase>();
    // Activation comes before Open because the push clears the lock. The other way round, the push
    // would free the lock the opening had just taken.
    first.Owner().SetActive(true);
    first.Open();
    ASSERT_EQ(PopStack::Peek(), &pop);
    ASSERT_TRUE(PopAnimCtrl::isAnimLock);
    auto& second = engine.CreateObject("Second");
    second.SetActive(false);
    auto& secondPop = second.AddComponent<PopSubBase>();
    second.SetActive(true); // its push clears the lock of the first opening
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    // This leaves the first popup as the only entry, so the stack can become empty only through
    // the first popup's own close.
    PopStack::CloseAt(secondPop);
    first.Close(); // off the stack before its tween starts
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_TRUE(first.Owner().ActiveSelf());
    Advance(0.35);
    EXPECT_FALSE(first.Owner().ActiveSelf());
}

// A restart unloads the scene under a popup whose tween runs: the tween never ends, so the
// destroyed popup releases the lock itself, and only the lock its own tween holds.
TEST_F(PopAnimCtrlTest, APopupDestroyedWhileItsTweenRunsReleasesTheLock) {
    auto& opened = Controller("Opened", Type::ScaleTV, Second::None);
    opened.Open();
    // Half a second is enough for the opening to end, so this popup is at rest and holds no lock
    // when it is destroyed later.
    Advance(0.5);
    ASSERT_FALSE(PopAnimCtrl::isAnimLock);
    auto& closing = Controller("Closing", Type::ScaleTV, Second::None);
    closing.Open();
    Advance(0.5);
    closing.Close();
    ASSERT_TRUE(PopAnimCtrl::isAnimLock);
    opened.Owner().Destroy();
    // A frame is run after each Destroy so that the destruction has taken effect before the lock
    // is read.
    engine.Frame();
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "a popup at rest does not release another's lock";
    closing.Owner().Destroy();
    engine.Frame();
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

} // namespace
