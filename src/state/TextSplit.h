#pragma once
// Pieces of the texts the player state exchanges with the server: entries
// separated by "/", "=" between a key and its value, and stage ids.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

/// Splits at `sep`; `keepEmpty` false drops the empty pieces.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char sep, bool keepEmpty);

/// A whole decimal int32 (surrounding blanks and a leading "+" allowed); none otherwise.
[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
/// A decimal number with a decimal point; none when it does not parse.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

/// An option list ("id=value/..."): each piece of exactly two non-empty parts goes
/// into the next free position; parsing stops when the positions are full, and a
/// piece whose numbers do not parse is skipped.
template <std::size_t N>
void ParseOptionList(std::string_view text, std::array<std::int32_t, N>& ids, std::array<float, N>& values) {
    std::size_t at = 0;
    for (std::string_view piece : Split(text, '/', false)) {
        if (at == N) break;
        const auto parts = Split(piece, '=', false);
        if (parts.size() != 2) continue;
        const auto id = ParseInt32(parts[0]);
        const auto value = ParseFloat(parts[1]);
        if (!id || !value) continue;
        ids[at] = *id;
        values[at] = *value;
        ++at;
    }
}

/// A zone or floor id: the prefix and the number in at least three digits.
[[nodiscard]] std::string FormatStageId(std::string_view prefix, std::int32_t number);

} // namespace state
