// The small widgets screens put on their controls: tab buttons with a lock, the grid whose
// spacing animates, and the rest of the family.
#include "ui/LabelSlider.h"
#include "ui/MoneyView.h"
#include "ui/RadioButton.h"
#include "ui/ScrollWidgets.h"
#include "ui/SmallWidgets.h"
#include "ui/UiWidgetTypes.h"
#include "ui/SmoothMoveGrid.h"

#include "data/GameData.h"
#include "data/JewelTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "state/GX.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Stands in for the screen that owns the tabs. Each handler appends its mark to calls, so one
// string shows which bindings ran, in what order and how many times.
class TabScreen : public engine::Component {
public:
    std::string calls;
    void OnClickTab() { calls += "tab;"; }
    void OnClickIndex(int index) { calls += std::to_string(index) + ";"; }
    // Bindings name a handler by string, so the texts added here must match the ones passed to
    // AddOnClickEvent in the tests below. Renaming a handler means changing both.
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
    // Hidden before the RadioButton is built, so the first IsLock check reads false without any
    // SetLock_Active call.
    lock.SetActive(false);
    auto& screen = engine.CreateObject("Screen").AddComponent<TabScreen>();

    // The children exist by now because the constructor looks up the parts from the transform;
    // nothing later in the test fills spr_bg, spr_icon or lb_name.
    RadioButton tab(&tabObject.GetTransform());
    ASSERT_EQ(tab.spr_bg.Get(), &bg);
    // AddOnClickEvent returns the button, so calls chain. Here the second binding displaces the
    // first: the first click adds "tab;" and the next, after rebinding, adds "4;". If bindings
    // piled up, calls would begin with "2;".
    tab.AddOnClickEvent(&screen, "OnClickIndex", 2).AddOnClickEvent(&screen, "OnClickTab");
    button.Click();
    tab.AddOnClickEvent(&screen, "OnClickIndex", 4);
    button.Click();
    EXPECT_EQ(screen.calls, "tab;4;") << "each binding replaces the one before";

    EXPECT_FALSE(tab.IsLock());
    // With (true, false) the lock shows and both the icon and the name go; the opposite pair below
    // reverses all three. The checks read each child's own active flag, so the state of the
    // parents plays no part.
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
    // Colours travel as packed numbers and are unpacked the way Color::FromRgba does it. The first
    // argument lands in gradientTop and the second in gradientBottom.
    tab.SetBg_GradintColor(0xFF0000FF, 0x0000FFFF);
    EXPECT_EQ(bg.spriteName, "tab_on");
    EXPECT_EQ(bg.color, engine::Color::FromRgba(0x4E75ABFF));
    EXPECT_EQ(bg.gradientTop, engine::Color::FromRgba(0xFF0000FF));
    EXPECT_EQ(bg.gradientBottom, engine::Color::FromRgba(0x0000FFFF));
    tab.SetBtn_Active(false);
    EXPECT_FALSE(tabObject.ActiveSelf());
}

// A tab may sit on an object that lacks some or all of the named children. Each setter has to skip
// the part it can't find; for most calls the check is simply that they return.
TEST_F(SmallWidgetTest, ATabButtonWithoutPartsOrTransformDoesNothing) {
    engine::GameObject& bare = engine.CreateObject("Bare");
    RadioButton tab(&bare.GetTransform());
    tab.SetLock_Active(true, true);
    tab.SetBg_SpriteName("x");
    // The object has no Button, so there is nothing to bind the click to, although the target
    // component and the method name are both valid.
    tab.AddOnClickEvent(&bare.AddComponent<TabScreen>(), "OnClickTab");
    EXPECT_FALSE(tab.IsLock()) << "no lock object: never locked";

    // A null transform is reported as a warning at construction. The object stays usable
    // afterwards: its methods return, and IsLock answers false.
    RadioButton none(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, " RadioButton is null"));
    none.SetBtn_Active(false);
    EXPECT_FALSE(none.IsLock());
}

// Play and Rewind change the spacing along the row, InversePlay and InverseRewind the spacing
// across it. The Play pair eases the children over several frames, while the Rewind pair places
// them before it returns.
TEST_F(SmallWidgetTest, TheSpacingGridGlidesOnPlayAndJumpsOnRewindAlongAndAcross) {
    engine::GameObject& row = engine.CreateObject("Row");
    for (int i = 0; i < 3; ++i) row.AddChild("Tab" + std::to_string(i));
    auto& grid = row.AddComponent<SmoothMoveGrid>();
    grid.arrangement = engine::Grid::Arrangement::Horizontal;
    grid.cellWidth = 400;
    grid.cellHeight = 50;
    // With 0 there is no line break, so the three cells share one row at x = 0, 400 and 800.
    grid.maxPerLine = 0;
    engine.Frame();
    // Reads the position afresh on each call, so the same expression serves before, during and
    // after a move.
    const auto x = [&](int i) { return row.Child(static_cast<std::size_t>(i))->GetTransform().LocalPosition().x; };
    EXPECT_FLOAT_EQ(x(2), 800);

    // The field takes the new spacing at once and the children follow later. Child 2 heads for 2 *
    // 100 = 200, so after one frame it must lie strictly between 200 and 800.
    grid.Play(100);
    EXPECT_FLOAT_EQ(grid.cellWidth, 100);
    EXPECT_TRUE(grid.animateSmoothly);
    engine.Frame();
    EXPECT_GT(x(2), 200) << "on its way, not there yet";
    EXPECT_LT(x(2), 800);
    Advance(3);
    EXPECT_FLOAT_EQ(x(2), 200);
    EXPECT_FALSE(grid.Moving());

    // No frame runs between this call and the check of x(2), which is what proves that the layout
    // happens inside Rewind.
    grid.Rewind(400);
    EXPECT_FLOAT_EQ(x(2), 800) << "a rewind jumps";
    EXPECT_FALSE(grid.animateSmoothly);

    // Across a horizontal row is the cell height: the single line does not move, a second one would.
    grid.maxPerLine = 2;
    // Two cells per line put child 2 first on the second line, so its y is one cell height down:
    // -70 here, and -20 once InversePlay(20) has finished.
    grid.InverseRewind(70);
    EXPECT_FLOAT_EQ(grid.cellHeight, 70);
    EXPECT_FLOAT_EQ(row.Child(2)->GetTransform().LocalPosition().y, -70);
    grid.InversePlay(20);
    Advance(3);
    EXPECT_FLOAT_EQ(row.Child(2)->GetTransform().LocalPosition().y, -20);
    EXPECT_FLOAT_EQ(grid.cellWidth, 400) << "the spacing along stays";
}

// In a vertical grid the roles swap: Rewind writes cellHeight and InverseRewind writes cellWidth.
// Rows go downwards, so child 1 lies at minus one cell height.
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

// SetData takes a currency name and a count, then shows one of three sprites: the plain icon, the
// box or the jewel. The calls run on one view in turn, so each also has to hide the sprite that
// the previous call left showing.
TEST_F(SmallWidgetTest, TheCurrencyCounterPicksItsIconByNameAndHidesANonPositiveCount) {
    ConvertNameDB gold;
    gold.sprite_name = "icon_gold";
    // The row key is lower case while the first call passes "GOLD", so the lookup works only if
    // the name is lower-cased first; MoneyName returns that form.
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

    // The "box:" prefix selects the box sprite, with no row for the name in either table. The
    // count text is cleared rather than left at the previous 1,234,567.
    view.SetData("box:vip1", 0);
    EXPECT_TRUE(shown(view.spr_boxIcon));
    EXPECT_FALSE(shown(view.spr_icon));
    EXPECT_EQ(view.lb_moneyCount->text, "") << "0 shows nothing";
    view.SetData("gold", -5);
    EXPECT_EQ(view.lb_moneyCount->text, "");

    // A jewel id is an upper-case table key: it is matched and drawn as given.
    GX::gd->jewelDBDic.TryAdd("JW_A_01", JewelDB{});
    // Lower-casing this id as is done for "GOLD" would give "jw_a_01" and miss the row just added,
    // so the jewel table has to be asked with the name untouched.
    view.SetData("JW_A_01", 2);
    EXPECT_TRUE(shown(view.spr_jewel));
    EXPECT_FALSE(shown(view.spr_icon));
    EXPECT_EQ(view.spr_jewel->spriteName, "JW_A_01");
    EXPECT_EQ(view.lb_moneyCount->text, "2");
    // Both tables are global rather than part of this test's engine, so the rows added above are
    // taken out again before the test ends.
    GX::gd->jewelDBDic.Clear();
    GX::gd->dicConvertNameDB.Clear();
}

// The text moves xMoveValue units left on every framePerMove-th frame. With a single text in the
// list, the next index after 0 is 0 again.
TEST_F(SmallWidgetTest, TheBannerTickerCreepsLeftAndBringsItsOnlyTextBackEachTimeItLeaves) {
    engine::GameObject& root = engine.CreateObject("Banner");
    auto& slider = root.AddComponent<LabelSlider>();
    auto& label = root.AddChild("Text").AddComponent<engine::Label>();
    label.width = 40;
    slider.lb_banner = &label;
    // The starting x of 50 is this 10 plus the label width of 40. Changing either number shifts
    // the step counts worked out further down.
    slider.viewSize = 10;
    slider.xMoveValue = 5;
    slider.framePerMove = 2;
    slider.Init({"sale"});
    EXPECT_EQ(label.text, "sale");
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 50) << "just right of the view";
    engine.Frame();
    engine.Frame();
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 45) << "one step every second frame";
    // Blanked by hand so that finding "sale" again proves the slider wrote the text anew when it
    // started over.
    label.SetText("");
    // 50 -> below -10 takes 13 steps; the text then starts over on the right.
    for (int i = 0; i < 26; ++i) engine.Frame();
    EXPECT_EQ(label.text, "sale");
    // From 45, twelve more steps (24 frames) reach -15, the first value below -10. The remaining
    // two frames may already move the restarted text, so the check asks for a positive x and not
    // for exactly 50.
    EXPECT_GT(label.GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(slider.nIndex, 0);
}

TEST_F(SmallWidgetTest, ThePressHighlightShowsOnlyWhileHeldAndTheHelpLinePicksSpriteOrTemplate) {
    engine::GameObject& buttonObject = engine.CreateObject("Button");
    // Kept inactive until obj_highLight is filled, because the component hides the glow as part of
    // coming to life and needs the handle by then.
    buttonObject.SetActive(false);
    auto& button = buttonObject.AddComponent<engine::Button>();
    engine::GameObject& glow = buttonObject.AddChild("Glow");
    auto& highlight = buttonObject.AddComponent<ButtonPressHighlight>();
    highlight.obj_highLight = &glow;
    buttonObject.SetActive(true);
    EXPECT_FALSE(glow.ActiveSelf()) << "hidden once created";
    button.Press(true);
    EXPECT_TRUE(glow.ActiveSelf());
    button.Press(false);
    EXPECT_FALSE(glow.ActiveSelf());
    // The binding is made when the component comes to life, and a copy does that too. If the
    // copied button also kept the source's binding, the list would hold two entries and each press
    // would run twice.
    const auto copy = engine.Instantiate(buttonObject).GetComponent<engine::Button>();
    EXPECT_EQ(copy->onPress.size(), 1u) << "a copy binds once";

    // Registered under the full path that SetElements builds from the bare name "line_fire", so
    // the folder part here has to agree with the one HelpSlotItem uses.
    engine::TemplateLibrary::Of(engine).Add("Prefabs/UI/Line/line_fire", engine::Json{{"name", "line_fire"}});
    engine::GameObject& row = engine.CreateObject("Help");
    auto& help = row.AddComponent<HelpSlotItem>();
    help.sprite = &row.AddChild("Icon").AddComponent<engine::Sprite>();
    help.sprite->GetTransform().SetLocalPosition({12, 3, 0});
    help.txt_ElementName = &row.AddChild("Name").AddComponent<engine::Label>();
    help.txt_ElementDesc = &row.AddChild("Desc").AddComponent<engine::Label>();
    help.SetElements("", "Fire", "Burns", false);
    EXPECT_EQ(help.sprite->spriteName, "bg_white2t") << "no icon name: the blank sprite";
    EXPECT_EQ(help.txt_ElementDesc->text, "Burns");
    // True as the last argument asks for a template instead of a sprite. The new object takes over
    // the sprite's parent and local position, is scaled to 0.6, and the sprite is hidden so the
    // two don't overlap.
    help.SetElements("line_fire", "Fire", "", true);
    ASSERT_TRUE(help.iconGo);
    EXPECT_FALSE(help.sprite->Owner().ActiveSelf());
    EXPECT_EQ(help.iconGo->Parent(), &row);
    EXPECT_EQ(help.iconGo->GetTransform().LocalPosition(), (engine::Vec3{12, 3, 0}));
    EXPECT_FLOAT_EQ(help.iconGo->GetTransform().LocalScale().x, 0.6f);
    row.SetActive(false);
    // iconGo is a handle, so once the frame has carried out the destruction it tests false instead
    // of dangling.
    engine.Frame();
    EXPECT_FALSE(help.iconGo) << "hiding the line destroys its icon";
}

// A few objects stand in for an endless column. The strip compares how many whole object heights
// the view has moved with currMovePos and moves one end object to the other end for each height of
// difference.
TEST_F(SmallWidgetTest, TheEndlessStripCyclesItsObjectsOnceForEveryObjectHeightScrolled) {
    engine::GameObject& viewObject = engine.CreateObject("View");
    viewObject.AddComponent<engine::Panel>();
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    engine::GameObject& stripObject = engine.CreateObject("Strip");
    auto& strip = stripObject.AddComponent<InfiniteScrollViewObject>();
    strip.scrollView = &view;
    strip.objectYSize = 100;
    // Keeps the objects in creation order, while the strip reorders its own tr_objects. y(i)
    // therefore follows the same object through every wrap.
    std::array<engine::GameObject*, 3> objects{};
    for (int i = 0; i < 3; ++i) {
        objects[static_cast<std::size_t>(i)] = &stripObject.AddChild("O" + std::to_string(i));
        objects[static_cast<std::size_t>(i)]->GetTransform().SetLocalPosition({0, -100.0f * static_cast<float>(i), 0});
        strip.tr_objects[static_cast<std::size_t>(i)] = objects[static_cast<std::size_t>(i)];
    }
    const auto y = [&](int i) { return objects[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().y; };
    // Runs once with the view still at 0, so the jump to 250 is the first movement the strip sees.
    engine.Frame();
    // Two heights down in one frame: the top object goes below twice.
    view.GetTransform().SetLocalPosition({0, 250, 0});
    engine.Frame();
    // 250 / 100 gives two whole heights. Object 0 goes from 0 to -300, below the last one at -200,
    // then object 1 goes to -400, which leaves the order 2, 0, 1.
    EXPECT_EQ(strip.currMovePos, 2);
    EXPECT_FLOAT_EQ(y(0), -300);
    EXPECT_FLOAT_EQ(y(1), -400);
    EXPECT_FLOAT_EQ(y(2), -200);
    EXPECT_EQ(strip.tr_objects[0].Get(), objects[2]);
    // Back up one height: the bottom object returns on top.
    view.GetTransform().SetLocalPosition({0, 120, 0});
    engine.Frame();
    // 120 / 100 is one height, one less than before. Object 1, now lowest at -400, goes above
    // object 2 to -100, and the order becomes 1, 2, 0.
    EXPECT_EQ(strip.currMovePos, 1);
    EXPECT_FLOAT_EQ(y(1), -100);
    EXPECT_EQ(strip.tr_objects[0].Get(), objects[1]);
}

// The bounds come from the widgets first, then the view overwrites the start of its scroll axis
// and, when bMaximumPos is set, the end as well. The other axis keeps its measured values.
TEST_F(SmallWidgetTest, TheClampedScrollViewSetsItsStartAndOptionalEndAlongItsAxis) {
    engine::GameObject& viewObject = engine.CreateObject("View");
    viewObject.AddComponent<engine::Panel>();
    auto& view = viewObject.AddComponent<CustomUIScrollView>();
    auto& item = viewObject.AddChild("Item").AddComponent<engine::Sprite>();
    item.width = 100;
    item.height = 40;
    // Centred here, the 100 x 40 sprite covers x 0 to 100 and y -40 to 0. A min.y of -610 below
    // therefore can't come from the widget; it is the view's own start value.
    item.GetTransform().SetLocalPosition({50, -20, 0});
    view.UpdateBounds();
    EXPECT_FLOAT_EQ(view.bounds().min.y, -610);
    EXPECT_FLOAT_EQ(view.bounds().max.y, 0) << "measured from the widgets";
    EXPECT_FLOAT_EQ(view.bounds().min.x, 0);
    view.movement = UIReuseScrollView::Movement::Horizontal;
    view.bMaximumPos = true;
    view.scrollViewResetPos = -20;
    view.scrollViewMaximumPos = 900;
    item.GetTransform().SetLocalPosition({5000, 0, 0}); // measured once: a moved widget is not seen
    view.UpdateBounds();
    EXPECT_FLOAT_EQ(view.bounds().min.x, -20);
    EXPECT_FLOAT_EQ(view.bounds().max.x, 900);
}

// The clipper turns the panel's soft clip into an area for the particle shader. It reports an
// error when there is no panel and another when the panel doesn't clip, so both set-ups are tried
// before the working one.
TEST_F(SmallWidgetTest, TheParticleClipperNeedsASoftClipAndScalesItsAreaByTheScreen) {
    engine::GameObject& plain = engine.CreateObject("Plain");
    plain.AddComponent<CustomUIClipper>();
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "Cann't find the right UIPanel"));
    engine::GameObject& unclipped = engine.CreateObject("Unclipped");
    unclipped.AddComponent<engine::Panel>();
    unclipped.AddComponent<CustomUIClipper>();
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "Don't need to clip"));

    RegisterUiWidgetTypes(); // makes the clip shader known by name
    ASSERT_NE(engine::Shader::Find(CustomUIClipper::ShaderName), nullptr);
    struct Case {
        int width, height;
        engine::Vec4 area;
    };
    // Design 720 x 1280 (a = 0.5625); a 200 x 400 clip centred at (0, -200).
    const float wide = 2.0f * (1280.0f / 720.0f) / 720.0f; // a above W / H: the larger, 2a / W
    const float tall = 2.0f * (720.0f / 1600.0f) / 720.0f; // a below W / H: the smaller, 2a / W again
    const Case cases[] = {
        {1280, 720, {-100 * wide, -400 * wide + 1, 100 * wide, 1}},
        {720, 1600, {-100 * tall, -400 * tall + 1, 100 * tall, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Has to come before the objects are built, since the clipper works out its area from the
        // screen size when the list is activated.
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject& root = engine.CreateObject("Root");
        root.AddComponent<engine::UiRoot>();
        engine::GameObject& list = root.AddChild("List");
        list.SetActive(false);
        // The offset of 1 tells the panel's position apart from the clip size: it is added after
        // scaling, so the bottom is -400 * scale + 1 and the top exactly 1.
        list.GetTransform().SetLocalPosition({0, 1, 0});
        auto& panel = list.AddComponent<engine::Panel>();
        panel.clipping = engine::Panel::Clipping::SoftClip;
        panel.clipSize = {200, 400};
        panel.clipCenter = {0, -200};
        engine::GameObject& hidden = list.AddChild("Spark");
        // The renderer sits on an inactive child, so finding the order, shader and area on it
        // shows that the clipper's search covers inactive children too.
        hidden.SetActive(false);
        auto& renderer = hidden.AddComponent<engine::MeshRenderer>();
        auto& clipper = list.AddComponent<CustomUIClipper>();
        list.SetActive(true);
        EXPECT_EQ(renderer.sortingOrder, 5);
        EXPECT_EQ(renderer.GetMaterial().GetShader(), clipper.m_shader);
        const engine::Vec4 area = renderer.GetMaterial().GetVector("_Area");
        EXPECT_NEAR(area.x, c.area.x, 1e-5);
        EXPECT_NEAR(area.y, c.area.y, 1e-5);
        EXPECT_NEAR(area.z, c.area.z, 1e-5);
        EXPECT_NEAR(area.w, c.area.w, 1e-5);
    }
    // The resolution is static and would otherwise stay at 720 x 1600 for the tests that follow.
    engine::Screen::Reset();
}

} // namespace
