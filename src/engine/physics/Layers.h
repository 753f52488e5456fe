#pragma once
// Named object layers (0 to 31) and masks of them, as casts filter by.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// @brief A set of layers, one bit per layer.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {0xffffffffu}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u};
    }
    [[nodiscard]] constexpr bool Contains(int layer) const { return (Of(layer).bits & bits) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// @brief The project's layer names. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water", 5 "UI"; the game's own: 8 "UnitLayer", 9 "MonsterLayer". More can be defined.
class Layers {
public:
    static constexpr int kCount = 32;

    /// The layer of a name, or -1 for a name no layer has.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    /// The name of a layer, empty when it has none.
    [[nodiscard]] static std::string_view LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static LayerMask Mask(std::initializer_list<std::string_view> names);
    /// Names a layer (8 and above are free for the game). Returns false for a bad index.
    static bool Define(int layer, std::string name);
    /// Back to the built-in names (between tests).
    static void Reset();

private:
    static std::array<std::string, kCount>& Names();
};

} // namespace engine
