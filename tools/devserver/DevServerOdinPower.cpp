// The enhancement transfer answered from the account: the source's level moves onto a
// target of the same grade and part with a lower level, for the transfer row's price of the
// source's grade and rebirth level. The outcome is SUCCESS unless a test scripted others:
// SUCCESS gives the target the source's level, DOWN one less, and both leave the source at
// level 0; FAIL only takes the price. Every refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

// The goods helpers are named in full: a using-directive here would reach the sources
// compiled after this one in its batch.
using Json = nlohmann::ordered_json;

const Json* OdinPowerRow(std::int64_t grade, std::int64_t rebirthLevel) {
    for (const auto& r : shopkit::Table("OdinPowerData"))
        if (shopkit::Int(r, "common_grade") == grade && shopkit::Int(r, "rebirth_level") == rebirthLevel)
            return &r;
    return nullptr;
}

const Json* OdinPowerEquipRow(const Json& item) {
    return shopkit::RowWhere("EquipDB", "equip_id", shopkit::Str(item, "item_id"));
}

/// Why the source cannot pass its level to the target; empty when it can.
std::string OdinPowerRefusal(const Json& source, const Json& target) {
    const Json* from = OdinPowerEquipRow(source);
    const Json* to = OdinPowerEquipRow(target);
    if (!from || !to) return "no table row for an item";
    if (shopkit::Int(*from, "common_grade") != shopkit::Int(*to, "common_grade"))
        return "the items differ in grade";
    if (shopkit::Int(*from, "item_type") != shopkit::Int(*to, "item_type")) return "the items differ in part";
    if (shopkit::Int(target, "item_level") >= shopkit::Int(source, "item_level"))
        return "the target's level is not below the source's";
    if (shopkit::Int(source, "item_rebirth_level") < shopkit::Int(target, "item_rebirth_level"))
        return "the target's rebirth level is above the source's";
    return {};
}

} // namespace

void DevServer::SetOdinPowerOutcomes(std::vector<std::string> outcomes) {
    std::lock_guard lock(mutex_);
    odinPowerOutcomes_.assign(outcomes.begin(), outcomes.end());
}

bool DevServer::IsOdinPowerPath(const std::string& path) {
    return path == "VHOdin/Power";
}

std::string DevServer::OdinPowerLocked(const Json& request, Json& rdata) {
    try {
        const auto sourceUid = WholeNumber(request, "source_uid");
        const auto targetUid = WholeNumber(request, "target_uid");
        if (!sourceUid || !targetUid) return "source_uid or target_uid is missing";
        if (*sourceUid == *targetUid) return "the source and the target are one item";
        shopkit::Purchase p;
        p.account = EditableCopy(account_);
        const Json* source = shopkit::OwnedItem(p.account, *sourceUid);
        const Json* target = shopkit::OwnedItem(p.account, *targetUid);
        if (!source || !target) return "an item is not owned";
        if (auto refused = OdinPowerRefusal(*source, *target); !refused.empty()) return refused;
        const Json* equip = OdinPowerEquipRow(*source);
        const Json* row =
            OdinPowerRow(shopkit::Int(*equip, "common_grade"), shopkit::Int(*source, "item_rebirth_level"));
        if (!row) return "no transfer row for the source";
        const std::string kind = shopkit::Str(*row, "cost_type");
        const std::int64_t cost = shopkit::Int(*row, "cost_value");
        if (auto refused = shopkit::Pay(p, kind, cost); !refused.empty()) return refused;

        std::string outcome = "SUCCESS";
        if (!odinPowerOutcomes_.empty()) outcome = odinPowerOutcomes_.front();
        Json& from = *shopkit::OwnedItem(p.account, *sourceUid);
        Json& to = *shopkit::OwnedItem(p.account, *targetUid);
        const std::int64_t level = shopkit::Int(from, "item_level");
        if (outcome == "SUCCESS" || outcome == "DOWN") {
            SetMember(to, "item_level", outcome == "SUCCESS" ? level : level - 1);
            SetMember(from, "item_level", 0);
        } else if (outcome != "FAIL") {
            return "unknown scripted outcome " + outcome;
        }

        SetMember(rdata, "source_uid", *sourceUid);
        SetMember(rdata, "target_uid", *targetUid);
        SetMember(rdata, "tbl_user_item_list", Json::array({from, to}));
        Json goods = shopkit::GoodsData(p);
        SetMember(goods["client_goods_data"], "minus_goods", ArrayOf(kind + ":0:" + std::to_string(cost)));
        SetMember(rdata, "goods_data", std::move(goods));
        SetMember(rdata, "result", outcome);
        if (!odinPowerOutcomes_.empty()) odinPowerOutcomes_.pop_front();
        account_ = std::move(p.account);
        return {};
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
