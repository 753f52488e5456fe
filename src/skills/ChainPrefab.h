#pragma once
// The parameters of a chain: links that jump from a unit a shot hit to further units
// ahead of it, each dealing the chain's own attack rate. A chain template carries them
// in its ChainPrefab component; every shot that chains works on its own copy.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class ChainData {
public:
    engine::TemplateRef prefab_chainObject; ///< the link made for each jump
    engine::TemplateRef prefab_hitEffect;   ///< none: the shot's own hit effect
    std::string snd_hit;                    ///< empty: the shot's own hit sound
    bool isProjectile = true;               ///< false: a beam stretched to the next unit
    float projectileDuration = 0.2f;        ///< flight of a link; life of a looping beam
    std::int32_t maxChainCount = 3;         ///< most links started from one unit
    float chanceFactor = 0.3f;              ///< chance of each candidate link, 0 to 1
    float hitRange = 3.0f;                  ///< search length; a beam of this length has scale 1
    float chainAttackRate = 100.0f;
    float chainPierceRate = 100.0f; ///< carried; the damage step uses no pierce rate

    ChainData& SetProjectile(bool projectile, float duration) {
        isProjectile = projectile;
        projectileDuration = duration;
        return *this;
    }
    ChainData& SetMaxCount(std::int32_t count) {
        maxChainCount = count;
        return *this;
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_chainObject", &ChainData::prefab_chainObject)
            .Add("prefab_hitEffect", &ChainData::prefab_hitEffect)
            .Add("snd_hit", &ChainData::snd_hit)
            .Add("isProjectile", &ChainData::isProjectile)
            .Add("projectileDuration", &ChainData::projectileDuration)
            .Add("maxChainCount", &ChainData::maxChainCount)
            .Add("chanceFactor", &ChainData::chanceFactor)
            .Add("hitRange", &ChainData::hitRange)
            .Add("chainAttackRate", &ChainData::chainAttackRate)
            .Add("chainPierceRate", &ChainData::chainPierceRate);
    }
};

/// The component of a chain template.
class ChainPrefab : public engine::Component {
public:
    ChainData chainData;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("chainData", &ChainPrefab::chainData);
    }
};
