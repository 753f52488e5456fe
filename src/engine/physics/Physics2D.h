#pragma once
// 2D casts against the box colliders of one engine.

#include "engine/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Layers.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class BoxCollider2D;
class Engine;
class GameObject;

/// @brief What a cast hit: the collider, where, and how far along the cast.
struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;        ///< outward normal of the side entered; zero when the cast began inside
    float distance = 0; ///< from the cast's origin
    float fraction = 0; ///< distance / the cast's length (0 for unbounded rays)

    explicit operator bool() const { return collider != nullptr; }
    [[nodiscard]] GameObject* Object() const;
};

/// @brief The colliders shown in one engine, and the casts over them. A cast that starts inside a
/// box hits it at distance 0. Hits at equal distance keep the order the colliders were shown in.
class Physics2D {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    Physics2D() = default;
    Physics2D(const Physics2D&) = delete; // deleted on purpose: colliders point at their world
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D();

    /// The world of an engine (made on first use, gone with the engine).
    [[nodiscard]] static Physics2D& Of(Engine& engine);

    /// The nearest collider on the ray within `distance` on a layer of `mask`; an empty hit when none.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kUnbounded,
                                       LayerMask mask = LayerMask::All()) const;
    /// Every collider on the ray, nearest first.
    [[nodiscard]] std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                       float distance = kUnbounded,
                                                       LayerMask mask = LayerMask::All()) const;
    /// The nearest collider on the segment from start to end.
    [[nodiscard]] RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask = LayerMask::All()) const;
    /// Every collider on the segment, nearest first.
    [[nodiscard]] std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end,
                                                        LayerMask mask = LayerMask::All()) const;
    /// The first collider (in show order) overlapping the box, or null.
    [[nodiscard]] BoxCollider2D* OverlapBox(Vec2 center, Vec2 size, LayerMask mask = LayerMask::All()) const;
    [[nodiscard]] std::vector<BoxCollider2D*> OverlapBoxAll(Vec2 center, Vec2 size,
                                                            LayerMask mask = LayerMask::All()) const;
    [[nodiscard]] BoxCollider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All()) const;

    [[nodiscard]] std::size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class BoxCollider2D;
    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    /// A shown collider with its world box as last computed, and what that box was computed
    /// from: the owner's transform stamp and the collider's own size and offset.
    struct Entry {
        BoxCollider2D* collider = nullptr;
        const GameObject* owner = nullptr;
        Box2 box;
        std::uint64_t stamp = 0;
        Vec2 size, offset;
        bool cached = false;
    };
    /// The entry's world box, computed again only when something it depends on changed.
    static const Box2& BoxOf(Entry& entry);
    template <class Fn>
    void Cast(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask, Fn&& onHit) const;

    mutable std::vector<Entry> colliders_; ///< in show order; the boxes are a cache casts refresh
};

} // namespace engine
