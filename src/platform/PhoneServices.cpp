/*
 * Simulates phone services such as permission prompts, sign-ins and social login, with outcomes
 * taken from settings. A request posts a closure to a shared PendingResults instead of calling
 * back at once, and DeliverPending later runs the queued ones in order. PhoneServices wires its
 * services to one queue, Current gives the shared instance, and ApplyScript overwrites the
 * settings from JSON. Sign-in outcomes are read at delivery, whereas a permission answer is fixed
 * when it is requested.
 */
#include "platform/PhoneServices.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

void PendingResults::DeliverPending() {
    // The count is taken up front, so results posted by a callback wait for the next call: with
    // two queued and the first posting a third, this call runs two. The test for empty covers a
    // callback that drains the queue itself.
    auto count = queue_.size();
    while (count-- > 0 && !queue_.empty()) {
        // Moved out and popped before the call, so the running callback may change the queue
        // without destroying itself.
        auto result = std::move(queue_.front());
        queue_.pop_front();
        result();
    }
}

// One set of callbacks is kept for the service, so a later Request also replaces those used by
// results still waiting.
void PermissionService::Request(const std::string& permission, Callback onAllow, Callback onDeny,
                                Callback onDenyForever) {
    requested.push_back(permission);
    onAllow_ = std::move(onAllow);
    onDeny_ = std::move(onDeny);
    onDenyForever_ = std::move(onDenyForever);
    Answer answer = Answer::Allow;
    // Scripted answers are used up one per request, and then Allow applies again: with deny, allow
    // queued for a permission, the first request is denied, and the second and later ones are
    // allowed.
    if (auto it = answers.find(permission); it != answers.end() && !it->second.empty()) {
        answer = it->second.front();
        it->second.pop_front();
    }
    // `granted` changes only at delivery, and does so even when the callbacks were reset in
    // between.
    results_->Post([this, permission, answer] {
        // The callbacks of the moment of delivery: a reset in between silences the result.
        if (answer == Answer::Allow) granted.insert(permission);
        const Callback& callback = answer == Answer::Allow  ? onAllow_
                                   : answer == Answer::Deny ? onDeny_
                                                            : onDenyForever_;
        if (callback) {
            auto call = callback; // the callback may reset the callbacks
            call(permission);
        }
    });
}

// Results already posted still run; they find empty callbacks and call nothing.
void PermissionService::ResetCallbacks() {
    onAllow_ = nullptr;
    onDeny_ = nullptr;
    onDenyForever_ = nullptr;
}

void GameServicesAccount::Authenticate(AuthCallback callback) {
    results_->Post([this, callback = std::move(callback)] {
        // The flag is set before the callback, which can therefore already rely on it. Changing
        // `succeed` between request and delivery changes the outcome.
        authenticated = succeed;
        if (callback) callback(succeed, succeed ? std::string() : failReason);
    });
}

void GameCenter::Initialize() {
    results_->Post([this] {
        initialized = succeed;
        error = succeed ? std::string() : failError;
        // Iterates over a copy, so a listener may add or remove listeners while being called.
        auto listeners = onAuthenticated;
        for (auto& [id, listener] : listeners)
            if (listener) listener(succeed);
    });
}

void SocialService::Init(std::function<void()> onInit, std::function<void(bool)> onHideUnity) {
    onHideUnity_ = std::move(onHideUnity);
    results_->Post([this, onInit = std::move(onInit)] {
        initialized = initSucceeds;
        // Called whether or not initialization succeeded; the caller has to look at `initialized`.
        if (onInit) onInit();
    });
}

void SocialService::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const LoginResult&)> callback) {
    askedPermissions = permissions;
    // The permissions are captured by value, as the caller's vector may be gone by delivery. A
    // successful login grants exactly what was asked.
    results_->Post([this, permissions, callback = std::move(callback)] {
        loggedIn = loginSucceeds;
        LoginResult result;
        result.loggedIn = loginSucceeds;
        if (loginSucceeds) result.grantedPermissions = permissions;
        if (callback) callback(result);
    });
}

// The services point into this very object, so it must keep its address while they are in use; the
// shared instance is therefore held by pointer.
PhoneServices::PhoneServices() {
    permissions.results_ = &results;
    gameServices.results_ = &results;
    gameCenter.results_ = &results;
    social.results_ = &results;
    adverts.results_ = &results;
    videoAds.results_ = &results;
}

namespace {
std::unique_ptr<PhoneServices>& PhoneSlot() {
    static std::unique_ptr<PhoneServices> services;
    return services;
}

// Matches exact lower-case words and throws on anything else, so a typing mistake in a script does
// not pass as an answer.
PermissionService::Answer ParseAnswer(const std::string& text) {
    if (text == "allow") return PermissionService::Answer::Allow;
    if (text == "deny") return PermissionService::Answer::Deny;
    if (text == "deny_forever") return PermissionService::Answer::DenyForever;
    throw std::invalid_argument("unknown permission answer \"" + text + "\" (allow, deny, deny_forever)");
}
} // namespace

PhoneServices& PhoneServices::Current() {
    auto& slot = PhoneSlot();
    if (!slot) slot = std::make_unique<PhoneServices>();
    return *slot;
}

// Destroys the previous instance along with its undelivered results. References obtained from
// Current earlier are void afterwards.
void PhoneServices::ResetCurrent() {
    PhoneSlot() = std::make_unique<PhoneServices>();
}

// Sections and keys are optional: the fallback given to value() is the current setting, so what a
// script omits stays unchanged. Settings are applied in order, and those made before a throw
// remain.
void PhoneServices::ApplyScript(const nlohmann::json& script) {
    try {
        if (auto it = script.find("permissions"); it != script.end()) {
            if (auto granted = it->find("granted"); granted != it->end())
                for (const auto& name : *granted)
                    permissions.granted.insert(name.get<std::string>());
            // Answers are appended to those still queued, so applying one script twice queues them
            // twice.
            if (auto answers = it->find("answers"); answers != it->end())
                for (const auto& [name, list] : answers->items())
                    for (const auto& answer : list)
                        permissions.answers[name].push_back(ParseAnswer(answer.get<std::string>()));
        }
        if (auto it = script.find("game_services"); it != script.end()) {
            gameServices.succeed = it->value("succeed", gameServices.succeed);
            gameServices.userId = it->value("user_id", gameServices.userId);
            gameServices.failReason = it->value("fail_reason", gameServices.failReason);
        }
        if (auto it = script.find("game_center"); it != script.end()) {
            gameCenter.succeed = it->value("succeed", gameCenter.succeed);
            gameCenter.playerId = it->value("player_id", gameCenter.playerId);
        }
        if (auto it = script.find("social"); it != script.end()) {
            social.initSucceeds = it->value("init_succeeds", social.initSucceeds);
            social.loginSucceeds = it->value("login_succeeds", social.loginSucceeds);
            social.userId = it->value("user_id", social.userId);
        }
        // find() on a value that is not an object merely finds nothing, but value() throws, so a
        // script that is an array or a number is rejected here.
        scriptedPushToken = script.value("push_token", scriptedPushToken);
        if (auto it = script.find("adverts"); it != script.end()) {
            adverts.loaded = it->value("loaded", adverts.loaded);
            // "never" is for an advert that reports no outcome; an unknown word throws.
            if (auto end = it->find("outcome"); end != it->end()) {
                const std::string name = end->get<std::string>();
                if (name == "finished") adverts.outcome = AdvertService::Outcome::Finished;
                else if (name == "skipped") adverts.outcome = AdvertService::Outcome::Skipped;
                else if (name == "failed") adverts.outcome = AdvertService::Outcome::Failed;
                else if (name == "never") adverts.outcome = AdvertService::Outcome::NeverReports;
                else throw std::invalid_argument("phone services script: advert outcome " + name);
            }
        }
        if (auto it = script.find("video_ads"); it != script.end()) {
            videoAds.available = it->value("available", videoAds.available);
            videoAds.completes = it->value("completes", videoAds.completes);
        }
        androidApiLevel = script.value("android_api_level", androidApiLevel);
        share.fails = script.value("share_fails", share.fails);
    } catch (const nlohmann::json::exception& e) {
        // Gives the caller one exception type for bad scripts. The invalid_argument thrown for
        // unknown words is not a JSON exception and passes by this handler unchanged.
        throw std::invalid_argument(std::string("phone services script: ") + e.what());
    }
}

} // namespace platform
