// The PVP state the local server keeps: the player's standing (score, tier, wins,
// losses, streak, today's wins, the result against each offered opponent), the offered
// opponents, the battle records, the free tickets, and the start a finish belongs to.
// "VHAccount/OtherUserInfo" answers the player's own account (current loadouts and the
// PVP stat text last posted by "VHUserOption/SetUserStat") or another by index or name.
// The standing and the offered opponents start from fixtures/social.json ("pvp_standing",
// "pvp_offered"). Tickets are bought, the offer refreshed (free ones first, then a rising
// price), today's win reward claimed once, and the records read newest first; a refused
// request changes nothing. The rankings list everyone by score, the fixture rankers
// ("social_rankers", "pvp") with the player's own standing, ten a page of one tier grade;
// a season runs a week from the account's "pvp_season_end" (set at the first PVP request
// when the account has none); the first PVP request after it ends raises the standing's
// "season_reward_flag", opens the next season and starts its week, and the ended season's
// reward pays the final tier's season reward once.

#include "DevServer.h"
#include "JsonMembers.h"
#include "RequestValues.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

// A match moves the score by a fixed amount whatever the opponent's own score: 1000 becomes 1030
// after a win and 980 after a loss.
constexpr std::int64_t kWinScore = 30;
constexpr std::int64_t kLoseScore = 20;
// These numbers are global_index values looked up in the GlobalData table, not positions in its
// array, so the table may be reordered freely. The call sites pass their own fallback for a row
// that is absent.
constexpr int kMaxTicketRow = 122;
constexpr int kTicketIntervalRow = 125;
constexpr int kTicketCurrencyRow = 123;
constexpr int kTicketPriceRow = 124;
constexpr int kTodayWinsRow = 126;
constexpr int kTodayRewardRow = 127;
constexpr int kRefreshCurrencyRow = 129;
constexpr int kRefreshPriceRow = 130;
constexpr int kRefreshFreeRow = 131;

// Reads an integer that may be stored as a JSON number or as text. A missing member, a float, a
// boolean, or text that std::stoll rejects as unparsable or out of range gives the fallback. Text
// with digits first still counts: "12abc" reads as 12.
std::int64_t Int(const Json& j, const char* key, std::int64_t fallback = 0) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

// Formats Unix seconds as UTC text, so 0 gives "1970-01-01 00:00:00". DateSeconds reads the same
// format back, so the two formats must change together.
std::string DateText(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The inverse of DateText. timegm treats the fields as UTC, which keeps the round trip independent
// of the machine's time zone. Text that does not parse, the empty string included, gives 0, which
// callers see as a moment far in the past.
std::int64_t DateSeconds(const std::string& text) {
    std::tm tm{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm)) return 0;
    return static_cast<std::int64_t>(timegm(&tm));
}

// A table that cannot be opened, or whose top level is not an array, becomes an empty array.
// Lookups then find no row and use their fallbacks instead of failing the request.
Json ReadTable(const char* name) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
    if (!in) return Json::array();
    Json rows = platform::ParseOrderedJson(in, /*allowExceptions=*/false);
    return rows.is_array() ? rows : Json::array();
}

// The static table is read on the first call and kept for the life of the process, so an edit to
// the JSON file shows only after a restart. A row whose value is not an integer also yields the
// fallback.
std::int64_t GlobalRow(int row, std::int64_t fallback) {
    static const Json rows = ReadTable("GlobalData");
    for (const auto& r : rows)
        if (Int(r, "global_index", -1) == row) return Int(r, "global_value", fallback);
    return fallback;
}

/// The tier whose score range holds the score (the best one when several do); 0 for none.
const Json* TierOf(std::int64_t score) {
    // The returned pointer refers into this static table, which is never changed after loading, so
    // callers may hold it without copying. The first matching row in table order wins, and both
    // ends of a range belong to it.
    static const Json tiers = ReadTable("PvpTierDB");
    for (const auto& t : tiers)
        if (score >= Int(t, "min_score") && score <= Int(t, "max_score")) return &t;
    return nullptr;
}

// Finds a tier by its id instead of by score. Null means there is no such tier, and callers must
// test for it before reading the row.
const Json* TierById(std::int64_t id) {
    static const Json tiers = ReadTable("PvpTierDB");
    for (const auto& t : tiers)
        if (Int(t, "tier_id") == id) return &t;
    return nullptr;
}

// The text counterpart of GlobalRow. The fallback covers an absent row or an absent global_value;
// a value that is present must be a JSON string, because value() throws on another type.
std::string GlobalText(int row, const std::string& fallback) {
    static const Json rows = ReadTable("GlobalData");
    for (const auto& r : rows)
        if (Int(r, "global_index", -1) == row) return r.value("global_value", fallback);
    return fallback;
}

/// A fixture ranker as a ranking row, its tier the one its score falls in.
Json PvpRankerRow(const Json& ranker) {
    // The tier is worked out from the score, so a tier stored with the ranker is ignored. A score
    // outside the ranges of the table gets tier id 0, which PvpGradeOf turns into grade 0.
    const std::int64_t score = Int(ranker, "score");
    const Json* tier = TierOf(score);
    return ObjectOf({{"season_index", ranker.value("season_index", std::string("1"))},
            {"user_index", Int(ranker, "user_index")},
            {"pvp_score", score},
            {"pvp_tier_id", tier ? Int(*tier, "tier_id") : 0},
            {"hero_name", ranker.value("hero_name", std::string())},
            {"user_portrait", ranker.value("user_portrait", std::string("~"))},
            {"portrait_edge", ranker.value("portrait_edge", std::string("~"))},
            {"country", ranker.value("country", std::string("KR"))},
            {"guild_name", ranker.value("guild_name", std::string())}});
}

// Grade 0 stands for a row whose tier is unknown. The ranking leaves such a row out of its count
// of better-graded players.
std::int64_t PvpGradeOf(const Json& row) {
    const Json* tier = TierById(Int(row, "pvp_tier_id"));
    return tier ? Int(*tier, "tier_grade") : 0;
}

/// The goods kind of a reward as the account's user field.
std::string UserField(const std::string& kind) {
    // Reward and price tables name a currency by kind while the account stores it under a user
    // field: "oracle" becomes "user_oracle", but "honorcoin" does not follow that pattern and
    // needs its own case.
    if (kind == "gold") return "user_gold";
    if (kind == "honorcoin") return "guild_honor_coin";
    return "user_" + kind;
}

} // namespace

void DevServer::SetPvpState(bool on) {
    std::lock_guard lock(mutex_);
    pvpState_ = on;
}

// PvpLocked has no branch for an unknown path: what matches none of its tests runs as a finish. A
// path added here therefore needs its own branch there, placed before the opponent is read unless
// it sends pvp_user_index.
bool DevServer::IsPvpPath(const std::string& path) {
    return path == "VHPvp/GetPvpData" || path == "VHPvp/StartPvp" || path == "VHPvp/FinishPvp" ||
           path == "VHAccount/OtherUserInfo" || path == "VHUserOption/SetUserStat" || path == "VHPvp/RefreshList" ||
           path == "VHPvp/BuyPvpTicket" || path == "VHPvp/TodayReward" || path == "VHPvp/GetPvpRecord" ||
           path == "VHPvp/GetPvpRanking" || path == "VHPvp/SeasonReward";
}

// Builds the player's ranking row from a copy of the stored standing, so the edits below do not
// reach the account. It does not take mutex_ itself. Callers must build it after their changes to
// the standing, or the reply shows the old values.
nlohmann::ordered_json DevServer::PvpOwnRowLocked() {
    Json& standing = account_["pvp_standing"];
    if (!standing.is_object()) standing = Json::object();
    const Json& user = account_["tbl_user"];
    Json row = standing;
    SetMember(row, "user_index", user.value("user_index", 0));
    SetMember(row, "hero_name", user.value("hero_name", std::string()));
    SetMember(row, "country", user.value("country", std::string("KR")));
    // The result against each offered opponent, in the order of the offered list.
    std::string battles;
    // Results are keyed by the opponent's index as text: 2 is a win, 1 a loss, and a missing entry
    // counts as 0, not fought. With 12 beaten and 15 not yet met, battle_list becomes
    // "12=2/15=0/".
    const Json& results = standing["results"];
    for (const auto& index : account_["pvp_offered"]) {
        const std::string key = std::to_string(index.get<std::int64_t>());
        battles += key + "=" + std::to_string(results.is_object() ? Int(results, key.c_str()) : 0) + "/";
    }
    SetMember(row, "battle_list", battles);
    // These two are kept for the server's own use: the results already went out as battle_list,
    // and GetPvpData sends the season flag as a member of its own.
    row.erase("results");
    row.erase("season_reward_flag");
    return row;
}

// Returns a copy of the first ranking row of another stored account, or a null Json when the
// account or its row is absent. Callers test is_null() before use. The index asked for overwrites
// the one in the row, so the reply agrees with the key.
nlohmann::ordered_json DevServer::PvpRowOfLocked(std::int64_t userIndex) {
    const Json& accounts = account_["other_accounts"];
    const auto account = accounts.is_object() ? accounts.find(std::to_string(userIndex)) : accounts.end();
    if (!accounts.is_object() || account == accounts.end()) return nullptr;
    const auto rows = account->find("tbl_pvp_ranking_list");
    if (rows == account->end() || !rows->is_array() || rows->empty()) return nullptr;
    Json row = (*rows)[0];
    SetMember(row, "user_index", userIndex);
    return row;
}

namespace {

constexpr std::int64_t kPvpSeasonSeconds = 7 * 86400;

/// Ends the season once its end has passed: the ended season's reward waits (the flag the
/// PVP data reply carries), the standing moves to the next season and its week starts.
/// Returns the running season's end.
std::int64_t PvpSeasonEnd(Json& account, std::int64_t now) {
    // An account without an integer end gets a full week from now, so its first request never ends
    // a season.
    Json& end = account["pvp_season_end"];
    if (!end.is_number_integer()) end = now + kPvpSeasonSeconds;
    // An end equal to now already counts as passed. The new week runs from now, not from the old
    // end, so an account left alone for three weeks moves on by one season, not three.
    if (end.get<std::int64_t>() > now) return end.get<std::int64_t>();
    end = now + kPvpSeasonSeconds;
    Json& standing = account["pvp_standing"];
    if (!standing.is_object()) standing = Json::object();
    // The index is stored as text. from_chars leaves season at 1 when the text does not start with
    // a number, so unreadable text leads to season 2, while "3" leads to "4".
    std::int64_t season = 1;
    const std::string index = standing.value("season_index", std::string("1"));
    std::from_chars(index.data(), index.data() + index.size(), season);
    SetMember(standing, "season_index", std::to_string(season + 1));
    SetMember(standing, "season_reward_flag", 1);
    // The end is read again through the account because creating pvp_standing above can move the
    // members of an ordered_json and leave the earlier reference dangling.
    return account["pvp_season_end"].get<std::int64_t>();
}

} // namespace

// Answers one PVP request: an empty result means success with rdata filled, other text is the
// reason for refusal. The branches test their conditions before changing the standing or the
// goods, and that order must be kept, since nothing rolls back. The season check runs ahead of the
// path tests, so a season can end even on a request that is then refused.
std::string DevServer::PvpLocked(const std::string& path, const nlohmann::ordered_json& request,
                                 nlohmann::ordered_json& rdata) {
    // First: it may add members to the account, which moves them.
    const std::int64_t seasonEnd = PvpSeasonEnd(account_, Now());
    // The season reward may give a portrait into the relic list.
    if (!account_.contains("tbl_user_relic_list")) account_["tbl_user_relic_list"] = Json::array();
    // ordered_json keeps its members in a vector, so references into the account are taken only
    // after the two steps above have added what they may add.
    Json& user = account_["tbl_user"];
    Json& option = account_["tbl_user_option"];
    const std::int64_t me = Int(user, "user_index");
    if (path == "VHUserOption/SetUserStat") {
        // Only the members that were sent are replaced, so a partial post keeps the other stored
        // stats.
        if (request.contains("pvp_total_stat")) option["pvp_total_stat"] = Text(request, "pvp_total_stat");
        if (request.contains("user_total_stat")) option["user_total_stat"] = Text(request, "user_total_stat");
        if (request.contains("pvp_hero_point")) option["pvp_hero_point"] = Int(request, "pvp_hero_point");
        return {};
    }
    if (path == "VHAccount/OtherUserInfo") {
        // The player can be asked for by index or by name, so a missing index is an error only
        // when there is no name either.
        const auto index = WholeNumber(request, "other_user_index");
        const std::string name = Text(request, "other_hero_name");
        if (!index && name.empty()) return "other_user_index is not a whole number";
        Json answer = Json::object();
        if ((index && *index == me) || (!name.empty() && name == user.value("hero_name", std::string()))) {
            answer["tbl_user_other_info"] = ObjectOf({{"hero_name", user.value("hero_name", std::string())},
                                             {"play_time", Int(user, "play_time")},
                                             {"user_level", Int(user, "user_level")},
                                             {"user_kingdom", user.value("user_kingdom", std::string())},
                                             {"user_sex", user.value("user_sex", std::string())},
                                             {"country", user.value("country", std::string())}});
            // The stored slot index counts from 0 while the list names count from 1: slot 0 reads
            // equip_item_list_1.
            const std::int64_t page = Int(option, "current_equip_slot_index") + 1;
            auto text = [&option](const std::string& key) { return option.value(key, std::string()); };
            answer["tbl_user_option_other_info"] = {
                {"hero_skill_list", text("hero_skill_list")},
                {"user_total_stat", text("user_total_stat")},
                {"equip_item_list", text("equip_item_list_" + std::to_string(page))},
                {"equip_avatar_list", text("equip_avatar_list_" + std::to_string(page))},
                {"equip_friend_list", text("equip_friend_list_" + std::to_string(page))},
                {"pvp_item_list", text("pvp_item_list")},
                {"pvp_avatar_list", text("pvp_avatar_list")},
                {"pvp_friend_list", text("pvp_friend_list")},
                {"pvp_total_stat", text("pvp_total_stat")},
                {"pvp_skill_list", text("pvp_skill_list")}};
            // A list the account lacks is sent as an empty array, so the reply keeps the same
            // shape for a new account.
            auto list = [this](const char* key) {
                const Json& l = account_[key];
                return l.is_array() ? l : Json::array();
            };
            SetMember(answer, "tbl_user_item_list_other_info", list("tbl_user_item_list"));
            SetMember(answer, "tbl_user_friend_list_other_info", list("tbl_user_friend_list"));
            SetMember(answer, "tbl_user_avatar_list_other_info", list("tbl_user_avatar_list"));
            SetMember(answer, "tbl_global_guild_list_other_info", Json::array());
            SetMember(answer, "tbl_global_user_other_info", ObjectOf({{"user_portrait", "~"}, {"portrait_edge", "~"}}));
            SetMember(answer, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        } else {
            const Json& accounts = account_["other_accounts"];
            // An index of 0 asks by hero name.
            std::string key;
            if (index && *index != 0) key = std::to_string(*index);
            if (key.empty() && accounts.is_object())
                for (const auto& [k, account] : accounts.items())
                    if (account.value("tbl_user_other_info", Json::object()).value("hero_name", std::string()) == name) {
                        key = k;
                        break;
                    }
            // This test must come before the lookup below: accounts is const, and operator[] on a
            // const object requires the key to exist. A name that matched nobody is refused here
            // too.
            if (!accounts.is_object() || !accounts.contains(key)) return "no such player";
            answer = accounts[key];
            // The keys of other_accounts are user indexes in decimal, as std::stoll throws on text
            // without a leading number. When there is a ranking row, the list is sent with that
            // one row alone.
            if (Json row = PvpRowOfLocked(std::stoll(key)); !row.is_null())
                SetMember(answer, "tbl_pvp_ranking_list", ArrayOf(row));
        }
        // Members are copied one at a time so that whatever rdata already holds stays in place.
        for (const auto& [field, value] : answer.items()) rdata[field] = value;
        return {};
    }

    Json& standing = account_["pvp_standing"];
    if (!standing.is_object()) standing = Json::object();
    // An offered opponent without a stored ranking row is left out here but still appears in
    // battle_list, so the two can differ in length.
    auto offeredRows = [this] {
        Json rows = Json::array();
        for (const auto& index : account_["pvp_offered"])
            if (Json row = PvpRowOfLocked(index.get<std::int64_t>()); !row.is_null()) rows.push_back(row);
        return rows;
    };
    if (path == "VHPvp/GetPvpData") {
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        SetMember(rdata, "tbl_pvp_ranking_other_info", offeredRows());
        // Reading the data does not use up a flag: the season flag stays raised until SeasonReward
        // is answered, and the tier flag until the next finish rewrites it.
        SetMember(rdata, "season_end_timestamp", seasonEnd);
        SetMember(rdata, "tier_reward_flag", Int(standing, "tier_reward_flag"));
        SetMember(rdata, "season_reward_flag", Int(standing, "season_reward_flag"));
        return {};
    }
    if (path == "VHPvp/GetPvpRanking") {
        // Pages count from 1, and a page past the end is no error; it comes back with no rows.
        const auto page = WholeNumber(request, "page_number");
        if (!page || *page < 1) return "page_number is not a page";
        const auto tierId = WholeNumber(request, "pvp_tier_id");
        const Json* asked = tierId ? TierById(*tierId) : nullptr;
        if (!asked) return "pvp_tier_id is not a tier";
        const std::int64_t grade = Int(*asked, "tier_grade");
        // Everyone ranked, best score first: the fixture rankers and the player's standing.
        std::vector<Json> ranked;
        const Json& rankers = account_["social_rankers"]["pvp"];
        // A fixture ranker with the player's own index is skipped, since the player is added below
        // from the live standing and would otherwise be listed twice.
        if (rankers.is_array())
            for (const auto& ranker : rankers)
                if (Int(ranker, "user_index") != me) ranked.push_back(PvpRankerRow(ranker));
        // The player goes in last and the sort is stable, so on equal scores the fixture rankers
        // stand above the player.
        ranked.push_back(PvpOwnRowLocked());
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const Json& a, const Json& b) { return Int(a, "pvp_score") > Int(b, "pvp_score"); });
        Json own = Json::object();
        Json rows = Json::array();
        std::int64_t better = 0, inGrade = 0;
        // The walk must cover the whole list even after the page is full, because it also counts
        // the grade's total, counts the better-graded players and finds the player's own row.
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            Json& row = ranked[i];
            SetMember(row, "pvp_ranking", static_cast<std::int64_t>(i) + 1);
            // Taken before the grade filter, so the player's own row is sent whatever grade or
            // page was asked for. pvp_ranking is the place among everyone, not within the grade.
            if (Int(row, "user_index") == me) own = row;
            const std::int64_t rowGrade = PvpGradeOf(row);
            // A smaller grade is a better one. With four players in better grades, the asked grade
            // starts at place 5, which is sent as the base ranking.
            if (rowGrade != 0 && rowGrade < grade) ++better;
            if (rowGrade != grade) continue;
            // inGrade counts from 0 within the grade, so page 2 takes positions 10 to 19.
            if (inGrade >= (*page - 1) * 10 && inGrade < *page * 10) rows.push_back(row);
            ++inGrade;
        }
        rdata["ranking_base_data"] = ObjectOf({{"season_end_timestamp", seasonEnd},
                                      {"page_number", *page},
                                      {"total_count", inGrade},
                                      {"tier_base_ranking", better + 1},
                                      {"other_tier_base_ranking", better + 1}});
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(own));
        SetMember(rdata, "tbl_pvp_ranking_other_info", rows);
        return {};
    }
    if (path == "VHPvp/SeasonReward") {
        // PvpSeasonEnd raises this flag and the payment below clears it, so a second claim is
        // refused. The flag is a single value: seasons that end unclaimed do not add up.
        if (Int(standing, "season_reward_flag") != 1) return "no season reward is waiting";
        // The final tier's season reward: goods into the account; a "portrate" names the
        // portrait or edge relic the player now owns.
        Json added = Json::array();
        Json relics = Json::array();
        // A standing with an unknown tier pays nothing, yet the claim still counts as used because
        // the flag is cleared after this block either way.
        if (const Json* tier = TierById(Int(standing, "pvp_tier_id")))
            for (const char* suffix : {"1", "2", "3", "4"}) {
                const std::string kind = tier->value(std::string("season_reward_type_") + suffix, std::string("~"));
                if (kind == "~") continue;
                if (kind == "portrate") {
                    const std::string rid = Text(*tier, (std::string("season_reward_value_") + suffix).c_str());
                    Json held = GivePortraitLocked(rid);
                    // A null answer means there is no relic to report, so neither the relic list
                    // nor add_goods mentions it.
                    if (held.is_null()) continue;
                    relics.push_back(std::move(held));
                    added.push_back(kind + ":" + rid + ":1");
                    continue;
                }
                const std::int64_t value = Int(*tier, (std::string("season_reward_value_") + suffix).c_str());
                if (value <= 0) continue;
                const std::string field = UserField(kind);
                user[field] = Int(user, field.c_str()) + value;
                // Goods entries are text of three parts, for example "gold:~:500"; a portrait puts
                // its id in the middle and a count of 1 at the end.
                added.push_back(kind + ":~:" + std::to_string(value));
            }
        SetMember(standing, "season_reward_flag", 0);
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}, {"client_goods_data", ObjectOf({{"add_goods", added}})}}));
        // Sent only when a portrait was given, so a reward of plain goods carries no relic list.
        if (!relics.empty()) SetMember(rdata, "tbl_user_relic_list", relics);
        return {};
    }
    if (path == "VHPvp/GetPvpRecord") {
        // Newest first.
        Json list = Json::array();
        const Json& records = account_["pvp_records"];
        if (records.is_array())
            for (auto it = records.rbegin(); it != records.rend(); ++it) list.push_back(*it);
        SetMember(rdata, "pvp_record_list", list);
        return {};
    }
    if (path == "VHPvp/BuyPvpTicket") {
        const auto count = WholeNumber(request, "ticket_count");
        // The lower bound matters for the price as well: a negative count would make it negative
        // and add currency instead of taking it.
        if (!count || *count < 1 || *count > 100) return "ticket_count is not a count of tickets";
        const std::string field = UserField(GlobalText(kTicketCurrencyRow, "oracle"));
        // At the fallback price of 50, three tickets cost 150. They are paid for as one purchase,
        // so a balance of 149 buys none.
        const std::int64_t price = GlobalRow(kTicketPriceRow, 50) * *count;
        if (Int(user, field.c_str()) < price) return "not enough currency";
        user[field] = Int(user, field.c_str()) - price;
        // Bought tickets may go past the refill maximum; StartPvp leaves such a stock uncapped.
        SetMember(user, "user_pvp_ticket", Int(user, "user_pvp_ticket") + *count);
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
        return {};
    }
    if (path == "VHPvp/RefreshList") {
        const std::int64_t count = Int(standing, "refresh_count");
        const std::int64_t free = GlobalRow(kRefreshFreeRow, 3);
        // With three free refreshes and a price of 50, counts 0 to 2 cost nothing, count 3 costs
        // 50 and count 4 costs 100.
        if (count >= free) {
            const std::string field = UserField(GlobalText(kRefreshCurrencyRow, "oracle"));
            const std::int64_t price = GlobalRow(kRefreshPriceRow, 50) * (count - free + 1);
            if (Int(user, field.c_str()) < price) return "not enough currency";
            user[field] = Int(user, field.c_str()) - price;
        }
        SetMember(standing, "refresh_count", count + 1);
        SetMember(standing, "refresh_datetime", DateText(Now()));
        // A new offer: the same stored players in a turned order, none of them fought yet.
        Json& offered = account_["pvp_offered"];
        // The first opponent moves to the back: 7, 8, 9 becomes 8, 9, 7. A list of one or none has
        // no other order and stays as it is.
        if (offered.is_array() && offered.size() > 1) {
            Json turned(offered.begin() + 1, offered.end());
            turned.push_back(offered.front());
            offered = turned;
        }
        // Cleared before the own row is built, so battle_list in this reply already shows 0 for
        // the new offer.
        SetMember(standing, "results", Json::object());
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        SetMember(rdata, "tbl_pvp_ranking_other_info", offeredRows());
        return {};
    }
    if (path == "VHPvp/TodayReward") {
        if (Int(standing, "today_reward_flag") != 0) return "today's reward is already claimed";
        // The reward needs at least the table's number of wins, 5 when the row is missing, counted
        // by FinishPvp in today_win_count.
        if (Int(standing, "today_win_count") < GlobalRow(kTodayWinsRow, 5)) return "too few wins today";
        const std::string item = GlobalText(kTodayRewardRow, "pvp_reward_box");
        // Set before the own row is built, so the reply already shows the reward as claimed.
        SetMember(standing, "today_reward_flag", 1);
        Json& held = account_["pvp_reward_items"];
        if (!held.is_object()) held = Json::object();
        // The account keeps a count per item name, so claiming the same item again raises its
        // count instead of adding an entry.
        held[item] = Int(held, item.c_str()) + 1;
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        rdata["goods_data"] = ObjectOf({{"tbl_user", user},
                               {"client_goods_data", ObjectOf({{"add_goods", ArrayOf(item + ":0:1")}})}});
        return {};
    }
    // Only the start and the finish of a match get this far, and both must name the opponent.
    const auto opponent = WholeNumber(request, "pvp_user_index");
    if (!opponent) return "pvp_user_index is not a whole number";
    if (path == "VHPvp/StartPvp") {
        bool offered = false;
        for (const auto& index : account_["pvp_offered"]) offered = offered || index.get<std::int64_t>() == *opponent;
        if (!offered) return "the opponent is not offered";
        // The tickets now, by the client's rule: the stored count plus one per interval, to the maximum.
        const std::int64_t max = GlobalRow(kMaxTicketRow, 5);
        const std::int64_t interval = GlobalRow(kTicketIntervalRow, 1800);
        const std::int64_t stored = Int(user, "user_pvp_ticket");
        const std::int64_t since = DateSeconds(user.value("pvp_ticket_datetime", std::string()));
        const std::int64_t now = Now();
        std::int64_t tickets = stored;
        std::int64_t gained = 0;
        // A stock at or above the maximum gains nothing but is not cut down either, so bought
        // extras survive. The interval test also guards the division below.
        if (stored < max && interval > 0) {
            // A stored time in the future gains 0 instead of a negative count. A missing or
            // unreadable time reads as 0, so the gain is huge and the next line caps the stock at
            // the maximum.
            gained = std::max<std::int64_t>(0, now - since) / interval;
            tickets = std::min(max, stored + gained);
        }
        if (tickets < 1) return "no ticket";
        // With a maximum of 5, an interval of 1800, 2 stored and 4000 seconds passed, 2 are gained
        // and 4 are in hand, so 3 stay. The refill time moves on by 3600 seconds, and the
        // remaining 400 count towards the next ticket.
        SetMember(user, "user_pvp_ticket", tickets - 1);
        // A full stock starts its refill now; a refilling one keeps the part of an interval it ran.
        SetMember(user, "pvp_ticket_datetime", DateText(stored >= max || tickets >= max ? now : since + gained * interval));
        // Only one started match is remembered: another start replaces it, and the ticket spent on
        // the first is not given back.
        SetMember(account_, "pvp_started", *opponent);
        SetMember(rdata, "tbl_user", user);
        SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
        return {};
    }
    // VHPvp/FinishPvp: once per start, for the started opponent.
    if (!account_.contains("pvp_started") || Int(account_, "pvp_started", -1) != *opponent)
        return "no match of that opponent was started";
    const bool won = Int(request, "win_flag") == 1;
    // Removing the start is what limits it to one finish; a repeated request is refused by the
    // test above. A finish for a different opponent is refused before this and leaves the start in
    // place.
    account_.erase("pvp_started");
    std::int64_t score = Int(standing, "pvp_score", 1000);
    // The score never drops below 0: a loss at 10 gives 0, not -10.
    score = won ? score + kWinScore : std::max<std::int64_t>(0, score - kLoseScore);
    SetMember(standing, "pvp_score", score);
    // A score that no range covers keeps the previous tier.
    if (const Json* tier = TierOf(score)) standing["pvp_tier_id"] = Int(*tier, "tier_id");
    SetMember(standing, "win_count", Int(standing, "win_count") + (won ? 1 : 0));
    SetMember(standing, "lose_count", Int(standing, "lose_count") + (won ? 0 : 1));
    // Counts wins in a row, so one loss sets it back to 0.
    SetMember(standing, "continue_count", won ? Int(standing, "continue_count") + 1 : 0);
    if (won) standing["today_win_count"] = Int(standing, "today_win_count") + 1;
    // These are the values PvpOwnRowLocked writes into battle_list. A rematch overwrites the
    // earlier result.
    standing["results"][std::to_string(*opponent)] = won ? 2 : 1;
    // Built after the standing is updated, so the record holds the score and tier the match led
    // to, not those it began with.
    Json record = ObjectOf({{"season_index", standing.value("season_index", std::string("1"))},
                   {"attacker_user_index", me},
                   {"defender_user_index", *opponent},
                   {"win_flag", won ? 1 : 0},
                   {"pvp_datetime", DateText(Now())},
                   {"pvp_score", score},
                   {"pvp_tier_id", Int(standing, "pvp_tier_id")}});
    // An opponent without a stored ranking row gets a record with no hero_name.
    if (Json row = PvpRowOfLocked(*opponent); !row.is_null())
        SetMember(record, "hero_name", row.value("hero_name", std::string()));
    // Appended at the end, which GetPvpRecord relies on when it walks backwards to list the newest
    // first. push_back turns a still missing list into an array.
    account_["pvp_records"].push_back(record);
    // A better tier (a smaller id) reached for the first time pays its tier reward.
    const std::int64_t tierId = Int(standing, "pvp_tier_id");
    const std::int64_t high = Int(user, "pvp_high_tier_id");
    Json added = Json::array();
    int rewardFlag = 0;
    // A high of 0 means no tier was recorded yet. After tier 4 has been reached, dropping to 5 and
    // climbing back to 4 pays nothing. A jump from 7 to 5 pays the reward of 5 only.
    if (tierId > 0 && (high == 0 || tierId < high)) {
        SetMember(user, "pvp_high_tier_id", tierId);
        rewardFlag = 1;
        if (const Json* tier = TierById(tierId))
            for (const char* suffix : {"1", "2"}) {
                const std::string kind = tier->value(std::string("tier_reward_type_") + suffix, std::string("~"));
                const std::int64_t value = Int(*tier, (std::string("tier_reward_value_") + suffix).c_str());
                if (kind == "~" || value <= 0) continue;
                const std::string field = UserField(kind);
                user[field] = Int(user, field.c_str()) + value;
                added.push_back(kind + ":~:" + std::to_string(value));
            }
    }
    // Written on each accepted finish, so a match without a new best tier clears the flag left by
    // an earlier one.
    SetMember(standing, "tier_reward_flag", rewardFlag);
    SetMember(rdata, "tbl_pvp_ranking_list", ArrayOf(PvpOwnRowLocked()));
    // The user is copied into the reply after the rewards are added, so its balances already
    // include what add_goods lists.
    SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}, {"client_goods_data", ObjectOf({{"add_goods", added}})}}));
    SetMember(rdata, "tier_reward_flag", rewardFlag);
    return {};
}

} // namespace devserver
