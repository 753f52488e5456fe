#pragma once
// The one-line toast. This holds only what the static-data code calls so far; the
// UI framework fills in the display.

#include "engine/Component.h"

#include <string>

class LineMsg : public engine::Component {
public:
    /// Shows the toast with `message` for `seconds`, starting at height `startHeight`.
    void SetMsg(const std::string& message, float seconds, float startHeight) {
        lastMessage = message;
        lastSeconds = seconds;
        lastHeight = startHeight;
    }

    std::string lastMessage;
    float lastSeconds = 0.0f;
    float lastHeight = 0.0f;
};
