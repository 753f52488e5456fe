// The lobby's shared tooltip panel.
#include "LobbyFixture.h"
#include "app/OpenToolTip.h"
#include "engine/ui/Controls.h"
#include "ui/GoodsSlots.h"

namespace {

TEST_F(LobbyTest, TheSharedTooltipOpensBesideAWidgetAndCloses) {
    Enter();
    Settle();
    GenericToolTip* tip = Pop().cToolTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->Owner().ActiveSelf());
    // A plain object is enough as the anchor, because OpenToolTip takes only a transform and side
    // 0 here.
    engine::GameObject& button = engine.CreateObject("Button");
    tip->SetInfo("Gold", "Buys things");
    tip->OpenToolTip(0, &button.GetTransform());
    EXPECT_TRUE(tip->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(tip->Owner().GetTransform().LocalPosition().x, -200) << "320 / 2 + 40 to the left";
    EXPECT_EQ(tip->lb_Info->text, "Buys things");
    tip->CloseToolTip();
    EXPECT_FALSE(tip->Owner().ActiveSelf());
}

TEST_F(LobbyTest, AHeldWidgetShowsItsTooltipOnItsSideUntilReleased) {
    MainScene& root = Enter();
    Settle();
    GenericToolTip& tip = *Pop().cToolTip;
    engine::GameObject& icon = engine.CreateObject("Icon");
    auto& button = icon.AddComponent<engine::Button>();
    auto& press = icon.AddComponent<OpenToolTip>();
    // The press finds the shared panel through Main. The second widget below leaves Main unset, so
    // its press has no panel to open.
    press.Main = &root;
    press.Viewtype = OpenToolTip::ViewType::Right;
    press.s_TitleName = "Oracle";
    press.s_Desc = "Rare stones";
    button.Press(true);
    EXPECT_TRUE(tip.Owner().ActiveSelf());
    // Opening moves the panel under the held widget, so its local x is measured from that widget:
    // +200 on the right here, -200 for side 0 in the test above.
    EXPECT_EQ(tip.Owner().Parent(), &icon);
    EXPECT_EQ(tip.lb_Title->text, "Oracle");
    EXPECT_FLOAT_EQ(tip.Owner().GetTransform().LocalPosition().x, 200) << "right of the widget";
    button.Press(false);
    EXPECT_FALSE(tip.Owner().ActiveSelf());

    // Without a lobby root there is no shared tooltip: nothing happens.
    engine::GameObject& other = engine.CreateObject("Other");
    auto& lone = other.AddComponent<engine::Button>();
    other.AddComponent<OpenToolTip>();
    lone.Press(true);
    // The release above left the panel hidden, so a press that reached it from the lone widget
    // would show here as active.
    EXPECT_FALSE(tip.Owner().ActiveSelf());
}

} // namespace
