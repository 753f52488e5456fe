// The shipped unit templates against the shipped stage's standing points: a monster's
// walking probe (a ray at its own height) and its attack-reach probe (a ray at the height
// of its shot point) must meet the body of every party unit wherever it stands, or the
// monster walks into the body push and never fights; a fixed layout stands its monsters
// on the monster layer's ground line.

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

nlohmann::json Read(const fs::path& path) {
    std::ifstream in(path);
    return testing_support::ParseJson(in);
}

fs::path Prefabs() {
    return fs::path(platform::SourceDir()) / "Assets/Resources/Prefabs";
}

/// The world y of an object's local y under a parent at `parentY`, the object's own
/// position taken into account.
float LocalY(const nlohmann::json& object) {
    return object.contains("position") ? object["position"][1].get<float>() : 0.0f;
}

const nlohmann::json* Child(const nlohmann::json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (const auto& child : object["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

const nlohmann::json* Component(const nlohmann::json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const auto& component : object["components"])
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

/// The unit templates the game loads from a folder: each "NAME/NAME.json", by name.
std::vector<std::pair<std::string, nlohmann::json>> Templates(const std::string& folder) {
    std::vector<std::pair<std::string, nlohmann::json>> found;
    for (const auto& dir : fs::directory_iterator(Prefabs() / folder)) {
        const fs::path file = dir.path() / (dir.path().filename().string() + ".json");
        if (dir.is_directory() && fs::exists(file))
            found.emplace_back(dir.path().filename().string(), Read(file));
    }
    return found;
}

struct Body {
    std::string name;
    float bottom = 0, top = 0; ///< of the collider, relative to the unit's own y
};

Body BodyOf(const std::string& name, const nlohmann::json& unit) {
    const nlohmann::json* box = Component(unit, "BoxCollider2D");
    EXPECT_NE(box, nullptr) << name;
    if (!box) return {name};
    const float offset = (*box)["offset"][1].get<float>(), height = (*box)["size"][1].get<float>();
    return {name, offset - height / 2, offset + height / 2};
}

struct Field {
    float ground = 0;            ///< the monster layer's y: where monsters stand
    std::vector<float> standing; ///< where the hero and the companions stand
};

Field ShippedField() {
    const nlohmann::json scene = Read(Prefabs() / "Stage/GameScene.json");
    Field field;
    std::vector<const nlohmann::json*> open{&scene};
    while (!open.empty()) {
        const nlohmann::json& object = *open.back();
        open.pop_back();
        if (object.value("name", "") == "Monsters") field.ground = LocalY(object);
        if (object.value("name", "") == "HeroStart") field.standing.push_back(LocalY(object));
        if (const nlohmann::json* camp = Component(object, "UnitCamp"))
            for (const auto& point : (*camp)["pos_friends"])
                field.standing.push_back(point[1].get<float>());
        if (object.contains("children"))
            for (const auto& child : object["children"])
                open.push_back(&child);
    }
    return field;
}

TEST(ShippedUnitReachTest, EveryMonsterMeetsEveryPartyBodyWhereverItStands) {
    const Field field = ShippedField();
    ASSERT_EQ(field.standing.size(), 7u) << "the hero and six companions";
    std::vector<Body> party;
    for (const char* folder : {"Unit/Hero", "Unit/Friend", "Unit/Vehicle"})
        for (const auto& [name, unit] : Templates(folder))
            if (Component(unit, "BoxCollider2D")) party.push_back(BodyOf(name, unit));
    ASSERT_GE(party.size(), 8u);
    // Wave monsters spawn within 0.05 of the ground line.
    constexpr float kJitter = 0.05f;
    std::size_t monsters = 0;
    for (const auto& [name, unit] : Templates("Unit/Monster")) {
        const nlohmann::json* muzzle = Child(unit, "pos_shot");
        if (!muzzle) continue; // a fixed object does not attack
        ++monsters;
        for (const Body& body : party)
            for (const float stand : field.standing)
                for (const float jitter : {-kJitter, kJitter}) {
                    const float self = field.ground + jitter;
                    const float shot = self + LocalY(*muzzle);
                    EXPECT_TRUE(self > stand + body.bottom && self < stand + body.top)
                        << name << " walks past " << body.name << " standing at " << stand;
                    EXPECT_TRUE(shot > stand + body.bottom && shot < stand + body.top)
                        << name << " shoots over or under " << body.name << " standing at " << stand;
                }
    }
    EXPECT_GE(monsters, 8u);
}

TEST(ShippedUnitReachTest, AFixedLayoutStandsItsMonstersOnTheGroundLine) {
    const Field field = ShippedField();
    std::size_t layouts = 0;
    for (const auto& file : fs::directory_iterator(Prefabs() / "MonEntry")) {
        const nlohmann::json layout = Read(file.path());
        ++layouts;
        for (const auto& unit : layout["children"])
            EXPECT_FLOAT_EQ(LocalY(layout) + LocalY(unit), field.ground)
                << file.path().filename() << " " << unit.value("name", "");
    }
    EXPECT_GE(layouts, 3u);
}

} // namespace
