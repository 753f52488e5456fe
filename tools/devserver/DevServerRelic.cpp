// The relic upload the local server keeps: "VHRelic/SetRelic" stores the account's
// relic row as sent (added when absent), so the next login's relic list returns it.
// A paid relic (its base row's cost type is not "~") whose level rises from 0 or more
// is charged the activation cost of each level it takes, from the row of that level;
// an account short of it gets an error reply and keeps everything as it was.

#include "DevServer.h"
#include "JsonMembers.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

/// The relic table's rows by relic id, read once from the game data.
const std::map<std::string, Json>& RelicRows() {
    static const std::map<std::string, Json> rows = [] {
        std::map<std::string, Json> out;
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/RelicData.json");
        if (!in) return out;
        const Json table = platform::ParseOrderedJson(in, /*allowExceptions=*/false);
        if (!table.is_array()) return out;
        for (const auto& row : table)
            if (row.is_object() && row.contains("relic_id") && row["relic_id"].is_string())
                out.emplace(row["relic_id"].get<std::string>(), row);
        return out;
    }();
    return rows;
}

/// The id of a relic level: the base id for levels 0 and 1, "{base}_{level:D3}" above.
std::string LevelId(const std::string& base, std::int64_t level) {
    if (level <= 1) return base;
    std::string digits = std::to_string(level);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return base + "_" + digits;
}

/// A request member that is a whole number (a number or a decimal text).
std::optional<std::int64_t> Whole(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The account member that holds a goods kind ("gold" is "user_gold", ...); empty when none.
std::string MoneyKey(const Json& user, const std::string& kind) {
    static const std::map<std::string, std::string> kAliases = {{"piece_equip", "user_equip_piece"},
                                                                {"vippoint", "vip_use_point"}};
    if (const auto it = kAliases.find(kind); it != kAliases.end()) return it->second;
    if (user.contains("user_" + kind)) return "user_" + kind;
    if (user.contains(kind) && kind.starts_with("user_")) return kind;
    return {};
}

} // namespace

std::string DevServer::RelicLocked(const Json& request, Json& rdata) {
    const auto idIt = request.find("relic_id");
    if (idIt == request.end() || !idIt->is_string() || idIt->get_ref<const std::string&>().empty())
        return "relic_id is missing";
    const std::string rid = idIt->get<std::string>();
    const auto level = Whole(request, "relic_level");
    const auto equip = Whole(request, "is_equip");
    const auto count = Whole(request, "condition_count");
    const auto remain = Whole(request, "remain_count");
    if (!level || !equip || !count || !remain) return "a relic member is not a whole number";
    if (*level < -1) return "relic_level is below -1";

    // The list first: inserting it into the account would move the members a reference taken
    // before it points at.
    Json& list = account_["tbl_user_relic_list"];
    if (!list.is_array()) list = Json::array();
    Json& user = account_["tbl_user"];
    const Json* held = nullptr;
    for (const auto& row : list)
        if (row.value("relic_id", std::string()) == rid) held = &row;
    const std::int64_t before = held ? held->value("relic_level", std::int64_t{-1}) : -1;

    // The price of the levels a paid relic takes above an opened level.
    std::map<std::string, std::int64_t> price;
    const auto& rows = RelicRows();
    const auto base = rows.find(rid);
    const bool paid = base != rows.end() && base->second.value("active_cost_type", std::string("~")) != "~";
    if (paid && before >= 0) {
        for (std::int64_t next = before + 1; next <= *level; ++next) {
            const auto row = rows.find(LevelId(rid, next));
            if (row == rows.end()) return "relic " + rid + " has no level " + std::to_string(next);
            const std::string kind = row->second.value("active_cost_type", std::string("~"));
            const std::int64_t cost = row->second.value("active_cost", std::int64_t{0});
            if (kind == "~" || cost <= 0) continue;
            const std::string key = MoneyKey(user, kind);
            if (key.empty()) return "unknown cost type " + kind;
            price[key] += cost;
        }
        for (const auto& [key, cost] : price)
            if (user.value(key, std::int64_t{0}) < cost) return "not enough " + key;
    }
    for (const auto& [key, cost] : price)
        user[key] = user.value(key, std::int64_t{0}) - cost;

    Json stored = ObjectOf({{"user_index", user.value("user_index", 0)},
                   {"relic_id", rid},
                   {"relic_level", *level},
                   {"condition_count", *count},
                   {"remain_count", *remain},
                   {"is_equip", *equip}});
    bool replaced = false;
    for (auto& row : list)
        if (row.value("relic_id", std::string()) == rid) {
            row = stored;
            replaced = true;
        }
    if (!replaced) list.push_back(stored);
    SetMember(rdata, "tbl_user_relic_list", ArrayOf(stored));
    SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
    return {};
}

nlohmann::ordered_json DevServer::GivePortraitLocked(const std::string& rid) {
    const auto& rows = RelicRows();
    const auto row = rows.find(rid);
    if (row == rows.end()) return nullptr;
    const std::int64_t kind = row->second.value("active_flag", std::int64_t{0});
    if (kind != 8 && kind != 9) return nullptr;
    Json& list = account_["tbl_user_relic_list"];
    if (!list.is_array()) list = Json::array();
    for (auto& held : list)
        if (held.value("relic_id", std::string()) == rid) {
            if (held.value("relic_level", std::int64_t{-1}) < 1) SetMember(held, "relic_level", 1);
            return held;
        }
    const Json& user = account_["tbl_user"];
    list.push_back(ObjectOf({{"user_index", user.value("user_index", 0)},
                             {"relic_id", rid},
                             {"relic_level", 1},
                             {"condition_count", 0},
                             {"remain_count", 0},
                             {"is_equip", 0}}));
    return list.back();
}

} // namespace devserver
