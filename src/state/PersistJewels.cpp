// Jewel counts with their server text, owned vehicles, and the sentence of one
// server ticker message.

#include "data/GameData.h"
#include "data/AttendanceTables.h"
#include "data/DungeonTables.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include "data/ShopTables.h"
#include "data/UnitTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

namespace {
// Replaces "{n}" with the n-th argument; places without an argument stay as they are.
std::string FormatPlaces(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string::npos) {
                const auto n = state::ParseInt32(std::string_view(format).substr(i + 1, close - i - 1));
                if (n && *n >= 0 && static_cast<std::size_t>(*n) < args.size()) {
                    out += args[static_cast<std::size_t>(*n)];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

// The display name of the thing a message names by kind and id; empty for another
// kind or a row the table does not have.
std::string NamedThing(std::string_view kind, std::string_view id) {
    const GameData& gd = *GX::gd;
    if (kind == "friend") {
        if (const auto* row = gd.dicUnitFriendDB.Find(id)) return row->data_name;
    } else if (kind == "equip") {
        if (const auto* row = gd.dicEquipDB.Find(id)) return row->data_name;
    }
    return {};
}
} // namespace

// ---- jewel counts ---------------------------------------------------------------------------

void PersistData::SetServerStringToJewelDic(const std::string* text) {
    jewelDic.Clear();
    for (const auto& [key, row] : GX::gd->jewelDBDic)
        jewelDic.TryAdd(key, 0);
    if (text == nullptr || text->empty()) return;
    for (std::string_view piece : state::Split(*text, '/', false)) {
        const auto parts = state::Split(piece, '=', true);
        if (parts.size() < 2) continue;
        std::int32_t* count = jewelDic.Find(parts[0]);
        const auto value = state::ParseInt32(parts[1]);
        // A count that does not read leaves the jewel at what it holds.
        if (count != nullptr && value) *count = *value;
    }
}

std::string PersistData::GetJewelDicToServerString() const {
    std::string text;
    for (const auto& [key, count] : jewelDic)
        text += key + "=" + std::to_string(count) + "/";
    if (!text.empty()) text.pop_back();
    return text;
}

// ---- vehicles ----------------------------------------------------------------------------------

bool PersistData::IsEquipedVehicle() const {
    return !VehicleEquipSlot.empty() && vehicleInvenData.contains(VehicleEquipSlot);
}

std::shared_ptr<VehicleData> PersistData::GetVehicleData(std::string_view id) const {
    auto it = vehicleInvenData.find(id);
    return it == vehicleInvenData.end() ? nullptr : it->second;
}

// ---- server ticker messages ----------------------------------------------------------------------

std::string PersistData::ServerMessageText(std::int32_t messageId, std::string_view params) const {
    const GameData& gd = *GX::gd;
    const MessageDB* row = gd.dicMessageDB.Find(messageId);
    if (row == nullptr) return "용사님 환영 합니다";

    const auto p = state::Split(params, '/', true);
    // A parameter the message lacks gives an empty argument.
    auto param = [&](std::size_t i) { return i < p.size() ? std::string(p[i]) : std::string(); };

    std::vector<std::string> args;
    const std::string& type = row->message_type;
    if (type == "get_make") {
        args = {param(0), NamedThing(param(2), param(3))};
    } else if (type == "enhance") {
        const auto* equip = gd.dicEquipDB.Find(param(1));
        args = {param(0), equip ? equip->data_name : std::string(), param(2)};
    } else if (type == "get_shop") {
        std::string shopName;
        if (const auto index = state::ParseInt32(param(1)))
            if (const auto* shop = gd.dicNewShopDB.Find(*index)) shopName = shop->data_name;
        args = {param(0), shopName, NamedThing(param(2), param(3))};
    } else if (type == "dungeon_clear") {
        const auto* dungeon = gd.extraDungeonDBDic.Find(param(1) + param(2));
        args = {param(0), dungeon ? dungeon->dungeon_name : std::string(), param(3)};
    } else {
        for (std::string_view piece : p)
            args.emplace_back(piece);
    }
    return FormatPlaces(row->text, args);
}
