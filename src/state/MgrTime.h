#pragma once
// The server clock and the hot-time events. At login the server's epoch seconds are
// kept with the real seconds of their receipt; every later reading is that time plus
// the real seconds elapsed since, so the device clock's setting never moves it. The
// real-seconds counter keeps counting while the application is suspended.


#include "engine/Component.h"
#include "wire/AccountRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MgrTime : public engine::Component {
public:
    /// The one clock: the engine's persistent manager, made on first use and kept across
    /// scene loads; without a running engine a detached clock serves.
    static MgrTime& Instance();

    /// A clock on the running engine's real-time clock and the device's local time.
    MgrTime();

    /// Marks the clock initialised; later calls change nothing.
    void Init();

    /// Stores the server's epoch seconds received now, with the device's clock gap.
    void SetServerTime(std::int64_t serverSeconds);

    /// The server time now, in epoch seconds.
    [[nodiscard]] std::int64_t GetCurrentTime() const {
        return serverTime + static_cast<std::int64_t>(realSeconds() - clientTime);
    }

    /// A date text written in the server's wall-clock time ("YYYY-MM-DD hh:mm:ss", "/" or
    /// "T" separators, a fraction or a missing time accepted), as server epoch seconds;
    /// 0 for a text that is no date (an absent ticket time reads as long past).
    [[nodiscard]] std::int64_t GetDateToTime(std::string_view strDate) const;

    /// Seconds until the guild shop's next refresh (0 once it is due).
    [[nodiscard]] std::int64_t GetRemainSeconds_refresh_guild_shop() const;
    [[nodiscard]] bool IsAvailableRefreshGuildShop() const {
        return GetRemainSeconds_refresh_guild_shop() == 0;
    }

    /// Replaces the hot-time table; null leaves it empty; a later row of a type wins.
    void SetEndTime_hot_time_event(const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>* events);
    [[nodiscard]] std::int64_t GetRemainSeconds_hot_time_event(std::string_view goodsType) const;
    [[nodiscard]] bool IsActivated_hot_time_event(std::string_view goodsType) const {
        return GetRemainSeconds_hot_time_event(goodsType) > 0;
    }
    /// The event's rate whatever its end; 0 without a row.
    [[nodiscard]] int GetAddRate_hot_time_event(std::string_view goodsType) const;

    // Countdown texts of a second count.
    [[nodiscard]] static std::string GetUIRemainTime_day_hour_minute_sec_global(std::int64_t t);
    [[nodiscard]] static std::string GetUIRemainTime_hour_minute(std::int64_t t);
    [[nodiscard]] static std::string GetUIRemainTime_Day(std::int64_t t) { return std::to_string(t / 86400); }
    [[nodiscard]] static std::string GetUIRemainTime_Hour(std::int64_t t) { return std::to_string(t / 3600); }
    [[nodiscard]] static std::string GetUIRemainTime_Minute(std::int64_t t) {
        return std::to_string((t % 3600) / 60);
    }
    [[nodiscard]] static std::string GetUIRemainTime_Second(std::int64_t t) { return std::to_string(t % 60); }

    /// Seconds from T to now on the server clock, clamped at 0.
    [[nodiscard]] std::int64_t RemainUntil(std::int64_t t) const {
        const std::int64_t r = t - GetCurrentTime();
        return r > 0 ? r : 0;
    }

    bool _isInit = false;
    std::int64_t serverTime = 0;
    /// The device's local wall-clock epoch seconds at receipt minus `serverTime`.
    std::int64_t serverTimeGap = 0;
    /// Real seconds since start at receipt.
    double clientTime = 0.0;
    std::map<std::string, T_WEB_SERVER_ADD_GOODS_EVENT, std::less<>> hotTimeEvents;

    /// Real seconds since application start (keeps counting while suspended); at first
    /// the running engine's real-time clock (0 without an engine).
    std::function<double()> realSeconds;
    /// The device's local date and time as plain wall-clock epoch seconds (its time
    /// zone and clock error included).
    std::function<std::int64_t()> deviceLocalSeconds;
};
