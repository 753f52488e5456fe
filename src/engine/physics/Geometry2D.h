#pragma once
// Axis-aligned boxes and the ray tests the 2D casts are made of.

#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

/// @brief An axis-aligned box by its corners.
struct Box2 {
    Vec2 min, max;

    [[nodiscard]] static Box2 FromCenter(Vec2 center, Vec2 size) {
        const Vec2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
        return {center - half, center + half};
    }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec2 Size() const { return max - min; }
    /// Touching edges count as overlapping.
    [[nodiscard]] bool Overlaps(const Box2& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

/// Distance along a ray (origin, unit direction) at which it enters the box, within
/// [0, maxDistance]; 0 when the origin lies inside; empty when it misses.
[[nodiscard]] inline std::optional<float> RayEnter(Vec2 origin, Vec2 direction, float maxDistance,
                                                   const Box2& box) {
    float near = 0;
    float far = maxDistance;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    const float lo[2] = {box.min.x, box.min.y};
    const float hi[2] = {box.max.x, box.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / d[axis];
        float t0 = (lo[axis] - o[axis]) * inv;
        float t1 = (hi[axis] - o[axis]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

/// The outward normal of the box side a ray enters through at `point` (zero when it starts inside).
[[nodiscard]] inline Vec2 EntryNormal(const Box2& box, Vec2 point, float distance) {
    if (distance <= 0) return {};
    const float eps = 1e-4f * std::max(1.0f, std::max(box.Size().x, box.Size().y));
    if (std::fabs(point.x - box.min.x) <= eps) return {-1, 0};
    if (std::fabs(point.x - box.max.x) <= eps) return {1, 0};
    if (std::fabs(point.y - box.min.y) <= eps) return {0, -1};
    return {0, 1};
}

} // namespace engine
