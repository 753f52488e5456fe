// The casts keep each collider's world box between casts; these runs hold every cast to a walk
// that computes every box afresh, over random trees that move, reparent and hide between casts.
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

/// The casts as a plain walk over the shown colliders, in show order, with fresh boxes.
struct FreshWalk {
    // The order of this list is part of the expected result: it settles ties between equal
    // distances and the order of overlaps. The fixture keeps it in step with the scene.
    std::vector<BoxCollider2D*> shown;

    template <class Fn>
    void Cast(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask, Fn&& onHit) const {
        // The direction may have any length, since only its unit vector is used. A zero direction
        // or a negative distance hits nothing.
        const float norm = std::hypot(direction.x, direction.y);
        if (norm <= 0 || distance < 0) return;
        // Results are compared bit for bit, so the arithmetic matters as well as the value:
        // dividing each part by norm could round differently from multiplying by its inverse.
        const Vec2 unit = direction * (1.0f / norm);
        for (BoxCollider2D* c : shown) {
            if (!mask.Contains(c->Layer())) continue;
            const Box2 box = c->WorldBox();
            const auto enter = RayEnter(origin, unit, distance, box);
            if (!enter) continue;
            RaycastHit2D hit;
            hit.collider = c;
            hit.distance = *enter;
            hit.point = origin + unit * *enter;
            hit.normal = EntryNormal(box, hit.point, *enter);
            // The fraction is measured against length, apart from the reach that limits the ray: a
            // hit at 3 on a length of 12 gives 0.25. An endless or zero length gives 0, which
            // avoids a division by zero.
            hit.fraction = std::isfinite(length) && length > 0 ? *enter / length : 0.0f;
            onHit(hit);
        }
    }
    std::vector<RaycastHit2D> All(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask) const {
        std::vector<RaycastHit2D> hits;
        Cast(origin, direction, distance, length, mask, [&](const RaycastHit2D& h) { hits.push_back(h); });
        // The stable sort leaves hits at equal distances in show order, so the list has one right
        // answer even with ties.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
        return hits;
    }
    RaycastHit2D Nearest(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask) const {
        RaycastHit2D best;
        Cast(origin, direction, distance, length, mask, [&](const RaycastHit2D& h) {
            // The strict comparison lets the collider shown first win a tie, which agrees with the
            // first entry of All.
            if (!best || h.distance < best.distance) best = h;
        });
        return best;
    }
    std::vector<BoxCollider2D*> Overlapping(Vec2 center, Vec2 size, LayerMask mask) const {
        const Box2 area = Box2::FromCenter(center, size);
        std::vector<BoxCollider2D*> found;
        // Matches are gathered in show order and not by nearness, so the first one is what the
        // single-result overlap calls are expected to return.
        for (BoxCollider2D* c : shown)
            if (mask.Contains(c->Layer()) && c->WorldBox().Overlaps(area)) found.push_back(c);
        return found;
    }
};

bool SameBits(float a, float b) {
    // Unlike ==, this tells 0 from -0 and accepts two NaNs with the same bits, which the runs with
    // NaN boxes depend on.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameHit(const RaycastHit2D& got, const RaycastHit2D& want, const std::string& where) {
    EXPECT_EQ(got.collider, want.collider) << where;
    EXPECT_TRUE(SameBits(got.distance, want.distance) && SameBits(got.fraction, want.fraction) &&
                SameBits(got.point.x, want.point.x) && SameBits(got.point.y, want.point.y) &&
                SameBits(got.normal.x, want.normal.x) && SameBits(got.normal.y, want.normal.y))
        << where << ": distance " << got.distance << " against " << want.distance;
}

void ExpectSameHits(const std::vector<RaycastHit2D>& got, const std::vector<RaycastHit2D>& want,
                    const std::string& where) {
    // A failed size check leaves this helper at once, so the loop below never indexes past the
    // shorter list.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i)
        ExpectSameHit(got[i], want[i], where + " #" + std::to_string(i));
}

class CastCacheTest : public testing_support::EngineTest {
protected:
    float Between(float lo, float hi) { return random.Range(lo, hi); }
    int Below(int n) { return random.Range(0, n); }
    /// Coarse values make equal distances (ties) and touching edges common.
    float Coarse(float lo, float hi) { return std::round(Between(lo, hi) * 2) / 2; }
    Vec3 Scale() {
        // Mirrored and zero scales turn boxes inside out or flatten them; z stays at 1.
        static constexpr float kScales[] = {1, 1, 1, 2, 0.5f, -1, -2, 0};
        return {kScales[Below(8)], kScales[Below(8)], 1};
    }
    Vec3 Angles() {
        static constexpr float kAngles[] = {0, 0, 0, 0, 90, 180, 33};
        // At most one axis is turned, and four of the seven table entries are zero, so a call from
        // Change often clears an earlier rotation instead of adding one.
        const int which = Below(3);
        Vec3 a;
        (which == 0 ? a.x : which == 1 ? a.y : a.z) = kAngles[Below(7)];
        return a;
    }
    LayerMask Mask() {
        // Objects sit on layers 0, 8 and 9. The masks take in all of them, 8 alone, 9 alone, both
        // of these, 0 alone, and none.
        static constexpr std::uint32_t kMasks[] = {0xffffffffu, 1u << 8, 1u << 9, (1u << 8) | (1u << 9), 1u, 0u};
        return {kMasks[Below(6)]};
    }
    int Layer() {
        static constexpr int kLayers[] = {0, 8, 9};
        return kLayers[Below(3)];
    }

    void Build(int objects) {
        for (int i = 0; i < objects; ++i) {
            // Parents come from the nodes already made, so the tree has no cycles, and about a
            // third of the objects are roots.
            GameObject* parent = nodes.empty() || Below(3) == 0 ? nullptr : nodes[Below(int(nodes.size()))];
            GameObject& o = parent ? parent->AddChild("n" + std::to_string(i))
                                   : engine.CreateObject("n" + std::to_string(i));
            o.SetLayer(Layer());
            o.GetTransform().SetLocalPosition({Coarse(-8, 8), Coarse(-3, 3), 0});
            if (Below(3) == 0) o.GetTransform().SetLocalScale(Scale());
            if (Below(6) == 0) o.GetTransform().SetLocalEulerAngles(Angles());
            nodes.push_back(&o);
            if (Below(4) != 0) {
                auto& c = o.AddComponent<BoxCollider2D>();
                // Rounded to halves, a side can come out as 0, which leaves a line or a point to
                // be hit.
                c.size = {Coarse(0, 3), Coarse(0, 3)};
                c.offset = {Coarse(-1, 1), Coarse(-1, 1)};
                colliders.push_back(&c);
                // Colliders join the walk in the order they are created, which has to be the order
                // in which the physics world came to show them.
                if (c.ActiveAndEnabled()) walk.shown.push_back(&c);
            }
        }
    }

    /// One random change to the scene, mirrored in the walk's show order.
    void Change() {
        GameObject& o = *nodes[Below(int(nodes.size()))];
        Transform& t = o.GetTransform();
        // Cases 0 to 6 have one chance in nine each, and the default takes two, so hiding and
        // showing comes up twice as often as any other change.
        switch (Below(9)) {
        case 0: t.SetLocalPosition({Coarse(-8, 8), Coarse(-3, 3), 0}); break;
        case 1: t.SetPosition({Coarse(-8, 8), Coarse(-3, 3), 0}); break;
        case 2: t.SetLocalScale(Scale()); break;
        case 3: t.SetLocalEulerAngles(Angles()); break;
        case 4: o.SetLayer(Layer()); break;
        case 5: { // a new parent, or the scene's root
            GameObject* parent = Below(4) == 0 ? nullptr : nodes[Below(int(nodes.size()))];
            // A parent that is the object itself or lies below it would close a loop, so the
            // object goes to the root instead.
            if (parent && (parent == &o || parent->IsChildOf(o))) parent = nullptr;
            // Half of the moves keep the world position and half keep the local one. Objects are
            // never made inactive here, so a new parent hides nothing and walk.shown needs no
            // change.
            o.SetParent(parent, Below(2) == 0);
            break;
        }
        case 6: { // the collider's own size or offset
            BoxCollider2D& c = *colliders[Below(int(colliders.size()))];
            (Below(2) ? c.size : c.offset) = {Coarse(-1, 3), Coarse(-1, 3)};
            break;
        }
        default: { // hidden, or shown again at the end of the show order
            BoxCollider2D& c = *colliders[Below(int(colliders.size()))];
            // The list follows the change in the effective state, not the flag alone. With A, B
            // and C shown, hiding and showing A gives B, C, A, and a tie between A and B then goes
            // to B.
            const bool was = c.ActiveAndEnabled();
            c.SetEnabled(!c.Enabled());
            if (was && !c.ActiveAndEnabled()) std::erase(walk.shown, &c);
            if (!was && c.ActiveAndEnabled()) walk.shown.push_back(&c);
            break;
        }
        }
    }

    /// Every kind of cast at random, against the walk.
    void CompareCasts(int casts, const std::string& where) {
        for (int i = 0; i < casts; ++i) {
            // Both ends lie on the same half-unit grid as the objects, so rays often start on an
            // edge or run along one.
            const Vec2 from{Coarse(-10, 10), Coarse(-4, 4)};
            const Vec2 to{Coarse(-10, 10), Coarse(-4, 4)};
            // Mostly level rays, as units cast; some slanted and some of no length.
            const Vec2 dir = Below(3) ? Vec2{Below(2) ? 1.0f : -1.0f, 0} : to - from;
            // A quarter of the rays have no limit; the rest reach 0 to 12, and a reach of 0 can
            // still touch a box at the origin of the ray.
            const float distance = Below(4) == 0 ? Physics2D::kUnbounded : Coarse(0, 12);
            const LayerMask mask = Mask();
            const std::string at = where + " cast " + std::to_string(i);
            ExpectSameHit(physics.Raycast(from, dir, distance, mask), walk.Nearest(from, dir, distance, distance, mask),
                          at + " Raycast");
            ExpectSameHits(physics.RaycastAll(from, dir, distance, mask), walk.All(from, dir, distance, distance, mask),
                           at + " RaycastAll");
            const Vec2 d = to - from;
            const float length = std::hypot(d.x, d.y);
            // Two equal ends give no direction to cast along, so the line casts are compared only
            // when the ends differ.
            if (length > 0) {
                ExpectSameHit(physics.Linecast(from, to, mask), walk.Nearest(from, d, length, length, mask),
                              at + " Linecast");
                ExpectSameHits(physics.LinecastAll(from, to, mask), walk.All(from, d, length, length, mask),
                               at + " LinecastAll");
            }
            const Vec2 size{Coarse(0, 4), Coarse(0, 2)};
            const auto overlapping = walk.Overlapping(from, size, mask);
            // The vectors are compared element by element, so the same colliders in another order
            // count as a failure.
            EXPECT_EQ(physics.OverlapBoxAll(from, size, mask), overlapping) << at;
            EXPECT_EQ(physics.OverlapBox(from, size, mask), overlapping.empty() ? nullptr : overlapping.front()) << at;
            // A point is looked up as an area of no size, by the same overlap rule as the boxes.
            const auto atPoint = walk.Overlapping(from, {0, 0}, mask);
            EXPECT_EQ(physics.OverlapPoint(from, mask), atPoint.empty() ? nullptr : atPoint.front()) << at;
        }
    }

    /// Destroys every object made so far, for the next seed.
    void DestroyAll() {
        // The roots are collected before the first Destroy, so no parent is asked for after its
        // tree has begun to go.
        std::vector<GameObject*> roots;
        for (GameObject* o : nodes)
            if (!o->Parent()) roots.push_back(o);
        for (GameObject* o : roots)
            o->Destroy();
        // Both callers check right after this that no collider is left, so the frame has to run
        // before returning.
        engine.Frame();
        nodes.clear();
        colliders.clear();
        walk.shown.clear();
    }

    Random random{7};
    Physics2D& physics = Physics2D::Of(engine);
    std::vector<GameObject*> nodes;
    std::vector<BoxCollider2D*> colliders;
    // The expected side of each comparison. Anything that shows, hides or removes a collider must
    // update walk.shown too, or later casts differ for no fault of the cache.
    FreshWalk walk;
};

TEST_F(CastCacheTest, CastsMatchAFreshWalkWhileTheTreeChanges) {
    for (int seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        random = Random(seed);
        Build(40);
        // Checks that the walk and the physics world start with the same number of colliders, so a
        // difference further on comes from the casts and not from the setup.
        ASSERT_EQ(physics.ColliderCount(), walk.shown.size());
        // The run stops at the first failing step, since each later one would only repeat the
        // failure on the same scene.
        for (int step = 0; step < 150 && !HasFailure(); ++step) {
            // Several changes between casts, or none, so that boxes are both kept and refreshed.
            for (int n = Below(4); n > 0; --n)
                Change();
            CompareCasts(3, "seed " + std::to_string(seed) + " step " + std::to_string(step));
        }
        DestroyAll();
        ASSERT_EQ(physics.ColliderCount(), 0u);
    }
}

TEST_F(CastCacheTest, AMovedAncestorMovesTheBoxesBelowIt) {
    GameObject& root = engine.CreateObject("root");
    GameObject& mid = root.AddChild("mid");
    GameObject& leaf = mid.AddChild("leaf");
    auto& box = leaf.AddComponent<BoxCollider2D>();
    // This first query is what makes the physics world keep the box at the origin; without it the
    // moves below would have no earlier value to replace.
    ASSERT_EQ(physics.OverlapPoint({0, 0}), &box);
    // Only the topmost object changes, two levels above the collider, so the news has to travel
    // down the whole chain.
    root.GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({5, 0}), &box);
    mid.GetTransform().SetLocalScale({3, 1, 1});
    // Three wide around x 5, the box spans 3.5 to 6.5. Before the scaling it ended at 5.5, so 6.4
    // is hit only if the new scale reached it.
    EXPECT_EQ(physics.OverlapPoint({6.4f, 0}), &box) << "the box is three wide under the scaled parent";
    GameObject& other = engine.CreateObject("other");
    other.GetTransform().SetLocalPosition({-5, 0, 0});
    // The local position of mid stays at 0 under the new parent, which carries the box from x 5 to
    // x -5.
    mid.SetParent(&other, false);
    EXPECT_EQ(physics.OverlapPoint({-5, 0}), &box) << "a new parent without keeping the world position";
    box.offset = {0, 2};
    EXPECT_EQ(physics.OverlapPoint({-5, 2}), &box) << "the collider's own offset";
}

TEST_F(CastCacheTest, CastsOverManyMovingCollidersMatchAPlainWalk) {
    // Units step a little between casts and cast from their own box edges; a few boxes are very
    // wide, endless or NaN, which the sorted lists must still find exactly as a walk does.
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (int seed = 1; seed <= 6 && !HasFailure(); ++seed) {
        // These seeds run from 101 to 106, clear of the 1 to 12 used by the tree test.
        random = Random(100 + seed);
        for (int i = 0; i < 120; ++i) {
            GameObject& o = engine.CreateObject("u" + std::to_string(i));
            o.SetLayer(Layer());
            o.GetTransform().SetLocalPosition({Between(-30, 30), Coarse(-2, 2), 0});
            if (Below(8) == 0) o.GetTransform().SetLocalScale({Below(2) ? -1.0f : 2.0f, 1, 1});
            auto& c = o.AddComponent<BoxCollider2D>();
            // One number out of 40 picks the odd boxes: 0 is endless, 1 is 25 wide and 2 has a NaN
            // offset. Among 120 objects that makes about three of each per seed.
            const int kind = Below(40);
            c.size = {kind == 0 ? kEndless : kind == 1 ? 25.0f : Between(0, 2), Between(0.5f, 2)};
            c.offset = {kind == 2 ? kNaN : Coarse(-0.5f, 0.5f), 0.5f};
            nodes.push_back(&o);
            colliders.push_back(&c);
            // Nothing in this test switches a collider off, so the show order stays the order of
            // creation throughout.
            walk.shown.push_back(&c);
        }
        for (int step = 0; step < 200 && !HasFailure(); ++step) {
            // A third of the steps make 40 moves and the others a single one, so the kept order is
            // tried both after wide disorder and after a slight shift.
            for (int n = Below(3) == 0 ? 40 : 1; n > 0; --n) {
                Transform& t = nodes[Below(int(nodes.size()))]->GetTransform();
                Vec3 p = t.LocalPosition();
                // Nine moves in ten shift by 0.3 at most and pass few neighbours; the tenth can
                // jump 20 units across the field.
                p.x += Below(10) == 0 ? Between(-20, 20) : Between(-0.3f, 0.3f);
                t.SetLocalPosition(p);
            }
            if (Below(10) == 0) colliders[Below(int(colliders.size()))]->size = {Between(0, 4), 1};
            if (Below(20) == 0) nodes[Below(int(nodes.size()))]->SetLayer(Layer());
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            BoxCollider2D& caster = *colliders[Below(int(colliders.size()))];
            const Box2 own = caster.WorldBox();
            // The ray starts on the caster's own left or right edge, and the caster is not left
            // out of the results, so hits at or near distance 0 are common. If the caster is an
            // endless or NaN box, the origin is not finite either, and both sides must still
            // agree.
            const Vec2 front{Below(2) ? own.max.x : own.min.x, own.Center().y};
            const float reach = Below(5) == 0 ? Physics2D::kUnbounded : Between(0, 6);
            // Level rays go both ways from the same edge, one of them back through the caster's
            // box, followed by one in a random direction.
            for (const Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{Between(-1, 1), Between(-1, 1)}}) {
                const LayerMask mask = Mask();
                ExpectSameHit(physics.Raycast(front, dir, reach, mask), walk.Nearest(front, dir, reach, reach, mask),
                              where + " Raycast");
                ExpectSameHits(physics.RaycastAll(front, dir, reach, mask),
                               walk.All(front, dir, reach, reach, mask), where + " RaycastAll");
                const Vec2 size{Between(0, 5), Between(0, 3)};
                const auto overlapping = walk.Overlapping(front, size, mask);
                EXPECT_EQ(physics.OverlapBoxAll(front, size, mask), overlapping) << where;
                EXPECT_EQ(physics.OverlapBox(front, size, mask), overlapping.empty() ? nullptr : overlapping.front())
                    << where;
            }
            // Adds a round from grid points within 10 units of the centre, where ties and touching
            // edges are likelier than from the box edges above.
            CompareCasts(1, where);
        }
        DestroyAll();
        ASSERT_EQ(physics.ColliderCount(), 0u);
    }
}

} // namespace
} // namespace engine
