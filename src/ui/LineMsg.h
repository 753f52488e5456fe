#pragma once
// The one-line toast. Only what its callers use so far; the UI subsystem builds
// the widget. The last message shown is kept for whoever checks it; on an active
// object the message also hides again after its time (scaled seconds).

#include "engine/Component.h"

#include <string>
#include <string_view>

class LineMsg : public engine::Component {
public:
    /// Shows `msg` for `seconds`, starting at `height`.
    void SetMsg(std::string_view msg, float seconds, float height) {
        lastMsg = msg;
        lastSeconds = seconds;
        lastHeight = height;
        ++shownCount;
        bShown = true;
        if (!ActiveAndEnabled()) return; // a toast not in a scene only keeps the message
        CancelCalls("HideMsg");
        CallLater("HideMsg", seconds, [this] { bShown = false; });
    }

    std::string lastMsg;
    float lastSeconds = 0.0f;
    float lastHeight = 0.0f;
    int shownCount = 0;
    bool bShown = false;
};
