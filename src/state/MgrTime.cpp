/*
 * Keeps the server clock and turns server times into remaining seconds and countdown texts.
 * SetServerTime must come first: it records the server time, the real seconds at receipt and the
 * device's clock gap, all 0 until then. Date texts are corrected by the gap in GetDateToTime,
 * while the remaining-time queries go through RemainUntil, which compares with the current server
 * time. Both time sources are replaceable function fields.
 */
#include "state/MgrTime.h"

#include "data/GameData.h"
#include "data/PLogger.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cctype>
#include <ctime>

namespace {

/// Reads the numbers of a date text: year, month, day, then optional hour, minute and
/// second (a fraction of the second is dropped). Separators are any run of
/// characters that are not digits ("2024-03-05 10:20:30", "2024/3/5", "1970, 1, 1",
/// "2024-03-05T10:20:30.5").
std::optional<text::DateTime> ParseDate(std::string_view s) {
    std::vector<std::int64_t> parts;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
            // A dot ends the reading only once all six numbers are in; before that it is a
            // separator like any other, so "2024.03.05" works.
            if (s[i] == '.' && parts.size() == 6) break; // fraction of the second
            ++i;
            continue;
        }
        std::int64_t v = 0;
        std::size_t digits = 0;
        // Nine digits at most keep each number within 32 bits for the casts below. A longer run is
        // split: "20240305102030" becomes two numbers and is rejected by the count check.
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && digits < 9) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        parts.push_back(v);
    }
    // Four numbers, a date with a lone hour, are refused. Missing time parts are filled with 0.
    if (parts.size() != 3 && parts.size() != 5 && parts.size() != 6) return std::nullopt;
    parts.resize(6, 0);
    text::DateTime d;
    d.year = static_cast<std::int32_t>(parts[0]);
    d.month = static_cast<std::int32_t>(parts[1]);
    d.day = static_cast<std::int32_t>(parts[2]);
    d.hour = static_cast<std::int32_t>(parts[3]);
    d.minute = static_cast<std::int32_t>(parts[4]);
    d.second = static_cast<std::int32_t>(parts[5]);
    // No lower bound is needed for the time parts: a minus sign counts as a separator, so no
    // number is negative.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 ||
        d.second > 59)
        return std::nullopt;
    return d;
}

} // namespace

MgrTime& MgrTime::Instance() {
    if (auto* engine = engine::Engine::CurrentOrNull()) return engine->Persistent<MgrTime>();
    static MgrTime detached;
    return detached;
}

MgrTime::MgrTime()
    : realSeconds([] {
          // The engine is looked up at each reading, not once at construction.
          auto* engine = engine::Engine::CurrentOrNull();
          return engine ? engine->GetTime().Realtime() : 0.0;
      }),
      deviceLocalSeconds([] {
          const std::time_t now = std::time(nullptr);
          std::tm local{};
          localtime_r(&now, &local);
          // timegm treats the local fields as if they were UTC, which leaves the zone offset in
          // the result: nine hours ahead of UTC, it is 32400 above the true epoch time.
          return static_cast<std::int64_t>(timegm(&local));
      }) {}

void MgrTime::SetServerTime(std::int64_t serverSeconds) {
    // Set before the gap, which is measured against the new server time.
    serverTime = serverSeconds;
    serverTimeGap = deviceLocalSeconds() - serverTime;
    PLogger::Log(text::Format("server time: {0:n0}", serverTime));
    // Pairs with serverTime: if this is 100.0 and the counter later reads 130.7, GetCurrentTime
    // gives serverTime + 30.
    clientTime = realSeconds();
}

void MgrTime::Init() {
    if (_isInit) {
        PLogger::Log("MgrTime already initialized");
        return;
    }
    _isInit = true;
    PLogger::Log("MgrTime initialize");
}

std::int64_t MgrTime::GetDateToTime(std::string_view strDate) const {
    const auto date = ParseDate(strDate);
    // Returns a plain 0, without the gap applied. For a valid date worth 86400 and a gap of 32400
    // the result is 54000.
    if (!date) return 0;
    // Plain wall-clock dates on both sides: the device's zone and clock error sit in the gap.
    return date->ToUnixSeconds() - serverTimeGap;
}

std::int64_t MgrTime::GetRemainSeconds_refresh_guild_shop() const {
    return RemainUntil(GX::pd->guild_shop_datetime);
}

void MgrTime::SetEndTime_hot_time_event(const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>* events) {
    hotTimeEvents.clear();
    if (!events) return;
    // Rows are copied into the map, so the caller's vector need not outlive the call.
    for (const auto& row : *events)
        hotTimeEvents.insert_or_assign(row.goods_type, row);
}

std::int64_t MgrTime::GetRemainSeconds_hot_time_event(std::string_view goodsType) const {
    const auto it = hotTimeEvents.find(goodsType);
    // An unknown type and an event already over both give 0, so both read as not activated.
    return it == hotTimeEvents.end() ? 0 : RemainUntil(it->second.end_datetime);
}

int MgrTime::GetAddRate_hot_time_event(std::string_view goodsType) const {
    const auto it = hotTimeEvents.find(goodsType);
    return it == hotTimeEvents.end() ? 0 : it->second.goods_add_rate;
}

std::string MgrTime::GetUIRemainTime_day_hour_minute_sec_global(std::int64_t t) {
    // The table text decides the layout; 93784 seconds supplies 1, 2, 3 and 4.
    return text::Format(GX::gd->GetTxt("TXT_TIME_DDHHMMSS"), t / 86400, (t % 86400) / 3600, (t % 3600) / 60,
                        t % 60);
}

std::string MgrTime::GetUIRemainTime_hour_minute(std::int64_t t) {
    // Hours are not wrapped at a day, so 93784 seconds reads "26:03:04".
    return text::Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, (t % 3600) / 60, t % 60);
}

void state::SetHotTimeEvents(const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>* events) {
    MgrTime::Instance().SetEndTime_hot_time_event(events);
}
