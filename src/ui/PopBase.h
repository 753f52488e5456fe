#pragma once
// A lobby full screen, opened through the popup manager. It stands on the popup
// stack while active; its close button also asks the server for a lobby refresh.

#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "ui/PopStack.h"

#include <functional>

class MainScene;
class PopAnimCtrl;

class PopBase : public PopStackBase {
public:
    /// The lobby root, given by the screen's template; may be absent.
    engine::Handle<MainScene> main;

    /// Sends the lobby refresh for the lobby root the handle holds (reply handled by the
    /// lobby); it sends nothing once that root is gone. The lobby installs the request
    /// here once it exists; unset, nothing is sent.
    static inline std::function<void(const engine::Handle<MainScene>& lobby)> sendLobbyRefresh;

    /// Builds or rebuilds the screen's content.
    virtual void Make() {}
    /// The close button: refreshes the lobby when `main` is set, then closes the top.
    virtual void OnClickClose();
    /// Closes the top of the popup stack.
    void Close() { PopStack::Close(); }
    /// Plays the screen's close tween, which takes it off the popup stack and hides it at its
    /// end; a screen without one leaves the stack and hides at once.
    void CloseWith(const engine::Handle<PopAnimCtrl>& anim);

    static void DeclareMethods(engine::MethodTable& m);

protected:
    void OnShow() override { PopStack::Push(*this); }
};
