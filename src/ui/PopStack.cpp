/*
 * Keeps one shared list of open popups and sends a close request to its last entry. Pop and Peek
 * drop the entries of destroyed popups first, so null from them means an empty stack. Close hands
 * over to the popup's callback, which must see to the removal itself; without one, CloseAt does
 * it.
 */
#include "ui/PopStack.h"

#include "engine/GameObject.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>

void PopStack::DropDead() {
    std::erase_if(popList, [](const engine::Handle<PopStackBase>& h) { return !h; });
}

void PopStack::Push(PopStackBase& pop) {
    popList.emplace_back(&pop);
    PopAnimCtrl::isAnimLock = false;
}

PopStackBase* PopStack::Pop() {
    DropDead();
    if (popList.empty()) return nullptr;
    PopStackBase* top = popList.back().Get();
    popList.pop_back();
    return top;
}

PopStackBase* PopStack::Peek() {
    DropDead();
    return popList.empty() ? nullptr : popList.back().Get();
}

void PopStack::Close() {
    PopStackBase* top = Peek();
    if (!top) return;
    if (top->closeCallBack) {
        // Copied first: the routine usually clears the field it is stored in.
        auto callback = top->closeCallBack;
        callback();
        return;
    }
    CloseAt(*top);
}

void PopStack::CloseAt(PopStackBase& pop) {
    auto it = std::find_if(popList.begin(), popList.end(),
                           [&](const engine::Handle<PopStackBase>& h) { return h.Get() == &pop; });
    if (it != popList.end()) popList.erase(it);
    pop.Owner().SetActive(false);
}

bool PopStack::IsEmpty() {
    DropDead();
    return popList.empty();
}

void PopStack::Init() {
    // A callback may leave its popup listed while an animation runs, so looping until the list is
    // empty might not end; the count bounds it.
    const auto count = popList.size();
    for (std::size_t i = 0; i < count; ++i)
        Close();
    popList.clear();
}
