/*
 * Checks ray, line and overlap queries against boxes placed in a small scene. The tests mostly add
 * objects through Box, then query the Physics2D that belongs to the same engine and compare the
 * hits by object name. Layers narrow a query to a mask, and their names are reached through static
 * calls rather than through the engine, so the fixture resets them when it goes.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CastTest : public testing_support::EngineTest {
protected:
    // "ShotLayer", which the first test defines, would otherwise still be there for a later test
    // in the same process.
    ~CastTest() override { Layers::Reset(); }

    // The layer must be a known name: NameToLayer answers -1 for any other, and that number goes
    // straight to SetLayer. The returned reference is to the object's own component, so it is of
    // no use once that object is destroyed.
    BoxCollider2D& Box(const char* name, Vec3 at, const char* layer, Vec2 size = {1, 1}, Vec2 offset = {}) {
        GameObject& o = engine.CreateObject(name);
        o.SetLayer(Layers::NameToLayer(layer));
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = size;
        box.offset = offset;
        return box;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.Object()->Name());
        return names;
    }
    Physics2D& physics = Physics2D::Of(engine);
    const LayerMask monsters = Layers::Mask({"MonsterLayer"});
};

TEST_F(CastTest, LayerNamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("UnitLayer"), 8);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    // An unknown name adds no bit, so its -1 never reaches the shift: 256 | 512 = 768.
    EXPECT_EQ(Layers::Mask({"UnitLayer", "MonsterLayer", "Nothing"}).bits, (1u << 8) | (1u << 9));
    EXPECT_TRUE(Layers::Define(12, "ShotLayer"));
    EXPECT_EQ(Layers::LayerToName(12), "ShotLayer");
    // A mask has one bit per layer, and 32 is one past the last bit, 31.
    EXPECT_FALSE(Layers::Define(32, "TooFar"));
}

// "far" is created before "near", so the expected order can come from distance alone and not from
// creation. "above" covers y 4.5 to 5.5 and misses the line at y 0.
TEST_F(CastTest, LineCastsListHitsNearestFirstOnTheMaskOnly) {
    Box("far", {6, 0, 0}, "MonsterLayer");
    Box("ally", {2, 0, 0}, "UnitLayer");
    Box("near", {3, 0, 0}, "MonsterLayer");
    Box("above", {4, 5, 0}, "MonsterLayer");
    Box("behind", {-3, 0, 0}, "MonsterLayer");
    EXPECT_EQ(Names(physics.LinecastAll({0, 0}, {10, 0}, monsters)),
              (std::vector<std::string>{"near", "far"}));
    // Without a mask the ally joins in, and its face at x 1.5 puts it first.
    EXPECT_EQ(Names(physics.LinecastAll({0, 0}, {10, 0})), (std::vector<std::string>{"ally", "near", "far"}));
    // The far box starts at 6 - 0.5 = 5.5, just past the end at 5.4.
    EXPECT_EQ(Names(physics.LinecastAll({0, 0}, {5.4f, 0}, monsters)), (std::vector<std::string>{"near"}))
        << "the segment ends before the far box";

    const RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0}, 100, monsters);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Object()->Name(), "near");
    // Distance runs to the face that is struck, not to the centre: 3 - 0.5 = 2.5. The normal
    // points back towards the start of the ray.
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.4f, monsters)) << "out of reach";
    EXPECT_EQ(physics.Raycast({0, 0}, {-1, 0}, 100, monsters).Object()->Name(), "behind");
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 100)) << "no direction, no hit";
}

TEST_F(CastTest, DisabledHiddenAndDestroyedCollidersAreSkipped) {
    BoxCollider2D& near = Box("near", {2, 0, 0}, "MonsterLayer");
    BoxCollider2D& mid = Box("mid", {4, 0, 0}, "MonsterLayer");
    Box("far", {6, 0, 0}, "MonsterLayer");
    // Two separate switches are tried: the component's own on "near" and the whole object's on
    // "mid". Either one must take a collider out of the casts, and turning it back on must restore
    // it.
    near.SetEnabled(false);
    mid.Owner().SetActive(false);
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 100, monsters).Object()->Name(), "far");
    near.SetEnabled(true);
    mid.Owner().SetActive(true);
    EXPECT_EQ(Names(physics.RaycastAll({0, 0}, {1, 0}, 100, monsters)),
              (std::vector<std::string>{"near", "mid", "far"}));
    near.Owner().Destroy();
    // The frame gives the destruction time to take effect; nothing here promises that the collider
    // is gone before it has run.
    engine.Frame();
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 100, monsters).Object()->Name(), "mid");
    EXPECT_EQ(physics.ColliderCount(), 2u);
}

TEST_F(CastTest, BoxesFollowOffsetScaleMirrorAndParents) {
    // A unit facing left (x scale -1) mirrors its collider's offset.
    BoxCollider2D& unit = Box("unit", {10, 0, 0}, "MonsterLayer", {2, 4}, {1, 2});
    unit.Owner().GetTransform().SetLocalScale({-1, 1, 1});
    // The offset is scaled with its sign, so the centre is 10 + 1 * -1 = 9, while the size stays
    // positive at 2.
    const Box2 box = unit.WorldBox();
    EXPECT_FLOAT_EQ(box.Center().x, 9);
    EXPECT_FLOAT_EQ(box.Center().y, 2);
    EXPECT_FLOAT_EQ(box.Size().x, 2);
    // A child of a scaled parent.
    GameObject& parent = engine.CreateObject("layer");
    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetPosition({0, 10, 0});
    GameObject& child = parent.AddChild("child");
    child.SetLayer(Layers::NameToLayer("UnitLayer"));
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.AddComponent<BoxCollider2D>().size = {1, 1};
    // The child's centre is at 0 + 2 * 1 = 2 and its width is 1 * 2 = 2, so the near face is at x
    // 1.
    const RaycastHit2D hit = physics.Raycast({0, 10}, {1, 0}, 100, Layers::Mask({"UnitLayer"}));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.distance, 1.0f) << "centre at x 2, half width 1";
}

TEST_F(CastTest, CastsStartingInsideABoxHitItAtOnceAndOverlapsFindBoxes) {
    Box("self", {0, 0, 0}, "MonsterLayer", {2, 2});
    Box("next", {3, 0, 0}, "MonsterLayer");
    const auto hits = physics.RaycastAll({0, 0}, {1, 0}, 100, monsters);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object()->Name(), "self");
    EXPECT_EQ(hits[0].distance, 0);
    // The ray crosses no face on its way in, so there is no direction to report and the normal is
    // zero.
    EXPECT_EQ(hits[0].normal, (Vec2{}));
    // The centre, 3.6, lies outside "next", which ends at 3.5, so testing that point alone would
    // not find it.
    ASSERT_NE(physics.OverlapBox({3.6f, 0}, {0.4f, 0.4f}, monsters), nullptr);
    EXPECT_EQ(physics.OverlapBox({3.6f, 0}, {0.4f, 0.4f}, monsters)->Owner().Name(), "next");
    EXPECT_EQ(physics.OverlapBoxAll({1.5f, 0}, {2, 1}, monsters).size(), 2u);
    EXPECT_EQ(physics.OverlapBox({1.5f, 5}, {1, 1}, monsters), nullptr);
    EXPECT_EQ(physics.OverlapPoint({3, 0.5f}, monsters)->Owner().Name(), "next") << "edges count";
}

} // namespace
} // namespace engine
