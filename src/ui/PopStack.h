#pragma once
// The stack of open lobby popups, oldest first. Every lobby popup pushes itself
// when it becomes active; every close request goes to the top. The stack lives for
// the whole process; entries whose popup was destroyed are dropped, never used.

#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <vector>

/// Anything that can stand on the popup stack.
class PopStackBase : public engine::Component {
public:
    /// The popup's own close routine (as a rule its close animation); without one the
    /// stack closes the popup by deactivating it.
    std::function<void()> closeCallBack;
};

class PopStack {
public:
    /// Oldest first; the last entry is the top.
    static inline std::vector<engine::Handle<PopStackBase>> popList;

    /// Appends the popup as the new top and releases the popup animation lock.
    static void Push(PopStackBase& pop);
    /// Removes and returns the top; null when the stack is empty.
    static PopStackBase* Pop();
    /// The top without removing it; null when the stack is empty.
    static PopStackBase* Peek();
    /// Closes the top popup: its close routine when it has one, else CloseAt.
    static void Close();
    /// Removes the popup's first entry wherever it stands and deactivates the popup.
    static void CloseAt(PopStackBase& pop);
    [[nodiscard]] static bool IsEmpty();
    /// Closes as many times as there are entries, then empties the list.
    static void Init();

private:
    /// Drops the entries whose popup no longer exists.
    static void DropDead();
};
