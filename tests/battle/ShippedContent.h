#pragma once
// Reading the shipped content for the checks that walk it: the table sources, the templates
// by resource path, the id lists of the tables, the spawn points of a wave layout and the
// shots a unit component fires.

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace shipped_content {

inline std::filesystem::path Resources() {
    return std::filesystem::path(platform::SourceDir()) / "Assets/Resources";
}

/// A template by resource path, or null when none ships there.
inline nlohmann::json Template(const std::string& path) {
    const std::filesystem::path file = Resources() / (path + ".json");
    if (path.empty() || !std::filesystem::exists(file)) return nullptr;
    std::ifstream in(file);
    return testing_support::ParseJson(in);
}

inline nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::filesystem::path(platform::SourceDir()) / "Data/Json" / (name + ".json"));
    return testing_support::ParseJson(in);
}

/// A "/"-separated list of the tables, without empty pieces and "~".
inline std::vector<std::string> Ids(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string id; std::getline(in, id, '/');)
        if (!id.empty() && id != "~") out.push_back(id);
    return out;
}

/// The monster ids of a wave's spawn points, depth first.
inline std::vector<std::string> SpawnUids(const nlohmann::json& node) {
    std::vector<std::string> out;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        for (const nlohmann::json& component : child.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "MonsterSpawnPoint") out.push_back(component["spawnUid"]);
        for (std::string& uid : SpawnUids(child))
            out.push_back(std::move(uid));
    }
    return out;
}

/// The shot templates a unit component fires: its own, its equipment's three blows and the
/// entries of its attack list (empty names left out).
inline std::vector<std::string> FiredShots(const nlohmann::json& component) {
    std::vector<std::string> out;
    const auto add = [&out](const std::string& path) {
        if (!path.empty()) out.push_back(path);
    };
    add(component.value("template_shot", ""));
    const nlohmann::json set = component.value("attack_set", nlohmann::json::object());
    for (const char* attack : {"prefab_attack_a", "prefab_attack_b", "prefab_attack_c"})
        add(set.value(attack, ""));
    for (const nlohmann::json& attack : component.value("attackList", nlohmann::json::array()))
        add(attack.value("template_shot", ""));
    return out;
}

} // namespace shipped_content
