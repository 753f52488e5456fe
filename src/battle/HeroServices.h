#pragma once
// The hero's shared body materials.

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"

#include <string_view>

/// The body-part materials of heroes: the built-in resources' material of each path, so a
/// texture set on one changes every body drawn with it, and a bone body that names the
/// path draws with the same material. A path the resources hold no material for gives none.
class HeroMaterials {
public:
    explicit HeroMaterials(engine::Engine& engine) : library_(engine::MaterialLibrary::Of(engine)) {}
    [[nodiscard]] engine::MaterialPtr Shared(std::string_view path) { return library_.Load(path); }
    static HeroMaterials& Of(engine::Engine& engine) { return engine.Service<HeroMaterials>(); }

private:
    engine::MaterialLibrary& library_;
};
