/*
 * Cuts text into pieces, turns pieces into numbers and builds stage ids. The number parsers accept
 * a text only as a whole and return an empty optional otherwise, so a caller can tell a bad field
 * from a real 0. Pieces are views into the caller's text, which must outlive them.
 */
#include "state/TextSplit.h"

#include <charconv>
#include <cstdio>

namespace state {

// "a,,b" gives three pieces with `keepEmpty` and two without. Empty text gives one empty piece or
// none.
std::vector<std::string_view> Split(std::string_view text, char sep, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(sep, start);
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (keepEmpty || !piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

template <class I>
std::optional<I> ParseWhole(std::string_view text) {
    // `from_chars` skips no blanks and takes no plus sign, so both are removed first.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    I value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters ("12x") and values too large for the type.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
} // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value{};
    // The general format takes "1.5" and "1e3" alike, independent of the locale.
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatStageId(std::string_view prefix, std::int32_t number) {
    // At least three digits, the sign before them ("-001").
    const std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
    // 7 becomes "007", while 1234 keeps its four digits.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%s%03lld", number < 0 ? "-" : "",
                  static_cast<long long>(magnitude));
    return std::string(prefix) + digits;
}

} // namespace state
