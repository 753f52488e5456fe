#pragma once
// Input of a headless run: keys and touches fed by a per-frame script.

#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace engine {

enum class Key { Escape, Back = Escape, Return, Space, Left, Right, Up, Down, F1, F2, F3, F4, F5, M, I, A, Q, F, H };

enum class TouchPhase { Began, Moved, Stationary, Ended };

enum class MouseButton { Left, Right, Middle };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// How far the touch moved since the last frame.
    Vec2 deltaPosition;
};

/// @brief This frame's input state. Events are queued for a frame number and take
/// effect when that frame begins; a key pressed in frame N reads as "went down"
/// only during frame N.
class Input {
public:
    /// Queues a key press (and its release `holdFrames` later) for frame `frame`.
    void PressKey(std::int64_t frame, Key key, int holdFrames = 1);
    /// Queues a touch that begins at `frame` at `position`, stays `holdFrames` and ends.
    void Tap(std::int64_t frame, Vec2 position, int holdFrames = 1);
    /// Queues a touch that begins at `frame` at `position` and stays down; returns its id.
    int BeginTouch(std::int64_t frame, Vec2 position);
    /// Queues a move of a touch that is down to `position` at `frame`.
    void MoveTouch(std::int64_t frame, int touchId, Vec2 position);
    /// Queues the end of a touch at `frame`.
    void EndTouch(std::int64_t frame, int touchId);
    /// Queues a mouse click at `frame`: the pointer moves to `position` and the button reads as
    /// "went down" during that frame.
    void ClickMouse(std::int64_t frame, MouseButton button, Vec2 position);
    /// The same, in the next frame.
    void PressKey(Key key) { PressKey(frame_ + 1, key); }
    void Tap(Vec2 position) { Tap(frame_ + 1, position); }

    [[nodiscard]] bool KeyDown(Key key) const { return down_.contains(key); }
    [[nodiscard]] bool KeyHeld(Key key) const { return held_.contains(key); }
    [[nodiscard]] bool KeyUp(Key key) const { return up_.contains(key); }
    /// The mouse button went down this frame.
    [[nodiscard]] bool MouseButtonDown(MouseButton button) const { return mouseDown_.contains(button); }
    /// The phone's back key (Escape on a desktop) went down this frame.
    [[nodiscard]] bool BackKeyDown() const { return KeyDown(Key::Back); }

    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
    /// Where the pointer is, in screen pixels: the last touch's position (as it began or last
    /// moved; it stays after the touch ends) or the last mouse click's.
    [[nodiscard]] Vec2 PointerPosition() const { return pointer_; }
    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }

    /// Drops every queued event and the current state.
    void Clear();

private:
    friend class Engine;
    struct Event {
        enum Kind { KeyPress, KeyRelease, TouchBegin, TouchMove, TouchEnd, MousePress } kind;
        Key key{};
        MouseButton button{};
        int touchId = 0;
        Vec2 position;
    };
    void BeginFrame(std::int64_t frame);

    std::multimap<std::int64_t, Event> script_;
    std::set<Key> down_, held_, up_;
    std::set<MouseButton> mouseDown_;
    std::vector<Touch> touches_;
    int nextTouchId_ = 0;
    Vec2 pointer_;
    std::int64_t frame_ = 0; ///< the frame that began last
};

} // namespace engine
