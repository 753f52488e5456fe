/*
 * Runs event lists and the controls that fire them. An entry calls its callback, or else finds a
 * method by name on its target object and passes its argument as a std::any. Controls store their
 * new state first and then run their list, so handlers read the current value. Setters that find
 * nothing changed return before the list runs, which also ends loops between handlers that set
 * each other.
 */
#include "engine/ui/Controls.h"

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

#include <any>
#include <cmath>

namespace engine {
namespace {

/// The methods bound by name take an int, a float, a bool or a text.
std::any ArgumentOf(const EventArgument& argument) {
    struct ToAny {
        std::any operator()(std::monostate) const { return {}; }
        std::any operator()(bool b) const { return b; }
        // std::any_cast needs the exact type, so the stored 64-bit and double numbers become the
        // int and float that bound methods take.
        std::any operator()(std::int64_t n) const { return static_cast<int>(n); }
        std::any operator()(double x) const { return static_cast<float>(x); }
        std::any operator()(const std::string& text) const { return text; }
    };
    return std::visit(ToAny{}, argument);
}

} // namespace

bool EventDelegate::Valid() const {
    // A callback wins over a target, in the same order as Execute.
    if (callback) return true;
    return target.Get() != nullptr && !method.empty();
}

bool EventDelegate::Execute() const {
    if (callback) {
        callback();
        return true;
    }
    GameObject* object = target.Get();
    if (!object || method.empty()) return false;
    const std::any arg = ArgumentOf(argument);
    if (component.empty()) return object->CallMethod(method, arg) > 0;
    // The first component of that class decides the result; a second one of the same class is not
    // tried.
    for (const auto& c : object->Components())
        if (c->Type().name == component) return c->CallMethod(method, arg);
    return false;
}

void Execute(const EventList& list) {
    const EventList copy = list;
    for (const EventDelegate& entry : copy)
        entry.Execute();
}

void ButtonCopyText::OnClick() {
    if (const Label* l = label.Get()) Clipboard::SetText(l->text);
}

bool Button::Click() {
    if (!isEnabled || !ActiveAndEnabled()) return false;
    ++clicks_;
    // An entry may destroy this object, so it is reached through a handle afterwards and no member
    // is used.
    Handle<GameObject> self(&Owner());
    Execute(onClick);
    if (GameObject* o = self.Get()) o->CallMethod("OnClick");
    return true;
}

void Button::Press(bool down) {
    if (!isEnabled || !ActiveAndEnabled()) return;
    Execute(down ? onPress : onRelease);
}

void Button::DragOut() {
    if (!isEnabled || !ActiveAndEnabled()) return;
    Execute(onDragOut);
}

bool Button::Tap() {
    if (!isEnabled || !ActiveAndEnabled()) return false;
    Press(true);
    Press(false);
    return Click();
}

void Toggle::Set(bool on) {
    // Siblings go off before this one goes on, so their onChange runs first. Set(false) skips this
    // block, which keeps the recursion one level deep.
    if (on && group > 0) {
        if (GameObject* parent = Owner().Parent()) {
            for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
                Toggle* other = parent->Child(i)->GetComponent<Toggle>();
                if (other && other != this && other->group == group && other->value) other->Set(false);
            }
        }
    }
    if (value == on) return;
    value = on;
    Execute(onChange);
}

bool Toggle::Click() {
    if (!ActiveAndEnabled()) return false;
    if (group > 0 && value) return true; // a chosen radio button stays chosen
    Set(!value);
    return true;
}

float Slider::Snapped(float v) const {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (numberOfSteps >= 2) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Slider::SetValue(float v) {
    v = Snapped(v);
    if (v == value) return;
    value = v;
    Execute(onChange);
}

void TextInput::Type(std::string text) {
    if (characterLimit > 0) {
        int count = 0;
        std::size_t cut = 0;
        for (; cut < text.size(); ++cut) {
            const auto byte = static_cast<unsigned char>(text[cut]);
            // Only lead bytes count, so a character is never split: with a limit of 2, "aéb" stops
            // at the b and keeps three bytes.
            if ((byte & 0xc0) != 0x80 && count++ == characterLimit) break;
        }
        text.resize(cut);
    }
    if (text == value) return;
    value = std::move(text);
    Execute(onChange);
}

} // namespace engine
