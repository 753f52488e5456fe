#pragma once
// Colours with float channels in [0, 1] (values outside are kept: tweens may overshoot).

#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From bytes, as colours are written in data and texts.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    /// From a packed 0xRRGGBBAA value.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        return FromBytes(static_cast<int>((rgba >> 24) & 0xff), static_cast<int>((rgba >> 16) & 0xff),
                         static_cast<int>((rgba >> 8) & 0xff), static_cast<int>(rgba & 0xff));
    }

    friend constexpr bool operator==(Color, Color) = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    /// Channel-wise product (tints).
    [[nodiscard]] constexpr Color Tinted(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

} // namespace engine
