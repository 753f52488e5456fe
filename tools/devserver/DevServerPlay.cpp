// The play areas the local server keeps state for: zone, dungeon and tower entry and
// clear reports change the account (zone progress, gold, experience, oracle, boxes,
// dungeon counts, cleared floors, the hero level the experience reaches, the progress of the
// hero skills whose open condition names the cleared zone, dungeon level or floor), so a client
// that clears again and again advances,
// and every later reply that shows the account ("$account.KEY") shows the change.

#include "DevServer.h"
#include "DevServerShopKit.h"
#include "JsonMembers.h"
#include "RequestValues.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

/// The row of a list whose `key` member is `id`; added from `fresh` when absent.
Json& RowOf(Json& list, const char* key, const std::string& id, const Json& fresh) {
    if (!list.is_array()) list = Json::array();
    for (auto& row : list)
        if (row.value(key, std::string()) == id) return row;
    list.push_back(fresh);
    return list.back();
}

/// Adds to a 64-bit account counter, held at the bounds instead of wrapping.
std::int64_t AddTo(Json& user, const char* key, std::int64_t amount) {
    const std::int64_t now = user.value(key, std::int64_t{0});
    std::int64_t sum = 0;
    if (__builtin_add_overflow(now, amount, &sum))
        sum =
            amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    user[key] = sum;
    return sum;
}

/// "ID=N/" entries: the count of `id` raised by one (added at the end when absent); a piece
/// that is no entry stays as it stands, so the other entries are never lost.
std::string CountUp(const std::string& counts, const std::string& id) {
    std::string out;
    bool found = false;
    std::string_view rest = counts == "~" ? std::string_view() : std::string_view(counts);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view entry = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const auto eq = entry.find('=');
        if (eq == std::string_view::npos) {
            if (!entry.empty()) out += std::string(entry) + "/";
            continue;
        }
        long long n = 0;
        std::from_chars(entry.data() + eq + 1, entry.data() + entry.size(), n);
        if (entry.substr(0, eq) == id) {
            ++n;
            found = true;
        }
        out += std::string(entry.substr(0, eq)) + "=" + std::to_string(n) + "/";
    }
    if (!found) out += id + "=1/";
    return out;
}

/// The hero level the account's experience has reached, never below the level it holds.
void LevelUp(Json& user, const std::vector<std::pair<std::int32_t, std::int64_t>>& levels) {
    const std::int64_t exp = user.value("user_exp", std::int64_t{0});
    std::int32_t level = user.value("user_level", 1);
    for (const auto& [at, needed] : levels)
        if (exp >= needed) level = std::max(level, at);
    SetMember(user, "user_level", level);
}

/// The change bundle of a report: the account record and what it added.
Json GoodsOf(const Json& user, std::int64_t gold, std::int64_t exp, std::int64_t oracle) {
    Json added = Json::array();
    if (gold != 0) added.push_back("gold:0:" + std::to_string(gold));
    if (exp != 0) added.push_back("user_exp:0:" + std::to_string(exp));
    if (oracle != 0) added.push_back("oracle:0:" + std::to_string(oracle));
    return ObjectOf({{"tbl_user", user}, {"client_goods_data", ObjectOf({{"add_goods", added}})}});
}

/// Whether a kind of a reward row is a random box: equipment of a grade ("ERand:grade:stars")
/// or jewels of a level ("JWRand:level").
bool IsRandomBox(const std::string& kind) {
    return kind.starts_with("ERand:") || kind.starts_with("JWRand:");
}

/// The drop reward of a zone or tower floor as a reward text ("kind=count/" entries): each
/// money kind and random box the floor's or zone's reward row shows, at the most that row
/// names for it. A zone's gold is left out: its kills and its clear pay it.
std::string ZoneDropReward(const std::string& zone) {
    const Json* row = shopkit::RowWhere("ZoneRewardDB", "zone_id", zone);
    if (!row) return {};
    std::string text;
    for (int i = 1; i <= 15; ++i) {
        const std::string n = std::to_string(i);
        const std::string kind = shopkit::Str(*row, ("reward_type_" + n).c_str());
        const std::int64_t most = shopkit::Int(*row, ("reward_max_" + n).c_str());
        const bool money = kind != "gold" && !shopkit::UserField(kind).empty();
        if ((!money && !IsRandomBox(kind)) || most <= 0) continue;
        text += kind + "=" + std::to_string(most) + "/";
    }
    return text;
}

/// The sure rewards (rate 100) of a dungeon level's reward row that the account keeps a
/// currency for, each at its least amount, so that a run's pay is the same every time.
std::vector<std::pair<std::string, std::int64_t>> SureDungeonRewards(const std::string& dungeon, std::int64_t level) {
    const Json* reward = nullptr;
    for (const auto& row : shopkit::Table("ExtraDungeonData"))
        if (shopkit::Str(row, "dungeon_id") == dungeon && shopkit::Int(row, "dungeon_level") == level)
            reward = shopkit::RowWhere("NewRewardDB", "reward_id", shopkit::Str(row, "use_reward"));
    std::vector<std::pair<std::string, std::int64_t>> sure;
    if (!reward) return sure;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        const auto parts = shopkit::Split(shopkit::Str(*reward, ("reward_" + n).c_str()), ':');
        const auto rate = reward->value("rate_" + n, 0.0);
        const std::int64_t amount = shopkit::Int(*reward, ("min_value_" + n).c_str());
        if (parts.empty() || shopkit::UserField(parts[0]).empty() || rate < 100.0 || amount <= 0) continue;
        sure.emplace_back(parts[0], amount);
    }
    return sure;
}

/// The drops a dungeon level's boss throws, as a reward text: its sure rewards.
std::string DungeonDropReward(const std::string& dungeon, std::int64_t level) {
    std::string text;
    for (const auto& [kind, amount] : SureDungeonRewards(dungeon, level))
        text += kind + "=" + std::to_string(amount) + "/";
    return text;
}

/// Pays a cleared dungeon run its sure rewards; adds them to the bundle.
void PayDungeonReward(Json& user, const std::string& dungeon, std::int64_t level, Json& goods) {
    Json& added = goods["client_goods_data"]["add_goods"];
    for (const auto& [kind, amount] : SureDungeonRewards(dungeon, level)) {
        AddTo(user, shopkit::UserField(kind).c_str(), amount);
        added.push_back(kind + ":0:" + std::to_string(amount));
    }
    SetMember(goods, "tbl_user", user);
}

/// Adds a clear report's play seconds ("add_play_time", whole seconds of a fraction) and
/// kills ("add_kill_count") to the account's; the refusal, empty when added.
std::string AddPlayCounters(Json& user, const Json& request) {
    std::optional<std::int64_t> seconds = WholeNumber(request, "add_play_time");
    if (const auto it = request.find("add_play_time"); it != request.end() && it->is_number_float())
        seconds = static_cast<std::int64_t>(it->get<double>());
    const auto kills = WholeNumber(request, "add_kill_count");
    if ((seconds && *seconds < 0) || (kills && *kills < 0)) return "a clear amount is negative";
    if (seconds) AddTo(user, "play_time", *seconds);
    if (kills) AddTo(user, "kill_count", *kills);
    return {};
}

/// Keeps what a clear report says of the client's counters and timers in the account's option
/// record, so that the option records the server sends later carry them: the boss kills and
/// counter-attacks (running totals), the buff times and the two game-speed times.
void KeepReportedOption(Json& account, const Json& request) {
    const auto option = account.find("tbl_user_option");
    if (option == account.end() || !option->is_object()) return;
    for (const auto& [from, to] : {std::pair{"boss_kill", "boss_kill_count"}, std::pair{"counter_count", "counter_count"},
                                   std::pair{"ad_gamespeed_time", "ad_gamespeed_time"}})
        if (const auto value = WholeNumber(request, from); value && *value >= 0) SetMember(*option, to, *value);
    if (const auto it = request.find("buff_time"); it != request.end() && it->is_string())
        SetMember(*option, "buff_time", *it);
    if (const auto it = request.find("vehicle_gamespeed_time"); it != request.end() && it->is_number())
        SetMember(*option, "vehicle_gamespeed_time", it->get<double>());
}

/// Counts a clear toward the open condition of every hero skill that names it (`type`
/// "clear_dungeon" with the dungeon's key, id and level, "clear_stage" with the zone,
/// "clear_tower" with the floor) and is not unlocked yet, up to the condition's goal; the
/// skill rows it raised, for the clear's reply.
Json CountSkillConditions(Json& account, const std::string& type, const std::string& target) {
    Json raised = Json::array();
    for (const Json& skill : shopkit::Table("HeroSkillDB")) {
        if (shopkit::Str(skill, "open_type") != type || shopkit::Str(skill, "open_value_1") != target) continue;
        const std::string id = shopkit::Str(skill, "skill_id");
        Json& row = RowOf(account["tbl_user_hero_skill_list"], "skill_id", id,
                          ObjectOf({{"skill_id", id}, {"skill_level", 0}, {"skill_require_count", 0}}));
        const std::int64_t count = row.value("skill_require_count", std::int64_t{0});
        if (row.value("skill_level", 0) == 1 || count >= shopkit::Int(skill, "open_value_2")) continue;
        SetMember(row, "skill_require_count", count + 1);
        raised.push_back(row);
    }
    return raised;
}

} // namespace

bool DevServer::IsPlayPath(const std::string& path) {
    return path == "VHZone/EnterZone" || path == "VHZone/ClearZone" || path == "VHStage/NormalStageClear" ||
           path == "VHStage/EnterDungeon" ||
           path == "VHStage/DungeonClear" || path == "VHChallengeTower/EnterChallengeTower" ||
           path == "VHChallengeTower/ClearChallengeTower" || path == "VHRelic/SetRelic" ||
           IsShopPath(path) || IsDungeonPath(path) || IsRelicScreenPath(path);
}

std::string DevServer::PlayLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHRelic/SetRelic") return RelicLocked(request, rdata);
    if (IsRelicScreenPath(path) || IsAlchemyShopPurchase(path, request)) return RelicScreensLocked(path, request, rdata);
    if (IsShopPath(path)) return ShopLocked(path, request, rdata);
    if (IsDungeonPath(path)) return DungeonLocked(path, request, rdata);
    Json& user = account_["tbl_user"];
    // A stage's report: its seconds and kills join the account's (the route's reply stands).
    if (path == "VHStage/NormalStageClear") {
        KeepReportedOption(account_, request);
        return AddPlayCounters(user, request);
    }
    if (path == "VHZone/EnterZone" || path == "VHZone/ClearZone") {
        const std::string zone = Text(request, "zone_id");
        if (zone.empty()) return "zone_id is missing";
        // A zone first entered gets its drop reward.
        Json& row = RowOf(account_["tbl_user_zone_list"], "zone_id", zone,
                          ObjectOf({{"zone_id", zone},
                           {"user_status", 1},
                           {"reward_id", ZoneDropReward(zone)},
                           {"total_clear_count", 0}}));
        if (path == "VHZone/ClearZone") {
            const auto gold = WholeNumber(request, "add_gold");
            const auto exp = WholeNumber(request, "add_exp");
            const auto oracle = WholeNumber(request, "add_oracle");
            const auto cleared = WholeNumber(request, "is_clear");
            if (!gold || !exp || !oracle || !cleared) return "a clear amount is not a whole number";
            if (*gold < 0 || *exp < 0 || *oracle < 0) return "a clear amount is negative";
            KeepReportedOption(account_, request);
            AddTo(user, "user_gold", *gold);
            AddTo(user, "user_exp", *exp);
            LevelUp(user, heroLevels_);
            AddTo(user, "user_oracle", *oracle);
            if (*cleared == 1) row["total_clear_count"] = row.value("total_clear_count", 0) + 1;
            SetMember(rdata, "goods_data", GoodsOf(user, *gold, *exp, *oracle));
            SetMember(rdata, "tbl_user_zone_list", ArrayOf(row));
            SetMember(rdata, "tbl_user_hero_skill_list",
                      *cleared == 1 ? CountSkillConditions(account_, "clear_stage", zone) : Json::array());
            return {};
        }
        SetMember(rdata, "tbl_user_zone_list", ArrayOf(row));
        return {};
    }
    if (path == "VHStage/EnterDungeon" || path == "VHStage/DungeonClear") {
        const std::string dungeon = Text(request, "dungeon_id");
        const auto level = WholeNumber(request, "dungeon_level");
        if (dungeon.empty() || !level) return "dungeon_id or dungeon_level is missing";
        bool paid = false;
        if (path == "VHStage/EnterDungeon")
            if (std::string refused = ChargeEntryLocked(path, request, paid); !refused.empty()) return refused;
        Json fresh = rdata.contains("tbl_user_dungeon_list") && !rdata["tbl_user_dungeon_list"].empty()
                         ? rdata["tbl_user_dungeon_list"][0]
                         : Json::object();
        SetMember(fresh, "dungeon_id", dungeon);
        SetMember(fresh, "daily_enter_count", 0);
        SetMember(fresh, "clear_count", "~");
        Json& row = RowOf(account_["tbl_user_dungeon_list"], "dungeon_id", dungeon, fresh);
        if (path == "VHStage/EnterDungeon") {
            // Only paid entries count: the next one's price follows the count.
            if (paid) row["daily_enter_count"] = row.value("daily_enter_count", 0) + 1;
            // The run's boss throws what its level's clear pays.
            SetMember(row, "reward_id", DungeonDropReward(dungeon, *level));
            OpenEveryDungeon(rdata);
            Json goods = ObjectOf({{"tbl_user", user}});
            // A free entry's option record carries the ticket it spent.
            if (const auto option = account_.find("tbl_user_option"); !paid && option != account_.end()) {
                // The client's record holds 32-bit counters: they travel capped.
                Json record = *option;
                for (const char* key : {"boss_kill_count", "counter_count"})
                    if (record.contains(key) && record[key].is_number_integer())
                        record[key] = std::min<std::int64_t>(record[key].get<std::int64_t>(),
                                                             std::numeric_limits<std::int32_t>::max());
                SetMember(goods, "tbl_user_option", record);
            }
            SetMember(rdata, "goods_data", goods);
        } else {
            const auto gold = WholeNumber(request, "add_user_gold");
            const auto exp = WholeNumber(request, "add_user_exp");
            const auto cleared = WholeNumber(request, "clear_flag");
            const auto boxes = request.find("add_box_array");
            if (!gold || !exp || !cleared || boxes == request.end() || !boxes->is_array())
                return "a dungeon report member is missing";
            if (*gold < 0 || *exp < 0) return "a clear amount is negative";
            // The run's play seconds and kills join the account's, which the reply's user
            // record carries back.
            if (std::string refused = AddPlayCounters(user, request); !refused.empty()) return refused;
            KeepReportedOption(account_, request);
            AddTo(user, "user_gold", *gold);
            AddTo(user, "user_exp", *exp);
            LevelUp(user, heroLevels_);
            if (*cleared == 1)
                row["clear_count"] =
                    CountUp(row.value("clear_count", std::string("~")), std::to_string(*level));
            // The boxes the run obtained join the account's boxes with new ids.
            Json& owned = account_["tbl_user_box_list"];
            if (!owned.is_array()) owned = Json::array();
            for (const auto& box : *boxes) {
                if (!box.is_object()) return "a box is not an object";
                owned.push_back(ObjectOf({{"user_index", user.value("user_index", 0)},
                                 {"box_uid", ++boxCounter_},
                                 {"box_position_index", static_cast<int>(owned.size())},
                                 {"box_type", box.value("box_type", 0)},
                                 {"box_level", box.value("box_level", 0)},
                                 {"box_stage", box.value("box_stage", 0)},
                                 {"reward_id", box.value("reward_id", std::string())},
                                 {"reward_type", 0}}));
            }
            Json goods = GoodsOf(user, *gold, *exp, 0);
            if (*cleared == 1) PayDungeonReward(user, dungeon, *level, goods);
            SetMember(goods, "tbl_user_box_list", owned);
            SetMember(rdata, "goods_data", goods);
            SetMember(rdata, "tbl_user_dungeon_list", ArrayOf(row));
            // A dungeon level is named by its key: the id followed by the level.
            SetMember(rdata, "tbl_user_hero_skill_list",
                      *cleared == 1 ? CountSkillConditions(account_, "clear_dungeon", dungeon + std::to_string(*level))
                                    : Json::array());
            return {};
        }
        SetMember(rdata, "tbl_user_dungeon_list", ArrayOf(row));
        return {};
    }
    // The tower: its state starts as the route's and is kept from then on.
    Json& tower = account_["tbl_user_challenge_tower"];
    if (!tower.is_object())
        tower =
            rdata.contains("tbl_user_challenge_tower") ? rdata["tbl_user_challenge_tower"] : Json::object();
    const std::string floor = Text(request, "challenge_tower_id");
    if (floor.empty()) return "challenge_tower_id is missing";
    if (path == "VHChallengeTower/EnterChallengeTower") {
        bool paid = false;
        if (std::string refused = ChargeEntryLocked(path, request, paid); !refused.empty()) return refused;
        SetMember(tower, "current_challenge_tower_id", floor);
        // The floor's boss throws what its clear pays.
        SetMember(tower, "reward_id", ZoneDropReward(floor));
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
    } else {
        const auto gold = WholeNumber(request, "add_gold");
        const auto exp = WholeNumber(request, "add_exp");
        const auto cleared = WholeNumber(request, "is_clear");
        if (!gold || !exp || !cleared) return "a clear amount is not a whole number";
        if (*gold < 0 || *exp < 0) return "a clear amount is negative";
        AddTo(user, "user_gold", *gold);
        AddTo(user, "user_exp", *exp);
        LevelUp(user, heroLevels_);
        Json goods = GoodsOf(user, *gold, *exp, 0);
        if (*cleared == 1) {
            tower["clear_challenge_tower_id"] =
                CountUp(tower.value("clear_challenge_tower_id", std::string("~")), floor);
            if (std::string refused = PayTowerReward(tower.value("reward_id", std::string()), goods); !refused.empty())
                return refused;
        }
        SetMember(rdata, "goods_data", goods);
        SetMember(rdata, "tbl_user_challenge_tower", tower);
        SetMember(rdata, "tbl_user_hero_skill_list",
                  *cleared == 1 ? CountSkillConditions(account_, "clear_tower", floor) : Json::array());
        return {};
    }
    SetMember(rdata, "tbl_user_challenge_tower", tower);
    return {};
}

std::string DevServer::PayTowerReward(const std::string& rewardText, Json& goods) {
    shopkit::Purchase p;
    p.account = account_;
    for (const std::string& entry : shopkit::Split(rewardText, '/')) {
        if (entry.empty() || entry == "~") continue;
        const auto eq = entry.find('=');
        std::int64_t count = 0;
        if (eq != std::string::npos) std::from_chars(entry.data() + eq + 1, entry.data() + entry.size(), count);
        if (count < 1) return "the floor's reward " + entry + " has no count";
        const std::string kind = entry.substr(0, eq);
        // A random equipment box holds one item; the jewel boxes' count is their jewels.
        const bool equipBox = kind.starts_with("ERand:");
        for (std::int64_t i = 0; i < (equipBox ? count : 1); ++i)
            if (std::string refused = shopkit::GiveReward(p, kind, equipBox ? 1 : count, boxCounter_); !refused.empty())
                return refused;
    }
    Json paid = shopkit::GoodsData(p);
    // Member by member, so that references into the account stay good.
    for (auto&& [key, value] : p.account.items()) account_[key] = std::move(value);
    Json& added = goods["client_goods_data"]["add_goods"];
    for (auto& given : paid["client_goods_data"]["add_goods"]) added.push_back(std::move(given));
    for (auto&& [key, value] : paid.items())
        if (key != "client_goods_data") goods[key] = std::move(value);
    return {};
}

} // namespace devserver
