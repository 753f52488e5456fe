#pragma once
// The login and the account load as one run the title scene starts and watches.
//
// The run itself is the chain of replies (net/LoginRequests.h): each link applies
// its record to the player state, sends the next request and writes its progress
// text. This class starts it, hands the title scene the server list, continues
// after the player chose a server, and reports the progress texts, the end (the
// all-information-received flag raised) and a failed link. A failed link sends
// nothing more; the error-level popup of the exchange takes the player back to
// the title scene, where a new run starts.
//
//     auto& chain = VHLoginChain::Instance();
//     VHLoginChain::Callbacks callbacks;
//     callbacks.onProgress = [&](const std::string& text) { label = text; };
//     callbacks.onServerList = [&] { ShowServers(); };  // the choice then calls chain.ConnectServer()
//     callbacks.onComplete = [&] { LoadLobby(); };
//     callbacks.onFailure = [&](const std::string& path) { ... };
//     chain.Start(std::move(callbacks));

#include "engine/Signal.h"

#include <functional>
#include <memory>
#include <string>

class VHLoginChain {
public:
    struct Callbacks {
        /// Every progress text, also written to the title scene's status label.
        std::function<void(const std::string&)> onProgress;
        /// The server list is held by the player state (`tServerList`): the title
        /// scene shows it, writes the chosen server's address and calls ConnectServer.
        std::function<void()> onServerList;
        /// The account is loaded and `bReceivedAllInfo` is raised.
        std::function<void()> onComplete;
        /// A link failed (its request path); the run stops there.
        std::function<void(const std::string&)> onFailure;
    };

    enum class State {
        Idle,         ///< not started
        Information,  ///< server information and list asked
        ServerChoice, ///< the list arrived; waits for ConnectServer
        Loading,      ///< notice, login and the account links
        Done,         ///< the account is loaded
        Failed,       ///< a link failed or the server information refused the client
    };

    static VHLoginChain& Instance();
    /// Drops the run and its callbacks (tests, a new process run).
    static void ResetInstance();

    /// Starts a run: sends the server-information request on the built-in address.
    void Start(Callbacks callbacks);
    /// After the player chose a server: sends the notice request, from whose reply
    /// the login and the account links follow by themselves.
    void ConnectServer();

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool IsRunning() const;

    // Called by the links.
    void Progress(const std::string& text);
    void ServerListArrived();
    void Refused(const std::string& path);
    void Completed();

private:
    /// Listens for failed exchanges of the links while the run lasts.
    void Watch();
    void Failed(const std::string& path);

    Callbacks callbacks_;
    State state_ = State::Idle;
    engine::Connection failures_;
};
