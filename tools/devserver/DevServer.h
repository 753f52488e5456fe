#pragma once
// Local game server for tests and for running the client on one machine. It
// speaks the client's protocol: a POST whose form field "vhsm" holds the
// enciphered JSON request, answered by an enciphered JSON envelope. It binds
// 127.0.0.1 only, checks each request's common keys and session, answers from
// JSON fixture files, keeps the account's play progress (zones, dungeons, tower,
// gold, experience), rotates the session (keeping the last few good), records what it received, and can be
// told per path to misbehave (fault knobs) so tests reach every failure path.
//
// Requests are handled one at a time (one lock), so receipts and sessions follow
// the order in which requests arrive.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

/// How the server misbehaves on one path. Every knob is off by default.
struct Fault {
    std::optional<int> rcode; ///< answer with this RCODE (not 0: a server error)
    bool with_error = true;   ///< an error reply carries ERROR
    int error_index = -1;
    int error_level = 2;
    std::string error_message = "서버 오류";
    std::string refresh_session;                 ///< REFRESH_SESSION of an error reply
    std::optional<int> http_status;              ///< answer with this HTTP status (500, ...)
    bool body_not_base64 = false;                ///< a reply body that is not Base64
    bool bad_json = false;                       ///< a valid cipher text over text that is not JSON
    bool no_rdata = false;                       ///< an envelope without RDATA
    std::optional<nlohmann::ordered_json> rdata; ///< RDATA in place of the route's (resolved like it)
    std::optional<int> pid;                      ///< answer with this PID instead of the route's
    std::vector<std::string> server_messages;    ///< SM of the reply
    bool hold = false;                           ///< keep the reply until ReleaseHeld (or Stop)
    bool drop_connection = false;                ///< cut the connection after the headers
};

/// One request as the server received it.
struct Receipt {
    std::string path;
    std::string json;              ///< the deciphered request text (empty when it did not decipher)
    std::vector<std::string> keys; ///< body keys in the order they were sent
    std::string violation;         ///< why the request broke the protocol, empty when sound
};

struct Options {
    int port = 0;               ///< 0 picks a free port
    std::string fixtures;       ///< folder of routes.json and account.json
    std::string levelTable;     ///< the hero level table (default: the game data's)
    bool rotate_session = true; ///< a new session with every successful reply
};

class DevServer {
public:
    /// How many of the last issued sessions a request may carry. Requests the client sends
    /// side by side carry one session while each reply brings a new one, and the client
    /// keeps the session of the reply it handled last, which need not be the newest issued.
    static constexpr std::size_t kLiveSessions = 64;

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Binds 127.0.0.1 and serves on a background thread; false when it cannot bind.
    bool Start();
    void Stop();

    [[nodiscard]] int Port() const { return port_; }
    /// "http://127.0.0.1:<port>/": the base address requests are posted under.
    [[nodiscard]] std::string BaseUrl() const;
    /// The connectivity probe address, answering 204 unless told otherwise.
    [[nodiscard]] std::string ProbeUrl() const { return BaseUrl() + "generate_204"; }

    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    /// Probe answer: a status (204 by default), or std::nullopt to drop the connection.
    void SetProbeStatus(std::optional<int> status);
    void SetRotateSession(bool rotate);
    /// Lets every held reply go, and those that arrive later, until the next hold is set.
    void ReleaseHeld();

    /// Issues a new session as a login would, and returns it.
    std::string IssueSession();
    [[nodiscard]] std::string Session() const;
    [[nodiscard]] std::vector<Receipt> Received() const;
    /// Changes the kept account (tests set up a player's goods this way); `edit` runs under the lock.
    void EditAccount(const std::function<void(nlohmann::ordered_json& account)>& edit);
    /// A copy of the kept account.
    [[nodiscard]] nlohmann::ordered_json Account() const;
    void ClearReceived();

    /// Handles one request body of a path (the HTTP layer's work, callable directly).
    struct Reply {
        int status = 200;
        std::string body;
        bool drop = false;
        bool hold = false;
    };
    Reply Handle(const std::string& path, const std::string& formValue);

    /// Request checks of the protocol: empty when sound, else what is wrong.
    [[nodiscard]] static std::string CheckRequest(const std::string& path,
                                                  const std::vector<std::string>& keys,
                                                  const nlohmann::ordered_json& body,
                                                  const std::string& session);

    [[nodiscard]] std::string Encipher(const std::string& text) const;
    [[nodiscard]] std::optional<std::string> Decipher(const std::string& base64) const;

private:
    nlohmann::ordered_json Resolve(const nlohmann::ordered_json& v,
                                   const nlohmann::ordered_json& request) const;
    std::string NewSessionLocked();
    /// The session a request is checked against: the one it carries while that is
    /// still live, else the newest.
    std::string ExpectedSessionLocked(const nlohmann::ordered_json& request) const;
    /// Whether the path is one of the play areas whose replies come from the account state.
    [[nodiscard]] static bool IsPlayPath(const std::string& path);
    /// Applies a play request to the account and fills its reply's record; the reason it
    /// was refused, empty when taken. In DevServerPlay.cpp.
    std::string PlayLocked(const std::string& path, const nlohmann::ordered_json& request,
                           nlohmann::ordered_json& rdata);
    /// The dungeon and tower screens' paths answered from the account. In DevServerDungeon.cpp.
    [[nodiscard]] static bool IsDungeonPath(const std::string& path);
    std::string DungeonLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// Takes a dungeon or tower entry's free entry or price; the reason it was refused, empty
    /// when taken (`paid` tells which). In DevServerDungeon.cpp.
    /// Every dungeon of the game's table open, on the schedule of `rdata`'s first open row.
    static void OpenEveryDungeon(nlohmann::ordered_json& rdata);
    std::string ChargeEntryLocked(const std::string& path, const nlohmann::ordered_json& request, bool& paid);
    void Record(Receipt receipt);
    static constexpr std::size_t kMaxReceipts = 4096; // long runs by hand stay bounded
    void WaitHeld();

    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false}; ///< the accept loop has returned
    int port_ = 0;

    nlohmann::ordered_json routes_;
    nlohmann::ordered_json account_;
    std::string key_, iv_;

    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::optional<int> probeStatus_ = 204;
    std::vector<Receipt> received_;
    std::string session_;
    /// Sessions a request may still carry, oldest first (at most kLiveSessions).
    std::deque<std::string> liveSessions_;
    std::uint64_t sessionCounter_ = 0;
    std::int64_t boxCounter_ = 90000000000; ///< ids of the boxes the play areas add
    /// Hero level and the experience it needs, from the game's level table.
    std::vector<std::pair<std::int32_t, std::int64_t>> heroLevels_;

    std::mutex holdMutex_;
    std::condition_variable holdCv_;
    bool holdOpen_ = false; ///< held replies go once released, until a new hold is set
    bool stopping_ = false;
};

} // namespace devserver
