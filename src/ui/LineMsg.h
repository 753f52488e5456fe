#pragma once
// The one-line toast. This holds only what the server protocol calls so far; the
// UI framework fills in the rest.

#include "engine/Component.h"

#include <string>

class LineMsg : public engine::Component {
public:
    /// Shows `msg` for `t` scaled seconds at vertical offset `y`.
    void SetMsg(const std::string& msg, float t, float y) {
        strMsg = msg;
        fTime = t;
        fOffsetY = y;
        bShown = true;
        CancelCalls("HideMsg");
        CallLater("HideMsg", t, [this] { bShown = false; });
    }

    std::string strMsg;
    float fTime = 0;
    float fOffsetY = 0;
    bool bShown = false;
};
