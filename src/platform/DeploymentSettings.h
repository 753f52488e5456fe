#pragma once
// Deployment settings: secrets and addresses shared with the game server and the
// table tool (cipher keys, the table-file password, built-in base addresses).
// They never live in source code: they come from a JSON file (by default
// config/deployment.json of the source tree, or the file named by the
// environment variable VH_DEPLOYMENT_FILE), and each key can be overridden by the
// environment variable VH_<KEY> (the key in upper case). Values are never logged.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DeploymentSettings {
public:
    /// The process-wide settings, read on first use.
    static DeploymentSettings& Instance();

    /// Replaces the process-wide settings (tests); `Reset` rereads them from the file.
    static void Override(DeploymentSettings settings);
    static void Reset();

    /// Reads a settings file; a missing or unreadable file gives no values.
    static DeploymentSettings FromFile(const std::string& path);

    [[nodiscard]] std::optional<std::string> Find(std::string_view key) const;

    /// The value of a key that must be configured; throws std::runtime_error naming
    /// the key (never the value) when it is absent.
    [[nodiscard]] std::string Require(std::string_view key) const;

    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

    /// The file the process-wide settings are read from.
    [[nodiscard]] static std::string DefaultPath();

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace platform
