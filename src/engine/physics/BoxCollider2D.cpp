#include "engine/physics/BoxCollider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"

#include <cmath>

namespace engine {

BoxCollider2D::~BoxCollider2D() {
    if (world_) world_->Remove(*this);
}

Box2 BoxCollider2D::WorldBox() const {
    const Transform& transform = Owner().GetTransform();
    const Affine world = transform.World();
    const Vec3 center = world.Apply({offset.x, offset.y, 0});
    // The axis lengths of the linear part: the world scale, rotation left out.
    const float sx = std::hypot(world.m[0][0], world.m[1][0]);
    const float sy = std::hypot(world.m[0][1], world.m[1][1]);
    return Box2::FromCenter({center.x, center.y}, {size.x * sx, size.y * sy});
}

int BoxCollider2D::Layer() const {
    return Owner().Layer();
}

void BoxCollider2D::OnShow() {
    Physics2D::Of(GetEngine()).Add(*this);
}

void BoxCollider2D::OnHide() {
    if (world_) world_->Remove(*this);
}

} // namespace engine
