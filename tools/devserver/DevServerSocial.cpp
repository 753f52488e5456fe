// The social areas the local server keeps state for: the mailbox (mails with their
// attachments, claimed into the account and removed), the daily and accumulated
// attendance rewards, the achievement records and their rewards, the ranking pages
// of the three rankings with the player's own record, the other players' accounts,
// and the lobby refresh's mail and attendance fields. The mails, achievements,
// rankers and other accounts start from fixtures/social.json; a refused request
// changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "RequestValues.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <fstream>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return Json();
    return platform::ParseOrderedJson(in, /*allowExceptions=*/false, /*ignoreComments=*/true);
}

Json& ListAt(Json& account, const char* key) {
    Json& list = account[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

/// What a grant adds: the account records it touched and the goods texts the client shows.
struct Granted {
    Json items = Json::array();
    Json boxes = Json::array();
    Json added = Json::array();
};

constexpr std::string_view kDungeon = "VHStage/GetTotalRankingList";
constexpr std::string_view kTower = "VHChallengeTower/GetUserChallengeTower";
constexpr std::string_view kPvp = "VHPvp/GetPvpTotalRanking";

} // namespace

bool DevServer::IsSocialPath(const std::string& path) {
    return path.starts_with("VHMail/") || path == "VHAccount/RefreshLobby" ||
           path == "VHUserOption/GetAttendReward" || path == "VHUserOption/GetAccumulateReward" ||
           path == "VHAchievement/GetUserAchievementList" || path == "VHAchievement/RewardAchievement" ||
           path == kDungeon || path == kTower || path == kPvp;
}

void DevServer::EditAccount(const std::function<void(nlohmann::ordered_json& account)>& edit) {
    std::lock_guard lock(mutex_);
    LoadSocialLocked();
    edit(account_);
}

nlohmann::ordered_json DevServer::Account() const {
    std::lock_guard lock(mutex_);
    return account_;
}

void DevServer::LoadSocialLocked() {
    if (account_.contains("$social")) return;
    account_["$social"] = true;
    const Json fixture = ReadJson(options_.fixtures + "/social.json");
    if (fixture.is_object())
        for (const auto& [key, value] : fixture.items())
            if (!account_.contains(key)) account_[key] = value;
    auto table = [&](const char* name) {
        const Json rows = ReadJson(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        return rows.is_array() ? rows : Json::array();
    };
    if (!account_.contains("$attendance")) account_["$attendance"] = table("AttendanceData");
    if (!account_.contains("$accumulate")) account_["$accumulate"] = table("AccumulateData");
    if (!account_.contains("$achievement")) account_["$achievement"] = table("AchievementData");
}

namespace {

/// Adds one reward (a goods kind with its amount) to the account.
std::string Grant(Json& account, const std::string& kind, std::int64_t amount, std::int64_t& uidCounter,
                  Granted& out) {
    Json& user = account["tbl_user"];
    const auto colon = kind.find(':');
    const std::string type = kind.substr(0, colon);
    const std::string id = colon == std::string::npos ? std::string() : kind.substr(colon + 1);
    if (type == "equip") {
        if (id.empty()) return "an equipment reward names no item";
        Json item = ObjectOf({{"user_index", user.value("user_index", 0)},
                     {"item_uid", ++uidCounter},
                     {"item_id", id},
                     {"item_level", static_cast<int>(amount % 1000)},
                     {"item_default_option_list", ""},
                     {"item_jewel_slot_1", "~"},
                     {"item_jewel_slot_2", "~"},
                     {"item_jewel_slot_3", "~"},
                     {"item_jewel_slot_4", "~"},
                     {"item_jewel_slot_5", "~"}});
        ListAt(account, "tbl_user_item_list").push_back(item);
        out.items.push_back(item);
        out.added.push_back("user_item:" + id + ":" + std::to_string(uidCounter));
        return {};
    }
    if (type == "box") {
        if (id.empty()) return "a box reward names no reward id";
        Json& owned = ListAt(account, "tbl_user_box_list");
        for (std::int64_t i = 0; i < std::max<std::int64_t>(1, amount); ++i) {
            Json box = ObjectOf({{"user_index", user.value("user_index", 0)},
                        {"box_uid", ++uidCounter},
                        {"box_position_index", static_cast<int>(owned.size())},
                        {"box_type", 1},
                        {"box_level", 1},
                        {"box_stage", 1},
                        {"reward_id", id},
                        {"reward_type", 0}});
            owned.push_back(box);
            out.boxes.push_back(box);
        }
        out.added.push_back("box:" + id + ":" + std::to_string(std::max<std::int64_t>(1, amount)));
        return {};
    }
    // A currency of the account record ("gold" is "user_gold").
    const std::string field = "user_" + type;
    if (!user.contains(field) || !user[field].is_number_integer()) return "unknown reward kind " + kind;
    user[field] = user[field].get<std::int64_t>() + amount;
    out.added.push_back(type + ":0:" + std::to_string(amount));
    return {};
}

Json GoodsData(const Json& account, const Granted& granted, bool withOption) {
    Json goods = ObjectOf({{"tbl_user", account["tbl_user"]}, {"client_goods_data", ObjectOf({{"add_goods", granted.added}})}});
    if (!granted.items.empty()) goods["tbl_user_item_list"] = granted.items;
    if (!granted.boxes.empty()) goods["tbl_user_box_list"] = granted.boxes;
    if (withOption) goods["tbl_user_option"] = account["tbl_user_option"];
    return goods;
}

/// A ranking row of a tab, filled from a fixture ranker.
Json RankRow(std::string_view path, const Json& ranker) {
    const std::int64_t rank = ranker.value("rank", std::int64_t{0});
    const std::int64_t score = ranker.value("score", std::int64_t{0});
    Json row = ObjectOf({{"season_index", "S1"},
                {"user_index", ranker.value("user_index", std::int64_t{0})},
                {"hero_name", ranker.value("hero_name", std::string())},
                {"user_portrait", ranker.value("user_portrait", std::string("~"))},
                {"portrait_edge", ranker.value("portrait_edge", std::string("~"))},
                {"country", ranker.value("country", std::string("KR"))},
                {"guild_name", ranker.value("guild_name", std::string())}});
    if (path == kDungeon) {
        SetMember(row, "user_ranking", rank);
        SetMember(row, "total_ranking", rank);
        SetMember(row, "clear_score", score);
        SetMember(row, "dungeon_id", "D_01");
        SetMember(row, "dungeon_level", 1);
        SetMember(row, "play_time", 0);
        SetMember(row, "reg_datetime", "2026-01-01");
        SetMember(row, "reward_flag", 1);
    } else if (path == kTower) {
        SetMember(row, "challenge_tower_ranking", rank);
        SetMember(row, "challenge_tower_score", score);
        SetMember(row, "challenge_tower_id", "ZT_001");
        SetMember(row, "challenge_tower_clear_second", "0");
    } else {
        SetMember(row, "pvp_ranking", rank);
        SetMember(row, "pvp_score", score);
    }
    return row;
}

} // namespace

std::string DevServer::SocialLocked(const std::string& path, const nlohmann::ordered_json& request,
                                    nlohmann::ordered_json& rdata) {
    LoadSocialLocked();
    // Grants one reward on a copy of the account, then applies `change` to the copy and
    // keeps it; a refused grant leaves the account as it was.
    const auto grantThen = [&](const std::string& kind, std::int64_t amount, bool withOption,
                               const std::function<void(Json&)>& change) -> std::string {
        Json account = account_;
        Granted granted;
        std::int64_t counter = boxCounter_;
        if (std::string refused = Grant(account, kind, amount, counter, granted); !refused.empty()) return refused;
        if (change) change(account);
        account_ = std::move(account);
        boxCounter_ = counter;
        SetMember(rdata, "goods_data", GoodsData(account_, granted, withOption));
        return {};
    };
    Json& option = account_["tbl_user_option"];
    Json& mails = ListAt(account_, "tbl_user_mail_list");
    if (path == "VHMail/GetUserMailList") {
        SetMember(rdata, "tbl_user_mail_list", mails);
        return {};
    }
    if (path == "VHMail/RewardMail" || path == "VHMail/RewardMailAll") {
        const bool all = path == "VHMail/RewardMailAll";
        const auto uid = WholeNumber(request, "mail_uid");
        if (!all && !uid) return "mail_uid is not a whole number";
        // Granted on a copy: a refusal part-way leaves the account as it was.
        Json account = account_;
        Json& left = account["tbl_user_mail_list"];
        Json taken = Json::array();
        Granted granted;
        std::int64_t counter = boxCounter_;
        for (auto it = left.begin(); it != left.end();) {
            const std::int64_t at = it->value("mail_uid", std::int64_t{0});
            if (!all && at != *uid) {
                ++it;
                continue;
            }
            if (std::string refused = Grant(account, Text(*it, "reward_item"),
                                            it->value("reward_item_amount", std::int64_t{0}), counter, granted);
                !refused.empty())
                return refused;
            taken.push_back(at);
            it = left.erase(it);
        }
        if (!all && taken.empty()) return "no such mail";
        account_ = std::move(account);
        boxCounter_ = counter;
        if (all)
            SetMember(rdata, "reward_uid_array", taken);
        else
            SetMember(rdata, "request_mail_uid", *uid);
        SetMember(rdata, "goods_data", GoodsData(account_, granted, false));
        return {};
    }
    if (path == "VHAccount/RefreshLobby") {
        SetMember(rdata, "new_mail_count", mails.size());
        for (const char* key : {"attend_group", "attend_day", "attend_reward", "attend_accumulate",
                                "attend_accumulate_reward"})
            if (option.contains(key)) rdata[key] = option[key];
        return {};
    }
    if (path == "VHUserOption/GetAttendReward") {
        if (option.value("attend_reward", 0) != 1) return "today's attendance reward was taken";
        const int group = option.value("attend_group", 0);
        const int day = option.value("attend_day", 0);
        for (const auto& row : account_["$attendance"]) {
            if (row.value("attend_group", -1) != group || row.value("attend_day", -1) != day) continue;
            return grantThen(Text(row, "item_type_1"), row.value("item_count_1", std::int64_t{0}), true,
                             [](Json& account) { account["tbl_user_option"]["attend_reward"] = 0; });
        }
        return "no attendance reward for this day";
    }
    if (path == "VHUserOption/GetAccumulateReward") {
        const int reached = option.value("attend_accumulate", 0);
        const int taken = option.value("attend_accumulate_reward", 0);
        for (const auto& row : account_["$accumulate"]) {
            const int target = row.value("target_day", 0);
            if (target <= taken) continue;
            if (target > reached) break;
            return grantThen(Text(row, "item_type"), row.value("item_count", std::int64_t{0}), true,
                             [target](Json& account) { account["tbl_user_option"]["attend_accumulate_reward"] = target; });
        }
        return "no accumulated reward is reached";
    }
    Json& achievements = ListAt(account_, "tbl_user_achievement_list");
    if (path == "VHAchievement/GetUserAchievementList") {
        SetMember(rdata, "tbl_user_achievement_list", achievements);
        return {};
    }
    if (path == "VHAchievement/RewardAchievement") {
        const std::string base = Text(request, "achievement_id");
        if (base.size() < 7) return "achievement_id is not a base id";
        for (auto& record : achievements) {
            if (Text(record, "achievement_id") != base) continue;
            const int level = record.value("achievement_level", 1);
            char id[32];
            std::snprintf(id, sizeof id, "%s%04d", base.substr(0, 7).c_str(), level);
            for (const auto& row : account_["$achievement"]) {
                if (Text(row, "achievement_id") != id) continue;
                if (record.value("achievement_goal", std::int64_t{0}) < row.value("target_count", std::int64_t{0}))
                    return "the achievement is not reached";
                return grantThen(Text(row, "item_type"), row.value("item_count", std::int64_t{0}), false,
                                 [&](Json& account) {
                                     for (auto& held : account["tbl_user_achievement_list"])
                                         if (Text(held, "achievement_id") == base) {
                                             SetMember(held, "achievement_level", level + 1);
                                             SetMember(rdata, "tbl_user_achievement_list", ArrayOf(held));
                                         }
                                 });
            }
            return "the achievement's reward was taken";
        }
        return "no such achievement record";
    }
    if (path == kDungeon || path == kTower || path == kPvp) {
        const auto page = WholeNumber(request, "page_number");
        if (!page || *page < 1) return "page_number is not a page";
        const char* tab = path == kDungeon ? "dungeon" : path == kTower ? "tower" : "pvp";
        const std::int64_t perPage = path == kDungeon ? 20 : 10;
        const Json& rankers = account_["social_rankers"][tab];
        const std::int64_t total = rankers.is_array() ? static_cast<std::int64_t>(rankers.size()) : 0;
        const std::int64_t me = account_["tbl_user"].value("user_index", std::int64_t{0});
        Json rows = Json::array();
        Json own = Json::array();
        for (std::int64_t i = 0; i < total; ++i) {
            const Json& ranker = rankers[static_cast<std::size_t>(i)];
            if (ranker.value("user_index", std::int64_t{0}) == me) own.push_back(RankRow(path, ranker));
            if (i >= (*page - 1) * perPage && i < *page * perPage) rows.push_back(RankRow(path, ranker));
        }
        if (path == kDungeon) {
            SetMember(rdata, "total_count", total);
            SetMember(rdata, "page_number", *page);
            SetMember(rdata, "tbl_dungeon_ranking", own);
            SetMember(rdata, "tbl_dungeon_ranking_ranker", rows);
        } else if (path == kTower) {
            SetMember(rdata, "total_challenge_player", total);
            SetMember(rdata, "current_page_number", *page);
            SetMember(rdata, "tbl_challenge_tower_ranking_info", own);
            SetMember(rdata, "tbl_challenge_tower_ranking_other_info", rows);
        } else {
            SetMember(rdata["ranking_base_data"], "page_number", *page);
            SetMember(rdata["ranking_base_data"], "total_count", total);
            SetMember(rdata, "tbl_pvp_ranking_list", own);
            SetMember(rdata, "tbl_pvp_ranking_other_info", rows);
        }
        return {};
    }
    return "unknown social path";
}

} // namespace devserver
