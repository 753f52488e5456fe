#pragma once
// Stand-ins for the phone's own services: runtime permissions, the Android
// game-services account, the iOS game centre, the social network login, push
// messages, analytics and install attribution. Nothing leaves the process: each
// service answers from a script (set by a test, or read from a JSON file by the
// client) and records what it was asked. Results are not delivered inside the
// call that asks for them: they wait in a queue that the frame loop empties once
// per frame (`DeliverPending`), as a phone delivers them on its main loop.

#include "platform/AdvertService.h"
#include "platform/PhoneViews.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// Queue of results waiting for the next frame.
class PendingResults {
public:
    void Post(std::function<void()> result) { queue_.push_back(std::move(result)); }
    /// Runs what was queued before the call; results posted meanwhile wait.
    void DeliverPending();
    [[nodiscard]] bool Empty() const { return queue_.empty(); }

private:
    std::deque<std::function<void()>> queue_;
};

/// Android runtime permissions.
class PermissionService {
public:
    enum class Answer { Allow, Deny, DenyForever };
    using Callback = std::function<void(const std::string& permission)>;

    [[nodiscard]] bool IsGranted(const std::string& permission) const { return granted.contains(permission); }
    /// Asks for one permission; the scripted answer (Allow unless scripted) arrives
    /// on the next delivery through the callback of that answer.
    void Request(const std::string& permission, Callback onAllow, Callback onDeny, Callback onDenyForever);
    /// Forgets the result callbacks of the request under way.
    void ResetCallbacks();
    /// Opens this application's page of the system settings (recorded).
    void OpenAppSettings() { ++settingsOpened; }

    // Script and record.
    std::set<std::string> granted;
    /// The answers to give, per permission, one per request; Allow once they run out.
    std::map<std::string, std::deque<Answer>> answers;
    std::vector<std::string> requested;
    int settingsOpened = 0;

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
    Callback onAllow_, onDeny_, onDenyForever_;
};

/// The Android game-services account.
class GameServicesAccount {
public:
    using AuthCallback = std::function<void(bool success, const std::string& reason)>;
    void Configure() { configured = true; }
    void Initialize() { initialized = true; }
    void Activate() { active = true; }
    void Authenticate(AuthCallback callback);
    [[nodiscard]] bool IsAuthenticated() const { return authenticated; }
    [[nodiscard]] std::string UserId() const { return authenticated ? userId : std::string(); }
    void SignOut() {
        authenticated = false;
        ++signOuts;
    }
    [[nodiscard]] std::string UserDisplayName() const { return authenticated ? displayName : std::string(); }
    void ShowLeaderboardUI() { ++leaderboardShown; }
    void ShowAchievementsUI() { ++achievementsShown; }
    std::string displayName = "Player One";
    int leaderboardShown = 0, achievementsShown = 0;

    // Script and record.
    bool succeed = true;
    std::string userId = "g-player-1";
    std::string failReason;
    bool configured = false, initialized = false, active = false, authenticated = false;
    int signOuts = 0;

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
};

/// The iOS game centre.
class GameCenter {
public:
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    /// Initialises; authentication follows and raises onAuthenticated on the next delivery.
    void Initialize();
    [[nodiscard]] std::string PlayerId() const { return initialized ? playerId : std::string(); }
    /// Listeners of the authentication result (each registered one is called).
    std::map<int, std::function<void(bool)>> onAuthenticated;

    // Script.
    bool succeed = true;
    std::string playerId = "gc-player-1";
    /// The error text of a failed authentication (empty after a success).
    std::string error;
    std::string failError = "The authentication was cancelled.";
    bool initialized = false;

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
};

/// The social network login.
class SocialService {
public:
    struct LoginResult {
        bool loggedIn = false;
        std::vector<std::string> grantedPermissions;
    };
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    /// Initialises; onInit on the next delivery.
    void Init(std::function<void()> onInit, std::function<void(bool shown)> onHideUnity);
    void ActivateApp() { ++activations; }
    [[nodiscard]] bool IsLoggedIn() const { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback);
    [[nodiscard]] std::string UserId() const { return loggedIn ? userId : std::string(); }
    void LogOut() {
        loggedIn = false;
        ++logOuts;
    }
    /// Shows or hides the service's own screen over the game (a test's lever).
    void ShowOwnScreen(bool shown) {
        if (onHideUnity_) onHideUnity_(!shown);
    }

    // Script and record.
    bool initSucceeds = true;
    bool loginSucceeds = true;
    std::string userId = "fb-user-1";
    bool initialized = false, loggedIn = false;
    int activations = 0, logOuts = 0;
    std::vector<std::string> askedPermissions;

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
    std::function<void(bool)> onHideUnity_;
};

/// The push-message service.
class PushService {
public:
    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const std::string& from)> onMessageReceived;
    void Subscribe(const std::string& topic) { subscribed.push_back(topic); }
    /// The service hands a registration token / a message to the game (tests, scripts).
    void DeliverToken(const std::string& token) {
        if (onTokenReceived) onTokenReceived(token);
    }
    void DeliverMessage(const std::string& from) {
        if (onMessageReceived) onMessageReceived(from);
    }
    std::vector<std::string> subscribed;
};

/// Analytics and install attribution: events are recorded.
class EventLog {
public:
    void LogEvent(const std::string& name) { events.push_back(name); }
    std::vector<std::string> events;
};

/// @brief Every phone service of the process, with the queue of their results.
/// The battery as the Android platform reports it: level and scale, or no answer
/// (no battery broadcast, or the platform bridge failing).
class BatteryService {
public:
    struct Reading {
        int level = -1;
        int scale = -1;
    };
    /// Script: the reading to give; none gives no answer.
    std::optional<Reading> reading;
    [[nodiscard]] std::optional<Reading> Read() const { return reading; }
};

class PhoneServices {
public:
    PhoneServices();
    PhoneServices(const PhoneServices&) = delete;
    PhoneServices& operator=(const PhoneServices&) = delete;

    /// The process-wide services; `ResetCurrent` replaces them with fresh ones.
    static PhoneServices& Current();
    static void ResetCurrent();

    /// Applies a script: {"permissions": {"granted": [..], "answers": {"NAME": ["deny", ..]}},
    /// "game_services": {"succeed": b, "user_id": s, "fail_reason": s},
    /// "game_center": {"succeed": b, "player_id": s},
    /// "social": {"init_succeeds": b, "login_succeeds": b, "user_id": s}, "push_token": s,
    /// "adverts": {"loaded": b, "outcome": "finished"|"skipped"|"failed"|"never"},
    /// "video_ads": {"available": b, "completes": b}, "android_api_level": n, "share_fails": b}.
    /// Throws std::invalid_argument naming a value it cannot use.
    void ApplyScript(const nlohmann::json& script);
    /// The token a script asks the push service to deliver once it is listened to.
    std::string scriptedPushToken;

    void DeliverPending() { results.DeliverPending(); }

    PendingResults results;
    PermissionService permissions;
    GameServicesAccount gameServices;
    GameCenter gameCenter;
    SocialService social;
    PushService push;
    EventLog analytics;
    EventLog attribution;
    AdvertService adverts;
    VideoAdService videoAds;
    /// The Android runtime's API level; 0 where none can be read (not Android).
    int androidApiLevel = 0;
    ShareSheet share;
    WebViewService webView;
    SendIntent sendIntent;
    BatteryService battery;
};

} // namespace platform
