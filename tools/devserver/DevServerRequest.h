#pragma once
// Readers of request members shared by the local server's play areas.

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace devserver {

/// A request member that is a whole number, as a number or as a decimal text; none when
/// it is absent or malformed.
inline std::optional<std::int64_t> WholeNumber(const nlohmann::ordered_json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// A request member's text; empty when it is absent or not a text.
inline std::string Text(const nlohmann::ordered_json& request, const char* key) {
    const auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace devserver
