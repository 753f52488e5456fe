// The account's name, client options and account switching, answered from the account.

#include "DevServer.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

std::int64_t OptionWhole(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

std::string HeroNameChange(Json& account, const Json& request, Json& rdata) {
    const std::string name = Text(request, "hero_name");
    if (name.empty()) return "hero_name is missing";
    Json user = account["tbl_user"];
    if (OptionWhole(user, "user_namechange") < 1) return "no rename ticket";
    user["user_namechange"] = OptionWhole(user, "user_namechange") - 1;
    user["hero_name"] = name;
    account["tbl_user"] = user;
    rdata["goods_data"] = {{"tbl_user", user}, {"client_goods_data", {{"add_goods", Json::array({"namechange:0:-1"})}}}};
    return {};
}

std::string UpdateClientOption(Json& account, const Json& request, Json& rdata) {
    const auto adSeconds = WholeNumber(request, "ad_gamespeed_time");
    const auto bossKills = WholeNumber(request, "boss_kill_count");
    const auto counters = WholeNumber(request, "counter_count");
    if (!adSeconds || !bossKills || !counters) return "a counter is not a whole number";
    if (*adSeconds < 0 || *bossKills < 0 || *counters < 0) return "a counter is below 0";
    Json option = account["tbl_user_option"];
    option["ad_gamespeed_time"] = *adSeconds;
    option["boss_kill_count"] = *bossKills;
    option["counter_count"] = *counters;
    option["buff_time"] = Text(request, "buff_time");
    if (const auto it = request.find("vehicle_gamespeed_time"); it != request.end() && it->is_number())
        option["vehicle_gamespeed_time"] = it->get<double>();
    account["tbl_user_option"] = option;
    // The client's option record holds 32-bit counters: the reply carries them capped.
    Json reply = option;
    for (const char* key : {"boss_kill_count", "counter_count"})
        reply[key] = std::min<std::int64_t>(OptionWhole(option, key), std::numeric_limits<std::int32_t>::max());
    rdata["tbl_user_option"] = reply;
    return {};
}

std::string AccountSwitching(Json& account, const Json& request) {
    const std::string target = Text(request, "target_login_id");
    if (target.empty()) return "target_login_id is missing";
    account["switched_to_login_id"] = target;
    return {};
}

} // namespace

bool DevServer::IsOptionPath(const std::string& path) {
    return path == "VHAccount/HeroNameChange" || path == "VHUserOption/UpdateClientOption" ||
           path == "VHServer/AccountSwitching";
}

std::string DevServer::OptionLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHAccount/HeroNameChange") return HeroNameChange(account_, request, rdata);
    if (path == "VHUserOption/UpdateClientOption") return UpdateClientOption(account_, request, rdata);
    return AccountSwitching(account_, request);
}

} // namespace devserver
