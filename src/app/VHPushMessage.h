#pragma once
// The push-message registration. This holds only what the server protocol uses so
// far: the registration token the login sends; the start-up subsystem fills it in.

#include <string>

class VHPushMessage {
public:
    static VHPushMessage& Instance() {
        static VHPushMessage instance;
        return instance;
    }

    /// The registration token; empty until the platform has registered.
    std::string sToken;
};
