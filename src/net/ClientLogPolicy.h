#pragma once
// What the client log may post: secrets are masked before a line leaves the
// client, and the posts are deduplicated and rate-limited so a failure that
// repeats every frame cannot flood the server.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class ClientLogPolicy {
public:
    static constexpr std::size_t kMaxPerWindow = 10;
    static constexpr double kWindowSeconds = 60.0;
    static constexpr std::size_t kRememberedLines = 512;

    /// Replaces the values of "session_id", "login_id", "device_id", "fcm_token"
    /// and "REFRESH_SESSION" members (JSON text, possibly inside a longer line) by "***".
    [[nodiscard]] static std::string MaskSecrets(std::string_view line);

    /// A stable pseudonym of the device identifier: lines of one device stay
    /// related without the identifier itself leaving the client.
    [[nodiscard]] static std::string MaskDeviceId(std::string_view deviceId);

    /// Whether a line may be posted now (real seconds): at most kMaxPerWindow
    /// lines per window, and a line already posted within the window is dropped.
    [[nodiscard]] bool Admit(std::string_view line, double nowSeconds);

    void Reset();

private:
    std::deque<double> recent_;
    std::unordered_map<std::size_t, double> seen_; ///< line hash -> last posted
};
