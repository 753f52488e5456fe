// The companion upgrades answered from the account and the game tables: selling a batch,
// the lock, rank-up, rebirth and reforge with its choice. Costs are taken from the account,
// material companions are used up; a refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

// Answers the companion upgrade requests: FriendUpgradeLocked picks a handler by path, and the
// handler returns an empty string on success or the reason of a refusal. Handlers that charge or
// use up companions work on a copy of the account inside a Purchase and move it back as their last
// step, so an early return leaves the account as it was. SetLock and ConfirmReforgeUserFriend
// write into the account directly and therefore finish their checks before the first write. Rows
// are found by uid through UpgradeOwned, and have to be found again after a payment or a removal.
// A reforge takes two requests: the first pays and stores a pending roll, the second applies or
// drops it.
constexpr std::size_t kUpgradeMaxSale = 100;
/// What one sold companion pays: this much gold per grade.
constexpr std::int64_t kUpgradeSaleGoldPerGrade = 1000;

// The pointer leads into the account's own list, so writes through it change the account. It holds
// until rows are removed or the account gains members; after either, look the row up again by uid.
Json* UpgradeOwned(Json& account, std::int64_t uid) {
    auto& list = account["tbl_user_friend_list"];
    // A missing list reads as null here, which counts as owning nothing.
    if (!list.is_array()) return nullptr;
    for (auto& row : list)
        if (row.value("unit_uid", std::int64_t{0}) == uid) return &row;
    return nullptr;
}

// The grade comes from the game table by unit_id, since the account row is not asked for it. A
// unit without a table row has grade 0 and so sells for nothing.
std::int64_t UpgradeGrade(const Json& unit) {
    const Json* row = RowWhere("UnitFriendData", "unit_id", Str(unit, "unit_id"));
    return row ? Int(*row, "unit_grade") : 0;
}

/// Whether a party page or the PVP party names the companion.
bool UpgradePlaced(const Json& account, std::int64_t uid) {
    const auto option = account.find("tbl_user_option");
    if (option == account.end() || !option->is_object()) return false;
    // Cells are compared as whole texts, so uid 12 matches the cell "12" and not "112".
    const std::string text = std::to_string(uid);
    for (const char* field : {"equip_friend_list_1", "equip_friend_list_2", "equip_friend_list_3",
                              "equip_friend_list_4", "equip_friend_list_5", "pvp_friend_list"})
        for (const auto& cell : Split(Str(*option, field), '/'))
            if (cell == text) return true;
    return false;
}

/// Whether an expedition under way holds the companion.
bool UpgradeTravelling(const Json& account, std::int64_t uid) {
    const auto board = account.find("tbl_user_friend_adventure");
    if (board == account.end() || !board->is_object() || !board->contains("slot_data")) return false;
    for (const auto& slot : (*board)["slot_data"]) {
        // Slots in another state do not hold their companions back, even when they still name
        // them.
        if (Int(slot, "adventure_state") != 1) continue;
        for (const char* field : {"equip_friend_uid_1", "equip_friend_uid_2", "equip_friend_uid_3", "equip_friend_uid_4"})
            if (Int(slot, field) == uid) return true;
    }
    return false;
}

/// Why a companion cannot be used up (sold or taken as material); empty when it can.
std::string UpgradeUsable(const Json& account, const Json& unit) {
    // The first reason that applies is the one reported: the lock, then a party, then an
    // expedition.
    const std::int64_t uid = Int(unit, "unit_uid");
    if (Int(unit, "unit_is_lock") != 0) return "companion " + std::to_string(uid) + " is locked";
    if (UpgradePlaced(account, uid)) return "companion " + std::to_string(uid) + " stands in a party";
    if (UpgradeTravelling(account, uid)) return "companion " + std::to_string(uid) + " is on an expedition";
    return {};
}

// Removes the row of a uid and does nothing when there is none. The rows behind it move up, so
// pointers to rows taken earlier no longer hold.
void UpgradeRemove(Json& account, std::int64_t uid) {
    auto& list = account["tbl_user_friend_list"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->value("unit_uid", std::int64_t{0}) == uid) {
            list.erase(it);
            // The erase invalidates the iterator, so the loop has to end here.
            return;
        }
}

// Names a used-up companion for the reply's del_goods: unit_id "u7" with uid 12 gives
// "friend:u7:12". It reads the row, so it has to run before the row is removed.
std::string UpgradeDelGoods(const Json& unit) {
    return "friend:" + Str(unit, "unit_id") + ":" + std::to_string(Int(unit, "unit_uid"));
}

// Wraps the text in a one-member object so that list entries go through the same WholeNumber
// reading as plain request fields. Empty when the text is not accepted there.
std::optional<std::int64_t> UpgradeUid(const std::string& text) {
    Json wrapped = ObjectOf({{"v", text}});
    return WholeNumber(wrapped, "v");
}

// Sells the companions of a list separated by ";". The whole list is checked and priced first,
// then the rows go and the gold is added, so one bad entry refuses the batch. Companions of grades
// 3 and 4 pay 3000 + 4000 = 7000 gold.
std::string Disassemble(Json& account, const Json& request, Json& rdata) {
    const std::string list = Text(request, "friend_list");
    const std::vector<std::string> parts = Split(list, ';');
    if (parts.empty()) return "friend_list is empty";
    if (parts.size() > kUpgradeMaxSale) return "more than 100 companions";
    Purchase p;
    // Everything below changes this copy; the real account is replaced at the very end.
    p.account = EditableCopy(account);
    std::set<std::int64_t> seen;
    Json del = Json::array();
    std::int64_t gold = 0;
    for (const auto& part : parts) {
        const auto uid = UpgradeUid(part);
        if (!uid) return "friend_list holds " + part;
        // Without this test a uid named twice would be paid for twice but removed once. The
        // numbers are compared, not the texts.
        if (!seen.insert(*uid).second) return "companion " + part + " is named twice";
        Json* unit = UpgradeOwned(p.account, *uid);
        if (!unit) return "companion " + part + " is not owned";
        if (auto refused = UpgradeUsable(p.account, *unit); !refused.empty()) return refused;
        gold += kUpgradeSaleGoldPerGrade * UpgradeGrade(*unit);
        del.push_back(UpgradeDelGoods(*unit));
    }
    // The removal waits until the loop is done, when no row pointer is in use any more.
    for (const auto uid : seen) UpgradeRemove(p.account, uid);
    AddMoney(p, "gold", gold);
    p.goods.push_back("gold:~:" + std::to_string(gold));
    // Built after the gold is added and listed, so the reply can carry both.
    Json goods = GoodsData(p);
    SetMember(goods["client_goods_data"], "del_goods", del);
    rdata = ObjectOf({{"friend_list", list}, {"goods_data", goods}});
    // Past this point nothing can refuse, so the changed copy takes the account's place.
    account = std::move(p.account);
    return {};
}

// Sets the lock that UpgradeUsable tests. Sending the state the companion already has succeeds and
// changes nothing. It works on the account itself, so the checks come before the single write.
std::string SetLock(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "unit_uid");
    const auto flag = WholeNumber(request, "lock_flag");
    if (!uid || !flag) return "unit_uid or lock_flag is missing";
    if (*flag != 0 && *flag != 1) return "lock_flag is neither 0 nor 1";
    Json* unit = UpgradeOwned(account, *uid);
    if (!unit) return "the companion is not owned";
    SetMember(*unit, "unit_is_lock", *flag);
    rdata = ObjectOf({{"tbl_user_friend_list", ArrayOf(*unit)}});
    return {};
}

/// Takes a cost of a table row unless its kind is "~".
std::string UpgradePay(Purchase& p, const std::string& kind, std::int64_t value) {
    // An empty kind and a value of zero or less are free as well, so a negative table value cannot
    // turn a cost into a gain.
    if (kind.empty() || kind == "~" || value <= 0) return {};
    return Pay(p, kind, value);
}

/// Takes the row's costs "cost_type_1"/"cost_value_1" and "cost_type_2"/"cost_value_2".
std::string UpgradePayRow(Purchase& p, const Json& row) {
    // The first cost is already taken when the second is refused. Callers have to return on a
    // refusal and drop the Purchase, otherwise half a price would stay paid.
    for (const char* i : {"1", "2"})
        if (auto refused = UpgradePay(p, Str(row, (std::string("cost_type_") + i).c_str()),
                                      Int(row, (std::string("cost_value_") + i).c_str()));
            !refused.empty())
            return refused;
    return {};
}

// Raises the rank by one, paying the step's costs and using up one material companion when the
// step asks for it. The order is check, pay, remove, then write the rank to the row found anew.
std::string RankUp(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "unit_uid");
    const auto material = WholeNumber(request, "material_unit_uid");
    if (!uid || !material) return "unit_uid or material_unit_uid is missing";
    Purchase p;
    p.account = EditableCopy(account);
    Json* target = UpgradeOwned(p.account, *uid);
    if (!target) return "the companion is not owned";
    const std::int64_t grade = UpgradeGrade(*target);
    const std::int64_t rank = Int(*target, "unit_rank");
    const Json* row = nullptr;
    // The row describes the rank to be reached: a grade 4 companion of rank 2 needs the row with
    // friend_grade 4 and friend_rank 3. No such row means the highest rank is reached.
    for (const auto& r : Table("FriendRankUpData"))
        if (Int(r, "friend_grade") == grade && Int(r, "friend_rank") == rank + 1) row = &r;
    if (!row) return "the companion cannot rank up further";
    Json deleted = Json::array();
    // Any need from 1 up takes the one companion the request names.
    if (Int(*row, "need_unit_cost") >= 1) {
        if (*material == *uid) return "the companion cannot be its own material";
        const Json* mat = UpgradeOwned(p.account, *material);
        if (!mat) return "the material companion is not owned";
        const std::string rule = Str(*row, "need_unit_type");
        // "same" asks for the same unit_id, "all" takes any unit; the grade and rank test below
        // applies to both.
        if (rule != "same" && rule != "all") return "the step takes no material";
        if (rule == "same" && Str(*mat, "unit_id") != Str(*target, "unit_id")) return "the material is another companion";
        // The material must match the target's current rank, not the rank being reached.
        if (UpgradeGrade(*mat) != grade || Int(*mat, "unit_rank") != rank) return "the material's grade or rank differs";
        if (auto refused = UpgradeUsable(p.account, *mat); !refused.empty()) return refused;
        deleted.push_back(*material);
    } else if (*material != 0) {
        return "the step takes no material";
    }
    if (auto refused = UpgradePayRow(p, *row); !refused.empty()) return refused;
    if (!deleted.empty()) UpgradeRemove(p.account, *material);
    // Paying may have moved the records and the removal may have shifted the rows, so the earlier
    // pointer must not be used for the write.
    target = UpgradeOwned(p.account, *uid);
    SetMember(*target, "unit_rank", rank + 1);
    rdata = ObjectOf({{"tbl_user_friend_list", ArrayOf(*target)},
             {"goods_data", GoodsData(p)},
             {"delete_friend_uid_array", deleted}});
    account = std::move(p.account);
    return {};
}

// Raises the rebirth level by one. The table row for the next level and the companion's grade
// gives a base cost and up to four further needs, each a payment or a material companion.
// Materials are checked and noted in the loop and removed after it.
std::string RebirthUserFriend(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "unit_uid");
    if (!uid) return "unit_uid is missing";
    // The picks go by need number, not by count of companions: when need 3 is a companion, the
    // third entry is read, whatever needs 1 and 2 are.
    const std::vector<std::string> picks = Split(Text(request, "uid_list"), ';');
    Purchase p;
    p.account = EditableCopy(account);
    Json* target = UpgradeOwned(p.account, *uid);
    if (!target) return "the companion is not owned";
    const std::int64_t grade = UpgradeGrade(*target);
    const std::int64_t level = Int(*target, "unit_rebirth_level");
    // Read now: paying may add members to the account and move its records.
    const std::string targetId = Str(*target, "unit_id");
    // Cleared so that the old pointer cannot be used by mistake; the row is looked up again before
    // the level is written.
    target = nullptr;
    const Json* row = nullptr;
    for (const auto& r : Table("FriendRebirthDB"))
        if (Int(r, "rebirth_level") == level + 1 && Int(r, "unit_grade") == grade) row = &r;
    if (!row) return "the companion cannot be reborn further";
    if (auto refused = UpgradePay(p, Str(*row, "base_cost_type"), Int(*row, "base_cost_count")); !refused.empty())
        return refused;
    Json del = Json::array();
    std::vector<std::int64_t> used;
    for (int i = 1; i <= 4; ++i) {
        // Builds the numbered column names, for example "item_type_3" for the third need.
        const auto field = [&](const char* name) { return std::string(name) + "_" + std::to_string(i); };
        std::string kind = Str(*row, field("item_type").c_str());
        // The table's spelling of the kind may vary in case, so it is compared in lower case. A
        // kind other than "mat" or "friend" asks for nothing.
        std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
        if (kind == "mat") {
            if (auto refused = UpgradePay(p, Str(*row, field("cost_type").c_str()), Int(*row, field("cost_count").c_str()));
                !refused.empty())
                return refused;
        } else if (kind == "friend") {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            // A list shorter than the need's number counts as a missing material, as do an
            // unreadable entry and 0.
            const auto mat = at < picks.size() ? UpgradeUid(picks[at]) : std::nullopt;
            if (!mat || *mat == 0) return "material companion " + std::to_string(i) + " is missing";
            // The removal happens later, so an earlier pick is still in the list here and has to
            // be caught by its uid. The companion being reborn cannot pay for itself.
            if (*mat == *uid || std::find(used.begin(), used.end(), *mat) != used.end())
                return "material companion " + std::to_string(*mat) + " is taken twice";
            // Looked up in each round, since a payment for an earlier need may have moved the
            // rows.
            const Json* unit = UpgradeOwned(p.account, *mat);
            if (!unit) return "material companion " + std::to_string(*mat) + " is not owned";
            if (UpgradeGrade(*unit) != Int(*row, "unit_grade")) return "the material's grade differs";
            if (Int(*row, field("need_same_id").c_str()) != 0 && Str(*unit, "unit_id") != targetId)
                return "the material is another companion";
            if (Int(*unit, "unit_level") < Int(*row, field("need_enhance_level").c_str()) ||
                Int(*unit, "unit_rebirth_level") < Int(*row, field("need_rebirth_level").c_str()))
                return "the material's level is too low";
            if (auto refused = UpgradeUsable(p.account, *unit); !refused.empty()) return refused;
            del.push_back(UpgradeDelGoods(*unit));
            used.push_back(*mat);
        }
    }
    // By now all needs are met and their del_goods texts are made, so the rows may go.
    for (const auto mat : used) UpgradeRemove(p.account, mat);
    target = UpgradeOwned(p.account, *uid);
    SetMember(*target, "unit_rebirth_level", level + 1);
    Json goods = GoodsData(p);
    SetMember(goods, "tbl_user_friend_list", ArrayOf(*target));
    SetMember(goods["client_goods_data"], "del_goods", del);
    rdata = ObjectOf({{"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

// Both an empty value and "~" mean that no roll waits.
bool UpgradePending(const Json& unit) {
    const std::string waiting = Str(unit, "unit_wait_reforge_value");
    return !waiting.empty() && waiting != "~";
}

/// A roll of four positions from the companion and its reforge count, so a test can
/// foresee it; an account may script it as "dev_friend_reforge_value".
std::string UpgradeRoll(const Json& account, const Json& unit) {
    const std::string scripted = Str(account, "dev_friend_reforge_value");
    if (!scripted.empty()) return scripted;
    // Unsigned arithmetic wraps without error, so any uid and count give a valid seed, and the
    // same pair gives the same roll. The added 1 keeps uid 0 with count 0 from starting at zero.
    std::uint64_t seed = static_cast<std::uint64_t>(Int(unit, "unit_uid")) * 6364136223846793005ull +
                         static_cast<std::uint64_t>(Int(unit, "unit_reforge_count")) * 1442695040888963407ull + 1;
    std::string out;
    for (int i = 0; i < 4; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Dropping the low 33 bits uses the better mixed high bits of the generator. The remainder
        // lies from 0 to 10000, both included, and the four numbers are joined by ":".
        out += (i ? ":" : "") + std::to_string((seed >> 33) % 10001);
    }
    return out;
}

// Pays for a reforge and stores its roll as pending; the stats stay as they are until
// ConfirmReforgeUserFriend. A second reforge is refused while one waits, so a paid roll cannot be
// overwritten.
std::string SetReforgeUserFriend(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "unit_uid");
    if (!uid) return "unit_uid is missing";
    Purchase p;
    p.account = EditableCopy(account);
    Json* unit = UpgradeOwned(p.account, *uid);
    if (!unit) return "the companion is not owned";
    if (UpgradePending(*unit)) return "a reforge result is pending";
    // The price depends on the grade and on how many reforges the companion has had; no row means
    // no further reforge.
    const Json* cost =
        NextReforgeCostRow("FriendReforgeCostDB", UpgradeGrade(*unit), Int(*unit, "unit_reforge_count"));
    if (!cost) return "the companion cannot be reforged";
    if (auto refused = UpgradePayRow(p, *cost); !refused.empty()) return refused;
    // Rolled before the count goes up, so the first reforge uses count 0. Raising the count
    // afterwards gives the next reforge another seed.
    const std::string roll = UpgradeRoll(p.account, *UpgradeOwned(p.account, *uid));
    unit = UpgradeOwned(p.account, *uid);
    SetMember(*unit, "unit_wait_reforge_value", roll);
    SetMember(*unit, "unit_reforge_count", Int(*unit, "unit_reforge_count") + 1);
    rdata = ObjectOf({{"tbl_user_friend_list", ArrayOf(*unit)}, {"goods_data", GoodsData(p)}});
    account = std::move(p.account);
    return {};
}

// Flag 1 writes the waiting roll into the stats, flag 0 drops it and keeps the old ones. The price
// was taken with the roll and is not given back.
std::string ConfirmReforgeUserFriend(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "unit_uid");
    const auto flag = WholeNumber(request, "new_reforge_confirm_flag");
    if (!uid || !flag) return "unit_uid or new_reforge_confirm_flag is missing";
    if (*flag != 0 && *flag != 1) return "new_reforge_confirm_flag is neither 0 nor 1";
    Json* unit = UpgradeOwned(account, *uid);
    if (!unit) return "the companion is not owned";
    if (!UpgradePending(*unit)) return "no reforge result is pending";
    const std::vector<std::string> parts = Split(Str(*unit, "unit_wait_reforge_value"), ':');
    if (*flag == 1) {
        // All four numbers are read before the first stat is written. A part that does not read is
        // left out, so "10:x:30:40" yields three numbers and is refused with the roll still
        // pending.
        std::vector<std::int64_t> rolls;
        for (const auto& part : parts)
            if (auto v = UpgradeUid(part)) rolls.push_back(*v);
        if (rolls.size() != 4) return "the pending result does not read";
        // The position in the roll decides the stat: attack, attack delay, defense, health.
        SetMember(*unit, "unit_attack", rolls[0]);
        SetMember(*unit, "unit_attack_delay", rolls[1]);
        SetMember(*unit, "unit_defense", rolls[2]);
        SetMember(*unit, "unit_health", rolls[3]);
    }
    // Clears the pending mark for both answers, which opens the way for the next reforge.
    SetMember(*unit, "unit_wait_reforge_value", "~");
    rdata = ObjectOf({{"tbl_user_friend_list", ArrayOf(*unit)}, {"new_reforge_confirm_flag", *flag}});
    return {};
}

} // namespace

void DevServer::SetFriendUpgradeState(bool on) {
    std::lock_guard lock(mutex_);
    friendUpgradeState_ = on;
}

// Keep this list in step with FriendUpgradeLocked: a path added here without a branch there would
// be handled as a reforge confirmation.
bool DevServer::IsFriendUpgradePath(const std::string& path) {
    return path == "VHFriend/Disassemble" || path == "VHFriend/SetLock" || path == "VHFriend/RankUp" ||
           path == "VHFriend/RebirthUserFriend" || path == "VHFriend/SetReforgeUserFriend" ||
           path == "VHFriend/ConfirmReforgeUserFriend";
}

// Takes no lock itself although it works on account_, which the setters guard with mutex_; the
// caller has to hold it.
std::string DevServer::FriendUpgradeLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHFriend/Disassemble") return Disassemble(account_, request, rdata);
        if (path == "VHFriend/SetLock") return SetLock(account_, request, rdata);
        if (path == "VHFriend/RankUp") return RankUp(account_, request, rdata);
        if (path == "VHFriend/RebirthUserFriend") return RebirthUserFriend(account_, request, rdata);
        if (path == "VHFriend/SetReforgeUserFriend") return SetReforgeUserFriend(account_, request, rdata);
        // The remaining path of IsFriendUpgradePath, VHFriend/ConfirmReforgeUserFriend, has no
        // test of its own.
        return ConfirmReforgeUserFriend(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
