#pragma once
// The one-line toast. Only the call the static-data code makes so far; the UI
// subsystem builds the widget. The last message shown is kept for whoever checks it.

#include <string>
#include <string_view>

class LineMsg {
public:
    /// Shows `msg` for `seconds`, starting at `height`.
    void SetMsg(std::string_view msg, float seconds, float height) {
        lastMsg = msg;
        lastSeconds = seconds;
        lastHeight = height;
        ++shownCount;
    }

    std::string lastMsg;
    float lastSeconds = 0.0f;
    float lastHeight = 0.0f;
    int shownCount = 0;
};
