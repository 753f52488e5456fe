#pragma once
// A unit template's own look on a hero-shaped bone body: when the unit is created it
// replaces materials of the body's source list. Without a list of its own it replaces the
// hero's eleven base part materials.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"

#include <array>
#include <string>
#include <vector>

class BoneSwapMaterial : public engine::Component {
public:
    /// The hero's base part materials, by index.
    static constexpr std::array<const char*, 11> kHeroParts{
        "weapon", "sub", "helm", "armor", "hero_body", "wing", "muffler", "guard", "eye", "head_tail", "back_deco"};
    static constexpr const char* kHeroMaterialFolder = "Prefabs/Unit/Hero/MatOrg/";

    // An empty entry is an empty material.
    std::vector<engine::MaterialPtr> org_materials; ///< the materials to replace; may be empty
    std::vector<engine::MaterialPtr> dst_materials; ///< the replacement of the entry of the same index
    std::vector<engine::MaterialPtr> hero_org_materials;
    engine::Handle<engine::BoneAnimator> bone_animation;

    BoneSwapMaterial() = default;
    BoneSwapMaterial(const BoneSwapMaterial&) = default;

    virtual void Init() {}
    /// The hero's part materials, when the template lists none of its own.
    void LoadMaterial();
    /// Replaces the first occurrence of each material (the same material, not one of the
    /// same name) in the bone player's source list.
    void Swap();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("org_materials", &BoneSwapMaterial::org_materials).Add("dst_materials", &BoneSwapMaterial::dst_materials);
    }

private:
    void OnCreate() override;
};
