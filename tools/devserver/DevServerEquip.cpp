// The equipment screen's requests, answered from the account: equipping and taking off in
// the loadout pages and the PVP loadout, the current page, buying inventory pages and locking
// an item (the reforge is in DevServerReforge.cpp). Every refusal changes nothing.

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

constexpr int kPositions = 11;
constexpr int kPvpPage = 99;

/// The option field holding a loadout page (1 to 5, or the PVP loadout); empty for none.
std::string PageField(std::int64_t page) {
    if (page == kPvpPage) return "pvp_item_list";
    if (page >= 1 && page <= 5) return "equip_item_list_" + std::to_string(page);
    return {};
}

std::string EquipUserItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "equip_item_uid");
    const auto page = WholeNumber(request, "equip_slot_index");
    const auto position = WholeNumber(request, "equip_position");
    if (!uid || !page || !position) return "equip_item_uid, equip_slot_index or equip_position is missing";
    const std::string field = PageField(*page);
    if (field.empty()) return "no loadout page " + std::to_string(*page);
    if (*position < -1 || *position >= kPositions) return "no loadout position " + std::to_string(*position);
    if (!OwnedItem(account, *uid)) return "the item is not owned";
    Json& option = account["tbl_user_option"];
    std::vector<std::string> cells = PageCells(Str(option, field.c_str()), kPositions);
    const std::string text = std::to_string(*uid);
    for (auto& c : cells)
        if (c == text) c = "~"; // the item leaves where it was on this page
    if (*position >= 0) cells[static_cast<std::size_t>(*position)] = text;
    option[field] = JoinPageCells(cells);
    SetMember(rdata, "tbl_user_option", option);
    return {};
}

std::string LockItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    const auto flag = WholeNumber(request, "lock_flag");
    if (flag && *flag != 0 && *flag != 1) return "lock_flag is neither 0 nor 1";
    // An item not owned (or not named) is answered with no row and changes nothing.
    Json rows = Json::array();
    if (Json* item = uid && flag ? OwnedItem(account, *uid) : nullptr) {
        SetMember(*item, "item_islock", *flag);
        rows.push_back(*item);
    }
    rdata = ObjectOf({{"request_lock_flag", flag.value_or(0)}, {"item_uid", uid.value_or(0)}, {"tbl_user_item_list", rows}});
    return {};
}

} // namespace

void DevServer::SetEquipState(bool on) {
    std::lock_guard lock(mutex_);
    equipState_ = on;
}

bool DevServer::IsEquipPath(const std::string& path) {
    return path == "VHItem/EquipUserItem" || path == "VHUserOption/AddEquipInven" || path == "VHItem/LockItem";
}

std::string DevServer::EquipLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHItem/EquipUserItem") return EquipUserItem(account_, request, rdata);
        if (path == "VHUserOption/AddEquipInven") return BuyInventoryPage(account_, "open_equip_inven_index", rdata);
        return LockItem(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
