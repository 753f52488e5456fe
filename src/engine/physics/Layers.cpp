/*
 * Keeps one table of layer names for the whole process, filled with the defaults on first use.
 * Lookups scan it, and a change through Define or Reset shows in the next lookup or mask.
 */
#include "engine/physics/Layers.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> Defaults() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "UnitLayer";
    names[9] = "MonsterLayer";
    return names;
}

} // namespace

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = Defaults();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    // The view points into the table, so redefining the layer or resetting can invalidate it.
    return Names()[layer];
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // "Water" and "UI" give bits 4 and 5, a mask of 48.
    for (auto name : names)
        mask = mask | LayerMask::Of(NameToLayer(name));
    return mask;
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return false;
    Names()[layer] = std::move(name);
    return true;
}

void Layers::Reset() {
    Names() = Defaults();
}

} // namespace engine
