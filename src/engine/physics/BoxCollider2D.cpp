#include "engine/physics/BoxCollider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

ColliderExtent& ColliderExtent::operator=(Vec2 value) {
    value_ = value;
    if (collider_->world_) collider_->world_->Touch(*collider_);
    return *this;
}

BoxCollider2D::~BoxCollider2D() {
    if (world_) world_->Remove(*this);
}

const Box2& BoxCollider2D::KeepWorldBox() const {
    // The owner's world map is kept first: while it stays kept, any change up the chain drops
    // it and so shows in its drop count.
    const Transform& transform = Owner().GetTransform();
    (void)transform.World();
    box_ = ComputeWorldBox();
    boxDrops_ = transform.WorldDrops();
    boxSize_ = size;
    boxOffset_ = offset;
    boxKept_ = true;
    return box_;
}

Box2 BoxCollider2D::ComputeWorldBox() const {
    // Without rotations up the chain (the rule for 2D units and effects), position and scale
    // fold up without building matrices.
    // A kept world map that folds has already found no rotation up the chain.
    const bool unrotated = Owner().GetTransform().WorldFolds();
    Vec3 center{offset.x, offset.y, 0};
    Vec3 scale = Vec3::One();
    bool rotated = false;
    for (const GameObject* o = &Owner(); o; o = o->Parent()) {
        const Transform& t = o->GetTransform();
        if (!unrotated && t.LocalEulerAngles() != Vec3::Zero()) {
            rotated = true;
            break;
        }
        const Vec3 s = t.LocalScale();
        center = center.Scaled(s) + t.LocalPosition();
        scale = scale.Scaled(s);
    }
    if (!rotated) return Box2::FromCenter({center.x, center.y}, {size.x * scale.x, size.y * scale.y});
    return RotatedWorldBox();
}

Box2 BoxCollider2D::RotatedWorldBox() const {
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
