#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

Affine Rotation(Vec3 degrees) {
    const float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    const float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
    Affine rx, ry, rz;
    rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
    ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
    rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
    return ry * (rx * rz); // z first, then x, then y
}

/// The map of a scale followed by a translation.
Affine ScaleThenMove(Vec3 scale, Vec3 at) {
    Affine r;
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    r.t = at;
    return r;
}

} // namespace

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    Affine linear = *this;
    linear.t = {};
    r.t = linear.Apply(o.t) + t;
    return r;
}

Affine Affine::Inverse() const {
    const auto& a = m;
    const float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    Affine r;
    if (det == 0) { // a zero scale: nothing to invert, keep the translation undone
        r.t = -t;
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    Affine linear = r;
    r.t = -linear.Apply(t);
    return r;
}

Affine Transform::Local() const {
    if (euler_ == Vec3::Zero()) return ScaleThenMove(scale_, position_); // no trigonometry
    Affine r = Rotation(euler_);
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= scale_.x;
        r.m[i][1] *= scale_.y;
        r.m[i][2] *= scale_.z;
    }
    r.t = position_;
    return r;
}

void Transform::KeepWorld() const {
    // Positions are read many times a frame: the world map is kept and computed from the
    // parent's. Without rotations up the chain (the rule for 2D units and effects) it is a
    // scale and a translation, folded from the root down in the order and with the roundings
    // of the matrix products; a rotation (or a chain deeper than kMaxFolded) multiplies the
    // parent's map by the local one.
    constexpr int kMaxFolded = 32;
    const GameObject* parentObject = owner_->Parent();
    const Transform* parent = parentObject ? &parentObject->GetTransform() : nullptr;
    if (parent && !parent->worldKept_) parent->KeepWorld();
    depth_ = static_cast<std::uint16_t>(parent ? std::min<int>(parent->depth_ + 1, kMaxFolded + 1) : 1);
    folds_ = (!parent || parent->folds_) && euler_ == Vec3::Zero() && depth_ <= kMaxFolded;
    if (!folds_) {
        world_ = parent ? parent->world_ * Local() : Local();
    } else if (!parent) {
        world_ = ScaleThenMove(scale_, position_);
    } else {
        const Affine& up = parent->world_;
        const Vec3 scale{up.m[0][0], up.m[1][1], up.m[2][2]};
        const Vec3 at = up.t;
        world_ = ScaleThenMove(scale.Scaled(scale_), {scale.x * position_.x + at.x, scale.y * position_.y + at.y,
                                                      scale.z * position_.z + at.z});
    }
    worldKept_ = true;
}

void Transform::DropWorld() const {
    worldKept_ = false;
    ++worldDrops_;
    if (colliders_) Physics2D::Moved(colliders_);
    for (std::size_t i = 0; i < owner_->ChildCount(); ++i)
        if (const Transform& child = owner_->Child(i)->GetTransform(); child.worldKept_) child.DropWorld();
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = owner_->Parent();
    position_ = parent ? parent->GetTransform().WorldInverse().Apply(world) : world;
    Moved();
}

std::uint64_t Transform::Stamp() const {
    // The latest change on the chain: any change up it takes a later tick than a cache made before.
    std::uint64_t latest = stamp_;
    for (const GameObject* o = owner_->Parent(); o; o = o->Parent())
        latest = std::max(latest, o->GetTransform().stamp_);
    return latest;
}

Vec3 Transform::EulerAngles() const {
    Vec3 sum = euler_;
    for (const GameObject* p = owner_->Parent(); p; p = p->Parent())
        sum += p->GetTransform().euler_;
    return sum;
}

Vec3 Transform::LossyScale() const {
    Vec3 product = scale_;
    for (const GameObject* p = owner_->Parent(); p; p = p->Parent())
        product = product.Scaled(p->GetTransform().scale_);
    return product;
}

} // namespace engine
