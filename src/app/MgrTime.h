#pragma once
// The server clock: the server time received last plus the whole real seconds
// elapsed on the device since it was received. Only the current-time query the
// player state needs exists so far; the real-seconds source can be replaced so a
// test drives the clock.

#include "net/AccountRecords.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

    /// Seconds since 1970-01-01 of a server date "YYYY-MM-DD hh:mm:ss" (UTC; "/" or "T"
    /// separators and a missing time accepted), minus `serverTimeGap`; 0 when it does not read.
    [[nodiscard]] std::int64_t GetDateToTime(std::string_view date) const {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        std::string text(date);
        for (char& c : text)
            if (c == '/' || c == 'T') c = (c == 'T') ? ' ' : '-';
        const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
        if (read != 3 && read != 6) return 0;
        using namespace std::chrono;
        const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                                 std::chrono::day{static_cast<unsigned>(d)}};
        if (!ymd.ok()) return 0;
        const auto days = sys_days{ymd}.time_since_epoch().count();
        return static_cast<std::int64_t>(days) * 86400 + h * 3600 + mi * 60 + s - serverTimeGap;
    }

    /// Replaces the hot-time events, one per goods kind (a later one of a kind wins).
    void SetEndTime_hot_time_event(const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>* events) {
        hotTimeEvents.clear();
        if (events == nullptr) return;
        for (const auto& e : *events)
            hotTimeEvents[e.goods_type] = e;
    }

    std::int64_t serverTimeGap = 0;
    std::map<std::string, T_WEB_SERVER_ADD_GOODS_EVENT, std::less<>> hotTimeEvents;

    /// Real seconds on the device (monotonic).
    std::function<double()> realSeconds = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };

private:
    std::int64_t serverTime = 0;
    double receivedAt = 0.0;
};
