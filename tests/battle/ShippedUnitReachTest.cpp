// The shipped unit templates against the shipped stage's standing points, in both
// directions. A unit walks with a ray at its own height, fights with a ray at the height
// of its shot point and picks its shot targets on a line at its own height: each of those
// heights must fall inside the body of every enemy wherever the two stand, or the unit
// walks into the body push, shoots into nothing or never fights. The party stands at the
// hero's point and the companions' points; monsters stand at every spawn point of the
// wave layouts (within the spawner's jitter) and where the fixed layouts put their own
// copies. A companion's support shot (a buff or a heal) takes the party bodies on a line
// ahead of it at its own height: it reaches the hero from every companion point and every
// party body wherever it stands. A fixed layout stands its monsters on the monster layer's
// ground line.

#include "battle/MonsterSpawnMgr.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Spawned monsters stand up to this far above or below their spawn point.
constexpr float kSpawnJitter = MonsterSpawnMgr::kJitterY;
/// A probe this close to a body's edge counts as a miss: the cast may go either way.
constexpr float kEdge = 0.01f;

nlohmann::json Read(const fs::path& path) {
    std::ifstream in(path);
    return testing_support::ParseJson(in);
}

fs::path Prefabs() {
    return fs::path(platform::SourceDir()) / "Assets/Resources/Prefabs";
}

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

/// Every object of a tree with its y relative to the tree's parent.
template <class Visit>
void Walk(const nlohmann::json& object, float parentY, const Visit& visit) {
    const float y = parentY + LocalY(object);
    visit(object, y);
    if (object.contains("children"))
        for (const auto& child : object["children"])
            Walk(child, y, visit);
}

/// One collider of a unit, and the unit's shot point when it attacks.
struct Body {
    std::string name;
    float feet = 0;          ///< the body's object's y relative to where the unit stands
    float bottom = 0, top = 0; ///< of the collider, relative to the unit's own y
    std::optional<float> shot; ///< the shot point's height above the unit's own y
};

/// The bodies of a unit template: every object with a collider, with its own shot point.
std::vector<Body> BodiesOf(const std::string& name, const nlohmann::json& unit) {
    std::vector<Body> bodies;
    Walk(unit, -LocalY(unit), [&](const nlohmann::json& object, float y) {
        const nlohmann::json* box = Component(object, "BoxCollider2D");
        if (!box) return;
        const float offset = (*box)["offset"][1].get<float>(), height = (*box)["size"][1].get<float>();
        Body body{name + (&object == &unit ? "" : "/" + object.value("name", "")), y, offset - height / 2,
                  offset + height / 2, std::nullopt};
        if (const nlohmann::json* muzzle = Child(object, "pos_shot")) body.shot = LocalY(*muzzle);
        bodies.push_back(std::move(body));
    });
    return bodies;
}

/// The unit templates the game loads from a folder: each "NAME/NAME.json", by name.
std::vector<Body> Templates(const std::string& folder) {
    std::vector<Body> found;
    for (const auto& dir : fs::directory_iterator(Prefabs() / folder)) {
        const fs::path file = dir.path() / (dir.path().filename().string() + ".json");
        if (!dir.is_directory() || !fs::exists(file)) continue;
        for (Body& body : BodiesOf(dir.path().filename().string(), Read(file)))
            found.push_back(std::move(body));
    }
    return found;
}

/// A body where it stands on the field.
struct Placed {
    Body body;
    float at = 0; ///< the unit's y
    [[nodiscard]] float Y() const { return at + body.feet; }
    [[nodiscard]] bool Holds(float y) const {
        return y > Y() + body.bottom + kEdge && y < Y() + body.top - kEdge;
    }
    [[nodiscard]] std::string Where() const { return body.name + " at y " + std::to_string(Y()); }
};

struct Field {
    float ground = 0;            ///< the monster layer's y: wave spawn points are below it
    std::vector<float> standing; ///< where the hero and the companions stand
    float farthest = 0;          ///< the largest distance of a companion point behind the hero
};

Field ShippedField() {
    const nlohmann::json scene = Read(Prefabs() / "Stage/GameScene.json");
    Field field;
    Walk(scene, 0.0f, [&](const nlohmann::json& object, float y) {
        if (object.value("name", "") == "Monsters") field.ground = y;
        if (object.value("name", "") == "HeroStart") field.standing.push_back(y);
        if (const nlohmann::json* camp = Component(object, "UnitCamp"))
            for (const auto& point : (*camp)["pos_friends"]) {
                field.standing.push_back(point[1].get<float>());
                field.farthest = std::max(field.farthest, -point[0].get<float>());
            }
    });
    return field;
}

/// The heights above the monster layer of every spawn point of the wave layouts.
std::set<float> SpawnHeights() {
    std::set<float> heights;
    for (const auto& file : fs::directory_iterator(Prefabs() / "ZoneEntry")) {
        const nlohmann::json entry = Read(file.path());
        Walk(entry, -LocalY(entry), [&](const nlohmann::json& object, float y) {
            if (Component(object, "MonsterSpawnPoint")) heights.insert(y);
        });
    }
    return heights;
}

/// Every monster body wherever it may stand: each template at every spawn height (the
/// spawner's jitter both ways), and each fixed layout's own copies where the layout puts them.
std::vector<Placed> MonstersOnTheField(const Field& field) {
    std::vector<Placed> placed;
    std::set<float> standing;
    for (const float height : SpawnHeights())
        for (const float jitter : {-kSpawnJitter, 0.0f, kSpawnJitter})
            standing.insert(field.ground + height + jitter);
    EXPECT_FALSE(standing.empty());
    for (const Body& body : Templates("Unit/Monster"))
        for (const float at : standing)
            placed.push_back({body, at});
    for (const auto& file : fs::directory_iterator(Prefabs() / "MonEntry")) {
        const nlohmann::json layout = Read(file.path());
        const float layoutY = LocalY(layout);
        for (const auto& unit : layout["children"])
            for (const Body& body : BodiesOf(file.path().stem().string() + ":" + unit.value("name", ""), unit))
                placed.push_back({body, layoutY + LocalY(unit)});
    }
    return placed;
}

std::vector<Placed> PartyOnTheField(const Field& field) {
    std::vector<Placed> placed;
    for (const char* folder : {"Unit/Hero", "Unit/Friend", "Unit/Vehicle"})
        for (const Body& body : Templates(folder))
            for (const float stand : field.standing)
                placed.push_back({body, stand});
    return placed;
}

/// Every probe of `side` (walking ray and target line at its own height, attack ray at its
/// shot point) against every body of `enemies`; the failures, one line each.
std::vector<std::string> Misses(const std::vector<Placed>& side, const std::vector<Placed>& enemies) {
    std::vector<std::string> misses;
    for (const Placed& unit : side) {
        if (!unit.body.shot) continue; // it never attacks: a fixed object
        for (const Placed& enemy : enemies) {
            if (!enemy.Holds(unit.Y()))
                misses.push_back(unit.Where() + " walks and aims past " + enemy.Where());
            if (!enemy.Holds(unit.Y() + *unit.body.shot))
                misses.push_back(unit.Where() + " shoots over or under " + enemy.Where());
        }
    }
    return misses;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
        out += lines[i] + "\n";
    if (lines.size() > 12) out += "... " + std::to_string(lines.size() - 12) + " more\n";
    return out;
}

class ShippedUnitReachTest : public testing::Test {
protected:
    const Field field = ShippedField();
    const std::vector<Placed> monsters = MonstersOnTheField(field);
    const std::vector<Placed> party = PartyOnTheField(field);
};

TEST_F(ShippedUnitReachTest, EveryPartyUnitMeetsEveryMonsterBodyWhereverBothStand) {
    ASSERT_EQ(field.standing.size(), 7u) << "the hero and six companions";
    ASSERT_GE(party.size(), 8u * 7u);
    ASSERT_GE(monsters.size(), 10u);
    const std::vector<std::string> misses = Misses(party, monsters);
    EXPECT_TRUE(misses.empty()) << misses.size() << " misses:\n" << Listed(misses);
}

TEST_F(ShippedUnitReachTest, EveryMonsterMeetsEveryPartyBodyWhereverBothStand) {
    const std::vector<std::string> misses = Misses(monsters, party);
    EXPECT_TRUE(misses.empty()) << misses.size() << " misses:\n" << Listed(misses);
}

TEST_F(ShippedUnitReachTest, ACompanionsSupportShotReachesTheWholePartyWhereverItStands) {
    std::vector<std::string> misses;
    for (const Placed& member : party)
        for (const float line : field.standing)
            if (!member.Holds(line))
                misses.push_back(member.Where() + " stands off the support line at y " + std::to_string(line));
    EXPECT_TRUE(misses.empty()) << misses.size() << " misses:\n" << Listed(misses);

    std::size_t shots = 0;
    for (const auto& file : fs::directory_iterator(Prefabs() / "S3/FriendSkills/AllShots")) {
        const nlohmann::json shot = Read(file.path());
        const nlohmann::json* buff = Component(shot, "BuffShot");
        if (!buff) continue;
        ++shots;
        EXPECT_GT(buff->value("shotRange", 0.0f), field.farthest)
            << file.path().filename() << " falls short of the hero from the last companion point";
    }
    EXPECT_GE(shots, 2u) << "the buff and the heal";
}

TEST_F(ShippedUnitReachTest, AFixedLayoutStandsItsMonstersOnTheGroundLine) {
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
