/*
 * Reads numbered global constants that are stored as text. The typed getters all go through
 * ReadGlobal, which finds the row with GetGlobalDB and parses the text on every call. GetGlobalDB
 * reports a missing row with a null pointer, whereas the typed getters throw GlobalValueError.
 */
#include "data/GameData.h"
#include "data/TableRows.h"
#include "platform/Log.h"

#include <string>

namespace {

/// The row parsed as T; a missing row (logged by the lookup) or a text that does not
/// parse fails the read.
template <class T>
T ReadGlobal(const GameData& gd, std::int32_t row) {
    const std::string* text = gd.GetGlobalDB(row);
    if (!text) throw GlobalValueError("global row " + std::to_string(row) + " is missing");
    T value{};
    if (!data::ParseCell(*text, value))
        throw GlobalValueError("global row " + std::to_string(row) + " does not parse: \"" + *text + "\"");
    return value;
}

} // namespace

// A repeated row is logged and dropped, and loading goes on with the first one.
data::Duplicate table::GlobalData::OnDuplicate(std::int32_t, const Record&, const Record&) {
    platform::Log::Error("GlobalData ContainKey is true");
    return data::Duplicate::KeepFirst;
}

const std::string* GameData::GetGlobalDB(std::int32_t row) const {
    // The pointer leads into the table's own record, so it must not be kept across a reload of the
    // table.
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
