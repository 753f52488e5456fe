#pragma once
// The server clock: the server time received last plus the whole real seconds
// elapsed on the device since it was received. Only the current-time query the
// player state needs exists so far; the real-seconds source can be replaced so a
// test drives the clock.

#include <chrono>
#include <cstdint>
#include <functional>

class MgrTime {
public:
    static MgrTime& Instance() {
        static MgrTime clock;
        return clock;
    }

    /// Marks the clock initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;

    /// Stores a server time (epoch seconds) received now.
    void SetServerTime(std::int64_t serverSeconds) {
        serverTime = serverSeconds;
        receivedAt = realSeconds();
    }

    [[nodiscard]] std::int64_t GetCurrentTime() const {
        return serverTime + static_cast<std::int64_t>(realSeconds() - receivedAt);
    }

    /// Real seconds on the device (monotonic).
    std::function<double()> realSeconds = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };

private:
    std::int64_t serverTime = 0;
    double receivedAt = 0.0;
};
