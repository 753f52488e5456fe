#pragma once
// One callback slot of the reply dispatcher: nothing, or one action taking the
// reply record of its request type. Storing replaces what was there (the last
// writer wins); a reply never empties a slot.
//
// A screen stores its callback together with itself (its component or object):
// once the screen is destroyed the slot reads as empty, so a late reply never
// reaches a closed screen. Callbacks that belong to no screen (the account-load chain's links)
// are stored without a token and live until replaced.

#include "engine/Object.h"

#include <functional>
#include <utility>

template <class Record>
class CallbackSlot {
public:
    using Action = std::function<void(const Record&)>;

    /// Stores a callback that lives until it is replaced.
    void Set(Action action) {
        action_ = std::move(action);
        owner_.Reset();
        owned_ = false;
    }
    /// Stores a screen's callback: it is dropped once `owner` is destroyed.
    void Set(const engine::Object& owner, Action action) {
        action_ = std::move(action);
        owner_ = const_cast<engine::Object*>(&owner);
        owned_ = true;
    }
    CallbackSlot& operator=(Action action) {
        Set(std::move(action));
        return *this;
    }
    void Clear() { Set(Action{}); }

    /// Holds an action whose owner, if it has one, still lives.
    [[nodiscard]] bool IsSet() const { return action_ && !(owned_ && !owner_); }
    explicit operator bool() const { return IsSet(); }

    /// Calls the action with the record; false when the slot is empty.
    bool Invoke(const Record& record) const {
        if (!IsSet()) return false;
        Action action = action_; // the callback may store a new one into this slot
        action(record);
        return true;
    }

private:
    Action action_;
    engine::Handle<engine::Object> owner_;
    bool owned_ = false;
};
