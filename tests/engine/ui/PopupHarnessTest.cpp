/*
 * Drives a naming popup the way a player would: the JSON template is registered, opened through
 * the screen harness, then typed into, clicked and closed with the back key. The template's event
 * entries name methods as strings, the component's method table resolves them, and each handler
 * adds a line to a log that the test compares in order. A second test checks that using a closed
 * popup or a wrong path is reported as a test failure.
 */
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"
#include "support/EngineTest.h"
#include "support/ScreenHarness.h"
#include "support/JsonText.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// A small naming popup as a screen would write it: fields set by its template, clicks bound to its
/// methods by name, and the back key closing it.
class PopName : public Component {
public:
    Handle<Label> title;
    Handle<Label> result;
    Handle<Sprite> icon;
    Handle<TextInput> input;
    Handle<TweenAlpha> fade;
    std::vector<std::string> calls;

    // The name is wrapped in a colour tag, so the label's raw text and its plain text differ; the
    // test reads both.
    void OnClickYes() {
        calls.push_back("yes:" + input->value);
        result->SetText("[14EBFF]" + input->value + "[-]님이\n맞으신가요?");
        icon->spriteName = "icon_ok";
    }
    void OnClickGrade(int grade) { calls.push_back("grade:" + std::to_string(grade)); }
    void OnSubmit() { calls.push_back("submit:" + input->value); }
    void Close() { Owner().SetActive(false); }

    // These strings must match the "method" values in kPopName, which is how the buttons and the
    // input reach the handlers.
    static void DeclareMethods(MethodTable& table) {
        table.Add("OnClickYes", &PopName::OnClickYes);
        table.Add("OnClickGrade", &PopName::OnClickGrade);
        table.Add("OnSubmit", &PopName::OnSubmit);
        table.Add("Close", &PopName::Close);
    }
    // The keys must match those of the PopName component in kPopName; each "ref" there fills the
    // handle of that name.
    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("title", &PopName::title)
            .Add("result", &PopName::result)
            .Add("icon", &PopName::icon)
            .Add("input", &PopName::input)
            .Add("fade", &PopName::fade);
    }

private:
    // The template leaves the tween disabled, so the fade plays only because it is started here.
    // Resetting first puts the alpha at 0 before anything is checked.
    void OnShow() override {
        if (auto* tween = fade.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    void OnUpdate() override {
        if (GetEngine().GetInput().BackKeyDown()) Close();
    }
};

// An empty "ref" means the popup's own root, so "fade" finds the TweenAlpha there and the events
// find PopName. The Grade entry names no component and is resolved by its method name alone.
const char* kPopName = R"({
  "name": "PopName",
  "components": [
    {"type": "Panel", "alpha": 1},
    {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.25, "enabled": false},
    {"type": "PopName", "title": {"ref": "Title"}, "result": {"ref": "Result"}, "icon": {"ref": "Icon"},
     "input": {"ref": "Input"}, "fade": {"ref": ""}}
  ],
  "children": [
    {"name": "Title", "components": [{"type": "Label", "text": "명부작성", "fontSize": 32}]},
    {"name": "Result", "components": [{"type": "Label"}]},
    {"name": "Icon", "components": [{"type": "Sprite", "spriteName": "icon_wait"}]},
    {"name": "Input", "components": [{"type": "TextInput", "characterLimit": 6,
      "onSubmit": [{"target": {"ref": ""}, "component": "PopName", "method": "OnSubmit"}]}]},
    {"name": "Buttons", "children": [
      {"name": "Yes", "components": [{"type": "Button",
        "onClick": [{"target": {"ref": ""}, "component": "PopName", "method": "OnClickYes"}]}]},
      {"name": "Grade", "components": [{"type": "Button",
        "onClick": [{"target": {"ref": ""}, "method": "OnClickGrade", "argument": 3}]}]},
      {"name": "Close", "components": [{"type": "Button",
        "onClick": [{"target": {"ref": ""}, "component": "PopName", "method": "Close"}]}]}
    ]}
  ]
})";

class PopupHarnessTest : public testing_support::EngineTest {
protected:
    PopupHarnessTest() {
        TemplateTypes::Register<PopName>();
        TemplateLibrary::Of(engine).Add("Prefabs/UI/PopName", testing_support::ParseJson(kPopName));
    }
    testing_support::ScreenHarness screen{engine};
};

TEST_F(PopupHarnessTest, APlayerFillsInThePopupAndClosesIt) {
    GameObject& popup = screen.Open("Prefabs/UI/PopName");
    auto* panel = popup.GetComponent<Panel>();
    // The template sets the panel's alpha to 1, so 0 here shows that OnShow has already reset the
    // tween.
    EXPECT_EQ(panel->alpha, 0) << "the fade starts from nothing";
    // 0.3 seconds outlasts the fade's 0.25.
    screen.Advance(0.3);
    EXPECT_EQ(panel->alpha, 1);

    EXPECT_EQ(screen.Text("Title"), "명부작성");
    EXPECT_EQ(screen.SpriteName("Icon"), "icon_wait");
    // Eight syllables go in and six stay. The last argument submits the text, which puts "submit"
    // first in the log.
    ASSERT_TRUE(screen.Type("Input", "가나다라마바사아", true));
    ASSERT_TRUE(screen.Click("Buttons/Yes"));
    ASSERT_TRUE(screen.Click("Buttons/Grade"));
    const auto& calls = popup.GetComponent<PopName>()->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"submit:가나다라마바", "yes:가나다라마바", "grade:3"}))
        << "typing stops at six characters";
    EXPECT_EQ(screen.Text("Result"), "[14EBFF]가나다라마바[-]님이\n맞으신가요?");
    EXPECT_EQ(screen.PlainText("Result"), "가나다라마바님이\n맞으신가요?");
    EXPECT_EQ(screen.SpriteName("Icon"), "icon_ok");

    screen.PressBack();
    EXPECT_FALSE(screen.Active(""));
    // Close only deactivates the root, so the button still exists but is inactive through its
    // parent.
    EXPECT_TRUE(screen.Exists("Buttons/Yes"));
    EXPECT_FALSE(screen.Active("Buttons/Yes"));
}

TEST_F(PopupHarnessTest, HiddenOrMissingControlsCannotBeUsed) {
    screen.Open("Prefabs/UI/PopName");
    ASSERT_TRUE(screen.Click("Buttons/Close"));
    EXPECT_FALSE(screen.Active(""));
    EXPECT_NONFATAL_FAILURE(screen.Click("Buttons/Yes"), "hidden or disabled");
    EXPECT_NONFATAL_FAILURE(screen.Click("Buttons/Maybe"), "no object at");
    // Title is hidden by now as well, yet the failure expected is the lack of a text input.
    EXPECT_NONFATAL_FAILURE(screen.Type("Title", "x"), "no text input");
}

} // namespace
} // namespace engine
