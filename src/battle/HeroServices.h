#pragma once
// What the hero asks of the skill-effect appliers, and the shared body materials.
// The appliers belong to the skill work; until it installs them here an empty entry
// applies nothing and finds no template.

#include "engine/Engine.h"
#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BaseUnit;
class CShotData;
class HeroUnit;
struct SkillEffectDB;

namespace engine {
class GameObject;
}

struct HeroSkillHooks {
    /// A hero skill template by id, class (0 shared, 1 to 3) and kind (1 attack .. 5 vehicle); null for none.
    std::function<engine::GameObject*(std::string_view skillID, std::int32_t heroClass,
                                      std::int32_t skillType)>
        GetHeroSkillPrefab;
    /// Empties the per-stage skill-effect lists.
    std::function<void()> ClearSkillEffectList;
    /// A unit option on a unit (value <= 0: the row's own value).
    std::function<void(const SkillEffectDB*, BaseUnit*, float)> SetUnitOption_SkillEffect;
    std::function<void(const SkillEffectDB*)> SetUseOption_SkillEffect;
    std::function<void(std::optional<std::string_view> skillId, const SkillEffectDB*, CShotData*)>
        SetHitOption_SkillEffect;
    std::function<void(std::optional<std::string_view> skillId, const SkillEffectDB*, CShotData*, float)>
        SetShotOption_SkillEffect;
    /// Registers the hero's equip-set special skills.
    std::function<void(HeroUnit*)> SetEquipSpecialOption;

    /// The process-wide table.
    static HeroSkillHooks& Current() {
        static HeroSkillHooks hooks;
        return hooks;
    }
    /// Empties every entry (tests).
    static void Reset() { Current() = HeroSkillHooks{}; }
};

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
