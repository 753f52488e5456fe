#include "data/GameData.h"
#include "data/TableRows.h"
#include "platform/Log.h"

#include <map>

namespace {

/// The value the shipped global-constants source holds for each row, generated
/// from Data/Json/GlobalData.json at configure time.
const std::map<std::int32_t, std::string_view>& ShippedGlobals() {
    static const std::map<std::int32_t, std::string_view> values = {
#include "data/GlobalDefaults.inc"
    };
    return values;
}

template <class T>
T ReadGlobal(const GameData& gd, std::int32_t row) {
    T value{};
    if (const std::string* text = gd.GetGlobalDB(row)) {
        if (data::ParseCell(*text, value)) return value;
        platform::Log::Error("GlobalData row " + std::to_string(row) +
                             " does not parse; the shipped value is used");
    } else {
        platform::Log::Error("GlobalData row " + std::to_string(row) +
                             " is missing; the shipped value is used");
    }
    const auto& shipped = ShippedGlobals();
    if (const auto it = shipped.find(row); it != shipped.end()) data::ParseCell(it->second, value);
    return value;
}

} // namespace

data::Duplicate table::GlobalData::OnDuplicate(std::int32_t, const Record&, const Record&) {
    platform::Log::Error("GlobalData ContainKey is true");
    return data::Duplicate::KeepFirst;
}

const std::string* GameData::GetGlobalDB(std::int32_t row) const {
    if (const SPEC_GLOBALDATA* record = specGlobalData.Find(row)) return &record->GlobalValue;
    platform::Log::Error("=== GetGlobalDB ERROR [" + std::to_string(row) + "]====");
    return nullptr;
}

std::int32_t GameData::GetGlobalInt(std::int32_t row) const {
    return ReadGlobal<std::int32_t>(*this, row);
}
std::int64_t GameData::GetGlobalLong(std::int32_t row) const {
    return ReadGlobal<std::int64_t>(*this, row);
}
float GameData::GetGlobalFloat(std::int32_t row) const {
    return ReadGlobal<float>(*this, row);
}
std::string GameData::GetGlobalText(std::int32_t row) const {
    return ReadGlobal<std::string>(*this, row);
}
