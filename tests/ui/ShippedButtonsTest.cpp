// The shipped templates' buttons: a click already sends "OnClick" by name to the components
// of the button's own object, so a click list naming that handler on the same object runs it
// twice a tap (a box revealed and its card opened at once, a help popup opened and closed).

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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

TEST(ShippedButtonsTest, NoClickListRepeatsTheOnClickItsObjectReceivesByName) {
    std::vector<std::string> found;
    std::size_t templates = 0;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(platform::SourceDir()) / "Assets")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const nlohmann::json root = testing_support::ParseJson(in);
        if (!root.is_object()) continue;
        ++templates;
        FindRepeatedClicks(root, "", file.path().lexically_relative(platform::SourceDir()).string(), found);
    }
    EXPECT_GT(templates, 100u);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

} // namespace
