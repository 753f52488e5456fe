/*
 * Masks secrets with a regular expression, replaces a device id by a hash prefix, and admits lines
 * by two records kept between calls: recent post times and the last post time of each line hash.
 * Times passed to Admit must not run backwards, since the oldest post time is expected at the
 * front of the queue.
 */
#include "net/ClientLogPolicy.h"

#include "platform/Crypto.h"

#include <functional>
#include <regex>

std::string ClientLogPolicy::MaskSecrets(std::string_view line) {
    static const std::regex secret(
        R"re("(session_id|login_id|device_id|fcm_token|REFRESH_SESSION)"\s*:\s*("(?:[^"\\]|\\.)*"|null))re");
    // The key in $1 is kept and a quoted value or null becomes "***"; numbers do not match the
    // pattern and stay as they are.
    return std::regex_replace(std::string(line), secret, "\"$1\":\"***\"");
}

std::string ClientLogPolicy::MaskDeviceId(std::string_view deviceId) {
    return "device-" + platform::ToHex(platform::Sha256(platform::AsBytes(deviceId))).substr(0, 12);
}

bool ClientLogPolicy::Admit(std::string_view line, double nowSeconds) {
    const std::size_t key = std::hash<std::string_view>{}(line);
    if (auto it = seen_.find(key); it != seen_.end() && nowSeconds - it->second < kWindowSeconds)
        return false;
    while (!recent_.empty() && nowSeconds - recent_.front() >= kWindowSeconds)
        recent_.pop_front();
    // A line refused here is not remembered, so it may pass later. With ten posts at seconds 0 to
    // 9, a new line at 30 is refused, but at 60 the post from second 0 has expired and it is
    // admitted.
    if (recent_.size() >= kMaxPerWindow) return false;
    recent_.push_back(nowSeconds);
    // Only entries older than the window go, so a line still being held back is never forgotten
    // early.
    if (seen_.size() >= kRememberedLines)
        std::erase_if(seen_, [&](const auto& e) { return nowSeconds - e.second >= kWindowSeconds; });
    seen_[key] = nowSeconds;
    return true;
}

void ClientLogPolicy::Reset() {
    recent_.clear();
    seen_.clear();
}
