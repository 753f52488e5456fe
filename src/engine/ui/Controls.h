#pragma once
// The widget toolkit's controls: click lists, buttons, toggles, sliders, scroll bars, text inputs.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// @brief The argument a click list passes to a method bound by name: none, a boolean, a whole
/// number, a number or a text (a template writes it as null or that JSON value; its codec is in
/// engine/template/TemplateFields.h).
using EventArgument = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// @brief One entry of a click list: a callback bound in code, or a method by name on a component of
/// a target object (with an optional argument), as templates bind them.
struct EventDelegate {
    std::function<void()> callback;
    Handle<GameObject> target;
    std::string component; ///< class name; empty: every component of the target with the method
    std::string method;
    EventArgument argument; ///< std::monostate: no argument

    EventDelegate() = default;
    /// A callback bound in code (a lambda or a function).
    template <class Fn>
    requires(std::is_invocable_v<Fn&> && !std::is_same_v<std::decay_t<Fn>, EventDelegate>)
        EventDelegate(Fn fn)
        : callback(std::move(fn)) {} // NOLINT: a callback reads as a delegate
    EventDelegate(GameObject& object, std::string componentClass, std::string methodName, EventArgument arg = {})
        : target(&object), component(std::move(componentClass)), method(std::move(methodName)),
          argument(std::move(arg)) {}

    /// Runs the entry; false when there is nothing to call (a gone target, an unknown method).
    bool Execute() const;
    [[nodiscard]] bool Valid() const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("target", &EventDelegate::target)
            .Add("component", &EventDelegate::component)
            .Add("method", &EventDelegate::method)
            .Add("argument", &EventDelegate::argument);
    }
};

using EventList = std::vector<EventDelegate>;

/// Runs every entry of a list in order, on a copy: an entry may replace the list.
void Execute(const EventList& list);
/// Replaces the list by one entry / appends one.
inline void Set(EventList& list, EventDelegate entry) {
    list.assign(1, std::move(entry));
}
inline void Add(EventList& list, EventDelegate entry) {
    list.push_back(std::move(entry));
}

/// @brief A button: its click list runs on a click while it is enabled and shown, after which the
/// object's components get the "OnClick" method by name. Press and release have lists of their own,
/// and so has a drag out: the pointer that pressed the button leaving it before the release.
class Button : public Component {
public:
    EventList onClick;
    EventList onPress;
    EventList onRelease;
    EventList onDragOut;
    bool isEnabled = true;

    /// A tap: press, release and click. Returns whether the click ran.
    bool Tap();
    bool Click();
    void Press(bool down);
    /// The pressing pointer left the button: runs the drag-out list (no release, no click).
    void DragOut();
    [[nodiscard]] int ClickCount() const { return clicks_; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("onClick", &Button::onClick)
            .Add("onPress", &Button::onPress)
            .Add("onRelease", &Button::onRelease)
            .Add("onDragOut", &Button::onDragOut)
            .Add("isEnabled", &Button::isEnabled);
    }

private:
    int clicks_ = 0;
};

/// @brief Shows or hides a target object when the button on its object is clicked ("OnClick" by
/// name): how a template closes a panel whose own component has no operation for it.
class ButtonActivate : public Component {
public:
    Handle<GameObject> target;
    bool state = true;

    void OnClick() {
        if (GameObject* o = target.Get()) o->SetActive(state);
    }
    static void DeclareMethods(MethodTable& table) { table.Add("OnClick", &ButtonActivate::OnClick); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("target", &ButtonActivate::target).Add("state", &ButtonActivate::state);
    }
};

class Label;

/// @brief Puts the text of a label on the system clipboard when the button on its object is
/// clicked ("OnClick" by name): how a template lets the player copy what a label shows.
class ButtonCopyText : public Component {
public:
    Handle<Label> label;

    void OnClick();
    static void DeclareMethods(MethodTable& table) { table.Add("OnClick", &ButtonCopyText::OnClick); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("label", &ButtonCopyText::label);
    }
};

/// @brief Runs a list each time its object is shown and another each time it is hidden: how a
/// template starts an object of its own when another one it holds comes and goes.
class ShowEvents : public Component {
public:
    EventList onShow;
    EventList onHide;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("onShow", &ShowEvents::onShow).Add("onHide", &ShowEvents::onHide);
    }

private:
    void OnShow() override { Execute(onShow); }
    void OnHide() override { Execute(onHide); }
};

/// @brief A toggle: its value flips on a click; toggles of the same group (> 0) under one parent
/// act as radio buttons. onChange runs after every change made with Set or a click.
class Toggle : public Component {
public:
    bool value = false;
    int group = 0;
    EventList onChange;

    void Set(bool on);
    /// Changes the value without running onChange (nor touching the group).
    void SetWithoutNotify(bool on) { value = on; }
    bool Click();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("value", &Toggle::value).Add("group", &Toggle::group).Add("onChange", &Toggle::onChange);
    }
};

/// @brief A slider from 0 to 1, in `numberOfSteps` steps when there are 2 or more. onChange runs
/// when the value changes, onDragFinished when a drag ends.
class Slider : public Component {
public:
    float value = 0;
    int numberOfSteps = 0;
    EventList onChange;
    EventList onDragFinished;

    void SetValue(float v);
    /// A drag by the player to a value, and its end.
    void DragTo(float v) { SetValue(v); }
    void EndDrag() { Execute(onDragFinished); }
    [[nodiscard]] float Snapped(float v) const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("value", &Slider::value)
            .Add("numberOfSteps", &Slider::numberOfSteps)
            .Add("onChange", &Slider::onChange)
            .Add("onDragFinished", &Slider::onDragFinished);
    }
};

/// @brief A scroll bar: a slider whose thumb covers `barSize` of the track.
class ScrollBar : public Slider {
public:
    float barSize = 1;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        Slider::Fields(f);
        f.Add("barSize", &ScrollBar::barSize);
    }
};

/// @brief A text input: its value, typing (onChange) and submitting (onSubmit).
class TextInput : public Component {
public:
    std::string value;
    int characterLimit = 0; ///< 0: no limit, else in characters (UTF-8 code points)
    EventList onChange;
    EventList onSubmit;

    /// Replaces the text as the player types it (cut to the limit).
    void Type(std::string text);
    void Submit() { Execute(onSubmit); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("value", &TextInput::value)
            .Add("characterLimit", &TextInput::characterLimit)
            .Add("onChange", &TextInput::onChange)
            .Add("onSubmit", &TextInput::onSubmit);
    }
};

} // namespace engine
