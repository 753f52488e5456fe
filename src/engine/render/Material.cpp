/*
 * Holds the process-wide tables of shader names and property ids, and looks up material properties
 * through them. Materials store values by id, so a name is turned into its number before a map is
 * searched.
 */
#include "engine/render/Material.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct ShaderTable {
    // Materials keep plain pointers to these shaders, and appending to a deque leaves its elements
    // where they are.
    std::deque<Shader> shaders; // stable addresses
    ShaderTable() {
        for (const char* name : {"Sprites/Default", "Unlit/Transparent", "UI/Default"})
            shaders.emplace_back(name);
    }
};

ShaderTable& Shaders() {
    static ShaderTable table;
    return table;
}

struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : Shaders().shaders)
        if (s.Name() == name) return &s;
    return nullptr;
}

// Registering a known name returns the shader already there, so equal names share one address.
const Shader& Shader::Register(std::string name) {
    if (const Shader* known = Find(name)) return *known;
    return Shaders().shaders.emplace_back(std::move(name));
}

int Shader::PropertyToId(std::string_view name) {
    auto& table = Properties();
    // A new name gets the current count as its id, which is also its index in `names`: the first
    // is 0, the next 1. Ids hold only while nothing is removed from either container.
    const auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    return it->second;
}

std::string_view Shader::PropertyName(int id) {
    const auto& names = Properties().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? std::string_view(names[id])
                                                                  : std::string_view();
}

Color Material::GetColor(int id) const {
    const auto it = colors_.find(id);
    return it == colors_.end() ? Color::White() : it->second;
}

float Material::GetFloat(int id) const {
    const auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Vec4 Material::GetVector(int id) const {
    const auto it = vectors_.find(id);
    return it == vectors_.end() ? Vec4{} : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    // Asking about an unknown name gives it an id too, but adds no value to the material.
    const int id = Shader::PropertyToId(name);
    return colors_.contains(id) || floats_.contains(id) || vectors_.contains(id);
}

} // namespace engine
