// Item reforge answered from the account: the start takes the cost row of the item's next
// reforge and rolls a pending result ("roll:type=value/.../35=open sockets/"), the choice
// applies it (1) or drops it (0). The roll is seeded by the item's uid and reforge count, so a
// test can foresee it, or scripted in the account as "dev_reforge_value". Every refusal
// changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

// Carries a reforge across two requests, with item_wait_reforge_value holding the state between
// them: any text but "~" there blocks another start and is what the confirm request reads. Both
// handlers work on a copy of the account and move it back as their last step, so an early return
// or an exception leaves the real one untouched. ReforgeRoll writes the pending text and
// ReforgeApply parses it, so the two must agree on its format and ranges. ReforgeLocked picks the
// handler by path and turns exceptions into refusals.
constexpr int kReforgeSockets = 5;
constexpr const char* kReforgeSocketOption = "35";

// The whole text must be one decimal number: "12" and "-3" read, while "", "12x", " 12" and a
// value too large for 64 bits give nullopt.
std::optional<std::int64_t> ReforgeWhole(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool ReforgePending(const Json& item) {
    const std::string waiting = Str(item, "item_wait_reforge_value");
    return !waiting.empty() && waiting != "~";
}

std::string ReforgeSocketField(int i) {
    return "item_jewel_slot_" + std::to_string(i + 1);
}

/// Sockets 0..n-1 holding a jewel: a roll never closes one of them.
int ReforgeJewelledSockets(const Json& item) {
    // Holds the position after the last jewel, not the number of jewels: a single jewel in the
    // third socket gives 3. "h" is an open socket without a jewel, so it does not count.
    int least = 0;
    for (int i = 0; i < kReforgeSockets; ++i) {
        const std::string socket = Str(item, ReforgeSocketField(i).c_str());
        if (!socket.empty() && socket != "~" && socket != "h") least = i + 1;
    }
    return least;
}

/// The seeded roll: a new main-stat roll, each option line kept with a new value from 1 to
/// twice the current one, and a number of open sockets from the jewelled ones to five.
std::string ReforgeRoll(const Json& account, const Json& item) {
    const std::string scripted = Str(account, "dev_reforge_value");
    // A scripted result is stored unchecked here; ReforgeApply tests it when the player confirms.
    if (!scripted.empty()) return scripted;
    std::uint64_t seed = static_cast<std::uint64_t>(Int(item, "item_uid")) * 6364136223846793005ull +
                         static_cast<std::uint64_t>(Int(item, "item_reforge_count")) * 1442695040888963407ull + 7;
    // Each draw advances the shared seed, so the order of draws (main stat, option lines, sockets)
    // is part of the result, and an added draw would change those after it. The shift leaves 31
    // bits, which fit an int.
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed >> 33;
    };
    std::string out = std::to_string(next() % 10001) + ":";
    for (const std::string& entry : Split(Str(item, "item_default_option_list"), '/')) {
        const auto parts = Split(entry, '=');
        // The old socket entry is left out because a fresh one is appended after the loop; entries
        // that are not "type=value" are dropped.
        if (parts.size() != 2 || parts[0].empty() || parts[0] == kReforgeSocketOption) continue;
        // The floor of 1 keeps the range at 2 or more, so the modulo below does not divide by
        // zero. A value of "2.5" gives range 5 and a result from 1 to 5; "0" gives 1 or 2.
        const double current = std::max(1.0, std::atof(parts[1].c_str()));
        const auto range = static_cast<std::uint64_t>(2 * current);
        out += parts[0] + "=" + std::to_string(1 + next() % range) + "/";
    }
    const int least = ReforgeJewelledSockets(item);
    // With least = 3 the modulo is by 3 and the result is 3, 4 or 5; with least = 5 it is by 1 and
    // the result stays 5.
    out += std::string(kReforgeSocketOption) + "=" +
           std::to_string(least + static_cast<int>(next() % static_cast<std::uint64_t>(kReforgeSockets - least + 1))) +
           "/";
    return out;
}

std::string SetReforgeUserItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    if (!uid) return "item_uid is missing";
    Purchase p;
    p.account = EditableCopy(account);
    Json* item = OwnedItem(p.account, *uid);
    if (!item) return "the item is not owned";
    // A result already paid for has to be applied or dropped first, or this roll would overwrite
    // it.
    if (ReforgePending(*item)) return "a reforge result is pending";
    if (Int(*item, "item_state") != 0) return "the item is destroyed";
    const Json* equip = RowWhere("EquipDB", "equip_id", Str(*item, "item_id"));
    if (!equip) return "no table row for the item";
    const Json* cost =
        NextReforgeCostRow("EquipReforgeCostDB", Int(*equip, "common_grade"), Int(*item, "item_reforge_count"));
    if (!cost) return "the item cannot be reforged";
    Json minus = Json::array();
    for (const char* i : {"1", "2"}) {
        const std::string kind = Str(*cost, (std::string("cost_type_") + i).c_str());
        if (kind == "~" || kind.empty()) continue;
        const std::int64_t amount = Int(*cost, (std::string("cost_value_") + i).c_str());
        // A refusal on the second cost also undoes the first, since both were taken from the copy
        // in p.
        if (auto refused = Pay(p, kind, amount); !refused.empty()) return refused;
        minus.push_back(kind + ":0:" + std::to_string(amount));
    }
    // Looked up again because the payments worked on the same account, and a change to its members
    // can move the rows an earlier pointer refers to.
    item = OwnedItem(p.account, *uid);
    // The roll must come before the count goes up: its seed uses the number of reforges done so
    // far.
    SetMember(*item, "item_wait_reforge_value", ReforgeRoll(p.account, *item));
    // Counted at the start, so dropping the result later gives back neither the count nor the
    // price.
    SetMember(*item, "item_reforge_count", Int(*item, "item_reforge_count") + 1);
    Json goods = GoodsData(p);
    SetMember(goods["client_goods_data"], "minus_goods", minus);
    SetMember(goods, "tbl_user_item_list", ArrayOf(*item));
    rdata = ObjectOf({{"tbl_user_item_list", ArrayOf(*item)}, {"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

/// Applies a pending result to the item; the reason it does not read, empty when applied.
std::string ReforgeApply(Json& item) {
    const std::string pending = Str(item, "item_wait_reforge_value");
    const auto colon = pending.find(':');
    // All checks come before the first SetMember, so a result that does not read leaves the item
    // as it was.
    if (colon == std::string::npos) return "the pending result does not read";
    const auto roll = ReforgeWhole(pending.substr(0, colon));
    if (!roll || *roll < 0 || *roll > 10000) return "the pending result does not read";
    std::string options;
    std::optional<int> open;
    for (const std::string& entry : Split(pending.substr(colon + 1), '/')) {
        const auto parts = Split(entry, '=');
        if (parts.size() != 2 || parts[0].empty()) continue;
        if (parts[0] == kReforgeSocketOption) {
            const auto n = ReforgeWhole(parts[1]);
            if (!n) return "the pending socket count does not read";
            // Counts outside the range are pulled in rather than refused: 9 becomes 5 and -1
            // becomes 0.
            open = static_cast<int>(std::clamp<std::int64_t>(*n, 0, kReforgeSockets));
            continue;
        }
        // Only option lines are kept: "5000:1=3/35=4/" sets item_init_value to 5000, the option
        // list to "1=3/" and open to 4.
        options += entry + "/";
    }
    SetMember(item, "item_init_value", *roll);
    SetMember(item, "item_default_option_list", options);
    // Without a socket entry the sockets keep their state.
    if (open) {
        // Jewels stay where they are; only empty sockets open or close.
        for (int i = 0; i < kReforgeSockets; ++i) {
            const std::string field = ReforgeSocketField(i);
            const std::string socket = Str(item, field.c_str());
            if (i < *open && (socket.empty() || socket == "~")) item[field] = "h";
            if (i >= *open && socket == "h") item[field] = "~";
        }
    }
    return {};
}

std::string ConfirmReforgeUserItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    const auto flag = WholeNumber(request, "new_reforge_confirm_flag");
    if (!uid || !flag) return "item_uid or new_reforge_confirm_flag is missing";
    if (*flag != 0 && *flag != 1) return "new_reforge_confirm_flag is neither 0 nor 1";
    Json changed = account;
    Json* item = OwnedItem(changed, *uid);
    if (!item) return "the item is not owned";
    if (!ReforgePending(*item)) return "no reforge result is pending";
    // Dropping skips the parse, so a result that does not read can still be cleared with flag 0.
    if (*flag == 1)
        if (auto refused = ReforgeApply(*item); !refused.empty()) return refused;
    SetMember(*item, "item_wait_reforge_value", "~");
    Purchase p;
    // Nothing is paid here; the purchase only gives GoodsData an account to build the reply from.
    p.account = EditableCopy(changed);
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_item_list", ArrayOf(*item));
    rdata = ObjectOf({{"tbl_user_item_list", ArrayOf(*item)}, {"goods_data", goods}, {"new_reforge_confirm_flag", *flag}});
    account = std::move(changed);
    return {};
}

} // namespace

namespace shopkit {

const Json* NextReforgeCostRow(const std::string& table, std::int64_t grade, std::int64_t done) {
    std::int64_t most = 0;
    for (const auto& r : Table(table))
        if (Int(r, "common_grade") == grade) most = std::max(most, Int(r, "reforge_count"));
    // Past the last row of the grade the highest one is reused: with rows 1 to 10, done = 3 picks
    // row 4 and done = 12 picks row 10. A grade without rows ends in nullptr.
    const std::int64_t step = std::min(done + 1, most);
    for (const auto& r : Table(table))
        if (Int(r, "common_grade") == grade && Int(r, "reforge_count") == step) return &r;
    return nullptr;
}

} // namespace shopkit

bool DevServer::IsReforgePath(const std::string& path) {
    return path == "VHItem/SetReforgeUserItem" || path == "VHItem/ConfirmReforgeUserItem";
}

std::string DevServer::ReforgeLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        // Any other path is taken as the confirm request, so callers have to test with
        // IsReforgePath first.
        if (path == "VHItem/SetReforgeUserItem") return SetReforgeUserItem(account_, request, rdata);
        return ConfirmReforgeUserItem(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
