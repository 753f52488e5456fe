// The vehicle screen's requests answered from the account: a purchase at the vehicle
// table's price (a second purchase of an owned vehicle ranks it up), and the equipped
// vehicle kept in the option record.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

namespace devserver {

using Json = nlohmann::ordered_json;

Json* shopkit::OwnedVehicle(Json& account, const std::string& id) {
    Json& list = account["tbl_user_vehicle_list"];
    if (!list.is_array()) list = Json::array();
    for (auto& vehicle : list)
        if (shopkit::Str(vehicle, "vehicle_id") == id) return &vehicle;
    return nullptr;
}

namespace {

using namespace shopkit;

/// Buys a listed vehicle of the table for its cost; an owned one goes up a rank.
std::string VehicleBuy(Json& account, const Json& request, Json& rdata) {
    const std::string id = Text(request, "vehicle_id");
    const Json* row = RowWhere("VehicleData", "vehicle_id", id);
    if (!row) return "unknown vehicle " + id;
    const std::int64_t type = Int(*row, "vehicle_type");
    if (type == -1 || type == 99) return "the vehicle is not on sale";
    Purchase p{EditableCopy(account)};
    if (std::string refused = Pay(p, Str(*row, "cost_type"), Int(*row, "cost")); !refused.empty()) return refused;
    Json vehicle;
    if (Json* owned = OwnedVehicle(p.account, id)) {
        SetMember(*owned, "vehicle_rank", Int(*owned, "vehicle_rank") + 1);
        vehicle = *owned;
    } else {
        vehicle = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                   {"vehicle_id", id},
                   {"s_vehicle_id", "~"},
                   {"vehicle_rank", 1}});
        p.account["tbl_user_vehicle_list"].push_back(vehicle);
    }
    SetMember(rdata, "goods_data", GoodsData(p));
    SetMember(rdata, "tbl_user_vehicle_list", ArrayOf(vehicle));
    account = std::move(p.account);
    return {};
}

/// Equips an owned vehicle (flag 1) or takes off the equipped one (flag 0).
std::string VehicleEquip(Json& account, const Json& request, Json& rdata) {
    const std::string id = Text(request, "vehicle_id");
    const auto flag = WholeNumber(request, "equip_flag");
    if (!flag || (*flag != 0 && *flag != 1)) return "equip_flag is not 0 or 1";
    if (!OwnedVehicle(account, id)) return "the vehicle is not owned";
    Json& option = account["tbl_user_option"];
    if (*flag == 1) {
        SetMember(option, "equip_vehicle", id);
    } else {
        if (option.value("equip_vehicle", std::string()) != id) return "the vehicle is not equipped";
        SetMember(option, "equip_vehicle", "");
    }
    SetMember(rdata, "tbl_user_option", option);
    return {};
}

} // namespace

void DevServer::SetVehicleState(bool on) {
    std::lock_guard lock(mutex_);
    vehicleState_ = on;
}

bool DevServer::IsVehiclePath(const std::string& path) {
    return path == "VHVehicle/VehicleBuy" || path == "VHVehicle/VehicleEquip";
}

std::string DevServer::VehicleLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHVehicle/VehicleBuy") return VehicleBuy(account_, request, rdata);
    return VehicleEquip(account_, request, rdata);
}

} // namespace devserver
