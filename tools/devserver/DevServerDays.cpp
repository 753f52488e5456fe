// The local server's days: what changes with its clock alone, worked out at every request
// before the request itself. The tower's free entries come back at their reset time, and a day
// boundary (00:00 UTC) starts the day's counters over (the passes' time left is counted when
// they are served, DevServerShop.cpp). Also the offline reward's boxes, granted once.

#include "DevServer.h"
#include "DevServerShopKit.h"
#include "JsonMembers.h"

#include <ctime>
#include <string>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::int64_t kServerDaySeconds = 86400;
constexpr int kTowerFreeEntriesRow = 120;
constexpr int kRandomBoxReward = 2; ///< a box record whose reward text is the random box itself

/// The server day of epoch seconds: whole days since 1970-01-01, rounded down.
std::int64_t ServerDayOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / kServerDaySeconds : -((-seconds + kServerDaySeconds - 1) / kServerDaySeconds);
}

/// Weeks start on Monday: 1970-01-01 was a Thursday, so day 4 is the first day of week 1.
std::int64_t ServerWeekOf(std::int64_t day) {
    return (day + 3) >= 0 ? (day + 3) / 7 : -((-(day + 3) + 6) / 7);
}

std::int64_t ServerMonthOf(std::int64_t day) {
    const auto at = static_cast<std::time_t>(day * kServerDaySeconds);
    std::tm tm{};
    gmtime_r(&at, &tm);
    return static_cast<std::int64_t>(tm.tm_year) * 12 + tm.tm_mon;
}

Json* AccountArray(Json& account, const char* key) {
    const auto it = account.find(key);
    return it != account.end() && it->is_array() ? &*it : nullptr;
}

/// The tower's free entries come back at the reset time, and the next reset is the coming day
/// boundary; a record that never had a reset time is given one and keeps its entries.
void RestoreTowerEntries(Json& account, std::int64_t now) {
    const auto tower = account.find("tbl_user_challenge_tower");
    if (tower == account.end() || !tower->is_object()) return;
    const std::int64_t reset = shopkit::Int(*tower, "free_enter_reset_datetime");
    if (reset > now) return;
    if (reset > 0) {
        const Json* row = shopkit::RowWhere("GlobalData", "global_index", kTowerFreeEntriesRow);
        const std::string entries = row ? shopkit::Str(*row, "global_value") : std::string();
        SetMember(*tower, "free_enter_remain_count", entries.empty() ? 0 : std::stoi(entries));
    }
    SetMember(*tower, "free_enter_reset_datetime", (ServerDayOf(now) + 1) * kServerDaySeconds);
}

/// The purchase counts of the periods that ended between the two days.
void ResetShopLimits(Json& account, std::int64_t lastDay, std::int64_t today) {
    Json* limits = AccountArray(account, "tbl_server_shop_limit_list");
    if (!limits) return;
    const bool newWeek = ServerWeekOf(today) != ServerWeekOf(lastDay);
    const bool newMonth = ServerMonthOf(today) != ServerMonthOf(lastDay);
    for (Json& limit : *limits) {
        if (!limit.is_object()) continue;
        const std::string period = shopkit::Str(limit, "period_flag");
        if (period == "daily" || (period == "weekly" && newWeek) || (period == "monthly" && newMonth))
            SetMember(limit, "user_buy_count", 0);
    }
}

} // namespace

void DevServer::TurnDayLocked() {
    const std::int64_t now = Now();
    RestoreTowerEntries(account_, now);
    const std::int64_t today = ServerDayOf(now);
    const auto marked = account_.find("server_day");
    if (marked == account_.end() || !marked->is_number_integer()) {
        account_["server_day"] = today; // the day the account is first served on
        return;
    }
    const std::int64_t lastDay = marked->get<std::int64_t>();
    if (today <= lastDay) return;
    account_["server_day"] = today;
    if (Json* passes = AccountArray(account_, "tbl_user_monthly_product_list"))
        for (Json& pass : *passes)
            if (pass.is_object()) SetMember(pass, "reward_flag", 0);
    if (const auto standing = account_.find("pvp_standing"); standing != account_.end() && standing->is_object())
        for (const char* counter : {"refresh_count", "today_win_count", "today_reward_flag"})
            SetMember(*standing, counter, 0);
    ResetShopLimits(account_, lastDay, today);
    if (const auto members = guilds_.find("members"); members != guilds_.end() && members->is_array())
        for (Json& member : *members)
            if (member.is_object() && shopkit::Int(member, "user_grade") >= 1) SetMember(member, "is_attend", 1);
}

void DevServer::GrantOfflineBoxesLocked(Json& rdata) {
    const auto offered = account_.find("offline_reward_boxes");
    if (offered == account_.end() || !offered->is_array() || offered->empty()) return;
    const Json rewards = *offered;
    account_.erase("offline_reward_boxes"); // granted once
    Json& owned = account_["tbl_user_box_list"];
    if (!owned.is_array()) owned = Json::array();
    const std::int64_t user = shopkit::Int(account_["tbl_user"], "user_index");
    Json granted = Json::array();
    for (const Json& reward : rewards) {
        if (!reward.is_string()) continue;
        const std::int64_t uid = ++boxCounter_;
        Json box = ObjectOf({{"user_index", user},
                             {"box_uid", uid},
                             {"box_position_index", static_cast<int>(owned.size())},
                             {"box_type", 1},
                             {"box_level", 0},
                             {"box_stage", 0},
                             {"reward_id", reward},
                             {"reward_type", kRandomBoxReward}});
        owned.push_back(box);
        granted.push_back(std::move(box));
    }
    Json& goods = rdata["goods_data"];
    if (!goods.is_object()) goods = Json::object();
    SetMember(goods, "tbl_user", account_["tbl_user"]);
    SetMember(goods, "tbl_user_box_list", granted);
    Json& offline = rdata["offline_data"];
    if (offline.is_object()) SetMember(offline, "reward_count", static_cast<int>(granted.size()));
}

} // namespace devserver
