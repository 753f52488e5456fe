// The equipment screen's requests, answered from the account: equipping and taking off in
// the loadout pages and the PVP loadout, the current page, buying inventory pages, locking
// an item and starting a reforge. Every refusal changes nothing.

#include "DevServer.h"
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
    rdata["tbl_user_option"] = option;
    return {};
}

std::string LockItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    const auto flag = WholeNumber(request, "lock_flag");
    if (flag && *flag != 0 && *flag != 1) return "lock_flag is neither 0 nor 1";
    // An item not owned (or not named) is answered with no row and changes nothing.
    Json rows = Json::array();
    if (Json* item = uid && flag ? OwnedItem(account, *uid) : nullptr) {
        (*item)["item_islock"] = *flag;
        rows.push_back(*item);
    }
    rdata = {{"request_lock_flag", flag.value_or(0)}, {"item_uid", uid.value_or(0)}, {"tbl_user_item_list", rows}};
    return {};
}

std::string SetReforgeUserItem(Json& account, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    if (!uid) return "item_uid is missing";
    Purchase p;
    p.account = account;
    Json* item = OwnedItem(p.account, *uid);
    if (!item) return "the item is not owned";
    const std::string waiting = Str(*item, "item_wait_reforge_value");
    if (!waiting.empty() && waiting != "~") return "a reforge result is pending";
    const Json* equip = RowWhere("EquipDB", "equip_id", Str(*item, "item_id"));
    if (!equip) return "no table row for the item";
    const std::int64_t grade = Int(*equip, "common_grade");
    std::int64_t most = 0;
    for (const auto& r : Table("EquipReforgeCostDB"))
        if (Int(r, "common_grade") == grade) most = std::max(most, Int(r, "reforge_count"));
    const std::int64_t n = std::min(Int(*item, "item_reforge_count") + 1, most);
    const Json* cost = nullptr;
    for (const auto& r : Table("EquipReforgeCostDB"))
        if (Int(r, "common_grade") == grade && Int(r, "reforge_count") == n) cost = &r;
    if (!cost) return "the item cannot be reforged";
    for (const char* i : {"1", "2"}) {
        const std::string kind = Str(*cost, (std::string("cost_type_") + i).c_str());
        if (kind == "~" || kind.empty()) continue;
        if (auto refused = Pay(p, kind, Int(*cost, (std::string("cost_value_") + i).c_str())); !refused.empty())
            return refused;
    }
    // A test may script the rolled result in the account; otherwise one fixed roll.
    const std::string scripted = Str(p.account, "dev_reforge_value");
    item = OwnedItem(p.account, *uid);
    (*item)["item_wait_reforge_value"] = scripted.empty() ? "1:100/" : scripted;
    Json goods = GoodsData(p);
    goods["tbl_user_item_list"] = Json::array({*item});
    rdata = {{"tbl_user_item_list", Json::array({*item})}, {"goods_data", goods}};
    account = std::move(p.account);
    return {};
}

} // namespace

void DevServer::SetEquipState(bool on) {
    std::lock_guard lock(mutex_);
    equipState_ = on;
}

bool DevServer::IsEquipPath(const std::string& path) {
    return path == "VHItem/EquipUserItem" || path == "VHUserOption/AddEquipInven" || path == "VHItem/LockItem" || path == "VHItem/SetReforgeUserItem";
}

std::string DevServer::EquipLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHItem/EquipUserItem") return EquipUserItem(account_, request, rdata);
        if (path == "VHUserOption/AddEquipInven") return BuyInventoryPage(account_, "open_equip_inven_index", rdata);
        if (path == "VHItem/LockItem") return LockItem(account_, request, rdata);
        return SetReforgeUserItem(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
