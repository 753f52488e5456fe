/*
 * Declares plain records of popups, toasts, pause counts and the overlay flag, gathered in one
 * shared global that is defined elsewhere.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>
namespace net {
struct InterimRecord {
    struct Popup {
        std::string title, text;
        int level;
    };
    struct Toast {
        std::string text;
        float seconds;
    };
    std::optional<std::string> session;
    std::string server;
    std::vector<Popup> popups;
    std::vector<Toast> toasts;
    int pausedNetwork = 0, pausedError = 0;
    bool overlay = false;
};
extern InterimRecord g_interim;
} // namespace net
