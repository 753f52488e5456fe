// The shipped templates' buttons: a click already sends "OnClick" by name to the components
// of the button's own object, so a click list naming that handler on the same object runs it
// twice a tap (a box revealed and its card opened at once, a help popup opened and closed).

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Every click entry that names "OnClick" on the button's own object, as "file: path".
void FindRepeatedClicks(const nlohmann::json& object, const std::string& path, const std::string& file,
                        std::vector<std::string>& found) {
    if (object.contains("components"))
        for (const auto& component : object["components"]) {
            if (component.value("type", "") != "Button" || !component.contains("onClick")) continue;
            for (const auto& entry : component["onClick"]) {
                const auto target = entry.find("target");
                const bool own = target != entry.end() && target->is_object() && target->value("ref", "") == path;
                if (own && entry.value("method", "") == "OnClick") found.push_back(file + ": " + path);
            }
        }
    if (object.contains("children"))
        for (const auto& child : object["children"])
            FindRepeatedClicks(child, (path.empty() ? "" : path + "/") + child.value("name", ""), file, found);
}

/// A template file's tree, read from the resource folder.
nlohmann::json ReadTemplate(const fs::path& file) {
    std::ifstream in(file);
    return testing_support::ParseJson(in);
}

/// The tree with each instance node replaced by the tree of the file it names, its overrides
/// applied (the scenes' references are paths in the composed tree).
nlohmann::json Composed(nlohmann::json node, const fs::path& resources) {
    if (!node.is_object()) return node;
    if (node.contains("instance")) {
        nlohmann::json part = Composed(ReadTemplate(resources / (node["instance"].get<std::string>() + ".json")), resources);
        for (const auto& [key, value] : node.items())
            if (key != "instance") part[key] = value;
        return part;
    }
    if (node.contains("children"))
        for (auto& child : node["children"]) child = Composed(child, resources);
    return node;
}

/// Every path an instance node of the tree names.
void CollectInstances(const nlohmann::json& node, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (node.contains("instance") && node["instance"].is_string()) out.insert(node["instance"].get<std::string>());
    if (node.contains("children"))
        for (const auto& child : node["children"]) CollectInstances(child, out);
}

TEST(ShippedButtonsTest, NoClickListRepeatsTheOnClickItsObjectReceivesByName) {
    const fs::path resources = fs::path(platform::SourceDir()) / "Assets" / "Resources";
    std::map<std::string, nlohmann::json> files;
    std::set<std::string> parts; // checked in the scene that composes them
    for (const auto& file : fs::recursive_directory_iterator(fs::path(platform::SourceDir()) / "Assets")) {
        if (file.path().extension() != ".json") continue;
        nlohmann::json root = ReadTemplate(file.path());
        if (!root.is_object()) continue;
        CollectInstances(root, parts);
        files.emplace(file.path().lexically_relative(platform::SourceDir()).generic_string(), std::move(root));
    }
    std::vector<std::string> found;
    std::size_t templates = 0;
    for (const auto& [file, root] : files) {
        const fs::path relative = fs::path(file).lexically_relative("Assets/Resources");
        if (parts.contains(fs::path(relative).replace_extension().generic_string())) continue;
        ++templates;
        FindRepeatedClicks(Composed(root, resources), "", file, found);
    }
    EXPECT_GT(templates, 100u);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

} // namespace
