// The social areas the local server keeps state for: the mailbox (mails with their
// attachments, claimed into the account and removed), the daily and accumulated
// attendance rewards, the achievement records and their rewards (a chain is judged as the
// client judges it, counting seven kinds of progress from the account), the ranking pages
// of the three rankings with the player's own record, the other players' accounts,
// and the lobby refresh's mail and attendance fields; a login on a new day brings the next
// attendance day. The mails, achievements,
// rankers and other accounts start from fixtures/social.json; rewards are given as
// DevServerReward.cpp gives them, and a refused request changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

// A missing file gives a null value, not an error; LoadSocialLocked checks the type of what it
// reads, so an absent fixture or table counts as holding nothing.
Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return Json();
    return platform::ParseOrderedJson(in, /*allowExceptions=*/false, /*ignoreComments=*/true);
}

// A missing key is created and a value of another type is replaced by an empty list, so callers
// can loop or append without a check. The reference points into the account passed in and ends
// when that account is assigned over.
Json& ListAt(Json& account, const char* key) {
    Json& list = account[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

// RankRow and the ranking branch of SocialLocked choose the row layout, page size and reply fields
// by comparing with these paths, so a changed spelling has to stay in step with IsSocialPath.
constexpr std::string_view kDungeon = "VHStage/GetTotalRankingList";
constexpr std::string_view kTower = "VHChallengeTower/GetUserChallengeTower";
constexpr std::string_view kPvp = "VHPvp/GetPvpTotalRanking";
constexpr std::string_view kRankingReward = "VHAccount/TotalRankingReward";
constexpr std::string_view kInitLobby = "VHAccount/InitLobbyData";

} // namespace

// Any path under VHMail/ is accepted here, but SocialLocked answers three of them and refuses the
// rest as unknown. The other areas are matched whole, so a new one needs an entry here and a
// branch there.
bool DevServer::IsSocialPath(const std::string& path) {
    return path.starts_with("VHMail/") || path == "VHAccount/RefreshLobby" ||
           path == "VHUserOption/GetAttendReward" || path == "VHUserOption/GetAccumulateReward" ||
           path == "VHAchievement/GetUserAchievementList" || path == "VHAchievement/RewardAchievement" ||
           path == kDungeon || path == kTower || path == kPvp || path == kRankingReward || path == kInitLobby;
}

// The social records are loaded first so that the edit sees the fixture's mails and rankers. The
// callback runs while mutex_ is held; it should work on the account it is handed and not call
// Account() or EditAccount(), which take the same mutex.
void DevServer::EditAccount(const std::function<void(nlohmann::ordered_json& account)>& edit) {
    std::lock_guard lock(mutex_);
    LoadSocialLocked();
    edit(account_);
}

// Hands out a copy, so the caller can read it after the lock is gone. It does not load the social
// records: before the first call that does, the copy may lack them.
nlohmann::ordered_json DevServer::Account() const {
    std::lock_guard lock(mutex_);
    return account_;
}

// The caller holds mutex_. The "$social" mark lives in the account itself, so the work is done
// once per account, and an account put in place without the mark is filled again. The mark is set
// before the files are read, so a failed read is not tried again.
void DevServer::LoadSocialLocked() {
    if (account_.contains("$social")) return;
    account_["$social"] = true;
    Json fixture = ReadJson(options_.fixtures + "/social.json");
    // The dates are moved while the fixture is still separate; after the merge, the account's own
    // dates could not be told from the fixture's.
    ShiftFixtureDates(fixture, fixtureDays_);
    // Keys the account already holds win over the fixture, so kept progress is not reset to the
    // starting state.
    if (fixture.is_object())
        for (const auto& [key, value] : fixture.items())
            if (!account_.contains(key)) account_[key] = value;
    // Anything but an array becomes an empty one, so the loops over these tables simply find no
    // row.
    auto table = [&](const char* name) {
        const Json rows = ReadJson(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        return rows.is_array() ? rows : Json::array();
    };
    // The tables are kept in the account under "$" keys. As the fixture was merged before this, a
    // table it supplies under one of these keys is used in place of the data file.
    if (!account_.contains("$attendance")) account_["$attendance"] = table("AttendanceData");
    if (!account_.contains("$accumulate")) account_["$accumulate"] = table("AccumulateData");
    if (!account_.contains("$achievement")) account_["$achievement"] = table("AchievementData");
    if (!account_.contains("$ranking_reward")) account_["$ranking_reward"] = table("RankingRewardDB");
}

// The caller holds mutex_. Moves the attendance on by one day at most per call, and only when the
// stored date lies before today's UTC date; the GetAttendReward branch then pays for the day set
// here.
void DevServer::NewAttendanceDayLocked() {
    LoadSocialLocked();
    Json& option = account_["tbl_user_option"];
    if (!option.is_object()) return;
    // An account that never attended ("") keeps the day it holds.
    const std::string last = Text(option, "attend_datetime");
    const auto t = static_cast<std::time_t>(Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char now[32];
    std::strftime(now, sizeof now, "%Y-%m-%d %H:%M:%S", &tm);
    // The first ten characters are the date as year, month and day with leading zeros, so
    // comparing text compares dates: "2026-01-09" is below "2026-01-10" and goes on, while the
    // same day or a clock set back returns. A text shorter than a date, the empty one included,
    // returns too.
    if (last.size() < 10 || last.compare(0, 10, now, 10) >= 0) return;
    const int group = option.value("attend_group", 0);
    // A row without a group reads as -1, so it is not counted for the default group 0.
    const auto days = std::count_if(account_["$attendance"].begin(), account_["$attendance"].end(),
                                    [&](const Json& row) { return row.value("attend_group", -1) == group; });
    // Without rows for the group the remainder below would divide by zero.
    if (days == 0) return;
    // The day runs from 1 to the number of rows and then starts over: with 28 rows, day 27 gives
    // 27 % 28 + 1 = 28, and day 28 gives 28 % 28 + 1 = 1.
    SetMember(option, "attend_day", option.value("attend_day", 0) % static_cast<int>(days) + 1);
    // 1 means the day's reward is waiting. An unclaimed reward of the earlier day is not carried
    // over, because the flag holds one day.
    SetMember(option, "attend_reward", 1);
    // Counts days with a login, not calendar days: coming back after a week away adds 1. Unlike
    // attend_day it does not wrap, and GetAccumulateReward measures it against its targets.
    SetMember(option, "attend_accumulate", option.value("attend_accumulate", 0) + 1);
    // Stamping today makes a second login on the same day stop at the date check above.
    SetMember(option, "attend_datetime", std::string(now));
}

// Keeps timed events running by moving an end that has passed into the future. It reads the
// account without locking, so the caller holds mutex_, and it does not load the fixture.
void DevServer::RollBonusEventsLocked() {
    const auto events = account_.find("tbl_server_event_add_goods_list");
    if (events == account_.end() || !events->is_array()) return;
    constexpr std::int64_t kWeek = 7 * 86400;
    const std::int64_t now = Now();
    for (Json& event : *events) {
        if (!event.is_object()) continue;
        const std::int64_t end = event.value("end_datetime", std::int64_t{0});
        // Whole weeks are added, so the weekday and time of the end stay as they were, and the new
        // end is later than now. An end 8 days past gives 8 / 7 + 1 = 2 weeks and so lies 6 days
        // ahead; an end equal to now moves by one week. An end of 0 or a missing one is left
        // alone.
        if (end > 0 && end <= now) SetMember(event, "end_datetime", end + ((now - end) / kWeek + 1) * kWeek);
    }
}

namespace {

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
    // The shared fields are set above; each tab then names rank and score its own way. Any path
    // other than the dungeon's and the tower's gets the pvp fields.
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


// ---- achievement chains, judged as the client's bookkeeping judges them ------------------

enum class AchieveStatus { Ing, Clear, Done };

// The pointer leads into the table passed in, so it holds only while that table is neither changed
// nor replaced. Of rows with the same id the first is found.
const Json* AchieveRow(const Json& table, const std::string& id) {
    if (!table.is_array()) return nullptr;
    for (const auto& row : table)
        if (Text(row, "achievement_id") == id) return &row;
    return nullptr;
}

/// The first row of a row's chain: its first seven characters and "0001".
std::string AchieveBaseId(const std::string& id) { return id.substr(0, std::min<std::size_t>(id.size(), 7)) + "0001"; }

// The whole text has to be a number: "0003" gives 3, while "", "12a", "+3" and a value too large
// for 64 bits give 0. Callers therefore can't tell unreadable text from a real 0.
std::int64_t AchieveWhole(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The counts of a collection record ("1/0/...") above 0, over its five parts.
std::int64_t AchieveCollectedParts(const Json& record) {
    const auto pieces = shopkit::Split(Text(record, "collected"), '/');
    // Each part counts once however many copies it has: "3/0/1/0/0" gives 2. The smaller of five
    // and the list's length keeps a short record from being read past its end.
    return std::count_if(pieces.begin(), pieces.begin() + std::min<std::ptrdiff_t>(std::ssize(pieces), 5),
                         [](const std::string& piece) { return AchieveWhole(piece) > 0; });
}

/// The first collection record of a collection id; null when the account has none.
const Json* AchieveCollection(const Json& account, const std::string& id) {
    const auto it = account.find("tbl_user_collection_list");
    if (it == account.end() || !it->is_array()) return nullptr;
    for (const auto& record : *it)
        if (Text(record, "index_key") == id) return &record;
    return nullptr;
}

/// A chain's progress: for seven target classes the client counts it from the account (the
/// play time, collected equipment parts, collected companions, a relic's level, the hero's
/// level, the VIP rank, the tickets used), for any other the record's goal.
std::int64_t AchieveProgress(const Json& account, const Json& baseRow, const Json* record) {
    const std::string kind = Text(baseRow, "target_class");
    const std::string target1 = Text(baseRow, "target_01");
    const std::string target2 = Text(baseRow, "target_02");
    // The account is const here, so looking up a key does not create it: tbl_user has to exist,
    // and so does tbl_user_option for the ticket count.
    const Json& user = account["tbl_user"];
    // Returns a copy of the list, or an empty one when the account has none, so the loops below
    // need no check.
    const auto rows = [&](const char* key) {
        const auto it = account.find(key);
        return it != account.end() && it->is_array() ? *it : Json::array();
    };
    if (kind == "playtime") return shopkit::Int(user, "play_time");
    if (kind == "hero_level") return shopkit::Int(user, "user_level");
    if (kind == "use_ticket") return shopkit::Int(account["tbl_user_option"], "ticket_used_count");
    if (kind == "vip") {
        // The search stops at the first row asking for more points than the user has, which relies
        // on the table rising by vip_amount. With amounts 0, 100 and 300, 150 points pass the
        // first two rows and give the second row's rank; if no row is passed, the rank is 1.
        std::int64_t rank = 1;
        for (const auto& row : shopkit::Table("VipRankData")) {
            if (shopkit::Int(row, "vip_amount") > shopkit::Int(user, "vip_point")) break;
            rank = shopkit::Int(row, "vip_rank");
        }
        return rank;
    }
    if (kind == "relic") {
        if (target1 != "LEVEL") return 0;
        // The first six characters of the target name the relic; what follows them is not
        // compared. A relic the account does not hold counts as level 0.
        for (const auto& relic : rows("tbl_user_relic_list"))
            if (Text(relic, "relic_id") == target2.substr(0, 6)) return shopkit::Int(relic, "relic_level");
        return 0;
    }
    if (kind == "collection_equip") {
        if (target1 == "Grade") {
            // Adds up the collected parts over all collections of the grade, so one full
            // collection brings 5.
            std::int64_t parts = 0;
            for (const auto& row : shopkit::Table("CollectionDB"))
                if (shopkit::Int(row, "common_grade") == AchieveWhole(target2))
                    if (const Json* held = AchieveCollection(account, Text(row, "collection_id")))
                        parts += AchieveCollectedParts(*held);
            return parts;
        }
        // Progress is 1 as soon as any one of the listed sets has at least four of its five parts,
        // else 0. The number of complete sets does not add up.
        if (target1 == "Set") {
            for (const auto& id : shopkit::Split(target2, '/'))
                if (const Json* held = id.empty() ? nullptr : AchieveCollection(account, id))
                    if (AchieveCollectedParts(*held) >= 4) return 1;
        }
        return 0;
    }
    if (kind == "collection_friend") {
        if (target1 != "Grade") return 0;
        // Several party entries may carry the same companion; remembering the ids counts each
        // companion once.
        std::vector<std::string> counted;
        for (const auto& party : rows("tbl_user_party_list")) {
            const std::string unit = Text(party, "key_string");
            const Json* row = shopkit::RowWhere("UnitFriendData", "unit_id", unit);
            if (row && shopkit::Int(*row, "unit_grade") == AchieveWhole(target2) &&
                std::find(counted.begin(), counted.end(), unit) == counted.end())
                counted.push_back(unit);
        }
        return std::ssize(counted);
    }
    // Here progress comes from the stored record, so a chain without one stands at 0.
    return record ? record->value("achievement_goal", std::int64_t{0}) : 0;
}

/// A row's status: not reached, reached with its reward waiting (the record's level is the
/// row's number), or taken.
AchieveStatus AchieveStatusOf(const Json& row, std::int64_t progress, int level) {
    const std::string id = Text(row, "achievement_id");
    // The goal is tested before the number, so a row below its target is Ing whatever the level.
    // After that, with level 2, an id ending in "0002" after its first seven characters is Clear
    // and one ending in "0001" is Done. An id of seven characters or fewer can't become Clear.
    if (progress < row.value("target_count", std::int64_t{0})) return AchieveStatus::Ing;
    return id.size() > 7 && AchieveWhole(std::string_view(id).substr(7)) == level ? AchieveStatus::Clear
                                                                                 : AchieveStatus::Done;
}

/// The row a chain stands at: from its first row along the next-row links while taken.
const Json& AchieveCurrentRow(const Json& table, const Json& baseRow, std::int64_t progress, int level) {
    const Json* row = &baseRow;
    // The walk passes Done rows and stops at the first that is Ing or Clear. With level 3,
    // progress 25 and targets 10, 20 and 30, it passes rows 1 and 2 and stays at row 3, not
    // reached. The step limit ends it if the links run in a circle; without a next row the last
    // one is returned, still Done.
    for (std::size_t steps = 0; steps < table.size() && AchieveStatusOf(*row, progress, level) == AchieveStatus::Done;
         ++steps) {
        const Json* next = AchieveRow(table, Text(*row, "activate_id"));
        if (!next) break;
        row = next;
    }
    return *row;
}

} // namespace

// Answers one request while the caller holds mutex_. An empty return means success and any other
// text is the reason for refusing. rdata may arrive with content: the ranking reward reads its
// standings from there, and the lobby branches add to it.
std::string DevServer::SocialLocked(const std::string& path, const nlohmann::ordered_json& request,
                                    nlohmann::ordered_json& rdata) {
    LoadSocialLocked();
    // Gives rewards on a copy of the account, then applies `change` to the copy and keeps
    // it; a refused reward leaves the account as it was.
    const auto grantThen = [&](const std::vector<std::pair<std::string, std::int64_t>>& rewards, bool withOption,
                               const std::function<void(Json&)>& change) -> std::string {
        shopkit::Purchase p{EditableCopy(account_)};
        // Box numbers are drawn from a local count and stored only at the end, so a refused claim
        // uses none up.
        std::int64_t boxUids = boxCounter_;
        for (const auto& [kind, amount] : rewards)
            if (std::string refused = shopkit::GiveReward(p, kind, amount, boxUids); !refused.empty()) return refused;
        // The change comes before the bundle is built, so the option record sent back already
        // shows the reward as taken.
        if (change) change(p.account);
        Json goods = shopkit::GoodsData(p);
        if (withOption) goods["tbl_user_option"] = p.account["tbl_user_option"];
        SetMember(rdata, "goods_data", std::move(goods));
        // This replaces the whole account, so references taken into it earlier, such as option,
        // mails or a table row, must not be used afterwards. The branches return straight after
        // grantThen for that reason.
        account_ = std::move(p.account);
        boxCounter_ = boxUids;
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
        // Claiming all needs no uid; a single claim without a readable one is refused before it is
        // dereferenced below.
        if (!all && !uid) return "mail_uid is not a whole number";
        std::vector<std::pair<std::string, std::int64_t>> rewards;
        Json taken = Json::array();
        for (const auto& mail : mails) {
            const std::int64_t at = mail.value("mail_uid", std::int64_t{0});
            if (!all && at != *uid) continue;
            rewards.emplace_back(Text(mail, "reward_item"), mail.value("reward_item_amount", std::int64_t{0}));
            taken.push_back(at);
        }
        // Claiming all from an empty mailbox is not an error: nothing is given and the reply lists
        // no uids.
        if (!all && taken.empty()) return "no such mail";
        // Every mail or none: one refused reward refuses the whole claim.
        return grantThen(rewards, false, [&](Json& account) {
            Json& left = account["tbl_user_mail_list"];
            // Mails are matched by uid, with the same default of 0 for a missing one as in the
            // collecting loop, so exactly the paid mails go. Erasing returns the next position, so
            // the iterator moves on only past a mail that stays.
            for (auto it = left.begin(); it != left.end();)
                it = std::find(taken.begin(), taken.end(), (*it).value("mail_uid", std::int64_t{0})) != taken.end()
                         ? left.erase(it)
                         : it + 1;
            if (all)
                SetMember(rdata, "reward_uid_array", taken);
            else
                SetMember(rdata, "request_mail_uid", *uid);
        });
    }
    // Last season's dungeon ranking result is the account's once: its entry comes back taken,
    // the lobby data then says so, and a later ask finds no entry.
    const bool rankingTaken = account_.value("$ranking_reward_taken", false);
    if (path == kRankingReward) {
        if (rankingTaken) {
            SetMember(rdata, "tbl_dungeon_ranking", Json::array());
            return {};
        }
        // The standing pays the ranking reward row whose bounds enclose its overall rank.
        std::vector<std::pair<std::string, std::int64_t>> rewards;
        const auto table = account_.find("$ranking_reward");
        const Json rewardRows = table != account_.end() && table->is_array() ? *table : Json::array();
        // The standings are those already in rdata when this is called; without them no reward is
        // found, yet the result is still marked as taken.
        if (const auto rows = rdata.find("tbl_dungeon_ranking"); rows != rdata.end() && rows->is_array())
            for (Json& row : *rows) {
                SetMember(row, "reward_flag", 1);
                const std::int64_t rank = row.value("total_ranking", std::int64_t{0});
                for (const auto& reward : rewardRows) {
                    // Both bounds belong to the range: 11 to 50 takes ranks 11 and 50. A row
                    // without an upper bound reads -1 and so matches no rank from 0 up.
                    if (rank < reward.value("rank_min", std::int64_t{0}) || rank > reward.value("rank_max", std::int64_t{-1}))
                        continue;
                    for (const char* place : {"1", "2", "3", "4"}) {
                        const std::string kind = Text(reward, (std::string("reward_category_") + place).c_str());
                        const std::int64_t count = reward.value(std::string("reward_count_") + place, std::int64_t{0});
                        // A reward row has four places; one that is empty, "~" or without a
                        // positive count is left out, since GiveReward would refuse or misread it
                        // less plainly than a skip.
                        if (!kind.empty() && kind != "~" && count > 0) rewards.emplace_back(kind, count);
                    }
                    // The first enclosing row pays, so overlapping ranges don't add up.
                    break;
                }
            }
        return grantThen(rewards, false, [](Json& account) { account["$ranking_reward_taken"] = true; });
    }
    if (path == kInitLobby) {
        // Until the result is taken, the lobby data stays as it arrived.
        if (rankingTaken) SetMember(rdata, "total_reward_flag", 1);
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
        // A missing flag reads 0 and is refused like a taken reward; NewAttendanceDayLocked sets
        // it back to 1.
        if (option.value("attend_reward", 0) != 1) return "today's attendance reward was taken";
        const int group = option.value("attend_group", 0);
        const int day = option.value("attend_day", 0);
        for (const auto& row : account_["$attendance"]) {
            if (row.value("attend_group", -1) != group || row.value("attend_day", -1) != day) continue;
            return grantThen({{Text(row, "item_type_1"), row.value("item_count_1", std::int64_t{0})}}, true,
                             [](Json& account) { account["tbl_user_option"]["attend_reward"] = 0; });
        }
        return "no attendance reward for this day";
    }
    if (path == "VHUserOption/GetAccumulateReward") {
        const int reached = option.value("attend_accumulate", 0);
        const int taken = option.value("attend_accumulate_reward", 0);
        for (const auto& row : account_["$accumulate"]) {
            const int target = row.value("target_day", 0);
            // One request pays one step, the lowest not yet taken, which relies on target_day
            // rising through the table. With targets 5, 10 and 15, 12 days reached and 5 taken, 5
            // is skipped and 10 is paid; the next request stops at 15 and is refused.
            if (target <= taken) continue;
            if (target > reached) break;
            return grantThen({{Text(row, "item_type"), row.value("item_count", std::int64_t{0})}}, true,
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
        const Json& table = account_["$achievement"];
        const Json* baseRow = AchieveRow(table, base);
        // The request has to name the chain's first row, because records are kept under that id; a
        // later row's id is refused even though the table has it.
        if (!baseRow || AchieveBaseId(base) != base) return "achievement_id is not the base id of a chain";
        if (baseRow->value("tab_type", 0) == 0 || baseRow->value("activate_flag", 0) != 0)
            return "the achievement is not listed";
        const Json* record = nullptr;
        // The last matching record wins, and the loop that writes the new level picks the same
        // way, so both work on one record.
        for (const auto& held : achievements)
            if (Text(held, "achievement_id") == base) record = &held;
        // A chain without a record stands at its first row, as the client counts it.
        const int level = record ? record->value("achievement_level", 1) : 1;
        const std::int64_t progress = AchieveProgress(account_, *baseRow, record);
        const Json& row = AchieveCurrentRow(table, *baseRow, progress, level);
        if (AchieveStatusOf(row, progress, level) != AchieveStatus::Clear)
            return AchieveStatusOf(row, progress, level) == AchieveStatus::Ing ? "the achievement is not reached"
                                                                               : "the achievement's reward was taken";
        return grantThen({{Text(row, "item_type"), row.value("item_count", std::int64_t{0})}}, false,
                         [&](Json& account) {
                             Json& list = ListAt(account, "tbl_user_achievement_list");
                             Json* held = nullptr;
                             for (auto& entry : list)
                                 if (Text(entry, "achievement_id") == base) held = &entry;
                             if (!held) {
                                 list.push_back(ObjectOf({{"user_index", account["tbl_user"].value("user_index", 0)},
                                                          {"achievement_id", base},
                                                          {"achievement_level", 1},
                                                          {"achievement_status", 0},
                                                          {"achievement_goal", 0}}));
                                 held = &list.back();
                             }
                             // Raising the level is what marks the row as taken: after claiming at
                             // level 1 the record says 2, row "0001" no longer equals it and reads
                             // as Done, and the next claim is judged on the row it links to.
                             SetMember(*held, "achievement_level", level + 1);
                             SetMember(rdata, "tbl_user_achievement_list", ArrayOf(*held));
                         });
    }
    if (path == kDungeon || path == kTower || path == kPvp) {
        const auto page = WholeNumber(request, "page_number");
        if (!page || *page < 1) return "page_number is not a page";
        const char* tab = path == kDungeon ? "dungeon" : path == kTower ? "tower" : "pvp";
        const std::int64_t perPage = path == kDungeon ? 20 : 10;
        // Looking up a missing tab yields null, which counts as no rankers and gives empty lists
        // instead of a refusal.
        const Json& rankers = account_["social_rankers"][tab];
        const std::int64_t total = rankers.is_array() ? static_cast<std::int64_t>(rankers.size()) : 0;
        const std::int64_t me = account_["tbl_user"].value("user_index", std::int64_t{0});
        Json rows = Json::array();
        Json own = Json::array();
        for (std::int64_t i = 0; i < total; ++i) {
            const Json& ranker = rankers[static_cast<std::size_t>(i)];
            // The player's own row is searched over all rankers, so it comes with every page, even
            // one that does not contain it.
            if (ranker.value("user_index", std::int64_t{0}) == me) own.push_back(RankRow(path, ranker));
            // Pages count from 1 and the index from 0: page 2 with 10 per page takes indexes 10 to
            // 19. A page past the end is empty while the total still shows the full count.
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
    // Reached by mail paths that IsSocialPath lets through without a branch above.
    return "unknown social path";
}

} // namespace devserver
