#pragma once
// Position, rotation and scale of a game object relative to its parent.

#include "engine/Math.h"

#include <cstdint>

namespace engine {

class BoxCollider2D;
class GameObject;

/// An affine map: 3x3 linear part (rows) and a translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    [[nodiscard]] Vec3 Apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
    [[nodiscard]] Affine operator*(const Affine& o) const;
    [[nodiscard]] Affine Inverse() const;
};

/// @brief The spatial part of a game object. Rotation is kept as Euler angles in
/// degrees, applied about z, then x, then y; a negative scale mirrors.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    [[nodiscard]] GameObject& Owner() const { return *owner_; }

    [[nodiscard]] Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 p) {
        position_ = p;
        Moved();
    }
    [[nodiscard]] Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 s) {
        scale_ = s;
        Moved();
    }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 degrees) {
        euler_ = degrees;
        Moved();
    }

    /// World position.
    [[nodiscard]] Vec3 Position() const { return World().t; }
    void SetPosition(Vec3 world);
    /// World angles: the sum of the angles up the parent chain (exact for
    /// rotations about one axis and for half turns about y).
    [[nodiscard]] Vec3 EulerAngles() const;
    /// World scale: the product of the scales up the parent chain.
    [[nodiscard]] Vec3 LossyScale() const;

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const { return WorldInverse().Apply(world); }

    [[nodiscard]] Affine Local() const;
    /// The world map, kept until this transform or one above it changes.
    [[nodiscard]] const Affine& World() const {
        if (!worldKept_) KeepWorld();
        return world_;
    }

    /// The inverse of the world map, kept as long as the world map is (objects placed in world
    /// space under a parent that stays put invert the same map every frame).
    [[nodiscard]] const Affine& WorldInverse() const {
        const Affine& world = World();
        if (!inverseKept_ || inverseDrops_ != worldDrops_) {
            inverse_ = world.Inverse();
            inverseDrops_ = worldDrops_;
            inverseKept_ = true;
        }
        return inverse_;
    }

    /// Copies the local values (the owner stays).
    void CopyLocalFrom(const Transform& other) {
        position_ = other.position_;
        scale_ = other.scale_;
        euler_ = other.euler_;
        Moved();
    }

    /// Changes whenever this world map may have changed: a local value set here or up the
    /// parent chain, or a new parent. Caches of world-space values compare against it.
    [[nodiscard]] std::uint64_t Stamp() const;
    /// Marks this transform changed: it takes the next tick of one clock shared by all
    /// transforms, and its kept world map (with those below it) is dropped.
    void Moved() {
        stamp_ = ++clock_;
        if (worldKept_) DropWorld();
    }
    /// The kept world map is a scale and a move: no transform up the chain rotates.
    [[nodiscard]] bool WorldFolds() const { return worldKept_ && folds_; }
    /// Counts the times the kept world map was dropped: a cache built from the world map
    /// while it was kept is current as long as this count stays the same.
    [[nodiscard]] std::uint64_t WorldDrops() const { return worldDrops_; }

private:
    friend class Physics2D;
    /// Computes the world map from the parent's kept one, with the arithmetic of the whole
    /// chain's product, and keeps it until this transform or one above it changes.
    void KeepWorld() const;
    /// Drops the kept world map here and below (a transform below keeps one only while
    /// every transform above it does, so the walk stops where none is kept).
    void DropWorld() const;

    GameObject* owner_;
    Vec3 position_;
    Vec3 scale_ = Vec3::One();
    Vec3 euler_;
    std::uint64_t stamp_ = 0;
    static inline std::uint64_t clock_ = 0;
    mutable Affine world_;
    mutable std::uint64_t worldDrops_ = 0;
    mutable std::uint16_t depth_ = 0;   ///< transforms on the chain up to the root, this one included
    mutable bool folds_ = false;        ///< the chain has no rotation and is short: scale and move only
    mutable bool worldKept_ = false;
    mutable bool inverseKept_ = false;
    mutable std::uint64_t inverseDrops_ = 0; ///< the drop count the kept inverse was made at
    mutable Affine inverse_;
    /// The object's shown colliders (linked through them): a drop tells their world the boxes moved.
    BoxCollider2D* colliders_ = nullptr;
};

} // namespace engine
