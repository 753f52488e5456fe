#pragma once
// The player of the lobby hero figure: plays its clips by name and remembers the resting
// idle clip, sets its drawing order, scale and shadow, and hangs one costume effect on each
// of the weapon, helm and armour bones.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/FieldDecl.h"
#include "ui/RenderOrders.h"

#include <cstdint>
#include <string>

class HeroPlay : public engine::Component {
public:
    engine::Handle<engine::BoneAnimator> bone_animation; ///< the model; plays only what it is told
    std::string clipName = "idle_a";                     ///< the resting idle clip
    int sort_order = 2;
    engine::Handle<engine::GameObject> spr_shadow;
    /// The model's mesh order; taken from the model's object when first needed.
    engine::Handle<SkinnedMeshSortingOrder> skinnedSortingOrder;
    engine::Handle<engine::GameObject> t_bone_weapon, t_bone_helm, t_bone_armor;
    engine::Handle<engine::GameObject> bone_eff_weapon, bone_eff_helm, bone_eff_armor;
    /// Plays the resting clip (also whenever the figure is shown).
    void Play();
    /// Stores and plays the idle clip of an equipment row; an unknown id does nothing.
    void Play(const std::string& equipId);
    /// Plays a costume row's idle clip, storing it unless previewing; an unknown id does nothing.
    void PlayAvatar(const std::string& avatarId, bool isPreview);
    void PlayClipName(const std::string& clip, bool isPreview = false);
    void SetScale(float scale);
    /// The mesh and every attached effect take the order.
    void SetSortOrder(int n);
    void SetShadow(bool shown);
    /// Replaces the effect of a weapon (0), helm (2) or armour (3) slot; "~" attaches none.
    void AttachCostumeEffect(std::int32_t slot, const std::string& effectId);
    void RemoveCostumeEffect(std::int32_t slot);
    /// Moves everything below each attached effect to the layer.
    void SetEffectLayer(std::int32_t layer);
    /// The model's object (the figure's own without a model).
    [[nodiscard]] engine::GameObject& Model();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("bone_animation", &HeroPlay::bone_animation)
            .Add("clipName", &HeroPlay::clipName)
            .Add("sort_order", &HeroPlay::sort_order)
            .Add("spr_shadow", &HeroPlay::spr_shadow)
            .Add("skinnedSortingOrder", &HeroPlay::skinnedSortingOrder,
                 engine::Optional("taken from the model's object the first time it is needed"))
            .Add("t_bone_weapon", &HeroPlay::t_bone_weapon)
            .Add("t_bone_helm", &HeroPlay::t_bone_helm)
            .Add("t_bone_armor", &HeroPlay::t_bone_armor);
    }

private:
    void OnCreate() override;
    void OnShow() override { Play(); }
    void Play(const std::string& clip, bool store);
    SkinnedMeshSortingOrder* MeshOrder();
    /// The bone and the effect reference of a slot; null for a slot without effects.
    engine::Handle<engine::GameObject>* EffectOf(std::int32_t slot, engine::Handle<engine::GameObject>** bone);
};
