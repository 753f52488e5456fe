#pragma once
// The push-message registration: the token the push service hands over travels
// with the login request; the platform's topics are subscribed when it arrives.

#include "data/ProcessSingleton.h"

#include <string>

class VHPushMessage : public ProcessSingleton<VHPushMessage> {
public:
    /// Subscribes to the push service's events (not inside the editor); a second call only logs.
    void Init();
    /// The platform's topic: "/topics/android" on Android, "/topics/ios" on iOS, none elsewhere.
    [[nodiscard]] static std::string GetTopics();

    bool bInit = false;
    bool bShowLog = false;
    std::string sToken; ///< the latest registration token (never logged)

private:
    void OnTokenReceived(const std::string& token);
    void DebugLog(const std::string& message) const;
};
