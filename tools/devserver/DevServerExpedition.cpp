// The expedition board answered from the account: the board with its reset, free and paid
// refreshes, sending four companions with bought extra rate, and claiming or finishing
// early with the result rolled from the stored rate. Times are the server clock's epoch
// seconds.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

// A minimum: ExpeditionDeal pads a shorter board up to it, and a longer one keeps all its slots.
constexpr int kExpeditionSlots = 3;
// Both periods are in seconds: 14400 for the free refresh, 86400 for the reset.
constexpr std::int64_t kExpeditionFreePeriod = 4 * 3600;
constexpr std::int64_t kExpeditionResetPeriod = 24 * 3600;

// Returns the board inside account, creating it on first use. Later calls ignore the one in rdata,
// so the stored board wins once it exists. The reference points into account and must not be used
// after that account is moved away.
Json& ExpeditionBoard(Json& account, const Json& rdata) {
    Json& board = account["tbl_user_friend_adventure"];
    if (!board.is_object()) {
        // The first board is the one the route shows.
        const auto seeded = rdata.find("tbl_user_friend_adventure");
        board = seeded != rdata.end() && seeded->is_object() ? *seeded : Json::object();
        // ExpeditionTravelling reads slot_data through a const board, which cannot add a missing
        // member, so it has to exist from here on.
        if (!board.contains("slot_data")) board["slot_data"] = Json::array();
        SetMember(board, "user_index", Int(account["tbl_user"], "user_index"));
    }
    return board;
}

// The value is stored as text. A missing row counts as 0, and so does text that does not start
// with a number.
std::int64_t ExpeditionGlobal(int row) {
    const Json* global = RowWhere("GlobalData", "global_index", row);
    return global ? std::atoll(Str(*global, "global_value").c_str()) : 0;
}

/// Fills every slot that is not under way with a new expedition of the table, in turn.
void ExpeditionDeal(Json& board) {
    // An empty table leaves the board as it is; the modulo below also needs at least one row.
    const Json& rows = Table("FriendAdventureDB");
    if (rows.empty()) return;
    Json& slots = board["slot_data"];
    if (!slots.is_array()) slots = Json::array();
    while (slots.size() < static_cast<std::size_t>(kExpeditionSlots))
        slots.push_back(Json::object());
    // deal_count is a cursor into the table that carries on from deal to deal. With 5 rows, a
    // count of 3 and three free slots, rows 3, 4 and 0 are dealt and 6 is stored.
    std::int64_t turn = Int(board, "deal_count");
    for (auto& slot : slots) {
        // Only state 1, under way, is kept, and it does not move the cursor. Waiting (0) and
        // finished (2) slots are both replaced.
        if (Int(slot, "adventure_state") == 1) continue;
        const Json& row = rows[static_cast<std::size_t>(turn++ % static_cast<std::int64_t>(rows.size()))];
        // The whole slot is replaced, so nothing of the previous expedition remains. The two rates
        // are text because ExpeditionEnter writes them as text and ExpeditionFinish parses
        // success_rate from text.
        slot = ObjectOf({{"adventure_id", Str(row, "adventure_id")},
                {"adventure_state", 0},
                {"start_datetime", 0},
                {"end_datetime", 0},
                {"add_cost_count", "0"},
                {"success_rate", "0"},
                {"equip_friend_uid_1", 0},
                {"equip_friend_uid_2", 0},
                {"equip_friend_uid_3", 0},
                {"equip_friend_uid_4", 0}});
    }
    SetMember(board, "deal_count", turn);
}

/// A past reset time deals a new board and starts the paid refreshes again.
void ExpeditionReset(Json& board) {
    // A time of 0 means no reset is scheduled, so such a board is never reset here.
    const std::int64_t reset = Int(board, "next_reset_refresh_time");
    if (reset == 0 || reset > Now()) return;
    ExpeditionDeal(board);
    SetMember(board, "refresh_count", 0);
    // Counted from now rather than from the missed time, so several missed days give one reset. A
    // reset due at 1000 and noticed at 5000 puts the next one at 91400.
    SetMember(board, "next_reset_refresh_time", Now() + kExpeditionResetPeriod);
}

// Works on a copy: the cursor is hidden from the client but must stay in the stored board, or the
// next deal would start over.
Json ExpeditionBoardReply(const Json& board) {
    Json shown = board;
    shown.erase("deal_count");
    return shown;
}

// The request counts slots from 1, so slot_index 1 is element 0. On failure the result is null and
// refused holds the reason; otherwise refused is left alone. The pointer is valid only while
// slot_data is not resized or replaced.
Json* ExpeditionSlot(Json& board, const Json& request, std::string& refused) {
    const auto index = WholeNumber(request, "slot_index");
    Json& slots = board["slot_data"];
    if (!index || *index < 1 || !slots.is_array() || static_cast<std::size_t>(*index) > slots.size()) {
        refused = "slot_index is not a slot of the board";
        return nullptr;
    }
    return &slots[static_cast<std::size_t>(*index - 1)];
}

const Json* ExpeditionGrade(const Json& row) {
    return RowWhere("FriendAdventureGradeDB", "adventure_grade", row.value("adventure_grade", 0));
}

// Collects the companions standing in any of the five party lists or the PVP list. Cells that do
// not parse to a number other than 0 are empty places and are skipped.
std::set<std::int64_t> ExpeditionPlaced(const Json& account) {
    std::set<std::int64_t> placed;
    const Json& option = account.contains("tbl_user_option") ? account["tbl_user_option"] : Json::object();
    for (const char* key : {"equip_friend_list_1", "equip_friend_list_2", "equip_friend_list_3",
                            "equip_friend_list_4", "equip_friend_list_5", "pvp_friend_list"})
        for (const auto& part : Split(Str(option, key), '/'))
            if (const std::int64_t uid = std::atoll(part.c_str()); uid != 0) placed.insert(uid);
    return placed;
}

// Only slots under way count. A finished slot still holds its four uids, but they no longer block
// those companions.
bool ExpeditionTravelling(const Json& board, std::int64_t uid) {
    for (const auto& slot : board["slot_data"])
        if (Int(slot, "adventure_state") == 1)
            for (const char* key :
                 {"equip_friend_uid_1", "equip_friend_uid_2", "equip_friend_uid_3", "equip_friend_uid_4"})
                if (Int(slot, key) == uid) return true;
    return false;
}

// Works on a copy that replaces the account only at the end, so a refusal also drops a reset made
// on the way; the next request simply makes it again.
std::string ExpeditionRefresh(Json& account, const Json& request, Json& rdata) {
    const auto free = WholeNumber(request, "is_free");
    if (!free || (*free != 0 && *free != 1)) return "is_free is not 0 or 1";
    Purchase p{EditableCopy(account)};
    Json& board = ExpeditionBoard(p.account, rdata);
    // Must come before the price is worked out, because a due reset puts refresh_count back to 0.
    ExpeditionReset(board);
    if (*free == 1) {
        // The stored second itself is still too early; the refresh is ready one second later.
        if (Now() <= Int(board, "next_free_refresh_time")) return "the free refresh is not ready";
        SetMember(board, "next_free_refresh_time", Now() + kExpeditionFreePeriod);
    } else {
        const std::int64_t count = Int(board, "refresh_count");
        // A base price plus a step for each paid refresh since the last reset. If the rows held 50
        // and 20, the fourth refresh (count 3) would cost 50 + 20 * 3 = 110.
        const std::int64_t cost = ExpeditionGlobal(110) + ExpeditionGlobal(111) * count;
        if (std::string refused = Pay(p, "oracle", cost); !refused.empty()) return refused;
        SetMember(board, "refresh_count", count + 1);
    }
    ExpeditionDeal(board);
    SetMember(rdata, "tbl_user_friend_adventure", ExpeditionBoardReply(board));
    SetMember(rdata, "goods_data", GoodsData(p));
    // The replies are built before this move because board refers into p.account.
    account = std::move(p.account);
    return {};
}

// Checks the slot, then the four companions, then the rate and the payment, all on a copy, so any
// refusal leaves the account untouched. It runs no reset, so the slot is the one last dealt.
std::string ExpeditionEnter(Json& account, const Json& request, Json& rdata) {
    Purchase p{EditableCopy(account)};
    Json& board = ExpeditionBoard(p.account, rdata);
    std::string refused;
    Json* slot = ExpeditionSlot(board, request, refused);
    if (!slot) return refused;
    if (Int(*slot, "adventure_state") != 0) return "the slot is not waiting for companions";
    const Json* row = RowWhere("FriendAdventureDB", "adventure_id", Str(*slot, "adventure_id"));
    const Json* grade = row ? ExpeditionGrade(*row) : nullptr;
    if (!row || !grade) return "the slot has no expedition row";
    const auto extra = WholeNumber(request, "add_complete_rate");
    if (!extra || *extra < 0) return "add_complete_rate is not a whole number of at least 0";

    const std::set<std::int64_t> placed = ExpeditionPlaced(p.account);
    std::set<std::int64_t> seen;
    std::int64_t ranks = 0;
    std::int64_t uids[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::string key = "equip_friend_uid_" + std::to_string(i + 1);
        const auto uid = WholeNumber(request, key.c_str());
        if (!uid) return key + " is not a whole number";
        if (!seen.insert(*uid).second) return "the same companion is sent twice";
        const Json* unit = nullptr;
        for (const auto& f : p.account["tbl_user_friend_list"])
            if (Int(f, "unit_uid") == *uid) unit = &f;
        if (!unit) return "companion " + std::to_string(*uid) + " is not owned";
        if (Int(*unit, "unit_is_lock") != 0) return "companion " + std::to_string(*uid) + " is locked";
        if (placed.count(*uid)) return "companion " + std::to_string(*uid) + " stands in a party";
        if (ExpeditionTravelling(board, *uid))
            return "companion " + std::to_string(*uid) + " is on an expedition";
        const Json* kind = RowWhere("UnitFriendData", "unit_id", Str(*unit, "unit_id"));
        const std::string n = std::to_string(i + 1);
        // A stored rank of 0 counts as 3, both for the requirement and for the sum behind the
        // success rate.
        const std::int64_t rank = Int(*unit, "unit_rank") == 0 ? 3 : Int(*unit, "unit_rank");
        // Grade and race must match exactly, while rank is a minimum. The column number is the
        // companion's position in the request, so the same four in another order can be refused.
        if (!kind || Int(*kind, "unit_grade") != Int(*row, ("slot_grade_" + n).c_str()) ||
            Str(*kind, "use_race") != Str(*row, ("slot_type_" + n).c_str()) ||
            rank < Int(*row, ("slot_rank_" + n).c_str()))
            return "companion " + std::to_string(*uid) + " does not meet requirement " + n;
        ranks += rank;
        uids[i] = *uid;
    }
    // rate_per_rank is in hundredths of a percent per average rank. With 500 and ranks adding up
    // to 15, 7500 / 4 = 1875 and 1875 / 100 = 18 percent; both divisions round down.
    const std::int64_t base = std::min<std::int64_t>(100, Int(*grade, "rate_per_rank") * ranks / 4 / 100);
    if (base + *extra > 100) return "the success rate would pass 100";
    // The extra rate is paid in the grade's add-cost currency, as the client shows it.
    const double multiply = grade->value("add_cost_multiply", 0.0);
    // Value times extra times multiplier, cut to a whole number: 10, 5 and 1.5 give 10 * (5 * 150
    // / 100) = 75. Single precision and this order of steps decide the rounding, so regrouping
    // them can change the price.
    const auto cost =
        static_cast<std::int64_t>(static_cast<float>(Int(*grade, "add_cost_value")) *
                                  (static_cast<float>(*extra) * static_cast<float>(multiply * 100) / 100.0f));
    if (cost > 0)
        if (std::string unpaid = Pay(p, Str(*grade, "add_cost_type"), cost); !unpaid.empty()) return unpaid;
    const std::int64_t now = Now();
    // From here the slot is skipped by ExpeditionDeal and its companions count as travelling.
    SetMember(*slot, "adventure_state", 1);
    SetMember(*slot, "start_datetime", now);
    // adventure_time is in minutes: 90 becomes 5400 seconds.
    SetMember(*slot, "end_datetime", now + Int(*row, "adventure_time") * 60);
    SetMember(*slot, "add_cost_count", std::to_string(*extra));
    SetMember(*slot, "success_rate", std::to_string(base + *extra));
    for (int i = 0; i < 4; ++i)
        (*slot)["equip_friend_uid_" + std::to_string(i + 1)] = uids[i];
    SetMember(rdata, "tbl_user_friend_adventure", ExpeditionBoardReply(board));
    SetMember(rdata, "goods_data", GoodsData(p));
    account = std::move(p.account);
    return {};
}

/// Pays a reward id: each currency entry of its reward row, or a plain currency by grade.
void ExpeditionPay(Purchase& p, const std::string& reward, std::int64_t grade) {
    // A reward row takes precedence. Its entries have the form currency:middle:amount; those with
    // fewer than three parts or no positive amount are skipped, and only what AddMoney accepts is
    // listed in the goods.
    if (const Json* row = RowWhere("NewRewardDB", "reward_id", reward)) {
        for (int i = 1; i <= 5; ++i) {
            const auto parts = Split(Str(*row, ("reward_" + std::to_string(i)).c_str()), ':');
            if (parts.size() < 3) continue;
            const std::int64_t amount = std::atoll(parts[2].c_str());
            if (amount > 0 && AddMoney(p, parts[0], amount))
                p.goods.push_back(parts[0] + ":" + parts[1] + ":" + parts[2]);
        }
        // Returns even if no entry paid out, so the plain currency below is only for ids without a
        // reward row.
        return;
    }
    // A grade below 1 counts as 1, so grade 0 pays 100 and grade 3 pays 300.
    const std::int64_t amount = 100 * std::max<std::int64_t>(grade, 1);
    if (AddMoney(p, reward, amount)) p.goods.push_back(GoodsString(reward, amount));
}

// Flag 1 pays to finish early and flag 2 claims an ended expedition. They exclude each other: with
// 0 seconds left the claim is accepted and the early finish refused.
std::string ExpeditionFinish(Json& account, const Json& request, Json& rdata, std::uint64_t& rolls) {
    const auto flag = WholeNumber(request, "quick_clear_flag");
    if (!flag || (*flag != 1 && *flag != 2)) return "quick_clear_flag is not 1 or 2";
    Purchase p{EditableCopy(account)};
    Json& board = ExpeditionBoard(p.account, rdata);
    std::string refused;
    Json* slot = ExpeditionSlot(board, request, refused);
    if (!slot) return refused;
    if (Int(*slot, "adventure_state") != 1) return "the slot has no expedition under way";
    const Json* row = RowWhere("FriendAdventureDB", "adventure_id", Str(*slot, "adventure_id"));
    const Json* grade = row ? ExpeditionGrade(*row) : nullptr;
    if (!row || !grade) return "the slot has no expedition row";
    const std::int64_t left = Int(*slot, "end_datetime") - Now();
    if (*flag == 2 && left > 0) return "the expedition has not ended";
    // With 3725 seconds left the price covers 60 + 2 + 1 = 63 minutes. The added 1 applies to full
    // minutes too, so 120 seconds count as 3.
    if (*flag == 1) {
        if (left <= 0) return "the expedition has ended already";
        // Each started minute left costs the grade's complete cost.
        const std::int64_t cost =
            Int(*grade, "complete_cost_value") * (left / 3600 * 60 + left % 3600 / 60 + 1);
        if (std::string unpaid = Pay(p, Str(*grade, "complete_cost_type"), cost); !unpaid.empty())
            return unpaid;
    }
    // A fixed sequence of rolls in 0..99: the rate in percent decides.
    const std::int64_t rate = std::atoll(Str(*slot, "success_rate").c_str());
    // Counters 0, 1, 2 and 3 give 11, 48, 85 and 22, and any 100 in a row give each value once.
    // rolls is outside the copied account, so it may advance only after the last refusal.
    const std::int64_t roll = static_cast<std::int64_t>((rolls++ * 37 + 11) % 100);
    // A rate of 20 succeeds on 11 and fails on 48; 100 always succeeds and 0 never does.
    const bool success = roll < rate;
    ExpeditionPay(p, Str(*row, success ? "success_reward_id" : "fail_reward_id"),
                  Int(*row, "adventure_grade"));
    // State 2 can be neither claimed again nor entered; the slot waits for the next deal.
    SetMember(*slot, "adventure_state", 2);
    SetMember(rdata, "tbl_user_friend_adventure", ExpeditionBoardReply(board));
    SetMember(rdata, "goods_data", GoodsData(p));
    SetMember(rdata, "is_clear", success ? 1 : 0);
    account = std::move(p.account);
    return {};
}

} // namespace

// A path added here also needs its own branch in ExpeditionLocked, which answers whatever it does
// not recognise with the board.
bool DevServer::IsExpeditionPath(const std::string& path) {
    return path == "VHFriendAdventure/GetUserFriendAdventure" ||
           path == "VHFriendAdventure/RefreshFriendAdventure" ||
           path == "VHFriendAdventure/EnterFriendAdventure" ||
           path == "VHFriendAdventure/FinishFriendAdventure";
}

// Returns the reason for a refusal, or an empty string when rdata holds the answer. It takes no
// lock itself.
std::string DevServer::ExpeditionLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHFriendAdventure/RefreshFriendAdventure") return ExpeditionRefresh(account_, request, rdata);
    if (path == "VHFriendAdventure/EnterFriendAdventure") return ExpeditionEnter(account_, request, rdata);
    if (path == "VHFriendAdventure/FinishFriendAdventure")
        return ExpeditionFinish(account_, request, rdata, expeditionRolls_);
    // This request has no refusal, so it works on the account directly: merely viewing the board
    // stores the first one and carries out a due reset.
    Json& board = ExpeditionBoard(account_, rdata);
    ExpeditionReset(board);
    SetMember(rdata, "tbl_user_friend_adventure", ExpeditionBoardReply(board));
    return {};
}

void DevServer::SetExpeditionState(bool on) {
    std::lock_guard lock(mutex_);
    expeditionState_ = on;
}

} // namespace devserver
