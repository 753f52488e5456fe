#pragma once
// Drives screens the way a player does: clicks buttons by path, types into inputs, presses the
// back key, lets time pass, and reads what the screen shows.

#include "engine/Engine.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace testing_support {

/// @brief A player's hands and eyes on one screen. Paths are below the screen's root object
/// ("Buttons/Yes"; "" is the root). A control that is missing, hidden or disabled cannot be used:
/// the call fails the test and returns false.
class ScreenHarness {
public:
    explicit ScreenHarness(engine::Engine& engine, engine::GameObject* root = nullptr)
        : engine_(engine), root_(root) {}

    /// A copy of a template from the engine's template library becomes the screen.
    engine::GameObject& Open(std::string_view templatePath, engine::GameObject* parent = nullptr);
    void SetRoot(engine::GameObject& root) { root_ = &root; }
    [[nodiscard]] engine::GameObject& Root() const;

    // --- hands -------------------------------------------------------------------------------
    /// Taps the button at the path (press, release, click).
    bool Click(std::string_view path);
    /// Puts a finger down on the button at the path, or lifts it (no click).
    bool Press(std::string_view path, bool down);
    /// Drags the finger that pressed the button at the path off it.
    bool DragOut(std::string_view path);
    /// Types into the text input at the path, optionally submitting.
    bool Type(std::string_view path, std::string text, bool submit = false);
    /// Flips the toggle at the path.
    bool Toggle(std::string_view path);
    /// Drags the slider at the path to a value and lets go.
    bool Slide(std::string_view path, float value);
    /// Drags the scroll view at the path by a delta and lets go.
    bool Drag(std::string_view path, engine::Vec2 delta);
    /// Presses the back key in the next frame and runs that frame.
    void PressBack();

    // --- time --------------------------------------------------------------------------------
    void Frames(int count) { engine_.Frames(count); }
    void Advance(double seconds) { engine_.AdvanceSeconds(seconds); }

    // --- eyes --------------------------------------------------------------------------------
    [[nodiscard]] engine::GameObject* Find(std::string_view path) const;
    /// The label's text as set (markup included) / as read on screen; empty without a label.
    [[nodiscard]] std::string Text(std::string_view path) const;
    [[nodiscard]] std::string PlainText(std::string_view path) const;
    [[nodiscard]] std::string SpriteName(std::string_view path) const;
    /// Active in the hierarchy (shown); false for a missing object.
    [[nodiscard]] bool Active(std::string_view path) const;
    [[nodiscard]] bool Exists(std::string_view path) const { return Find(path) != nullptr; }

private:
    template <class T>
    T* Control(std::string_view path, const char* what) const;
    /// The button at the path, when it is shown and enabled.
    engine::Button* EnabledButton(std::string_view path) const;

    engine::Engine& engine_;
    engine::GameObject* root_;
};

} // namespace testing_support
