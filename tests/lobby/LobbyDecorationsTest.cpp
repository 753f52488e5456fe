// The small moving parts the lobby template carries, played by taps on the shipped layout:
// the left bar's quick panel and its remembered side, the backdrop scenery's clips, the
// credits' black opening, the pressed menu button's highlight, the logout confirm that
// stands on the popup stack and the guide's topic column that scrolls within its box.
#include "LobbyFixture.h"

#include "app/PopMyAccount.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/ui/Widget.h"
#include "ui/TweenControllers.h"
#include "ui/UIReuseGrid.h"

namespace {

class LobbyDecorationsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        GX::gd->saveTweenInOutSlot = {0, 0, 0}; // a fresh run of the game
        PopAnimCtrl::isAnimLock = false;
    }
    void TearDown() override {
        PopAnimCtrl::isAnimLock = false;
        LobbyTest::TearDown();
    }
    MainScene& Opened() {
        MainScene& root = Enter();
        Settle();
        engine.AdvanceSeconds(1.5); // the door has opened
        return root;
    }
    [[nodiscard]] engine::Vec3 Local(std::string_view path) const {
        return screen.Find(path)->GetTransform().LocalPosition();
    }
    /// The option screen opened by the menu button, then one of its buttons.
    void FromOption(const char* button) {
        ASSERT_TRUE(screen.Click("UI/Menu/Option"));
        engine.AdvanceSeconds(1); // its opening
        ASSERT_TRUE(screen.Click(std::string("Popups/PopOption/Buttons/") + button));
        engine.Frame();
    }
};

TEST_F(LobbyDecorationsTest, TheQuickPanelSlidesOutByItsTabAndIsOutAgainWhenTheLobbyIsNextEntered) {
    Opened();
    constexpr const char* kPanel = "UI/Left/QuickMenu";
    EXPECT_EQ(Local(kPanel).x, 0) << "in, on the template's side";
    const engine::Sprite& arrow = *screen.Find("UI/Left/QuickMenu/BtnInOut/Arrow")->GetComponent<engine::Sprite>();
    EXPECT_EQ(arrow.flip, engine::Flip::Nothing);

    ASSERT_TRUE(screen.Click("UI/Left/QuickMenu/BtnInOut"));
    ASSERT_TRUE(screen.Click("UI/Left/QuickMenu/BtnInOut")) << "a second tap during the slide";
    engine.AdvanceSeconds(0.5);
    EXPECT_NEAR(Local(kPanel).x, -120, 0.01) << "the tap during the slide was ignored";
    EXPECT_EQ(arrow.flip, engine::Flip::Horizontally) << "the arrow turned at the slide's end";
    EXPECT_EQ(GX::gd->saveTweenInOutSlot[0], 2);

    Opened(); // the lobby again, in the same run
    EXPECT_NEAR(Local(kPanel).x, -120, 0.01) << "the panel keeps the side of its slot";
}

TEST_F(LobbyDecorationsTest, TheBackdropSceneryPlaysItsOpeningThenLoops) {
    Enter();
    const auto& scenery = *screen.Find("Background/BackGround/Scenery")->GetComponent<engine::BoneAnimator>();
    engine.Frame();
    EXPECT_EQ(scenery.CurrentClip(), "main_start");
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(scenery.CurrentClip(), "main_loop");
}

TEST_F(LobbyDecorationsTest, TheCreditsOpenFromBlackEveryTime) {
    Opened();
    for (int visit = 0; visit < 2; ++visit) {
        FromOption("Credit");
        ASSERT_TRUE(screen.Active("Popups/StaffRoll")) << visit;
        const auto& cover = *screen.Find("Popups/StaffRoll/Cover")->GetComponent<engine::Sprite>();
        EXPECT_TRUE(cover.Owner().ActiveSelf()) << visit;
        engine.AdvanceSeconds(0.9);
        EXPECT_FLOAT_EQ(cover.color.a, 1) << "black for the first second";
        engine.AdvanceSeconds(0.6);
        EXPECT_GT(cover.color.a, 0);
        EXPECT_LT(cover.color.a, 1) << "then fading";
        engine.AdvanceSeconds(0.7);
        EXPECT_FALSE(cover.Owner().ActiveSelf()) << "gone after two seconds";
        ASSERT_TRUE(screen.Click("Popups/StaffRoll/Close"));
        engine.AdvanceSeconds(1);
        ASSERT_FALSE(screen.Active("Popups/StaffRoll")) << visit;
        // The settings screen stays open under the credits; the player closes it.
        ASSERT_TRUE(screen.Click("Popups/PopOption/Close"));
        engine.AdvanceSeconds(1);
    }
}

TEST_F(LobbyDecorationsTest, APressedMenuButtonLightsUntilReleased) {
    Opened();
    EXPECT_FALSE(screen.Active("UI/Menu/Equip/HighLight"));
    ASSERT_TRUE(screen.Press("UI/Menu/Equip", true));
    EXPECT_TRUE(screen.Active("UI/Menu/Equip/HighLight"));
    ASSERT_TRUE(screen.Press("UI/Menu/Equip", false));
    EXPECT_FALSE(screen.Active("UI/Menu/Equip/HighLight"));
}

TEST_F(LobbyDecorationsTest, TheLogoutConfirmClosesByItsCancelOrTheBackKeyAndLeavesTheAccountScreenOpen) {
    Opened();
    FromOption("OnClickMyAccount");
    ASSERT_TRUE(screen.Active("Popups/PopMyAccount"));
    for (const bool byBackKey : {false, true}) {
        ASSERT_TRUE(screen.Click("Popups/PopMyAccount/Logout"));
        engine.AdvanceSeconds(1); // its opening
        ASSERT_TRUE(screen.Active("Popups/PopMyAccount/LogoutConfirm"));
        if (byBackKey) {
            screen.PressBack();
        } else {
            ASSERT_TRUE(screen.Click("Popups/PopMyAccount/LogoutConfirm/Cancel"));
        }
        engine.AdvanceSeconds(1); // its closing
        EXPECT_FALSE(screen.Active("Popups/PopMyAccount/LogoutConfirm")) << byBackKey;
        EXPECT_TRUE(screen.Active("Popups/PopMyAccount")) << byBackKey;
        EXPECT_EQ(engine.GetScenes().ActiveName(), "MainScene") << byBackKey;
    }
    // Its OK logs out and goes back to the title.
    ASSERT_TRUE(screen.Click("Popups/PopMyAccount/Logout"));
    engine.AdvanceSeconds(1);
    ASSERT_TRUE(screen.Click("Popups/PopMyAccount/LogoutConfirm/Ok"));
    engine.Frame();
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
}

TEST_F(LobbyDecorationsTest, TheGuideTopicsScrollByDragsOverTheirButtonsWithinTheirColumn) {
    Opened();
    FromOption("OnClickOpenGuide");
    ASSERT_TRUE(screen.Active("Popups/PopGuide"));
    engine::GameObject& column = *screen.Find("Popups/PopGuide/ContentList");
    auto drag = [&](const char* button, float dy) {
        auto* forwarder = screen.Find(std::string("Popups/PopGuide/ContentList/Buttons/") + button)->GetComponent<UIReuseDragScrollView>();
        ASSERT_TRUE(forwarder);
        forwarder->OnPress(true);
        forwarder->OnDrag({0, dy});
        forwarder->OnPress(false);
        engine.AdvanceSeconds(2);
    };
    auto y = [&] { return column.GetTransform().LocalPosition().y; };
    drag("equip", 100);
    EXPECT_GT(y(), 0) << "a drag over a topic moves the column";
    // The column's box ends at 610 below its top however its buttons lie: pushed far up, its
    // end stops at the clip's bottom edge (315 below the column's place).
    drag("guide_alchemy", 2000);
    EXPECT_NEAR(y(), 610 - 315, 0.5);
    drag("guide_alchemy", -4000);
    EXPECT_LE(y(), 0) << "and back down to its top";
}

} // namespace
