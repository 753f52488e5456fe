#pragma once
// The one-line toast. Until the widget layer exists it keeps the last message it
// was asked to show, which is what its callers and their tests rely on.

#include <string>

class LineMsg {
public:
    void SetMsg(const std::string& message, float showTime, float startHeight) {
        lastMessage = message;
        lastShowTime = showTime;
        lastStartHeight = startHeight;
        ++shownCount;
    }

    std::string lastMessage;
    float lastShowTime = 0.0f;
    float lastStartHeight = 0.0f;
    int shownCount = 0;
};
