#include "pvp/match/PVPPopupBase.h"

#include "engine/GameObject.h"
#include "pvp/match/PVPUIManager.h"

PVPPopupBase::PVPPopupBase() = default;
PVPPopupBase::PVPPopupBase(const PVPPopupBase&) = default;

void PVPPopupBase::Init(PVPUIManager* manager) {
    if (isInit) return;
    isInit = true;
    cUIManager = manager;
    InitLink();
}

void PVPPopupBase::Open(std::function<void()> callback_close) {
    Callback_close = std::move(callback_close);
    PVPPopStack::Push(this);
    Owner().SetActive(true);
}

void PVPPopupBase::Close() {
    PVPPopStack::Pop();
    CloseImmediately();
}

void PVPPopupBase::CloseImmediately() {
    Callback_close = nullptr;
    Owner().SetActive(false);
    if (OnCompleteClosing) OnCompleteClosing();
}

// ---- the stack ---------------------------------------------------------------------------------

std::vector<engine::Handle<PVPPopupBase>>& PVPPopStack::xStack() {
    // The stack outlives the scene: a scene left without its reset (a log-out, a lost
    // connection) leaves entries whose popups are gone. They are no longer open, so they are
    // dropped here rather than swallow the next visit's back key or count as open.
    static std::vector<engine::Handle<PVPPopupBase>> stack;
    std::erase_if(stack, [](const engine::Handle<PVPPopupBase>& entry) { return entry.Get() == nullptr; });
    return stack;
}

void PVPPopStack::Push(PVPPopupBase* popup) { xStack().emplace_back(popup); }

PVPPopupBase* PVPPopStack::Pop() {
    auto& stack = xStack();
    if (stack.empty()) return nullptr;
    PVPPopupBase* top = stack.back().Get();
    stack.pop_back();
    return top;
}

PVPPopupBase* PVPPopStack::Peek() {
    auto& stack = xStack();
    return stack.empty() ? nullptr : stack.back().Get();
}

bool PVPPopStack::IsNotEmpty() { return !xStack().empty(); }

std::size_t PVPPopStack::Count() { return xStack().size(); }

void PVPPopStack::Close() {
    auto& stack = xStack();
    if (stack.empty()) return;
    PVPPopupBase* top = stack.back().Get();
    if (!top) return;
    if (top->Callback_close) {
        const auto action = top->Callback_close; // the action may replace itself
        action();
        return;
    }
    top->OnClick_Close();
}

void PVPPopStack::Reset() {
    // Each top entry runs its own close, so its side effects happen (the ready screen shows the
    // lobby again and hides the arena's units). A popup whose close waits for a fade or a
    // request, or never pops (the reward popup), is then taken off and closed at once, so the
    // loop always ends.
    auto& stack = xStack();
    while (!stack.empty()) {
        const engine::Handle<PVPPopupBase> top = stack.back();
        const std::size_t count = stack.size();
        if (PVPPopupBase* popup = top.Get()) popup->OnClick_Close();
        if (stack.size() < count || stack.empty() || stack.back() != top) continue;
        stack.pop_back();
        if (PVPPopupBase* popup = top.Get()) popup->CloseImmediately();
    }
}
