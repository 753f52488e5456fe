// The request overlay's blocker and delayed spinner on the engine's clock.
#include "NetFixture.h"
#include "net/PopConnecting.h"

namespace {

class OverlayTest : public NetFixture {
protected:
    PopConnecting& overlay = PopConnecting::Instance();
    void Seconds(double s) { Advance(s); }
};

TEST_F(OverlayTest, BlockerAtOnceSpinnerAfterHalfASecond) {
    overlay.Show();
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(overlay.obj_block_touch->ActiveSelf());
    EXPECT_FALSE(SpinnerShown());
    Seconds(0.45);
    EXPECT_FALSE(SpinnerShown()); // a short exchange only blocks touches
    Seconds(0.1);
    EXPECT_TRUE(SpinnerShown());
    overlay.Hide();
    EXPECT_FALSE(OverlayShown());

    // A later show starts a fresh delay with the spinner hidden.
    overlay.Show();
    EXPECT_FALSE(SpinnerShown());
    Seconds(0.55);
    EXPECT_TRUE(SpinnerShown());
}

TEST_F(OverlayTest, AShowDuringAPendingDelayKeepsItsEnd) {
    overlay.Show();
    Seconds(0.2);
    overlay.Hide();
    Seconds(0.1);
    overlay.Show();
    Seconds(0.15);
    EXPECT_FALSE(SpinnerShown());
    Seconds(0.1); // 0.2 s after the second show: the first delay ends
    EXPECT_TRUE(SpinnerShown());
}

TEST_F(OverlayTest, PausedTimeHoldsTheSpinnerBack) {
    engine.GetTime().SetTimeScale(0);
    overlay.Show();
    Seconds(5);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(OverlayTest, ScenesWithoutPiecesShowNothing) {
    PopConnecting::Instance().obj_connecting->Destroy();
    engine.Frame();
    overlay.Show(); // the pieces are gone with their scene: nothing to show, no failure
    Seconds(1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(overlay.bSawToothPending);
}

} // namespace
