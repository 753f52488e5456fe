#pragma once
// Shared pieces of the table loaders of this folder: composite key builders,
// columns that several tables name alike, and the log lines of repeated keys.

#include "data/Table.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace table {

/// Two numbers in decimal joined by "_" in the given order ("12_5").
[[nodiscard]] std::string JoinKey(std::int32_t first, std::int32_t second);

/// The nine resistance columns in `E_ResistType` order.
inline constexpr std::array<std::string_view, 9> kResistColumns = {
    "knock_down_resist", "knock_back_resist", "stun_resist",     "bleeding_resist",      "poisoning_resist",
    "burn_resist",       "slow_resist",       "freezing_resist", "electric_shock_resist"};

/// The element at a 0-based place of a table array, or `fallback` when the place is outside it.
template <class T>
[[nodiscard]] T PlaceOr(const std::vector<T>& places, std::int32_t place, T fallback) {
    return place >= 0 && static_cast<std::size_t>(place) < places.size()
               ? places[static_cast<std::size_t>(place)]
               : fallback;
}

/// Fills `out` with one integer per named column, in the given order.
void LoadNamedColumns(const data::Row& row, std::span<const std::string_view> columns,
                      std::vector<std::int32_t>& out);

/// Where the loaders report a skipped repeated key.
enum class DuplicateLog {
    Error,  ///< the error log
    Engine, ///< the engine's debug log
    Debug,  ///< the debug logger (`PLogger::Log`), silent in the product
    DebugR, ///< the debug logger's `PLogger::LogR`, silent in the product
};
/// Writes `prefix` + `key` to the chosen log and answers `KeepFirst`.
data::Duplicate KeepFirstAndLog(DuplicateLog log, std::string_view prefix, std::string_view key);

} // namespace table
