// The content guide on the lobby template: opening on a content by name, pages that wrap,
// the content list's buttons and the options screen's way in.
#include "LobbyFixture.h"

#include "ui/PopGuide.h"

namespace {

constexpr const char* kGuide = "Popups/PopGuide";

class ContentGuideTest : public LobbyTest {
protected:
    // Enters the lobby and lets 1.5 seconds pass before handing over the guide, which is still
    // closed: each test opens it in its own way.
    PopGuide& Opened() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        return *Pop().cPopGuide;
    }
    [[nodiscard]] std::string Page() { return screen.Text(std::string(kGuide) + "/Infor/Page"); }
    // Pages are numbered from 1. The path runs through the content's object, so a page counts as
    // shown only while its content is active too.
    [[nodiscard]] bool PageShown(const std::string& content, int page) {
        return screen.Active(std::string(kGuide) + "/Infor/Contents/" + content + "/Page" + std::to_string(page));
    }
    // Click's result can be dropped, since the harness itself reports a failed click as a test
    // failure.
    void Arrow(const char* side) { screen.Click(std::string(kGuide) + "/Infor/" + side); }
};

TEST_F(ContentGuideTest, AContentOpensOnItsFirstPageAndTheArrowsWrapBothWays) {
    PopGuide& guide = Opened();
    guide.OpenUI("Guide_Friend", true);
    ASSERT_TRUE(guide.Owner().ActiveSelf());
    // The name was passed with capitals and still found its content, so letter case does not
    // matter.
    EXPECT_EQ(guide.tr_maincontents->Name(), "guide_friend");
    EXPECT_EQ(Page(), "1/3");
    EXPECT_TRUE(PageShown("guide_friend", 1));
    EXPECT_FALSE(PageShown("guide_friend", 2));
    // Opened by name, the guide hides its content list and keeps the pages at x 0; the options way
    // in shows the list and moves them to 57.
    EXPECT_FALSE(guide.obj_Ieft_contents_Btn->ActiveSelf());
    EXPECT_FLOAT_EQ(guide.obj_Infor->GetTransform().LocalPosition().x, 0);
    Arrow("Left");
    EXPECT_EQ(Page(), "3/3");
    EXPECT_TRUE(PageShown("guide_friend", 3));
    EXPECT_FALSE(PageShown("guide_friend", 1));
    Arrow("Right");
    EXPECT_EQ(Page(), "1/3");
    // Three steps right from page 1 go 2, 3 and back to 1.
    Arrow("Right");
    Arrow("Right");
    Arrow("Right");
    EXPECT_EQ(Page(), "1/3") << "right from the last page wraps to the first";

    engine.AdvanceSeconds(0.5); // the opening tween has ended
    screen.PressBack();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(guide.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(ContentGuideTest, AnUnknownContentLeavesTheGuideClosed) {
    PopGuide& guide = Opened();
    guide.OpenUI("guide_nothing", true);
    EXPECT_FALSE(guide.Owner().ActiveSelf());
    // A failed lookup must leave nothing on the popup stack either.
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(ContentGuideTest, TheContentButtonsSwitchContentAndMarkTheChosenOne) {
    PopGuide& guide = Opened();
    guide.OptionOpenUI();
    ASSERT_TRUE(guide.Owner().ActiveSelf());
    EXPECT_EQ(guide.tr_maincontents->Name(), "equip");
    EXPECT_TRUE(guide.obj_Ieft_contents_Btn->ActiveSelf()) << "the list shows beside the pages";
    EXPECT_FLOAT_EQ(guide.obj_Infor->GetTransform().LocalPosition().x, 57);
    const std::string buttons = std::string(kGuide) + "/ContentList/Buttons/";
    EXPECT_TRUE(screen.Active(buttons + "equip/spr_active"));

    // Leaves the first page before switching, so that "1/2" below shows the page number was reset
    // and not merely carried over.
    Arrow("Right");
    ASSERT_TRUE(screen.Click(buttons + "guide_relic"));
    EXPECT_EQ(guide.tr_maincontents->Name(), "guide_relic");
    EXPECT_EQ(Page(), "1/2") << "a new content starts on its first page";
    EXPECT_FALSE(screen.Active(std::string(kGuide) + "/Infor/Contents/equip"));
    EXPECT_TRUE(screen.Active(buttons + "guide_relic/spr_active"));
    EXPECT_FALSE(screen.Active(buttons + "equip/spr_active"));
    // The lookup through the engine needs the scene's root name in front, while the harness takes
    // paths below it.
    const auto* equipIcon = engine.FindObject("MainScene/" + buttons + "equip/spr_icon")->GetComponent<engine::Sprite>();
    // The icon of the button no longer chosen is dimmed to an alpha of 117 / 255, about 0.46.
    EXPECT_NEAR(equipIcon->color.a, 117.0f / 255.0f, 1e-6);
    const auto* relic = engine.FindObject("MainScene/" + buttons + "guide_relic")->GetComponent<engine::Sprite>();
    EXPECT_EQ(relic->color, GameData::ToColor(0x4E75ABFF));
}

} // namespace
