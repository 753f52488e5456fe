/*
 * Turns paths below one root object into actions on controls and readings of what they show.
 * Actions go through Control, which records a test failure and yields null when the control can't
 * be used, so the test runs on and the caller gets false. Readings use Find directly and stay
 * silent, giving an empty string or false for a missing object. Open or SetRoot must supply a root
 * before paths resolve, unless the constructor was given one.
 */
#include "support/ScreenHarness.h"

#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace engine;

GameObject& ScreenHarness::Open(std::string_view templatePath, GameObject* parent) {
    GameObject* screen = TemplateLibrary::Of(engine_).Instantiate(templatePath, parent);
    // Thrown before root_ changes, so after a failed Open the harness still points at the previous
    // screen.
    if (!screen) throw std::runtime_error("no template \"" + std::string(templatePath) + "\"");
    root_ = screen;
    return *screen;
}

GameObject& ScreenHarness::Root() const {
    if (!root_) throw std::logic_error("the harness has no screen");
    return *root_;
}

GameObject* ScreenHarness::Find(std::string_view path) const {
    if (!root_) return nullptr;
    return path.empty() ? root_ : root_->Find(path);
}

// Checks in order that the object exists, has the component and is active, so the failure message
// names the first obstacle. The definition can stay in this source file because the template is
// private and used only here.
template <class T>
T* ScreenHarness::Control(std::string_view path, const char* what) const {
    GameObject* object = Find(path);
    if (!object) {
        ADD_FAILURE() << "no object at \"" << path << "\"";
        return nullptr;
    }
    T* control = object->GetComponent<T>();
    if (!control) {
        ADD_FAILURE() << "no " << what << " at \"" << path << "\"";
        return nullptr;
    }
    if (!control->ActiveAndEnabled()) {
        ADD_FAILURE() << "the " << what << " at \"" << path << "\" is hidden or disabled";
        return nullptr;
    }
    return control;
}

Button* ScreenHarness::EnabledButton(std::string_view path) const {
    Button* button = Control<Button>(path, "button");
    // A button can be shown yet have isEnabled off, which the check in Control doesn't cover.
    if (button && !button->isEnabled) {
        ADD_FAILURE() << "the button at \"" << path << "\" is not enabled";
        return nullptr;
    }
    return button;
}

bool ScreenHarness::Click(std::string_view path) {
    Button* button = EnabledButton(path);
    // Tap's own result is passed on, so false can also come back without a recorded failure.
    return button && button->Tap();
}

bool ScreenHarness::Press(std::string_view path, bool down) {
    Button* button = EnabledButton(path);
    if (button) button->Press(down);
    return button != nullptr;
}

bool ScreenHarness::DragOut(std::string_view path) {
    Button* button = EnabledButton(path);
    if (button) button->DragOut();
    return button != nullptr;
}

bool ScreenHarness::Type(std::string_view path, std::string text, bool submit) {
    TextInput* input = Control<TextInput>(path, "text input");
    if (!input) return false;
    input->Type(std::move(text));
    if (submit) input->Submit();
    return true;
}

bool ScreenHarness::Toggle(std::string_view path) {
    // Inside this method the bare name Toggle means the method itself, hence the qualified type.
    engine::Toggle* toggle = Control<engine::Toggle>(path, "toggle");
    return toggle && toggle->Click();
}

bool ScreenHarness::Slide(std::string_view path, float value) {
    Slider* slider = Control<Slider>(path, "slider");
    if (!slider) return false;
    slider->DragTo(value);
    // Ends the gesture, so the slider isn't left in the middle of a drag.
    slider->EndDrag();
    return true;
}

bool ScreenHarness::Drag(std::string_view path, Vec2 delta) {
    ScrollView* view = Control<ScrollView>(path, "scroll view");
    if (!view) return false;
    view->Drag(delta);
    view->EndDrag();
    return true;
}

void ScreenHarness::PressBack() {
    // The key is booked for the frame after the current count, which is the one the next line
    // runs.
    engine_.GetInput().PressKey(engine_.GetTime().FrameCount() + 1, Key::Back);
    engine_.Frame();
}

std::string ScreenHarness::Text(std::string_view path) const {
    const GameObject* object = Find(path);
    // Visibility isn't checked, so the text of a hidden label can be read too.
    const Label* label = object ? object->GetComponent<Label>() : nullptr;
    return label ? label->text : std::string();
}

std::string ScreenHarness::PlainText(std::string_view path) const {
    const GameObject* object = Find(path);
    const Label* label = object ? object->GetComponent<Label>() : nullptr;
    return label ? label->PlainText() : std::string();
}

std::string ScreenHarness::SpriteName(std::string_view path) const {
    const GameObject* object = Find(path);
    const Sprite* sprite = object ? object->GetComponent<Sprite>() : nullptr;
    return sprite ? sprite->spriteName : std::string();
}

bool ScreenHarness::Active(std::string_view path) const {
    const GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

} // namespace testing_support
