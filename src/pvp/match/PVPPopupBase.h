#pragma once
// The base of every popup of the PVP scene and the scene's own popup stack. Opening a
// popup pushes it, closing pops the top entry, and the back key closes the top popup.

#include "engine/Component.h"

#include <functional>
#include <vector>

class PVPUIManager;

class PVPPopupBase : public engine::Component {
public:
    PVPPopupBase();
    PVPPopupBase(const PVPPopupBase&);

    engine::Handle<PVPUIManager> cUIManager;
    /// The close action of the current showing; the back key runs it instead of OnClick_Close.
    std::function<void()> Callback_close;
    /// Run at the end of every Close, after the popup is hidden.
    std::function<void()> OnCompleteClosing;
    bool isInit = false;

    /// Once: keeps the UI root and links the children.
    void Init(PVPUIManager* manager);
    virtual void InitLink() = 0;
    virtual void RefreshUI() = 0;
    /// What the close button and the back key do; the base closes.
    virtual void OnClick_Close() { Close(); }
    /// Pushes the popup and shows it.
    void Open(std::function<void()> callback_close);
    /// Pops the top entry of the stack (not necessarily this popup) and hides this one.
    void Close();
    /// Hides the popup at once, without its animation or request, leaving the stack to
    /// the caller: how the stack is emptied when the scene resets.
    virtual void CloseImmediately();
    void SetOnComleteClosing(std::function<void()> action) { OnCompleteClosing = std::move(action); }
};

/// The PVP scene's process-wide popup stack (it outlives the scene, which empties it).
class PVPPopStack {
public:
    static void Push(PVPPopupBase* popup);
    /// Removes and returns the top entry; null on an empty stack.
    static PVPPopupBase* Pop();
    /// The top entry; null on an empty stack.
    [[nodiscard]] static PVPPopupBase* Peek();
    [[nodiscard]] static bool IsNotEmpty();
    [[nodiscard]] static std::size_t Count();
    /// The back key: the top popup's close action, else its OnClick_Close.
    static void Close();
    /// Empties the stack, closing each popup at once.
    static void Reset();

private:
    static std::vector<engine::Handle<PVPPopupBase>>& xStack();
};
