#pragma once
// Thin process-wide objects between the game and the phone's services: the social
// login, push messages (the registration token travels with the login request),
// install attribution and analytics event hooks.

#include "data/ProcessSingleton.h"
#include "app/VHPushMessage.h"

#include <functional>
#include <string>
#include <vector>

class VHSocialLogin : public ProcessSingleton<VHSocialLogin> {
public:
    /// Where the result of the next login goes; set by the caller before each login.
    std::function<void(bool)> SocialCallBack;

    /// Initialises the social service, or activates the app with it when it is initialised.
    void Init();
    /// Logs in with the read permissions "public_profile" and "email".
    void LoginSocial();
    [[nodiscard]] bool IsLogin() const;
    [[nodiscard]] std::string GetUserSocialID() const;
    void Logout();

    bool bInit = false;
};

class VHAttribution : public ProcessSingleton<VHAttribution> {
public:
    void Init();
    /// Only the global edition uses install attribution.
    [[nodiscard]] static bool IsAvailable();
    // The event hooks only test availability: no attribution event is defined yet.
    void SendEventLogin_sample() { (void)IsAvailable(); }
    void SendEvent_rebirth_first(int stage) { (void)IsAvailable(); }
    void SendEvent_tutorial_completed() { (void)IsAvailable(); }
    void SendEvent_dungeon_clear() { (void)IsAvailable(); }
    void SendEvent_level_up(int level) { (void)IsAvailable(); }
    void DebugLog(const std::string& message) const;

    bool bInited = false;
    bool bShowLog = false;
};

class VHAnalytics : public ProcessSingleton<VHAnalytics> {
public:
    void Init() { bInit = true; }
    void Send_rebirth() {}
    void Send_dungeon(const std::string& dungeonId, int level) {}
    /// Logs one analytics event through the platform's event log.
    static void LogEvent(const std::string& name);

    bool bInit = false;
};
