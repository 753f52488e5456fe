/*
 * Turns a script of events keyed by frame number into the key, mouse and touch state that game
 * code reads during a frame. The queueing methods only add to script_; BeginFrame clears the
 * one-frame state, applies the events that are due and removes them. Events for the same frame
 * apply in the order they were queued, which std::multimap preserves.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::PressKey(std::int64_t frame, Key key, int holdFrames) {
    script_.emplace(frame, Event{Event::KeyPress, key, {}, 0, {}});
    // The release lands at least one frame after the press: frame 5 with a hold of 0 or 1 releases
    // in frame 6.
    script_.emplace(frame + std::max(1, holdFrames), Event{Event::KeyRelease, key, {}, 0, {}});
}

void Input::Tap(std::int64_t frame, Vec2 position, int holdFrames) {
    const int id = nextTouchId_++;
    script_.emplace(frame, Event{Event::TouchBegin, {}, {}, id, position});
    script_.emplace(frame + std::max(1, holdFrames), Event{Event::TouchEnd, {}, {}, id, position});
}

int Input::BeginTouch(std::int64_t frame, Vec2 position) {
    const int id = nextTouchId_++;
    script_.emplace(frame, Event{Event::TouchBegin, {}, {}, id, position});
    return id;
}

void Input::MoveTouch(std::int64_t frame, int touchId, Vec2 position) {
    script_.emplace(frame, Event{Event::TouchMove, {}, {}, touchId, position});
}

void Input::EndTouch(std::int64_t frame, int touchId) {
    script_.emplace(frame, Event{Event::TouchEnd, {}, {}, touchId, {}});
}

void Input::ClickMouse(std::int64_t frame, MouseButton button, Vec2 position) {
    script_.emplace(frame, Event{Event::MousePress, {}, button, 0, position});
}

// nextTouchId_ and frame_ are kept, so old touch ids are not reused and the next-frame overloads
// still count correctly.
void Input::Clear() {
    script_.clear();
    down_.clear();
    mouseDown_.clear();
    held_.clear();
    up_.clear();
    touches_.clear();
    pointer_ = {};
}

void Input::BeginFrame(std::int64_t frame) {
    frame_ = frame;
    down_.clear();
    up_.clear();
    mouseDown_.clear();
    // An ended touch stays listed for the frame in which it ended and is dropped here, at the
    // start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Events queued for earlier frames (queued late) apply now rather than never.
    const auto end = script_.upper_bound(frame);
    for (auto it = script_.begin(); it != end; ++it) {
        const Event& e = it->second;
        switch (e.kind) {
        case Event::KeyPress:
            down_.insert(e.key);
            held_.insert(e.key);
            break;
        case Event::KeyRelease:
            held_.erase(e.key);
            up_.insert(e.key);
            break;
        case Event::TouchBegin:
            touches_.push_back({e.touchId, TouchPhase::Began, e.position, {}});
            pointer_ = e.position;
            break;
        case Event::TouchMove:
            for (auto& t : touches_)
                if (t.id == e.touchId && t.phase != TouchPhase::Ended) {
                    // Deltas add up over a frame: moves from x 0 to 3 and then to 5 give 5.
                    t.deltaPosition = t.deltaPosition + (e.position - t.position);
                    t.position = e.position;
                    pointer_ = e.position;
                    // A touch that began this frame keeps Began, so readers do not miss its start.
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                }
            break;
        case Event::TouchEnd:
            for (auto& t : touches_)
                if (t.id == e.touchId) t.phase = TouchPhase::Ended;
            break;
        case Event::MousePress:
            mouseDown_.insert(e.button);
            pointer_ = e.position;
            break;
        }
    }
    script_.erase(script_.begin(), end);
}

} // namespace engine
