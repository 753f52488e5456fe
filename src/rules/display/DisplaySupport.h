#pragma once
// Small helpers shared by the display routines' sources (not part of their interface).

#include "engine/GameObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace display {

// Stat options of the vehicle relics' three values.
constexpr std::int32_t kOptionAttack = 0;
constexpr std::int32_t kOptionDefense = 6;
constexpr std::int32_t kOptionMoveSpeed = 1013;

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void HideChildren(engine::GameObject& root) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        root.Child(i)->SetActive(false);
}

/// Every occurrence of `from` replaced by `to`, left to right; the replacement is not searched again.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// ASCII letters lowered; other bytes as they are.
inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace display
