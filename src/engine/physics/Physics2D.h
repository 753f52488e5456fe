#pragma once
// 2D casts against the box colliders of one engine.

#include "engine/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Layers.h"

#include <array>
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

    [[nodiscard]] std::size_t ColliderCount() const { return count_; }

private:
    friend class BoxCollider2D;
    friend class GameObject;
    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    /// Moves a shown collider to the list of its owner's layer now (its object's layer changed).
    void Relayer(BoxCollider2D& collider);
    /// A shown collider and its place in the show order.
    struct Entry {
        BoxCollider2D* collider = nullptr;
        std::uint64_t order = 0;
    };
    using List = std::vector<Entry>;
    /// The entry's world box (the collider keeps it while nothing it depends on changed).
    static const Box2& BoxOf(const Entry& entry);
    /// The list of a layer; layers outside 0..31, which no mask holds, share the last one.
    [[nodiscard]] static std::size_t ListOf(int layer) {
        return layer >= 0 && layer < Layers::kCount ? static_cast<std::size_t>(layer) : Layers::kCount;
    }
    template <class Fn>
    void ForEachIn(LayerMask mask, Fn&& fn) const;
    template <class Fn>
    void Cast(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask, Fn&& onHit) const;

    /// One list a layer, each in show order: a cast reads only the layers of its mask.
    std::array<List, Layers::kCount + 1> lists_;
    std::size_t count_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine
