/*
 * Gives two- and three-component float vectors plain value arithmetic: + and - return new values,
 * while += and -= write the result back. Distance is the Length of a difference, and Near is the
 * tolerant counterpart of the exact ==.
 */
#pragma once
// Small value types for positions, scales and angles.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    // Exact per-member comparison: 0 equals -0, and a NaN member makes a value unequal even to
    // itself.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    /// Component-wise product (scales).
    [[nodiscard]] constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

/// True when every coordinate differs by at most `epsilon`.
[[nodiscard]] inline bool Near(Vec3 a, Vec3 b, float epsilon = 1e-4f) {
    // Each axis is tested alone, so the region is a cube: with epsilon 1, an offset of (1, 1, 1)
    // passes although its length is about 1.73. A NaN coordinate fails.
    return std::fabs(a.x - b.x) <= epsilon && std::fabs(a.y - b.y) <= epsilon &&
           std::fabs(a.z - b.z) <= epsilon;
}

} // namespace engine
