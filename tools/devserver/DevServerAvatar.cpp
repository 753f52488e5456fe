// The costume requests answered from the account: wearing and taking off a costume in the
// loadout pages and the PVP loadout, and the shape transfer that makes an owned costume
// wear the look of another of its kind. Every refusal changes nothing.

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

constexpr int kAvatarPositions = 11;
constexpr int kAvatarPvpPage = 99;

/// The option field holding the costumes of a loadout page (1 to 5, or the PVP loadout).
std::string AvatarPageField(std::int64_t page) {
    if (page == kAvatarPvpPage) return "pvp_avatar_list";
    return page >= 1 && page <= 5 ? "equip_avatar_list_" + std::to_string(page) : std::string();
}

/// The account's rows of an owned costume id (a costume may be owned more than once).
std::vector<Json*> OwnedAvatars(Json& account, const std::string& id) {
    std::vector<Json*> rows;
    Json& list = account["tbl_user_avatar_list"];
    if (list.is_array())
        for (auto& row : list)
            if (Str(row, "avatar_id") == id) rows.push_back(&row);
    return rows;
}

std::string EquipUserAvatar(Json& account, const Json& request, Json& rdata) {
    const std::string id = Text(request, "equip_avatar_id");
    const auto page = WholeNumber(request, "equip_slot_index");
    const auto position = WholeNumber(request, "equip_position");
    if (id.empty() || !page || !position) return "equip_avatar_id, equip_slot_index or equip_position is missing";
    const std::string field = AvatarPageField(*page);
    if (field.empty()) return "no loadout page " + std::to_string(*page);
    if (OwnedAvatars(account, id).empty()) return "the costume is not owned";
    const Json* row = RowWhere("AvatarDB", "avatar_id", id);
    if (!row) return "no table row for the costume";
    if (*position != -1 && *position != Int(*row, "item_type"))
        return "the costume does not go to position " + std::to_string(*position);
    Json& option = account["tbl_user_option"];
    std::vector<std::string> cells = PageCells(Str(option, field.c_str()), kAvatarPositions);
    bool worn = false;
    for (auto& c : cells)
        if (c == id) {
            c = "~";
            worn = true;
        }
    if (*position == -1 && !worn) return "the costume is not worn in the page";
    if (*position >= 0) cells[static_cast<std::size_t>(*position)] = id;
    option[field] = JoinPageCells(cells);
    rdata["tbl_user_option"] = option;
    return {};
}

/// "~" clears the shape; another id must be an owned costume of the same kind.
std::string ShapeTransAvatar(Json& account, const Json& request, Json& rdata) {
    const std::string id = Text(request, "avatar_id");
    const std::string shape = Text(request, "s_avatar_id");
    if (id.empty() || shape.empty()) return "avatar_id or s_avatar_id is missing";
    const std::vector<Json*> owned = OwnedAvatars(account, id);
    if (owned.empty()) return "the costume is not owned";
    if (shape != "~") {
        if (OwnedAvatars(account, shape).empty()) return "the shape costume is not owned";
        const Json* row = RowWhere("AvatarDB", "avatar_id", id);
        const Json* look = RowWhere("AvatarDB", "avatar_id", shape);
        if (!row || !look || Int(*row, "item_type") != Int(*look, "item_type"))
            return "the shape costume is of another kind";
    }
    Json rows = Json::array();
    for (Json* avatar : owned) {
        (*avatar)["s_avatar_id"] = shape;
        rows.push_back(*avatar);
    }
    rdata["tbl_user_avatar_list"] = rows;
    return {};
}

} // namespace

bool DevServer::IsAvatarPath(const std::string& path) {
    return path == "VHAvatar/EquipUserAvatar" || path == "VHAvatar/ShapeTransAvatar";
}

std::string DevServer::AvatarLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        if (path == "VHAvatar/EquipUserAvatar") return EquipUserAvatar(account_, request, rdata);
        return ShapeTransAvatar(account_, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
