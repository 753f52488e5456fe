#pragma once
// What the client reports of its progress (scenes, steps, popups, status lines): a
// readable line per event for whoever listens (the client executable prints them,
// tests collect them). Nothing is written while no one listens.

#include <functional>
#include <string>

namespace app {

/// The listener of progress lines; empty by default.
inline std::function<void(const std::string&)>& ProgressSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

inline void Progress(const std::string& line) {
    if (auto& sink = ProgressSink()) sink(line);
}

/// How often the assets that nothing references were released (a scene change
/// releases them; headless there is nothing to free, the count shows it happened).
inline int& ReleasedAssetsCount() {
    static int count = 0;
    return count;
}

inline void ReleaseUnusedAssets() {
    ++ReleasedAssetsCount();
}

} // namespace app
