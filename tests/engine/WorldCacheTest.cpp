// Transforms keep their world maps and colliders their world boxes between reads; these runs hold
// every kept value, bit for bit, to one computed afresh from the local values up the chain, over
// random trees that move, rotate, scale, reparent and resize between reads.
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

/// The world map from the local values alone: unrotated chains of up to 32 fold from the
/// root down; anything else multiplies the parent's map by the local one.
Affine FreshWorld(const GameObject& object) {
    // The chain runs from the object itself up to its root, so chain.back() is the root once the
    // loop ends without a break.
    std::vector<const Transform*> chain;
    bool folds = true;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        // The size is tested before the push: 32 objects in a row still fold and a 33rd stops the
        // walk. One turned ancestor, however far up, stops it too.
        if (chain.size() == 32 || o->GetTransform().LocalEulerAngles() != Vec3::Zero()) {
            folds = false;
            break;
        }
        chain.push_back(&o->GetTransform());
    }
    const Transform& own = object.GetTransform();
    // The recursion goes one parent at a time, and each parent decides anew whether it folds. With
    // 40 unrotated levels, the lowest 8 multiply and the 32 above them fold.
    if (!folds) return object.Parent() ? FreshWorld(*object.Parent()) * own.Local() : own.Local();
    Vec3 scale = chain.back()->LocalScale();
    Vec3 at = chain.back()->LocalPosition();
    // The root is already in scale and at, so the first pass handles its child; a chain of one
    // makes no pass.
    for (std::size_t i = chain.size() - 1; i-- > 0;) {
        const Vec3 p = chain[i]->LocalPosition();
        // The position comes before the scale because a child's position is stretched by its
        // ancestors only, not by itself. A root at x 1 with scale 2 puts a child at local x 3 on 2
        // * 3 + 1 = 7.
        at = {scale.x * p.x + at.x, scale.y * p.y + at.y, scale.z * p.z + at.z};
        scale = scale.Scaled(chain[i]->LocalScale());
    }
    Affine r;
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    r.t = at;
    return r;
}

/// The collider's box from the local values alone.
Box2 FreshBox(const BoxCollider2D& c) {
    Vec3 center{c.offset.x, c.offset.y, 0};
    Vec3 scale = Vec3::One();
    for (const GameObject* o = &c.Owner(); o; o = o->Parent()) {
        const Transform& t = o->GetTransform();
        // One rotation anywhere up the chain discards the sums made so far and takes the box from
        // the full world map. The column lengths scale the size along the collider's own axes, so
        // a 2 by 1 box turned 90 degrees about z stays 2 by 1.
        if (t.LocalEulerAngles() != Vec3::Zero()) {
            const Affine world = FreshWorld(c.Owner());
            const Vec3 at = world.Apply({c.offset.x, c.offset.y, 0});
            const float sx = std::hypot(world.m[0][0], world.m[1][0]);
            const float sy = std::hypot(world.m[0][1], world.m[1][1]);
            return Box2::FromCenter({at.x, at.y}, {c.size.x * sx, c.size.y * sy});
        }
        // This walk goes upwards, unlike the fold above, so each level first scales the centre and
        // then adds its own position: offset 1, scale 2 and position 3 give 5. The order decides
        // the rounding, which the byte comparison sees.
        center = center.Scaled(t.LocalScale()) + t.LocalPosition();
        scale = scale.Scaled(t.LocalScale());
    }
    return Box2::FromCenter({center.x, center.y}, {c.size.x * scale.x, c.size.y * scale.y});
}

template <class T>
bool SameBytes(const T& a, const T& b) {
    // Comparing bytes is stricter than ==: 0 and -0 differ, while two NaNs with the same bits
    // match.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class WorldCacheTest : public testing_support::EngineTest {
protected:
    // The upper end has to be exclusive, because the results index tables and lists of n entries.
    int Below(int n) { return random.Range(0, n); }
    // Rounds to quarters, which a float holds exactly: 1.1 becomes 4.4, then 4, then 1.
    float Coarse(float lo, float hi) { return std::round(random.Range(lo, hi) * 4) / 4; }
    Vec3 Scale() {
        // Mirrored and zero scales are in the table on purpose of coverage, and 0.3 has no exact
        // float, so a different order of multiplying can show in the last bits.
        static constexpr float kScales[] = {1, 1, 2, 0.5f, -1, 0.3f, 0};
        return {kScales[Below(7)], kScales[Below(7)], kScales[Below(7)]};
    }
    Vec3 Angles() {
        static constexpr float kAngles[] = {0, 0, 0, 90, 180, 33};
        return {kAngles[Below(6)], kAngles[Below(6)], kAngles[Below(6)]};
    }

    void Build(int objects) {
        for (int i = 0; i < objects; ++i) {
            // A parent is picked among the nodes made earlier, so no cycle can arise; about a
            // quarter of the objects become roots.
            GameObject* parent = nodes.empty() || Below(4) == 0 ? nullptr : nodes[Below(int(nodes.size()))];
            GameObject& o = parent ? parent->AddChild("n" + std::to_string(i))
                                   : engine.CreateObject("n" + std::to_string(i));
            o.GetTransform().SetLocalPosition({Coarse(-8, 8), Coarse(-3, 3), Coarse(-1, 1)});
            if (Below(3) == 0) o.GetTransform().SetLocalScale(Scale());
            if (Below(8) == 0) o.GetTransform().SetLocalEulerAngles(Angles());
            nodes.push_back(&o);
            if (Below(2) == 0) {
                auto& c = o.AddComponent<BoxCollider2D>();
                c.size = {Coarse(0, 3), Coarse(0, 3)};
                colliders.push_back(&c);
            }
        }
        // A chain deeper than the folded length, under one of the nodes.
        GameObject* o = nodes[Below(int(nodes.size()))];
        // With 36 links below an existing node, the lowest ones have more than 32 objects in their
        // chain, which makes FreshWorld leave the fold even where nothing is turned.
        for (int i = 0; i < 36; ++i) {
            o = &o->AddChild("deep" + std::to_string(i));
            o->GetTransform().SetLocalPosition({0.25f, 0, 0});
            nodes.push_back(o);
        }
        // This collider is added whatever the dice gave, so colliders is never empty when Change
        // or Compare picks from it.
        colliders.push_back(&o->AddComponent<BoxCollider2D>());
    }

    void Change() {
        GameObject& o = *nodes[Below(int(nodes.size()))];
        Transform& t = o.GetTransform();
        switch (Below(7)) {
        case 0: t.SetLocalPosition({Coarse(-8, 8), Coarse(-3, 3), 0}); break;
        case 1: t.SetPosition({Coarse(-8, 8), Coarse(-3, 3), 0}); break;
        case 2: t.SetLocalScale(Scale()); break;
        // Half of these turns go back to zero, so chains that had to multiply can fold again.
        case 3: t.SetLocalEulerAngles(Below(2) ? Vec3::Zero() : Angles()); break;
        case 4: {
            GameObject* parent = Below(4) == 0 ? nullptr : nodes[Below(int(nodes.size()))];
            // An object under itself or its own descendant would close a loop in the tree, so such
            // a pick becomes a move to the root.
            if (parent && (parent == &o || parent->IsChildOf(o))) parent = nullptr;
            o.SetParent(parent, Below(2) == 0);
            break;
        }
        case 5: {
            // Size and offset are written straight into the fields with no setter call, so a kept
            // box has to notice the change by itself.
            BoxCollider2D& c = *colliders[Below(int(colliders.size()))];
            (Below(2) ? c.size : c.offset) = {Coarse(-1, 3), Coarse(-1, 3)};
            break;
        }
        default: t.CopyLocalFrom(nodes[Below(int(nodes.size()))]->GetTransform()); break;
        }
    }

    /// Reads some kept values (so that later changes find them kept), then checks every one.
    void Compare(const std::string& where) {
        for (int n = Below(6); n > 0; --n) {
            (void)nodes[Below(int(nodes.size()))]->GetTransform().World();
            (void)colliders[Below(int(colliders.size()))]->WorldBox();
        }
        // Two calls in three stop after the unchecked reads, so changes pile up over several steps
        // on a mix of kept and outdated values.
        if (Below(3) != 0) return;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            ASSERT_TRUE(SameBytes(nodes[i]->GetTransform().World(), FreshWorld(*nodes[i])))
                << where << ": world map of node " << i;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            ASSERT_TRUE(SameBytes(colliders[i]->WorldBox(), FreshBox(*colliders[i])))
                << where << ": box of collider " << i;
    }

    Random random{3};
    std::vector<GameObject*> nodes;
    std::vector<BoxCollider2D*> colliders;
};

TEST_F(WorldCacheTest, KeptWorldMapsAndBoxesMatchFreshOnesWhileTheTreeChanges) {
    for (int seed = 1; seed <= 10 && !HasFailure(); ++seed) {
        // Reseeding makes every run repeatable from the seed and step named in a failure message.
        random = Random(seed);
        Build(30);
        for (int step = 0; step < 300 && !HasFailure(); ++step) {
            for (int n = Below(3); n > 0; --n)
                Change();
            Compare("seed " + std::to_string(seed) + " step " + std::to_string(step));
        }
        // Only roots are destroyed, and their subtrees go with them. The lists are emptied
        // afterwards so the next seed cannot pick an object of this one.
        for (GameObject* o : nodes)
            if (!o->Parent()) o->Destroy();
        engine.Frame();
        nodes.clear();
        colliders.clear();
    }
}

} // namespace
} // namespace engine
