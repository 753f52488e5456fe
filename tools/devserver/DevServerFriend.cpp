// The companion screens' requests, answered from the account: placing and taking out
// companions in the five party pages and the PVP party, emptying a page and buying companion
// inventory pages.
// Every refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

constexpr int kFriendPositions = 6;
constexpr int kFriendPvpPage = 99;

/// The option field holding a party page (1 to 5, or the PVP party); empty for none.
std::string FriendPageField(std::int64_t page) {
    if (page == kFriendPvpPage) return "pvp_friend_list";
    return page >= 1 && page <= 5 ? "equip_friend_list_" + std::to_string(page) : std::string();
}

/// The account's companion row of a uid; null when the account does not own it.
const Json* OwnedFriend(const Json& account, std::int64_t uid) {
    const auto it = account.find("tbl_user_friend_list");
    if (it == account.end() || !it->is_array()) return nullptr;
    for (const auto& row : *it)
        if (row.value("unit_uid", std::int64_t{0}) == uid) return &row;
    return nullptr;
}

/// Whether the companion is one of the four of an expedition under way.
bool IsTravelling(const Json& account, std::int64_t uid) {
    const auto board = account.find("tbl_user_friend_adventure");
    if (board == account.end() || !board->is_object()) return false;
    const auto slots = board->find("slot_data");
    if (slots == board->end() || !slots->is_array()) return false;
    for (const auto& slot : *slots) {
        if (Int(slot, "adventure_state") != 1) continue;
        for (const char* key : {"equip_friend_uid_1", "equip_friend_uid_2", "equip_friend_uid_3", "equip_friend_uid_4"})
            if (Int(slot, key) == uid) return true;
    }
    return false;
}

/// The hero level that opens a party position; 0 without an unlock row.
std::int64_t FriendPositionLevel(std::int64_t position) {
    for (const auto& row : Table("LockSlotDB"))
        if (Str(row, "LockType") == "Friend" && Int(row, "LockIndex") == position) return Int(row, "HeroLevel");
    return 0;
}

/// Places a companion at a position of a page (flag 1), moving it there when it stands
/// elsewhere on that page, or takes it out of the page (flag 0, position 0).
std::string FriendSetEquip(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "equip_unit_uid");
    const auto page = WholeNumber(request, "equip_slot_index");
    const auto position = WholeNumber(request, "equip_position_index");
    const auto flag = WholeNumber(request, "equip_flag");
    if (!uid || !page || !position || !flag)
        return "equip_unit_uid, equip_slot_index, equip_position_index or equip_flag is missing";
    const std::string field = FriendPageField(*page);
    if (field.empty()) return "no party page " + std::to_string(*page);
    if (*flag != 0 && *flag != 1) return "equip_flag is neither 0 nor 1";
    if (*position < 0 || *position >= kFriendPositions) return "no party position " + std::to_string(*position);
    const Json* unit = OwnedFriend(account, *uid);
    if (!unit) return "the companion is not owned";
    Json option = account["tbl_user_option"];
    std::vector<std::string> cells = PageCells(Str(option, field.c_str()), kFriendPositions);
    const std::string text = std::to_string(*uid);
    bool stood = false;
    for (auto& c : cells)
        if (c == text) {
            c = "~";
            stood = true;
        }
    if (*flag == 0) {
        if (!stood) return "the companion is not in the page";
    } else {
        if (IsTravelling(account, *uid)) return "the companion is on an expedition";
        const std::int64_t level = Int(account["tbl_user"], "user_level");
        if (level < FriendPositionLevel(*position)) return "the position is locked";
        const std::string& placed = cells[static_cast<std::size_t>(*position)];
        if (placed != "~") return "the position holds a companion";
        // A unit the table allows only so many times per page.
        const std::string unitId = Str(*unit, "unit_id");
        const Json* row = RowWhere("UnitFriendData", "unit_id", unitId);
        if (const std::int64_t most = row ? Int(*row, "max_count") : 0; most > 0) {
            std::int64_t same = 0;
            for (const auto& c : cells)
                if (c != "~")
                    if (const Json* other = OwnedFriend(account, std::stoll(c)); other && Str(*other, "unit_id") == unitId)
                        ++same;
            if (same >= most) return "the page holds the most companions of " + unitId;
        }
        cells[static_cast<std::size_t>(*position)] = text;
    }
    option[field] = JoinPageCells(cells);
    SetMember(account, "tbl_user_option", option);
    SetMember(rdata, "tbl_user_option", option);
    return {};
}

std::string FriendUnpartyAll(Json& account, const Json& request, Json& rdata) {
    const auto page = WholeNumber(request, "equip_slot_index");
    const std::string field = page ? FriendPageField(*page) : std::string();
    if (field.empty()) return "no party page " + Text(request, "equip_slot_index");
    Json& option = account["tbl_user_option"];
    option[field] = JoinPageCells(std::vector<std::string>(kFriendPositions, "~"));
    SetMember(rdata, "tbl_user_option", option);
    return {};
}

} // namespace

void DevServer::SetFriendState(bool on) {
    std::lock_guard lock(mutex_);
    friendState_ = on;
}

bool DevServer::IsFriendPath(const std::string& path) {
    return path == "VHFriend/SetEquip" || path == "VHFriend/UnpartyAll" || path == "VHUserOption/AddFriendInven";
}

std::string DevServer::FriendLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHFriend/SetEquip") return FriendSetEquip(account_, request, rdata);
        if (path == "VHFriend/UnpartyAll") return FriendUnpartyAll(account_, request, rdata);
        return BuyInventoryPage(account_, "open_friend_inven_index", rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
