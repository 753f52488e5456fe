#pragma once
// Small text helpers shared by every layer.

#include <cctype>
#include <string_view>

namespace platform {

/// The text without the white space (C locale) at either end.
[[nodiscard]] constexpr std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace platform
