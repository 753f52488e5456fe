// The dungeon and tower screens' requests, answered from the kept account: the dungeon
// schedule and the tower record, the price of a paid dungeon or tower entry (a free one
// takes a free entry), the revive price and the special reward for accumulated clears, and
// the new dungeon day that brings the day's free entries back. Prices come from the game's
// tables in Data/Json. A refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "RequestValues.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <charconv>
#include <fstream>
#include <map>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

Json ReadTable(const char* name) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
    if (!in) return Json::array();
    Json table = platform::ParseOrderedJson(in, /*allowExceptions=*/false);
    return table.is_array() ? table : Json::array();
}

/// The game's tables the prices come from, read once.
struct Prices {
    Json dungeons = ReadTable("ExtraDungeonData");
    Json dungeonCosts = ReadTable("ExtraDungeonCostData");
    Json towerCosts = ReadTable("ChallengeTowerReenterCostDB");
    Json towerRankRewards = ReadTable("ChallengeRankingReward");
    Json shop = ReadTable("NewShopData");
    Json globals = ReadTable("GlobalData");

    static const Prices& Get() {
        static const Prices prices;
        return prices;
    }
    [[nodiscard]] const Json* Dungeon(const std::string& id, std::int64_t level) const {
        for (const auto& row : dungeons)
            if (row.value("dungeon_id", std::string()) == id && row.value("dungeon_level", -99) == level)
                return &row;
        return nullptr;
    }
    /// The tower season's reward for a rank, as a reward text ("kind=count/" entries).
    [[nodiscard]] std::string TowerRankReward(std::int64_t rank) const {
        std::string text;
        for (const auto& row : towerRankRewards) {
            if (rank < row.value("rank_min", std::int64_t{0}) || rank > row.value("rank_max", std::int64_t{-1})) continue;
            for (int i = 1; i <= 4; ++i) {
                const std::string kind = row.value("reward_type_" + std::to_string(i), std::string("~"));
                const std::int64_t count = row.value("reward_value_" + std::to_string(i), std::int64_t{0});
                if (kind != "~" && count > 0) text += kind + "=" + std::to_string(count) + "/";
            }
            break;
        }
        return text;
    }
    [[nodiscard]] std::string Global(int index) const {
        for (const auto& row : globals)
            if (row.value("global_index", -1) == index) return row.value("global_value", std::string());
        return {};
    }
};

/// The account field that holds a money kind; empty for a kind the account does not keep.
std::string MoneyField(std::string_view kind) {
    static const std::map<std::string, std::string, std::less<>> fields = {
        {"gold", "user_gold"},
        {"oracle", "user_oracle"},
        {"immortal_coin", "user_immortal_coin"},
        {"soul_stone", "user_soul_stone"},
        {"piece_equip", "user_equip_piece"},
        {"piece_avatar", "user_avatar_piece"},
        {"infinity_stone", "user_infinity_stone"},
        {"reforge_ticket", "user_reforge_ticket"},
        {"user_quest_point", "user_quest_point"},
        {"user_ether", "user_ether"},
        {"honorcoin", "guild_honor_coin"},
    };
    const auto it = fields.find(kind);
    return it == fields.end() ? std::string() : it->second;
}

/// A price to take from the account.
struct Price {
    std::string kind;
    std::int64_t value = 0;
};

/// Why the account cannot pay, empty when it can.
std::string CannotPay(const Json& user, const Price& price) {
    if (price.value < 0) return "a price is negative";
    if (price.value == 0) return {};
    const std::string field = MoneyField(price.kind);
    if (field.empty()) return "the money kind " + price.kind + " is not kept";
    if (user.value(field, std::int64_t{0}) < price.value) return "not enough " + price.kind;
    return {};
}

void Pay(Json& user, const Price& price) {
    if (price.value == 0) return;
    const std::string field = MoneyField(price.kind);
    user[field] = user.value(field, std::int64_t{0}) - price.value;
}

/// The count of `key` in "KEY=N/" entries; 0 when absent.
std::int64_t CountIn(const std::string& counts, const std::string& key) {
    std::string_view rest = counts;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view entry = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const auto eq = entry.find('=');
        if (eq == std::string_view::npos || entry.substr(0, eq) != key) continue;
        std::int64_t n = 0;
        std::from_chars(entry.data() + eq + 1, entry.data() + entry.size(), n);
        return n;
    }
    return 0;
}

/// "KEY=N/" entries with the count of `key` set to `count` (added at the end when absent).
std::string SetCount(const std::string& counts, const std::string& key, std::int64_t count) {
    std::string out;
    bool found = false;
    std::string_view rest = counts == "~" ? std::string_view() : std::string_view(counts);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        std::string entry(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        if (entry.substr(0, eq) == key) {
            entry = key + "=" + std::to_string(count);
            found = true;
        }
        out += entry + "/";
    }
    if (!found) out += key + "=" + std::to_string(count) + "/";
    return out;
}

const Json* FindRow(const Json& list, const char* key, const std::string& id) {
    if (!list.is_array()) return nullptr;
    for (const auto& row : list)
        if (row.value(key, std::string()) == id) return &row;
    return nullptr;
}

/// The price of the n-th paid entry of a day: the row of that number, or beyond the last
/// row the last row's price; none when the dungeon has no row for it.
std::optional<Price> DungeonEntryPrice(const std::string& dungeon, std::int64_t n) {
    const Json& costs = Prices::Get().dungeonCosts;
    std::int64_t highest = 0;
    for (const auto& row : costs)
        if (row.value("dungeon_id", std::string()) == dungeon)
            highest = std::max<std::int64_t>(highest, row.value("reset_count", 0));
    const std::int64_t priced = std::min(n, highest);
    std::optional<Price> price;
    for (const auto& row : costs)
        if (row.value("dungeon_id", std::string()) == dungeon && row.value("reset_count", 0) == priced)
            price = Price{row.value("cost_type", std::string()), row.value("cost_value", std::int64_t{0})};
    return price;
}

/// The price of a tower floor cleared `clears` times: the re-entry row of the largest count
/// up to the clears, else (never cleared, or no row) the first-entry price of the globals.
Price TowerEntryPrice(const std::string& floor, std::int64_t clears) {
    const Prices& prices = Prices::Get();
    if (clears >= 1)
        for (std::int64_t n = clears; n >= 0; --n)
            for (const auto& row : prices.towerCosts)
                if (row.value("tower_id", std::string()) == floor && row.value("count", -1) == n)
                    return {row.value("cost_type", std::string()), row.value("cost_value", std::int64_t{0})};
    std::int64_t value = 0;
    const std::string text = prices.Global(121);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {prices.Global(148), value};
}

} // namespace


void DevServer::OpenEveryDungeon(Json& rdata) {
    const Json sample =
        rdata.contains("tbl_server_dungeon_open_list") && !rdata["tbl_server_dungeon_open_list"].empty()
            ? rdata["tbl_server_dungeon_open_list"][0]
            : Json::object();
    Json open = Json::array();
    for (const auto& row : Prices::Get().dungeons) {
        const std::string id = row.value("dungeon_id", std::string());
        if (FindRow(open, "dungeon_id", id)) continue;
        Json entry = sample;
        SetMember(entry, "dungeon_id", id);
        open.push_back(entry);
    }
    SetMember(rdata, "tbl_server_dungeon_open_list", open);
}

void DevServer::NewDungeonDayLocked() {
    // The day's free entries, shared by all dungeons: what a new account starts with.
    constexpr int kFreeEntriesPerDay = 3;
    constexpr std::int64_t kDay = 86400;
    Json& user = account_["tbl_user"];
    if (!user.is_object()) return;
    const std::int64_t now = Now();
    if (user.value("next_reset_dungeon_time", std::int64_t{0}) > now) return;
    // The free-entry pass adds its row's entries to each day while it runs.
    std::int64_t passEntries = 0;
    if (const auto passes = account_.find("tbl_user_monthly_product_list"); passes != account_.end() && passes->is_array())
        for (const Json& pass : *passes)
            if (pass.value("product_id", std::string()) == "freeticket_month" && pass.value("expire_date", std::int64_t{0}) > now)
                for (const Json& row : Prices::Get().shop)
                    if (row.value("data_ref", std::string()) == "freeticket_month") {
                        passEntries = row.value("item_count", std::int64_t{0});
                        break;
                    }
    SetMember(user, "free_dungeon_count", kFreeEntriesPerDay + passEntries);
    SetMember(user, "next_reset_dungeon_time", (now / kDay + 1) * kDay);
    if (const auto dungeons = account_.find("tbl_user_dungeon_list"); dungeons != account_.end() && dungeons->is_array())
        for (Json& row : *dungeons) {
            if (!row.is_object()) continue;
            SetMember(row, "daily_enter_count", 0);
            if (row.contains("daily_reset_count")) SetMember(row, "daily_reset_count", 0);
        }
}

namespace {

/// Tower seasons run a week and end on Monday 00:00 UTC: the end of the season running at `now`.
std::int64_t TowerSeasonEndAfter(std::int64_t now) {
    constexpr std::int64_t kWeek = 7 * 86400, kMondayOffset = 4 * 86400; // 1970-01-01 was a Thursday
    return (now - kMondayOffset) / kWeek * kWeek + kMondayOffset + kWeek;
}

/// The player's own standing in the tower's ranking reply (the entry of user 1), 0 when unranked.
std::int64_t OwnTowerRank(const Json& routes) {
    const Json* rows = nullptr;
    if (const auto route = routes.find("VHChallengeTower/GetUserChallengeTower"); route != routes.end())
        if (const auto rdata = route->find("rdata"); rdata != route->end())
            if (const auto list = rdata->find("tbl_challenge_tower_ranking_info"); list != rdata->end()) rows = &*list;
    if (!rows || !rows->is_array()) return 0;
    for (const auto& row : *rows)
        if (row.value("user_index", std::int64_t{0}) == 1) return row.value("challenge_tower_ranking", std::int64_t{0});
    return 0;
}

} // namespace

void DevServer::EndTowerSeasonLocked() {
    const std::int64_t now = Now();
    const auto end = account_.find("tower_season_end");
    // The account keeps the end of the season it plays in ("tower_season_end", 0 for none), so
    // a season runs out while the player is away and the next login finds it ended.
    if (end == account_.end() || !end->is_number_integer()) {
        account_["tower_season_end"] = TowerSeasonEndAfter(now);
        return;
    }
    if (end->get<std::int64_t>() == 0 || now < end->get<std::int64_t>()) return;
    account_["tower_season_end"] = TowerSeasonEndAfter(now);
    // A player who climbed the tower in the ended season is owed its standing's reward.
    const auto tower = account_.find("tbl_user_challenge_tower");
    const bool climbed = tower != account_.end() && tower->is_object() &&
                         !tower->value("clear_challenge_tower_id", std::string()).empty();
    if (const std::int64_t rank = OwnTowerRank(routes_); climbed && rank > 0) account_["tower_season_rank"] = rank;
}

std::string DevServer::TowerSeasonRewardLocked(Json& rdata) {
    Json& tower = account_["tbl_user_challenge_tower"];
    if (!tower.is_object()) tower = Json::object();
    const std::int64_t rank = account_.value("tower_season_rank", std::int64_t{0});
    Json goods = Json::object();
    if (rank > 0) {
        if (std::string refused = PayTowerReward(Prices::Get().TowerRankReward(rank), goods); !refused.empty())
            return refused;
        account_.erase("tower_season_rank");
    }
    SetMember(tower, "before_rank", rank);
    SetMember(tower, "before_reward", 0);
    SetMember(rdata, "tbl_user_challenge_tower", tower);
    SetMember(rdata, "goods_data", goods);
    return {};
}

bool DevServer::IsDungeonPath(const std::string& path) {
    return path == "VHStage/GetDungeonInfoList" || path == "VHChallengeTower/GetUserChallengeTower" ||
           path == "VHStage/DungeonRevive" || path == "VHStage/GetSpecialReward" ||
           path == "VHChallengeTower/RankRewardChallengeTower";
}

std::string DevServer::ChargeEntryLocked(const std::string& path, const Json& request, bool& paid) {
    Json& user = account_["tbl_user"];
    paid = false;
    if (path == "VHStage/EnterDungeon") {
        const auto free = WholeNumber(request, "is_free");
        if (!free) return "is_free is not a whole number";
        if (*free == 1) {
            const int left = user.value("free_dungeon_count", 0);
            if (left < 1) return "no free dungeon entry is left";
            SetMember(user, "free_dungeon_count", left - 1);
            // A free entry spends one of the day's tickets, which the account counts.
            if (const auto option = account_.find("tbl_user_option"); option != account_.end() && option->is_object())
                SetMember(*option, "ticket_used_count", option->value("ticket_used_count", 0) + 1);
            return {};
        }
        const std::string dungeon = Text(request, "dungeon_id");
        const Json* row = FindRow(account_["tbl_user_dungeon_list"], "dungeon_id", dungeon);
        const std::int64_t entered = row ? row->value("daily_enter_count", 0) : 0;
        const auto price = DungeonEntryPrice(dungeon, entered + 1);
        if (!price) return "dungeon " + dungeon + " has no price for entry " + std::to_string(entered + 1);
        if (std::string short_ = CannotPay(user, *price); !short_.empty()) return short_;
        Pay(user, *price);
        paid = true;
        return {};
    }
    // The tower record is the kept one by now.
    Json& tower = account_["tbl_user_challenge_tower"];
    const auto free = WholeNumber(request, "free_enter");
    if (!free) return "free_enter is not a whole number";
    if (*free == 1) {
        const int left = tower.value("free_enter_remain_count", 0);
        if (left < 1) return "no free entry is left";
        SetMember(tower, "free_enter_remain_count", left - 1);
        return {};
    }
    const std::string floor = Text(request, "challenge_tower_id");
    const Price price =
        TowerEntryPrice(floor, CountIn(tower.value("clear_challenge_tower_id", std::string()), floor));
    if (std::string short_ = CannotPay(user, price); !short_.empty()) return short_;
    Pay(user, price);
    paid = true;
    return {};
}

std::string DevServer::DungeonLocked(const std::string& path, const Json& request, Json& rdata) {
    Json& user = account_["tbl_user"];
    Json& dungeons = account_["tbl_user_dungeon_list"];
    if (!dungeons.is_array()) dungeons = Json::array();
    if (path == "VHStage/GetDungeonInfoList") {
        OpenEveryDungeon(rdata);
        SetMember(rdata, "tbl_user_dungeon_list", dungeons);
        return {};
    }
    if (path == "VHChallengeTower/GetUserChallengeTower") {
        Json& tower = account_["tbl_user_challenge_tower"];
        if (!tower.is_object())
            tower = rdata.contains("tbl_user_challenge_tower") ? rdata["tbl_user_challenge_tower"] : Json::object();
        SetMember(rdata, "tbl_user_challenge_tower", tower);
        SetMember(rdata, "season_end_timestamp", account_.value("tower_season_end", TowerSeasonEndAfter(Now())));
        return {};
    }
    if (path == "VHChallengeTower/RankRewardChallengeTower") return TowerSeasonRewardLocked(rdata);
    const std::string dungeon = Text(request, "dungeon_id");
    const auto level = WholeNumber(request, "dungeon_level");
    if (dungeon.empty() || !level) return "dungeon_id or dungeon_level is missing";
    const Json* table = Prices::Get().Dungeon(dungeon, *level);
    if (!table) return "no dungeon " + dungeon + " at level " + std::to_string(*level);
    if (path == "VHStage/DungeonRevive") {
        const Price price{table->value("revive_cost_type", std::string()),
                          table->value("revive_cost_value", std::int64_t{0})};
        if (std::string short_ = CannotPay(user, price); !short_.empty()) return short_;
        Pay(user, price);
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
        return {};
    }
    // The special reward: paid once the clears of the level reach the count, which they lose.
    const std::int64_t needed = table->value("special_count", std::int64_t{0});
    const std::string reward = table->value("special_reward", std::string("~"));
    Json* row = nullptr;
    for (auto& r : dungeons)
        if (r.value("dungeon_id", std::string()) == dungeon) row = &r;
    const std::string key = std::to_string(*level);
    const std::int64_t clears = row ? CountIn(row->value("clear_count", std::string()), key) : 0;
    if (needed < 1 || reward == "~" || reward.empty()) return "dungeon " + dungeon + " has no special reward";
    if (clears < needed) return "not enough clears for the special reward";
    SetMember(*row, "clear_count", SetCount(row->value("clear_count", std::string()), key, clears - needed));
    Json goods = ObjectOf({{"tbl_user", user}});
    Json added = Json::array();
    if (reward.rfind("box:", 0) == 0) {
        Json& owned = account_["tbl_user_box_list"];
        if (!owned.is_array()) owned = Json::array();
        owned.push_back(ObjectOf({{"user_index", user.value("user_index", 0)},
                         {"box_uid", ++boxCounter_},
                         {"box_position_index", static_cast<int>(owned.size())},
                         {"box_type", 0},
                         {"box_level", 0},
                         {"box_stage", 0},
                         {"reward_id", reward.substr(4)},
                         {"reward_type", 0}}));
        SetMember(goods, "tbl_user_box_list", owned);
        added.push_back(reward + ":" + std::to_string(boxCounter_)); // a box's goods string carries its uid
    } else {
        added.push_back(reward);
    }
    SetMember(goods, "client_goods_data", ObjectOf({{"add_goods", added}}));
    SetMember(rdata, "goods_data", goods);
    SetMember(rdata, "tbl_user_dungeon_list", ArrayOf(*row));
    return {};
}

} // namespace devserver
