/*
 * Picks the source list, the template's own or the hero's, and passes index-matched pairs to the
 * bone animator when the component is created. The animator has to be looked up before Swap, which
 * does nothing without it.
 */
#include "battle/BoneSwapMaterial.h"

#include "battle/HeroServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>

void BoneSwapMaterial::OnCreate() {
    bone_animation = Owner().GetComponentInChildren<engine::BoneAnimator>(true);
    Init();
    LoadMaterial();
    Swap();
}

void BoneSwapMaterial::LoadMaterial() {
    if (!org_materials.empty()) return;
    hero_org_materials.assign(kHeroParts.size(), nullptr);
    HeroMaterials& library = HeroMaterials::Of(GetEngine());
    for (std::size_t i = 0; i < kHeroParts.size(); ++i)
        hero_org_materials[i] = library.Shared(std::string(kHeroMaterialFolder) + kHeroParts[i]);
}

void BoneSwapMaterial::Swap() {
    engine::BoneAnimator* bone = bone_animation.Get();
    if (!bone) return;
    const bool own = !org_materials.empty();
    const std::vector<engine::MaterialPtr>& from = own ? org_materials : hero_org_materials;
    // The shorter list sets the bound: eleven hero parts against three replacements touch indices
    // 0 to 2.
    for (std::size_t i = 0; i < from.size() && i < dst_materials.size(); ++i) {
        // The hero's list keeps a part whose replacement is empty.
        if (!own && !dst_materials[i]) continue;
        bone->SwapMaterial(from[i], dst_materials[i]);
    }
}
