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
    friend class ColliderExtent;
    friend class GameObject;
    friend class Transform;
    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    /// Moves a shown collider to the list of its owner's layer now (its object's layer changed).
    void Relayer(BoxCollider2D& collider);
    /// Marks a shown collider's box as changed: its entry is refreshed before its list is cast.
    void Touch(BoxCollider2D& collider);
    /// Touches the colliders of one object (its world map was dropped), linked from the first.
    static void Moved(BoxCollider2D* first);

    /// A shown collider, its world box as last refreshed and its place in the show order.
    struct Entry {
        Box2 box;
        float key = 0; ///< the box's left edge; -inf for a box whose x edges are not finite
        std::uint64_t order = 0;
        BoxCollider2D* collider = nullptr;
    };
    /// The colliders of one layer by left edge (ties in no order: casts order hits by show order).
    struct List {
        std::vector<Entry> entries;
        std::vector<BoxCollider2D*> stale; ///< colliders whose entries wait to be refreshed
        std::size_t unbounded = 0;         ///< entries at the front with key -inf, met by every cast
        float widest = 0;                  ///< no other entry's box is wider (reset when the list empties)
    };
    /// The list of a layer; layers outside 0..31, which no mask holds, share the last one.
    [[nodiscard]] static std::size_t ListOf(int layer) {
        return layer >= 0 && layer < Layers::kCount ? static_cast<std::size_t>(layer) : Layers::kCount;
    }
    void Attach(BoxCollider2D& collider, std::size_t list);
    void Detach(BoxCollider2D& collider);
    /// Brings a list's stale entries up to date and back in key order.
    static void Refresh(List& list);
    /// Calls fn on every entry of the mask's layers whose box may reach across [low, high] in x:
    /// a superset of those that do, so the exact tests after it decide.
    template <class Fn>
    void ForEachIn(LayerMask mask, float low, float high, Fn&& fn) const;
    /// Calls onEnter(entry, unit direction, distance) for every box the cast enters.
    template <class Fn>
    void Cast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, Fn&& onEnter) const;
    struct Nearest;

    /// One list a layer: a cast reads only the layers of its mask. Kept sorted lazily, so
    /// casts (const) refresh them.
    mutable std::array<List, Layers::kCount + 1> lists_;
    std::size_t count_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine
