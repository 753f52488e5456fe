#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// File layout: {"ints": {key: n}, "floats": {key: x}, "texts": {key: "s"}}.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";

} // namespace

SettingsStore SettingsStore::OpenFile(std::filesystem::path file) {
    SettingsStore store;
    store.file_ = std::move(file);
    const auto text = ReadFile(store.file_);
    if (!text) return store;
    try {
        const auto root = nlohmann::json::parse(*text);
        const auto read = [&](const char* section, auto kind) {
            const auto it = root.find(section);
            if (it == root.end()) return;
            for (const auto& [key, value] : it->items())
                store.values_[key] = value.template get<decltype(kind)>();
        };
        read(kInts, int{});
        read(kFloats, float{});
        read(kTexts, std::string{});
    } catch (const nlohmann::json::exception& e) {
        store.values_.clear();
        Log::Warning("settings file " + store.file_.string() + " is unreadable, starting empty: " + e.what());
    }
    return store;
}

std::filesystem::path SettingsStore::DefaultFile() {
    return UserDataFolder() / "settings.json";
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void SettingsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::Save() {
    if (InMemory()) {
        dirty_ = false;
        return true;
    }
    nlohmann::json root = {{kInts, nlohmann::json::object()},
                           {kFloats, nlohmann::json::object()},
                           {kTexts, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        std::visit(
            [&, &k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                const char* section = std::is_same_v<V, int>     ? kInts
                                      : std::is_same_v<V, float> ? kFloats
                                                                 : kTexts;
                root[section][k] = v;
            },
            value);
    }
    std::string text;
    try {
        text = root.dump(1);
    } catch (const nlohmann::json::type_error&) { // a text that is not UTF-8: save the rest regardless
        Log::Warning("settings: a text value is not valid UTF-8; its invalid bytes are saved as U+FFFD");
        text = root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (!WriteFileAtomic(file_, text)) {
        Log::Error("settings could not be saved to " + file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

namespace {
SettingsStore& CurrentSlot() {
    static SettingsStore store;
    return store;
}
} // namespace

SettingsStore& SettingsStore::Current() {
    return CurrentSlot();
}
void SettingsStore::SetCurrent(SettingsStore store) {
    CurrentSlot() = std::move(store);
}
void SettingsStore::ResetCurrent() {
    CurrentSlot() = SettingsStore();
}

} // namespace platform
