/*
 * Exercises the widgets directly on objects built in code, mostly without a template. Event lists,
 * toggles, sliders, labels, panels, grids, scroll views and tweens are set up on one "Screen"
 * object, acted on, and then compared with exact numbers. Shop and Sound are probe components
 * whose methods are called by name and leave a trace. Some results are there as soon as a call
 * returns, others need engine frames, so the places where a test runs a frame matter.
 */
#include "engine/ui/Widget.h"

#include "engine/audio/Audio.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSound.h"
#include "engine/ui/WidgetTweens.h"
#include "platform/SettingsStore.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

/// A component offering methods by name, as buttons bind them.
class Shop : public Component {
public:
    std::vector<std::string> log;
    void OnClickBuy() { log.push_back("buy"); }
    void OnClickTab(int tab) { log.push_back("tab" + std::to_string(tab)); }
    void OnClickName(std::string name) { log.push_back("name " + name); }
    // The three signatures cover no argument, a number and a string, so a binding's argument has
    // to be fitted to the parameter of the method it names.
    static void DeclareMethods(MethodTable& t) {
        t.Add("OnClickBuy", &Shop::OnClickBuy);
        t.Add("OnClickTab", &Shop::OnClickTab);
        t.Add("OnClickName", &Shop::OnClickName);
    }
};

/// A second component with a method of the same name.
class Sound : public Component {
public:
    // Both methods raise the same counter, so a component reached by two routes in one click would
    // show 2.
    int clicks = 0;
    void OnClickBuy() { ++clicks; }
    void OnClick() { ++clicks; }
    static void DeclareMethods(MethodTable& t) {
        t.Add("OnClickBuy", &Sound::OnClickBuy);
        t.Add("OnClick", &Sound::OnClick);
    }
};

class WidgetTest : public testing_support::EngineTest {
protected:
    GameObject& screen = engine.CreateObject("Screen");
};

TEST_F(WidgetTest, ClickListsRunInOrderByCallbackOrByMethodName) {
    auto& shop = screen.AddComponent<Shop>();
    auto& sound = screen.AddComponent<Sound>();
    GameObject& buttonObject = screen.AddChild("Buy");
    auto& button = buttonObject.AddComponent<Button>();
    auto& buttonSound = buttonObject.AddComponent<Sound>();
    // Entries run in the order they were added, which the log below repeats.
    Add(button.onClick, EventDelegate(screen, "Shop", "OnClickBuy"));
    Add(button.onClick, EventDelegate(screen, "Shop", "OnClickTab", 2));
    Add(button.onClick, EventDelegate(screen, "Shop", "OnClickName", "gold"));
    Add(button.onClick, [&] { shop.log.push_back("lambda"); });
    Add(button.onClick, EventDelegate(screen, "", "OnClickBuy")); // every component that has it
    // This entry and the next cannot run: one names an unknown method, the other gives text where
    // a number is needed. Neither adds to the log, stops the list or makes Click return false.
    Add(button.onClick, EventDelegate(screen, "Shop", "NoSuchMethod"));
    Add(button.onClick, EventDelegate(screen, "Shop", "OnClickTab", "not a number"));
    EXPECT_TRUE(button.Click());
    EXPECT_THAT(shop.log, ElementsAre("buy", "tab2", "name gold", "lambda", "buy"));
    // The one count comes from the entry without a component name, which reaches both Shop and
    // Sound on the screen object. That entry also gives the second "buy" in the log.
    EXPECT_EQ(sound.clicks, 1);
    EXPECT_EQ(buttonSound.clicks, 1) << "the button's own object gets OnClick by name";

    // A handler may replace the list while it runs: the running click finishes the old list.
    shop.log.clear();
    // The handler replaces the very list that is running it. The new entry must wait for the next
    // click, so two clicks log "first" and "second" once each.
    Set(button.onClick, [&] {
        shop.log.push_back("first");
        Set(button.onClick, [&] { shop.log.push_back("second"); });
    });
    button.Click();
    button.Click();
    EXPECT_THAT(shop.log, ElementsAre("first", "second"));

    shop.log.clear();
    button.isEnabled = false;
    EXPECT_FALSE(button.Click());
    // Enabled again before the object is hidden, so the second refusal can only come from the
    // inactive object.
    button.isEnabled = true;
    buttonObject.SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_TRUE(shop.log.empty());
}

// A template binds each pointer event of a button to a method by name. A drag out of the
// pressing pointer runs its own list only: it neither releases nor clicks.
TEST_F(WidgetTest, APressedButtonRunsItsReleaseOrDragOutListFromItsTemplate) {
    // Registered so that the template below can name Shop as a component type.
    TemplateTypes::Register<Shop>();
    TemplateLibrary& library = TemplateLibrary::Of(engine);
    library.Add(Template::Parse("Test/Cell", R"({"name": "Cell", "components": [{"type": "Shop"}, {"type": "Button",
        "onPress": [{"target": {"ref": ""}, "component": "Shop", "method": "OnClickName", "argument": "press"}],
        "onRelease": [{"target": {"ref": ""}, "component": "Shop", "method": "OnClickName", "argument": "release"}],
        "onDragOut": [{"target": {"ref": ""}, "component": "Shop", "method": "OnClickName", "argument": "out"}]}]})"));
    GameObject* cell = library.Instantiate("Test/Cell");
    ASSERT_NE(cell, nullptr);
    auto& shop = *cell->GetComponent<Shop>();
    auto& button = *cell->GetComponent<Button>();
    // Stops the test before the next line indexes a list that might be empty.
    ASSERT_EQ(button.onDragOut.size(), 1u);
    EXPECT_EQ(button.onDragOut[0].target.Get(), cell) << "the copy's own object";

    // The log gains "press" and "out" but no "release", although the button was pressed.
    button.Press(true);
    button.DragOut();
    EXPECT_THAT(shop.log, ElementsAre("name press", "name out"));
    button.Press(true);
    button.Press(false);
    EXPECT_THAT(shop.log, ElementsAre("name press", "name out", "name press", "name release"));
    // Neither press ended in a click: Press by itself does not count as one, even when released.
    EXPECT_EQ(button.ClickCount(), 0);

    shop.log.clear();
    button.isEnabled = false;
    button.DragOut();
    // Enabled again first, so the hidden cell alone accounts for the second silence.
    button.isEnabled = true;
    cell->SetActive(false);
    button.DragOut();
    EXPECT_TRUE(shop.log.empty()) << "a disabled or hidden button runs nothing";
}

TEST_F(WidgetTest, ClickSoundsFollowTheStoredUiVolume) {
    auto& button = screen.AddComponent<Button>();
    auto& sound = screen.AddComponent<ClickSound>();
    sound.clip = "Sounds/UI/click";
    sound.volume = 0.5f;
    // With nothing stored the volume reads as full, so the first click plays at the clip's own
    // 0.5.
    EXPECT_EQ(UiSound::Volume(), 1) << "never set";
    button.Click();
    UiSound::SetVolume(0.4f);
    // The volume is kept in the settings under the key "Sound", not in the component.
    EXPECT_FLOAT_EQ(platform::SettingsStore::Current().GetFloat("Sound"), 0.4f);
    button.Click();
    UiSound::SetVolume(0);
    button.Click();
    // Three clicks leave two events. The played volume is the clip's times the stored one: 0.5 * 1
    // = 0.5, then 0.5 * 0.4 = 0.2; at 0 no event is made at all.
    const auto& events = Audio::Of(engine).Events();
    ASSERT_EQ(events.size(), 2u) << "muted at volume 0";
    EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(events[1].volume, 0.2f);
}

TEST_F(WidgetTest, ABoundTargetThatIsGoneIsSkipped) {
    GameObject& target = engine.CreateObject("Target");
    target.AddComponent<Shop>();
    EventDelegate entry(target, "Shop", "OnClickBuy");
    EXPECT_TRUE(entry.Valid());
    target.Destroy();
    // Runs a frame after Destroy before the binding is checked. The entry must then report itself
    // invalid and Execute must return false instead of reaching the old object.
    engine.Frame();
    EXPECT_FALSE(entry.Valid());
    EXPECT_FALSE(entry.Execute());
}

TEST_F(WidgetTest, TogglesSlidersAndInputs) {
    int changes = 0;
    std::vector<Toggle*> tabs;
    for (const char* name : {"Tab0", "Tab1", "Tab2"}) {
        auto& toggle = screen.AddChild(name).AddComponent<Toggle>();
        // Sharing a group number makes the three toggles exclusive: turning one on turns the
        // chosen one off.
        toggle.group = 1;
        Add(toggle.onChange, [&] { ++changes; });
        tabs.push_back(&toggle);
    }
    // Chooses the first tab without running onChange, so the count below starts from 0.
    tabs[0]->SetWithoutNotify(true);
    EXPECT_EQ(changes, 0);
    tabs[2]->Click();
    EXPECT_FALSE(tabs[0]->value);
    EXPECT_TRUE(tabs[2]->value);
    EXPECT_EQ(changes, 2) << "the old tab went off, the new one on";
    tabs[2]->Click();
    EXPECT_TRUE(tabs[2]->value) << "a chosen tab stays chosen";

    auto& slider = screen.AddChild("Zoom").AddComponent<Slider>();
    // Five steps leave the values 0, 0.25, 0.5, 0.75 and 1. Dragging to 0.3 snaps to 0.25, 0.26
    // snaps there again and reports nothing, and 7 is held at 1.
    slider.numberOfSteps = 5;
    std::vector<float> values;
    int finished = 0;
    Add(slider.onChange, [&] { values.push_back(slider.value); });
    Add(slider.onDragFinished, [&] { ++finished; });
    slider.DragTo(0.3f);
    slider.DragTo(0.26f); // the same step: no change
    slider.DragTo(7.0f);
    slider.EndDrag();
    EXPECT_THAT(values, ElementsAre(0.25f, 1.0f));
    EXPECT_EQ(finished, 1);

    auto& input = screen.AddChild("Name").AddComponent<TextInput>();
    input.characterLimit = 3;
    int typed = 0;
    Add(input.onChange, [&] { ++typed; });
    input.Type("ab");
    // Type replaces the earlier "ab" instead of adding to it. The limit counts characters, not
    // bytes: three Korean syllables stay, though each takes three bytes in UTF-8.
    input.Type("한글이름");
    EXPECT_EQ(input.value, "한글이");
    EXPECT_EQ(typed, 2);
}

TEST_F(WidgetTest, LabelsKeepMarkupAndShowPlainText) {
    auto& label = screen.AddComponent<Label>();
    struct Case {
        const char* raw;
        const char* plain;
    };
    // Colour tags of six or eight hex digits and the style tags are dropped. Brackets holding
    // anything else, such as five digits, and a lone bracket stay as text.
    const Case cases[] = {
        {"[FF0000]빨강[-] 보통", "빨강 보통"},
        {"[14EBFF80]a[-][b]b[/b][c]c[/c][sub]d[/sub]", "abcd"},
        {"[not a tag] [12345]", "[not a tag] [12345]"},
        {"{0:n0} [", "{0:n0} ["},
    };
    for (const auto& c : cases) {
        label.SetText(c.raw);
        EXPECT_EQ(label.text, c.raw);
        EXPECT_EQ(label.PlainText(), c.plain) << c.raw;
    }
}

TEST_F(WidgetTest, ALabelThatResizesItsHeightCountsItsLinesWhenItsTextIsSet) {
    auto& label = screen.AddComponent<Label>();
    label.width = 100;
    label.fontSize = 20;
    label.spacingY = 2;
    // An odd height that no line count would give, so any recalculation would show.
    label.height = 7;
    label.SetText("a\nb");
    EXPECT_EQ(label.height, 7) << "a fixed label keeps its height";
    // From here each SetText recalculates the height: lines * 20 plus 2 between lines, so one line
    // gives 20, two give 42 and three give 64. Empty text still counts as one line, and tags take
    // no width.
    label.overflow = Label::Overflow::ResizeHeight;
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1},           {"abcde", 1},       {"abcdef", 2}, // five glyphs of 20 fill 100
                 {"가나다라마바", 2}, {"a\nb\nc", 3},     {"[FF0000]abcde[-]", 1}};
    for (const auto& c : cases) {
        label.SetText(c.text);
        EXPECT_EQ(label.LineCount(), c.lines) << c.text;
        EXPECT_EQ(label.height, static_cast<float>(c.lines * 20 + (c.lines - 1) * 2)) << c.text;
    }
}

TEST_F(WidgetTest, PanelsMultiplyTheAlphaOfWidgetsBelow) {
    screen.AddComponent<Panel>().alpha = 0.5f;
    GameObject& inner = screen.AddChild("Inner");
    inner.AddComponent<Panel>().alpha = 0.5f;
    auto& sprite = inner.AddChild("Gauge").AddComponent<Sprite>();
    sprite.SetAlpha(0.8f);
    sprite.SetFillAmount(1.5f);
    // Both panels and the sprite's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The fill amount of
    // 1.5 is held at 1.
    EXPECT_FLOAT_EQ(sprite.FinalAlpha(), 0.2f);
    EXPECT_EQ(sprite.fillAmount, 1.0f);
}

TEST_F(WidgetTest, GridsPlaceActiveChildrenInCells) {
    auto& grid = screen.AddComponent<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    for (const char* name : {"a", "b", "hidden", "c"})
        screen.AddChild(name);
    // A hidden child takes no cell, so "c" becomes the third item and starts the second row at y
    // -50.
    screen.Find("hidden")->SetActive(false);
    grid.Reposition();
    EXPECT_EQ(screen.Find("a")->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(screen.Find("b")->GetTransform().LocalPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(screen.Find("c")->GetTransform().LocalPosition(), (Vec3{0, -50, 0}));
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.repositionNow = true;
    // Read after the flag is set, so the one extra count belongs to the frame that follows.
    // Filling downwards then puts "b" under "a".
    const int before = grid.RepositionCount();
    engine.Frame();
    EXPECT_EQ(grid.RepositionCount(), before + 1);
    EXPECT_EQ(screen.Find("b")->GetTransform().LocalPosition(), (Vec3{0, -50, 0}));
    engine.Frame();
    EXPECT_EQ(grid.RepositionCount(), before + 1) << "once per request";
}

TEST_F(WidgetTest, ScrollViewsMoveContentWithinTheView) {
    // A vertical list: a view 100 high over five cells of 50 (content 250 high, top at 50).
    auto& panel = screen.AddComponent<Panel>();
    panel.clipping = Panel::Clipping::SoftClip;
    panel.clipSize = {200, 100};
    auto& view = screen.AddComponent<ScrollView>();
    for (int i = 0; i < 5; ++i) {
        auto& cell = screen.AddChild("cell" + std::to_string(i)).AddComponent<Sprite>();
        cell.width = 200;
        cell.height = 50;
        // The centres run from 25 down to -175. With 25 on either side the content spans 50 to
        // -200.
        cell.Owner().GetTransform().SetLocalPosition({0, 25.0f - 50.0f * static_cast<float>(i), 0});
    }
    const Box2 content = view.ContentBounds();
    EXPECT_FLOAT_EQ(content.max.y, 50);
    EXPECT_FLOAT_EQ(content.min.y, -200);
    EXPECT_TRUE(view.ShouldMove());

    view.ResetPosition();
    EXPECT_FLOAT_EQ(view.ViewBounds().max.y, 50) << "the view shows the top";
    EXPECT_NEAR(view.DragAmount().y, 0, 1e-5f);
    // The drag amount covers the 150 units by which the content outgrows the view, 250 - 100. At 1
    // the content has moved up by all 150, and the view spans -200 to -100.
    view.SetDragAmount(0, 1);
    EXPECT_FLOAT_EQ(view.ViewBounds().min.y, -200) << "the view shows the bottom";
    EXPECT_FLOAT_EQ(screen.GetTransform().LocalPosition().y, 150) << "the content moved up";
    view.SetDragAmount(0, 0.5f);
    EXPECT_NEAR(view.DragAmount().y, 0.5f, 1e-5f);

    // Dragged past the end, it springs back when the drag ends.
    int finished = 0;
    Add(view.onDragFinished, [&] { ++finished; });
    view.Drag({30, 500});
    EXPECT_EQ(screen.GetTransform().LocalPosition().x, 0) << "vertical only";
    // The view is back at the bottom as soon as this returns; no frame runs before the check.
    view.EndDrag();
    EXPECT_FLOAT_EQ(view.ViewBounds().min.y, -200);
    EXPECT_EQ(finished, 1);
    // Sets the content's position outright instead of adding to it, which gives the later steps a
    // known start.
    view.MoveAbsolute({0, 0, 0});
    EXPECT_FLOAT_EQ(view.ViewBounds().Center().y, 0);
    EXPECT_FALSE(view.RestrictWithinBounds()) << "already inside";

    // A scroll bar follows the content and moves it when dragged.
    auto& bar = engine.CreateObject("Bar").AddComponent<ScrollBar>();
    view.verticalScrollBar = &bar;
    engine.Frame(); // the view starts and binds the bar
    // The bar's size is the visible share of the content, 100 / 250.
    EXPECT_FLOAT_EQ(bar.barSize, 0.4f);
    view.SetDragAmount(0, 0.25f);
    EXPECT_NEAR(bar.value, 0.25f, 1e-5f);
    bar.DragTo(1);
    EXPECT_FLOAT_EQ(view.ViewBounds().min.y, -200);
    view.MoveAbsolute({0, 0, 0});

    // With momentum the content coasts on after the drag, then springs back inside the view.
    view.momentumAmount = 0.5f;
    view.Drag({0, 20}); // 20 units in one frame: 1200 units a second
    view.EndDrag();
    EXPECT_TRUE(view.Coasting());
    // Taken after the drag has ended, so further movement can only come from coasting.
    const float released = screen.GetTransform().LocalPosition().y;
    engine.Frame();
    EXPECT_GT(screen.GetTransform().LocalPosition().y, released);
    engine.Frames(120);
    EXPECT_FALSE(view.Coasting());
    EXPECT_FALSE(view.RestrictWithinBounds()) << "inside again once stopped";
    // Momentum goes back to 0 so that only the forwarded drag moves the content in the last step.
    view.momentumAmount = 0;
    view.MoveAbsolute({0, 0, 0});

    // A drag forwarded from a cell.
    auto& forwarder = screen.Find("cell0")->AddComponent<DragForwarder>();
    // Gives the new forwarder a frame before it is used, as was done for the scroll bar.
    engine.Frame();
    forwarder.Drag({0, -10});
    // The content moves by the full -10 although that is past its top, since no end of drag pulls
    // it back.
    EXPECT_FLOAT_EQ(screen.GetTransform().LocalPosition().y, -10);
}

TEST_F(WidgetTest, WidgetTweensPlayBothWaysAndReportTheirEnd) {
    auto& sprite = screen.AddComponent<Sprite>();
    auto& tween = screen.AddComponent<TweenAlpha>();
    tween.from = 0;
    tween.to = 1;
    tween.duration = 0.5f;
    // Disabled so that the tween does not play until it is told to.
    tween.SetEnabled(false);
    int finished = 0;
    Add(tween.onFinished, [&] { ++finished; });

    tween.ResetToBeginning();
    EXPECT_EQ(sprite.Alpha(), 0);
    tween.PlayForward();
    Advance(0.25);
    // Half of the 0.5 seconds gives 0.5. The tolerance covers one frame of 1/60 second, which
    // changes the alpha by about 0.033.
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 0.04f);
    tween.PlayReverse(); // turns back from where it is
    Advance(0.1);
    // Turning back keeps the progress: 0.1 seconds is a fifth of the duration, so 0.5 falls to
    // 0.3. A restart from the far end would give 0.8.
    EXPECT_NEAR(sprite.Alpha(), 0.3f, 0.04f);
    Advance(0.5);
    EXPECT_EQ(sprite.Alpha(), 0);
    // The forward run never reached its end, so only the return to 0 is reported, and the tween
    // then disables itself.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.Enabled());

    auto& move = screen.AddComponent<TweenPosition>();
    move.to = {10, 0, 0};
    move.duration = 1;
    move.style = WidgetTween::Style::PingPong;
    move.ignoreTimeScale = true;
    // With game time stopped, only a tween that ignores the time scale can move. After 1.5 seconds
    // it has gone to 10 in the first second and half way back in the rest.
    engine.GetTime().SetTimeScale(0);
    Advance(1.5);
    EXPECT_NEAR(screen.GetTransform().LocalPosition().x, 5, 0.2f) << "back half way, on real time";
}

} // namespace
} // namespace engine
