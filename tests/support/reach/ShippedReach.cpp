#include "support/reach/ShippedReach.h"

#include "DevServerShopKit.h"
#include "platform/JsonText.h"

#include <algorithm>
#include <optional>

namespace shipped_reach {

namespace {

using Json = nlohmann::ordered_json;

Account Served(std::string who, devserver::Options options) {
    devserver::DevServer server(options);
    return {std::move(who), options, server.Account()};
}

/// The top of the hero level table: a hero levels up by playing to it.
std::int64_t TopLevel() {
    std::int64_t top = 0;
    for (const Json& row : devserver::shopkit::Table("HeroLevelData"))
        top = std::max(top, devserver::shopkit::Int(row, "hero_level"));
    return top;
}

/// The clear request of a target the server counts a condition kind by: a dungeon level by
/// its key (the id followed by the level), a zone, a tower floor. None for another kind or
/// a target the tables do not have.
std::optional<std::pair<std::string, Json>> ClearOf(const std::string& type, const std::string& target) {
    if (type == "clear_dungeon") {
        for (const Json& row : devserver::shopkit::Table("ExtraDungeonData")) {
            const std::string id = devserver::shopkit::Str(row, "dungeon_id");
            const std::int64_t level = devserver::shopkit::Int(row, "dungeon_level");
            if (id + std::to_string(level) == target)
                return std::pair{std::string("VHStage/DungeonClear"),
                                 Json{{"dungeon_id", id}, {"dungeon_level", level}, {"add_user_gold", 0},
                                      {"add_user_exp", 0}, {"clear_flag", 1}, {"add_box_array", Json::array()}}};
        }
        return std::nullopt;
    }
    if (!devserver::shopkit::RowWhere("ZoneDB", "zone_id", target)) return std::nullopt;
    if (type == "clear_stage")
        return std::pair{std::string("VHZone/ClearZone"),
                         Json{{"zone_id", target}, {"add_gold", 0}, {"add_exp", 0}, {"add_oracle", 0}, {"is_clear", 1}}};
    if (type == "clear_tower")
        return std::pair{std::string("VHChallengeTower/ClearChallengeTower"),
                         Json{{"challenge_tower_id", target}, {"add_gold", 0}, {"add_exp", 0}, {"is_clear", 1}}};
    return std::nullopt;
}

/// The account's count toward a skill's condition: the account's own row's.
std::int64_t CountOf(const Json& account, const std::string& skillId) {
    for (const Json& row : account.value("tbl_user_hero_skill_list", Json::array()))
        if (devserver::shopkit::Str(row, "skill_id") == skillId)
            return devserver::shopkit::Int(row, "skill_require_count");
    return 0;
}

/// Whether the condition of a skill row is met, or met by clears the local server counts:
/// the clears are played on a server of the account as often as the goal asks.
bool ConditionReachable(const Account& account, const Json& row) {
    const std::string type = devserver::shopkit::Str(row, "open_type");
    const std::string id = devserver::shopkit::Str(row, "skill_id");
    const std::int64_t goal = devserver::shopkit::Int(row, "open_value_2");
    if (type == "~" || type == "open") return true;
    if (type == "level") return goal <= TopLevel();
    if (CountOf(account.data, id) >= goal) return true;
    const auto clear = ClearOf(type, devserver::shopkit::Str(row, "open_value_1"));
    if (!clear) return false;
    devserver::DevServer server(account.options);
    server.IssueSession();
    for (std::int64_t i = 0; i < goal; ++i) {
        Json request{{"version", "1.0.0"}, {"session_id", server.Session()}};
        for (const auto& [key, value] : clear->second.items()) request[key] = value;
        server.Handle(clear->first, server.Encipher(platform::DumpJson(request)));
    }
    return CountOf(server.Account(), id) >= goal;
}

bool Payable(const Account& account, const std::string& kind, std::int64_t cost) {
    return cost < 1 || Funds(account, kind) >= cost;
}

} // namespace

const std::vector<Account>& Accounts() {
    static const std::vector<Account> accounts = [] {
        devserver::Options veteran, champion;
        veteran.veteran = true;
        champion.champion = true;
        return std::vector<Account>{Served("the new player", {}), Served("the veteran", veteran),
                                    Served("the champion", champion)};
    }();
    return accounts;
}

std::int64_t Funds(const Account& account, const std::string& kind) {
    std::int64_t funds = devserver::shopkit::Balance(account.data, kind);
    for (const Json& mail : account.data.value("tbl_user_mail_list", Json::array()))
        if (devserver::shopkit::Str(mail, "reward_item") == kind)
            funds += devserver::shopkit::Int(mail, "reward_item_amount");
    return funds;
}

bool CanGetHeroSkill(const Account& account, const nlohmann::json& tableRow) {
    const Json row = tableRow;
    const std::string id = devserver::shopkit::Str(row, "skill_id");
    for (const Json& held : account.data.value("tbl_user_hero_skill_list", Json::array()))
        if (devserver::shopkit::Str(held, "skill_id") == id && devserver::shopkit::Int(held, "skill_level") == 1)
            return true;
    if (devserver::shopkit::Int(row, "unlock_level") > TopLevel()) return false;
    const std::string instant = devserver::shopkit::Str(row, "instant_cost_type");
    if (instant != "~" && Payable(account, instant, devserver::shopkit::Int(row, "instant_cost_value"))) return true;
    return Payable(account, devserver::shopkit::Str(row, "cost_type"), devserver::shopkit::Int(row, "cost_value")) &&
           ConditionReachable(account, row);
}

bool CanGetVehicle(const Account& account, const nlohmann::json& tableRow) {
    const Json row = tableRow;
    const std::string id = devserver::shopkit::Str(row, "vehicle_id");
    for (const Json& owned : account.data.value("tbl_user_vehicle_list", Json::array()))
        if (devserver::shopkit::Str(owned, "vehicle_id") == id) return true;
    // The vehicle screen sells every vehicle but the hidden kinds, at its row's price.
    const std::int64_t type = devserver::shopkit::Int(row, "vehicle_type");
    if (type == -1 || type == 99) return false;
    return Payable(account, devserver::shopkit::Str(row, "cost_type"), devserver::shopkit::Int(row, "cost"));
}

} // namespace shipped_reach
