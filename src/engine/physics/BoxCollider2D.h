#pragma once
// A box collider on a game object: the shape the 2D casts hit.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/template/FieldDecl.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

class BoxCollider2D;
class Physics2D;

/// @brief A collider's size or offset. It reads as a `Vec2` (and its `x` and `y`), and is changed
/// only by assigning a whole value, which tells the collider: the world keeps its colliders sorted
/// by their boxes without looking at each on every cast.
class ColliderExtent {
public:
    ColliderExtent(BoxCollider2D& collider, Vec2 value) : value_(value), collider_(&collider) {}
    ColliderExtent(const ColliderExtent&) = delete; // deleted on purpose: an extent belongs to its collider
    ColliderExtent& operator=(const ColliderExtent& other) { return *this = other.value_; }
    ColliderExtent& operator=(Vec2 value);
    operator Vec2() const { return value_; } // NOLINT: reads as the value it holds

private:
    Vec2 value_;
    BoxCollider2D* collider_;

public:
    const float& x = value_.x;
    const float& y = value_.y;
};

/// @brief An axis-aligned box around the object's position plus an offset, sized by `size` times the
/// object's world scale (a mirrored object mirrors its offset too). Rotation is not applied. The box
/// takes part in casts while the component is enabled on an active object; its layer is the
/// object's layer.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) : Component(other), size(*this, other.size), offset(*this, other.offset) {}
    ~BoxCollider2D() override;

    ColliderExtent size{*this, {1, 1}};
    ColliderExtent offset{*this, {}};

    /// The box in world space now. It is kept, and computed again only once the owner's world
    /// map, the size or the offset changed.
    [[nodiscard]] const Box2& WorldBox() const {
        if (boxKept_ && boxDrops_ == Owner().GetTransform().WorldDrops() && SameBits(boxSize_, size) &&
            SameBits(boxOffset_, offset))
            return box_;
        return KeepWorldBox();
    }
    [[nodiscard]] int Layer() const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.template Add<Vec2>(
             "size", [](const T& c) -> Vec2 { return c.size; }, [](T& c, Vec2 v) { c.size = v; });
        f.template Add<Vec2>(
             "offset", [](const T& c) -> Vec2 { return c.offset; }, [](T& c, Vec2 v) { c.offset = v; });
    }

private:
    void OnShow() override;
    void OnHide() override;

    /// Bitwise equality, so that a -0 offset or a NaN size never reuses a box computed from another value.
    static bool SameBits(Vec2 a, Vec2 b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    const Box2& KeepWorldBox() const;
    [[nodiscard]] Box2 ComputeWorldBox() const;
    [[nodiscard]] Box2 RotatedWorldBox() const;

    friend class ColliderExtent;
    friend class Physics2D;
    friend class GameObject;
    Physics2D* world_ = nullptr;
    std::uint64_t order_ = 0; ///< place in the world's show order
    std::size_t list_ = 0;    ///< the world's list it is on (its layer's when shown)
    std::size_t slot_ = 0;    ///< its entry's place in that list
    bool stale_ = false;      ///< its entry waits to be refreshed before the next cast of its list
    BoxCollider2D* nextOnObject_ = nullptr; ///< the next shown collider of the same object
    /// The kept box and what it was computed from (size and offset compared bit for bit).
    mutable Box2 box_;
    mutable std::uint64_t boxDrops_ = 0;
    mutable Vec2 boxSize_, boxOffset_;
    mutable bool boxKept_ = false;
};

} // namespace engine
