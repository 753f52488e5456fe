// The account's name, user and client options and account switching, answered from the account.

#include "DevServer.h"
#include "JsonMembers.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Reads a stored counter leniently: a missing or non-numeric member counts as 0, and a fractional
// number loses its fraction. The request's own numbers go through WholeNumber instead, whose empty
// result lets the callers refuse.
std::int64_t OptionWhole(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

// Spends one rename ticket and stores the new name. The work is done on a copy of the user record,
// so a refusal leaves the stored tickets and name as they were.
std::string HeroNameChange(Json& account, const Json& request, Json& rdata) {
    const std::string name = Text(request, "hero_name");
    if (name.empty()) return "hero_name is missing";
    Json user = account["tbl_user"];
    if (OptionWhole(user, "user_namechange") < 1) return "no rename ticket";
    SetMember(user, "user_namechange", OptionWhole(user, "user_namechange") - 1);
    SetMember(user, "hero_name", name);
    SetMember(account, "tbl_user", user);
    // The reply carries the whole user record after the change, with the spent ticket listed as an
    // amount of -1.
    SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}, {"client_goods_data", ObjectOf({{"add_goods", ArrayOf("namechange:0:-1")}})}}));
    return {};
}

// Stores the counters the client reports as the new values, not as amounts to add. The three whole
// numbers are required and checked before anything is written, so a bad one leaves the stored
// option record as it was.
std::string UpdateClientOption(Json& account, const Json& request, Json& rdata) {
    const auto adSeconds = WholeNumber(request, "ad_gamespeed_time");
    const auto bossKills = WholeNumber(request, "boss_kill_count");
    const auto counters = WholeNumber(request, "counter_count");
    if (!adSeconds || !bossKills || !counters) return "a counter is not a whole number";
    if (*adSeconds < 0 || *bossKills < 0 || *counters < 0) return "a counter is below 0";
    Json option = account["tbl_user_option"];
    SetMember(option, "ad_gamespeed_time", *adSeconds);
    SetMember(option, "boss_kill_count", *bossKills);
    SetMember(option, "counter_count", *counters);
    SetMember(option, "buff_time", Text(request, "buff_time"));
    // Optional, unlike the counters above: without a number in the request the stored time stays.
    // It is kept as a double, so fractions survive.
    if (const auto it = request.find("vehicle_gamespeed_time"); it != request.end() && it->is_number())
        SetMember(option, "vehicle_gamespeed_time", it->get<double>());
    SetMember(account, "tbl_user_option", option);
    // The client's option record holds 32-bit counters: the reply carries them capped.
    Json reply = option;
    // Only the reply's copy is capped. A boss count of 3000000000 stays whole in the account and
    // is sent as 2147483647.
    for (const char* key : {"boss_kill_count", "counter_count"})
        reply[key] = std::min<std::int64_t>(OptionWhole(option, key), std::numeric_limits<std::int32_t>::max());
    SetMember(rdata, "tbl_user_option", reply);
    return {};
}

/// A rebirth at a stage the account has cleared: counted, and its gold and oracle paid with
/// the stage's 20 % bonus; the reply's record says what it gave.
std::string Rebirth(Json& account, const Json& request, Json& rdata) {
    const auto stage = WholeNumber(request, "client_clear_stage");
    if (!stage) return "client_clear_stage is not a whole number";
    Json user = account["tbl_user"];
    // Stage 0 and below are refused too, so the gold below is positive.
    if (*stage < 1 || *stage > OptionWhole(user, "clear_stage_index")) return "the stage is not cleared";
    constexpr std::int64_t kGoldPerStage = 100;
    constexpr std::int64_t kOracle = 3;
    constexpr int kRate = 20;
    const std::int64_t base = *stage * kGoldPerStage;
    // Multiplying before dividing keeps the integer arithmetic exact. Stage 57 gives a base of
    // 5700, a bonus of 5700 * 20 / 100 = 1140 and 6840 gold in all.
    const std::int64_t gold = base + base * kRate / 100;
    SetMember(user, "rebirth_count", OptionWhole(user, "rebirth_count") + 1);
    SetMember(user, "user_gold", OptionWhole(user, "user_gold") + gold);
    SetMember(user, "user_oracle", OptionWhole(user, "user_oracle") + kOracle);
    SetMember(account, "tbl_user", user);
    // Starts from the record the route's reply already holds, so members not set here keep their
    // values.
    Json given = rdata.contains("pre_rebirth_data") ? rdata["pre_rebirth_data"] : Json::object();
    SetMember(given, "rebirth_stage", *stage);
    SetMember(given, "rebirth_gold_base", base);
    SetMember(given, "rebirth_gold", gold);
    SetMember(given, "rebirth_gold_rate", kRate);
    SetMember(given, "rebirth_ori", kOracle);
    SetMember(rdata, "rebirth_stage", *stage);
    SetMember(rdata, "pre_rebirth_data", given);
    rdata["goods_data"] = {
        {"tbl_user", user},
        {"client_goods_data",
         ObjectOf({{"add_goods", Json::array({"gold:0:" + std::to_string(gold), "oracle:0:" + std::to_string(kOracle)})}})}};
    return {};
}

/// One option of the account's option record: a whole number where the record holds a
/// number, else the text as sent.
std::string SetUserOption(Json& account, const Json& request, Json& rdata) {
    std::string name = Text(request, "option_name");
    if (name.empty()) return "option_name is missing";
    // The option record names the current party page with its own spelling.
    if (name == "current_friend_slot_index") name = "currrent_friend_slot_Index";
    // Edited as a copy and stored at the end, so a refused value or page changes nothing.
    Json option = account["tbl_user_option"];
    // The type already stored decides how the value is read, which keeps a numeric option numeric.
    // A name the record does not hold yet is added as text.
    if (const auto it = option.find(name); it != option.end() && it->is_number()) {
        const auto value = WholeNumber(request, "option_value");
        if (!value) return "option_value is not a whole number";
        // The loadout and party pages are one of the five pages.
        if ((name == "current_equip_slot_index" || name == "currrent_friend_slot_Index") && (*value < 1 || *value > 5))
            return "no page " + Text(request, "option_value");
        option[name] = *value;
    } else {
        option[name] = Text(request, "option_value");
    }
    SetMember(account, "tbl_user_option", option);
    SetMember(rdata, "tbl_user_option", option);
    SetMember(rdata, "goods_data", Json::object());
    return {};
}

// Only notes the requested login id in the account. The account's other data stays, and the
// route's reply is left untouched.
std::string AccountSwitching(Json& account, const Json& request) {
    const std::string target = Text(request, "target_login_id");
    if (target.empty()) return "target_login_id is missing";
    SetMember(account, "switched_to_login_id", target);
    return {};
}

} // namespace

// Must list the same paths as OptionLocked, which does not check for an unknown one.
bool DevServer::IsOptionPath(const std::string& path) {
    return path == "VHAccount/HeroNameChange" || path == "VHAccount/Rebirth" ||
           path == "VHUserOption/UpdateClientOption" || path == "VHUserOption/SetUserOption" ||
           path == "VHServer/AccountSwitching";
}

// Returns the refusal's reason, or an empty string on success. It takes no lock although the
// handlers change account_, which UpdateAccount guards with mutex_, so the caller has to hold that
// mutex. The last return takes any path not matched above it, so a new path needs its own line
// before it as well as an entry in IsOptionPath.
std::string DevServer::OptionLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHAccount/HeroNameChange") return HeroNameChange(account_, request, rdata);
    if (path == "VHAccount/Rebirth") return Rebirth(account_, request, rdata);
    if (path == "VHUserOption/UpdateClientOption") return UpdateClientOption(account_, request, rdata);
    if (path == "VHUserOption/SetUserOption") return SetUserOption(account_, request, rdata);
    return AccountSwitching(account_, request);
}

} // namespace devserver
