#pragma once
// The typed-object side of the settings store: any nlohmann-json convertible
// value kept as a text under a key. Only the sources that store objects include
// this, so the store's own header carries no JSON.

#include "platform/JsonText.h"
#include "platform/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

template <class T>
void SettingsStore::SetObject(std::string_view key, const T& value) {
    SetString(key, DumpJson(nlohmann::json(value), -1, JsonBadUtf8::Replace));
}

template <class T>
std::optional<T> SettingsStore::GetObject(std::string_view key) const {
    const auto* text = Find<std::string>(key);
    if (!text) return std::nullopt;
    try {
        return ParseJson(*text).get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace platform
