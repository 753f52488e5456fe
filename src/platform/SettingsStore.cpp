/*
 * Keeps typed settings in one map and converts it to JSON text and back. OpenFile reads the file
 * through Parse and takes over its values; the Set methods go through Put, which marks the store
 * dirty, and Save writes the whole map out. A text that Parse refuses is moved aside before a save
 * can replace it. The process-wide store sits in one slot that SetCurrent and ResetCurrent
 * overwrite in place.
 */
#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace platform {
namespace {

// File layout: {"ints": {key: n}, "floats": {key: x}, "texts": {key: "s"}}.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";

} // namespace

// All or nothing: the first bad value drops everything read so far. The result has no file and is
// not dirty, because values_ is filled directly and not through Put.
std::optional<SettingsStore> SettingsStore::Parse(std::string_view text, std::string* why) {
    const auto refuse = [&](std::string reason) -> std::optional<SettingsStore> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const auto root = ParseJson(text, /*allowExceptions=*/false);
    if (root.is_discarded()) return refuse("not valid JSON");
    if (!root.is_object()) return refuse("not a JSON object");
    SettingsStore store;
    // Sections other than the three are ignored; a value of another kind, or one its
    // kind cannot hold, makes the file unreadable rather than silently changed.
    for (const auto& part : root.items()) {
        const std::string& section = part.key();
        const auto& entries = part.value();
        const bool ints = section == kInts, floats = section == kFloats, texts = section == kTexts;
        if (!ints && !floats && !texts) continue;
        if (!entries.is_object()) return refuse("section \"" + section + "\" is not an object");
        // The three kinds share one map, so a key listed in two sections keeps only the value from
        // the section visited last.
        for (const auto& entry : entries.items()) {
            const std::string& key = entry.key();
            const auto& value = entry.value();
            const auto bad = [&] { return refuse("\"" + key + "\" in \"" + section + "\" is not of its kind"); };
            if (ints) {
                if (!value.is_number()) return bad();
                if (value.is_number_unsigned()) {
                    // The parser holds non-negative integers as unsigned, so they are checked
                    // apart: 3000000000 is refused here instead of turning into a negative int.
                    if (value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<int>::max()}) return bad();
                    store.values_[key] = static_cast<int>(value.get<std::uint64_t>());
                } else if (value.is_number_integer()) {
                    const auto n = value.get<std::int64_t>();
                    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return bad();
                    store.values_[key] = static_cast<int>(n);
                } else {
                    // A fraction is cut off, as the store has always read it.
                    const double d = value.get<double>();
                    // The bounds are one wider than int because the cast drops the fraction:
                    // 2147483647.5 passes and becomes 2147483647, while 2147483648.0 is refused.
                    // The check must precede the cast, which is undefined out of range.
                    if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0))
                        return bad();
                    store.values_[key] = static_cast<int>(d);
                }
            } else if (floats) {
                if (!value.is_number()) return bad();
                const double d = value.get<double>();
                // A double such as 1e39 does not fit a float and is refused; the negated
                // comparison turns NaN away too.
                if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return bad();
                store.values_[key] = static_cast<float>(d);
            } else {
                if (!value.is_string()) return bad();
                store.values_[key] = value.get<std::string>();
            }
        }
    }
    return store;
}

std::string SettingsStore::UnreadableCopyName(const std::string& fileName, std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // UTC keeps the name independent of the local time zone: 1769903999 gives 20260131-235959.
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return fileName + ".unreadable-" + stamp;
}

SettingsStore SettingsStore::OpenFile(std::filesystem::path file) {
    namespace fs = std::filesystem;
    SettingsStore store;
    store.file_ = std::move(file);
    const auto text = ReadFile(store.file_);
    // With no text to load, the store starts empty but keeps file_, so a later Save writes there.
    if (!text) return store;
    std::string why;
    if (auto parsed = Parse(*text, &why)) {
        // Only the values are taken: the parsed store has an empty file_, and assigning it whole
        // would make this one in-memory.
        store.values_ = std::move(parsed->values_);
        return store;
    }
    // Keep the player's file: the next save would replace it with the defaults.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string name = UnreadableCopyName(store.file_.filename().string(), now);
    fs::path aside = store.file_.parent_path() / name;
    std::error_code ec;
    // Two unreadable files within the same second would get the same name, and the rename could
    // replace the earlier copy; the second gets "-2", the next "-3".
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = store.file_.parent_path() / (name + "-" + std::to_string(n));
    fs::rename(store.file_, aside, ec);
    if (ec) {
        // Left where it is, it must not be overwritten: this store keeps its changes in memory.
        Log::Error("settings file " + store.file_.string() + " is unreadable (" + why +
                   ") and could not be moved aside (" + ec.message() + "); starting from defaults, saving nothing");
        // An empty path makes InMemory() true, so Save returns before it reaches the write.
        store.file_.clear();
        return store;
    }
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, ec);
    Log::Warning("settings file " + store.file_.string() + " is unreadable (" + why + "); kept as " +
                 aside.string() + ", starting from defaults");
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

// A new value may be of another kind than the old one, which it replaces: after SetInt, SetString
// on the same key leaves only the text. The store becomes dirty even when the value is unchanged.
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
                // The held type alone picks the section, and Parse relies on that section to
                // restore the same type: the float 2.0 goes under "floats" and does not come back
                // as an int.
                const char* section = std::is_same_v<V, int>     ? kInts
                                      : std::is_same_v<V, float> ? kFloats
                                                                 : kTexts;
                root[section][k] = v;
            },
            value);
    }
    std::string text;
    // The strict dump comes first so that the warning appears only when bytes are really replaced.
    // The values in memory keep their original bytes.
    try {
        text = DumpJson(root, 1);
    } catch (const nlohmann::json::type_error&) { // a text that is not UTF-8: save the rest regardless
        Log::Warning("settings: a text value is not valid UTF-8; its invalid bytes are saved as U+FFFD");
        text = DumpJson(root, 1, JsonBadUtf8::Replace);
    }
    // On failure dirty_ is left as it was, so Dirty() still reports unsaved changes.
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
// Assigns into the existing slot, so references obtained from Current() stay valid and see the new
// store. Unsaved changes of the old store are dropped, not written.
void SettingsStore::SetCurrent(SettingsStore store) {
    CurrentSlot() = std::move(store);
}
void SettingsStore::ResetCurrent() {
    CurrentSlot() = SettingsStore();
}

} // namespace platform
