#pragma once
// Addresses that arrive from outside (server replies, stored settings) are opened
// only when they are web pages: an http or https address. Anything else (a file,
// an intent, a script scheme) is refused and logged by its scheme alone.

#include "engine/Application.h"
#include "platform/Log.h"

#include <string>
#include <string_view>

namespace app {

[[nodiscard]] inline bool IsWebAddress(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

/// Opens a web page; false (and a warning) for an address of any other kind.
inline bool OpenWebAddress(engine::Application& app, const std::string& url) {
    if (!IsWebAddress(url)) {
        const auto colon = url.find(':');
        platform::Log::Warning("refused to open an address that is not a web page (scheme \"" +
                               (colon == std::string::npos ? std::string() : url.substr(0, colon)) + "\")");
        return false;
    }
    app.OpenUrl(url);
    return true;
}

} // namespace app
