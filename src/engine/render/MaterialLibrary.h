#pragma once
// The materials of the built-in resources: one shared material a resource path, so every
// holder of a path holds the same material, and what one holder tints, every one sees.
// Templates name materials by path; a material made in code is another material, whatever
// its name.

#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class MaterialLibrary {
public:
    /// The material of that path, made on first use; null for an empty path.
    [[nodiscard]] MaterialPtr Load(std::string_view path);
    [[nodiscard]] static MaterialLibrary& Of(Engine& engine);

private:
    std::map<std::string, MaterialPtr, std::less<>> materials_;
};

} // namespace engine
