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

class Physics2D;

/// @brief An axis-aligned box around the object's position plus an offset, sized by `size` times the
/// object's world scale (a mirrored object mirrors its offset too). Rotation is not applied. The box
/// takes part in casts while the component is enabled on an active object; its layer is the
/// object's layer.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) : Component(other), size(other.size), offset(other.offset) {}
    ~BoxCollider2D() override;

    Vec2 size{1, 1};
    Vec2 offset;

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
        f.Add("size", &BoxCollider2D::size).Add("offset", &BoxCollider2D::offset);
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

    friend class Physics2D;
    friend class GameObject;
    Physics2D* world_ = nullptr;
    std::uint64_t order_ = 0; ///< place in the world's show order
    std::size_t list_ = 0;    ///< the world's list it is on (its layer's when shown)
    /// The kept box and what it was computed from (size and offset compared bit for bit).
    mutable Box2 box_;
    mutable std::uint64_t boxDrops_ = 0;
    mutable Vec2 boxSize_, boxOffset_;
    mutable bool boxKept_ = false;
};

} // namespace engine
