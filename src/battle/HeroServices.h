#pragma once
// The hero's shared body materials.

#include "engine/Engine.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <string>

/// The body-part materials of heroes: one shared material per resource path, so a
/// texture set on one changes every body drawn with it.
class HeroMaterials {
public:
    engine::Material& Get(const std::string& path) {
        auto& slot = materials_[path];
        if (!slot) slot = std::make_unique<engine::Material>(nullptr, path);
        return *slot;
    }
    static HeroMaterials& Of(engine::Engine& engine) { return engine.Service<HeroMaterials>(); }

private:
    std::map<std::string, std::unique_ptr<engine::Material>, std::less<>> materials_;
};
