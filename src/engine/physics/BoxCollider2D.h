#pragma once
// A box collider on a game object: the shape the 2D casts hit.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/template/FieldDecl.h"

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

    /// The box in world space now.
    [[nodiscard]] Box2 WorldBox() const;
    [[nodiscard]] int Layer() const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("size", &BoxCollider2D::size).Add("offset", &BoxCollider2D::offset);
    }

private:
    void OnShow() override;
    void OnHide() override;

    [[nodiscard]] Box2 RotatedWorldBox() const;

    friend class Physics2D;
    Physics2D* world_ = nullptr;
};

} // namespace engine
