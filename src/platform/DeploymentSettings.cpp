/*
 * Looks up string settings by key, first in the environment and then in values read from a JSON
 * file. One process-wide instance sits in a lazily filled slot, which can be replaced or emptied.
 */
#include "platform/DeploymentSettings.h"

#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<DeploymentSettings>& Slot() {
    static std::unique_ptr<DeploymentSettings> instance;
    return instance;
}

// Only the case changes, so a key "some_key" is looked up as VH_SOME_KEY.
std::string EnvName(std::string_view key) {
    std::string name = "VH_";
    for (char c : key)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::string DeploymentSettings::DefaultPath() {
    // A variable set to an empty string counts as unset here, unlike in Find.
    if (const char* path = std::getenv("VH_DEPLOYMENT_FILE"); path != nullptr && *path != '\0') return path;
    return std::string(platform::SourceDir()) + "/config/deployment.json";
}

DeploymentSettings DeploymentSettings::FromFile(const std::string& path) {
    DeploymentSettings settings;
    std::ifstream in(path);
    if (!in) return settings;
    // Malformed text must not throw: it ends as a non-object and gives empty settings, just like a
    // missing file.
    const auto json = ParseJson(in, /*allowExceptions=*/false);
    if (!json.is_object()) return settings;
    for (const auto& [key, value] : json.items()) {
        // Numbers, booleans and nested objects are skipped, so such a key later reads as absent.
        if (value.is_string()) settings.values_[key] = value.get<std::string>();
    }
    return settings;
}

DeploymentSettings& DeploymentSettings::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<DeploymentSettings>(FromFile(DefaultPath()));
    return *slot;
}

// Destroys the previous instance, so references obtained from Instance() before this call, or
// before Reset, must not be used afterwards.
void DeploymentSettings::Override(DeploymentSettings settings) {
    Slot() = std::make_unique<DeploymentSettings>(std::move(settings));
}

void DeploymentSettings::Reset() {
    Slot().reset();
}

std::optional<std::string> DeploymentSettings::Find(std::string_view key) const {
    // Read on every call, so the environment wins even over Set. A variable that is set but empty
    // yields an empty string, which also satisfies Require.
    if (const char* env = std::getenv(EnvName(key).c_str()); env != nullptr) return std::string(env);
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::nullopt;
}

std::string DeploymentSettings::Require(std::string_view key) const {
    if (auto value = Find(key)) return *value;
    throw std::runtime_error("deployment setting not configured: " + std::string(key));
}

} // namespace platform
