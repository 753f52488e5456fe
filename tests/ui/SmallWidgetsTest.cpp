// The small widgets screens put on their controls: tab buttons with a lock, the grid whose
// spacing animates, and the rest of the family.
#include "ui/LabelSlider.h"
#include "ui/MoneyView.h"
#include "ui/RadioButton.h"
#include "ui/SmoothMoveGrid.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "state/GX.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class TabScreen : public engine::Component {
public:
    std::string calls;
    void OnClickTab() { calls += "tab;"; }
    void OnClickIndex(int index) { calls += std::to_string(index) + ";"; }
    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("OnClickTab", &TabScreen::OnClickTab);
        m.Add("OnClickIndex", &TabScreen::OnClickIndex);
    }
};

class SmallWidgetTest : public testing_support::EngineTest {};

TEST_F(SmallWidgetTest, ATabButtonReadsItsPartsBindsItsClickAndLocks) {
    engine::GameObject& tabObject = engine.CreateObject("Tab");
    auto& button = tabObject.AddComponent<engine::Button>();
    auto& bg = tabObject.AddChild("spr_bg").AddComponent<engine::Sprite>();
    tabObject.AddChild("spr_icon").AddComponent<engine::Sprite>();
    tabObject.AddChild("lb_name").AddComponent<engine::Label>();
    engine::GameObject& lock = tabObject.AddChild("Lock");
    lock.SetActive(false);
    auto& screen = engine.CreateObject("Screen").AddComponent<TabScreen>();

    RadioButton tab(&tabObject.GetTransform());
    ASSERT_EQ(tab.spr_bg.Get(), &bg);
    tab.AddOnClickEvent(&screen, "OnClickIndex", 2).AddOnClickEvent(&screen, "OnClickTab");
    button.Click();
    tab.AddOnClickEvent(&screen, "OnClickIndex", 4);
    button.Click();
    EXPECT_EQ(screen.calls, "tab;4;") << "each binding replaces the one before";

    EXPECT_FALSE(tab.IsLock());
    tab.SetLock_Active(true, false);
    EXPECT_TRUE(tab.IsLock());
    EXPECT_FALSE(tab.spr_icon->Owner().ActiveSelf());
    EXPECT_FALSE(tab.lb_name->Owner().ActiveSelf());
    tab.SetLock_Active(false, true);
    EXPECT_FALSE(tab.IsLock());
    EXPECT_TRUE(tab.spr_icon->Owner().ActiveSelf());
    EXPECT_TRUE(tab.lb_name->Owner().ActiveSelf());

    tab.SetBg_SpriteName("tab_on");
    tab.SetBg_Color(0x4E75ABFF);
    tab.SetBg_GradintColor(0xFF0000FF, 0x0000FFFF);
    EXPECT_EQ(bg.spriteName, "tab_on");
    EXPECT_EQ(bg.color, engine::Color::FromRgba(0x4E75ABFF));
    EXPECT_EQ(bg.gradientTop, engine::Color::FromRgba(0xFF0000FF));
    EXPECT_EQ(bg.gradientBottom, engine::Color::FromRgba(0x0000FFFF));
    tab.SetBtn_Active(false);
    EXPECT_FALSE(tabObject.ActiveSelf());
}

TEST_F(SmallWidgetTest, ATabButtonWithoutPartsOrTransformDoesNothing) {
    engine::GameObject& bare = engine.CreateObject("Bare");
    RadioButton tab(&bare.GetTransform());
    tab.SetLock_Active(true, true);
    tab.SetBg_SpriteName("x");
    tab.AddOnClickEvent(&bare.AddComponent<TabScreen>(), "OnClickTab");
    EXPECT_FALSE(tab.IsLock()) << "no lock object: never locked";

    RadioButton none(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, " RadioButton is null"));
    none.SetBtn_Active(false);
    EXPECT_FALSE(none.IsLock());
}

TEST_F(SmallWidgetTest, TheSpacingGridGlidesOnPlayAndJumpsOnRewindAlongAndAcross) {
    engine::GameObject& row = engine.CreateObject("Row");
    for (int i = 0; i < 3; ++i) row.AddChild("Tab" + std::to_string(i));
    auto& grid = row.AddComponent<SmoothMoveGrid>();
    grid.arrangement = engine::Grid::Arrangement::Horizontal;
    grid.cellWidth = 400;
    grid.cellHeight = 50;
    grid.maxPerLine = 0;
    engine.Frame();
    const auto x = [&](int i) { return row.Child(static_cast<std::size_t>(i))->GetTransform().LocalPosition().x; };
    EXPECT_FLOAT_EQ(x(2), 800);

    grid.Play(100);
    EXPECT_FLOAT_EQ(grid.cellWidth, 100);
    EXPECT_TRUE(grid.animateSmoothly);
    engine.Frame();
    EXPECT_GT(x(2), 200) << "on its way, not there yet";
    EXPECT_LT(x(2), 800);
    Advance(3);
    EXPECT_FLOAT_EQ(x(2), 200);
    EXPECT_FALSE(grid.Moving());

    grid.Rewind(400);
    EXPECT_FLOAT_EQ(x(2), 800) << "a rewind jumps";
    EXPECT_FALSE(grid.animateSmoothly);

    // Across a horizontal row is the cell height: the single line does not move, a second one would.
    grid.maxPerLine = 2;
    grid.InverseRewind(70);
    EXPECT_FLOAT_EQ(grid.cellHeight, 70);
    EXPECT_FLOAT_EQ(row.Child(2)->GetTransform().LocalPosition().y, -70);
    grid.InversePlay(20);
    Advance(3);
    EXPECT_FLOAT_EQ(row.Child(2)->GetTransform().LocalPosition().y, -20);
    EXPECT_FLOAT_EQ(grid.cellWidth, 400) << "the spacing along stays";
}

TEST_F(SmallWidgetTest, AVerticalSpacingGridChangesItsCellHeightAlong) {
    engine::GameObject& column = engine.CreateObject("Column");
    for (int i = 0; i < 2; ++i) column.AddChild("Tab" + std::to_string(i));
    auto& grid = column.AddComponent<SmoothMoveGrid>();
    grid.arrangement = engine::Grid::Arrangement::Vertical;
    engine.Frame();
    grid.Rewind(99.72f);
    EXPECT_FLOAT_EQ(grid.cellHeight, 99.72f);
    EXPECT_FLOAT_EQ(column.Child(1)->GetTransform().LocalPosition().y, -99.72f);
    grid.InverseRewind(30);
    EXPECT_FLOAT_EQ(grid.cellWidth, 30);
}

TEST_F(SmallWidgetTest, TheCurrencyCounterPicksItsIconByNameAndHidesANonPositiveCount) {
    ConvertNameDB gold;
    gold.sprite_name = "icon_gold";
    GX::gd->dicConvertNameDB.TryAdd("gold", gold);
    engine::GameObject& root = engine.CreateObject("Money");
    auto& view = root.AddComponent<MoneyView>();
    view.spr_icon = &root.AddChild("Icon").AddComponent<engine::Sprite>();
    view.spr_boxIcon = &root.AddChild("Box").AddComponent<engine::Sprite>();
    view.spr_jewel = &root.AddChild("Jewel").AddComponent<engine::Sprite>();
    view.lb_moneyCount = &root.AddChild("Count").AddComponent<engine::Label>();
    const auto shown = [](const engine::Handle<engine::Sprite>& s) { return s->Owner().ActiveSelf(); };

    view.SetData("GOLD", 1234567);
    EXPECT_EQ(view.MoneyName(), "gold");
    EXPECT_TRUE(shown(view.spr_icon));
    EXPECT_EQ(view.spr_icon->spriteName, "icon_gold");
    EXPECT_FALSE(shown(view.spr_boxIcon));
    EXPECT_EQ(view.lb_moneyCount->text, "1,234,567");

    view.SetData("box:vip1", 0);
    EXPECT_TRUE(shown(view.spr_boxIcon));
    EXPECT_FALSE(shown(view.spr_icon));
    EXPECT_EQ(view.lb_moneyCount->text, "") << "0 shows nothing";
    view.SetData("gold", -5);
    EXPECT_EQ(view.lb_moneyCount->text, "");
    GX::gd->dicConvertNameDB.Clear();
}

TEST_F(SmallWidgetTest, TheBannerTickerCreepsLeftAndBringsItsOnlyTextBackEachTimeItLeaves) {
    engine::GameObject& root = engine.CreateObject("Banner");
    auto& slider = root.AddComponent<LabelSlider>();
    auto& label = root.AddChild("Text").AddComponent<engine::Label>();
    label.width = 40;
    slider.lb_banner = &label;
    slider.viewSize = 10;
    slider.xMoveValue = 5;
    slider.framePerMove = 2;
    slider.Init({"sale"});
    EXPECT_EQ(label.text, "sale");
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 50) << "just right of the view";
    engine.Frame();
    engine.Frame();
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 45) << "one step every second frame";
    label.SetText("");
    // 50 -> below -10 takes 13 steps; the text then starts over on the right.
    for (int i = 0; i < 26; ++i) engine.Frame();
    EXPECT_EQ(label.text, "sale");
    EXPECT_GT(label.GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(slider.nIndex, 0);
}

} // namespace
