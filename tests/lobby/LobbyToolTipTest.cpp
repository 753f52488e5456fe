// The lobby's shared tooltip panel.
#include "LobbyFixture.h"
#include "ui/GoodsSlots.h"

namespace {

TEST_F(LobbyTest, TheSharedTooltipOpensBesideAWidgetAndCloses) {
    Enter();
    Settle();
    GenericToolTip* tip = Pop().cToolTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->Owner().ActiveSelf());
    engine::GameObject& button = engine.CreateObject("Button");
    tip->SetInfo("Gold", "Buys things");
    tip->OpenToolTip(0, &button.GetTransform());
    EXPECT_TRUE(tip->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(tip->Owner().GetTransform().LocalPosition().x, -200) << "320 / 2 + 40 to the left";
    EXPECT_EQ(tip->lb_Info->text, "Buys things");
    tip->CloseToolTip();
    EXPECT_FALSE(tip->Owner().ActiveSelf());
}

} // namespace
