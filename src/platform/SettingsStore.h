#pragma once
// The local key-value settings store: integers, floats and texts by key, saved on
// request to one private file in the user's data folder, or kept in memory.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// @brief Typed settings by key. A key holds one kind of value at a time; reading
/// it as another kind, or reading an absent key, yields the fallback.
///
/// Changes live in memory until Save(). A file-backed store writes the whole file
/// atomically (temporary file, then rename) with mode 0600, because it holds the
/// guest account's identity.
class SettingsStore {
public:
    /// An in-memory store: Save() keeps nothing and succeeds.
    SettingsStore() = default;

    /// A store backed by `file`, loaded from it when it exists. A file that cannot be
    /// read as settings is kept aside in its folder (UnreadableCopyName, mode 0600),
    /// one warning names both files, and the store starts empty.
    [[nodiscard]] static SettingsStore OpenFile(std::filesystem::path file);

    /// The values of a settings file's text; std::nullopt, with the reason in `why`,
    /// when the text is not a settings file (not JSON, not an object of the three
    /// sections, or a value of the wrong kind or out of range).
    [[nodiscard]] static std::optional<SettingsStore> Parse(std::string_view text, std::string* why = nullptr);

    /// The name an unreadable settings file is kept under: "<name>.unreadable-<UTC time>"
    /// ("settings.json.unreadable-20260131-235959").
    [[nodiscard]] static std::string UnreadableCopyName(const std::string& fileName, std::int64_t unixSeconds);

    /// The settings file in the user's data folder.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file (file-backed stores). False when the write failed; the
    /// previous file is then still intact.
    bool Save();

    /// Stores any JSON-convertible value (a typed dictionary, a record) as a text
    /// under `key`.
    /// (Defined in platform/SettingsObjects.h, which carries the JSON codec.)
    template <class T>
    void SetObject(std::string_view key, const T& value);

    /// Reads back what SetObject stored; empty when absent or not of that shape.
    template <class T>
    [[nodiscard]] std::optional<T> GetObject(std::string_view key) const;

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] bool InMemory() const { return file_.empty(); }
    /// True when there are changes since the last load or save.
    [[nodiscard]] bool Dirty() const { return dirty_; }

    /// The process-wide store the game reads and writes. It starts as an empty
    /// in-memory store; start-up installs the file-backed one.
    [[nodiscard]] static SettingsStore& Current();
    static void SetCurrent(SettingsStore store);
    /// Back to a fresh in-memory store (between tests).
    static void ResetCurrent();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool dirty_ = false;
};

} // namespace platform
