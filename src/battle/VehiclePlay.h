#pragma once
// The display model of a vehicle with its rider, shown by the lobby and the costume
// screens (not on the battle field): the vehicle's animated and still parts, two rider
// rigs on its mount points, and the rider's costume effects.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "ui/HeroEffects.h"
#include "ui/RenderOrders.h"

#include <cstdint>
#include <string>
#include <vector>

class GameData;
class VehicleHeroBone;

class VehiclePlay : public engine::Component {
public:
    std::vector<engine::Handle<engine::FrameAnimator>> animator_parts; ///< animated parts of the vehicle
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;       ///< still parts of the vehicle
    std::vector<engine::Handle<engine::GameObject>> tr_bone_heros;     ///< rider mount points
    std::vector<engine::Handle<engine::BoneAnimator>> c_bone_heros;    ///< rider rigs, made on creation
    bool bBoneHerosMade = false;
    engine::Handle<SkinnedMeshSortingOrder> skinnedSortingOrder; ///< of the last rig handled
    engine::Handle<VehicleHeroBone> heroBone;                    ///< attach points of the front rig
    engine::Handle<engine::GameObject> bone_eff_weapon, bone_eff_helm, bone_eff_armor;
    std::string clipName = "idle";        ///< clip of the vehicle parts
    std::string bone_clipName = "move_a"; ///< clip of the rider rigs
    std::int32_t sort_order = 2;
    GameData* gd = nullptr;

    VehiclePlay();
    VehiclePlay(const VehiclePlay&);

    static void SetChildLayer(engine::GameObject* tr, std::int32_t layer);
    void InitBoneHero() {}
    void SetOrder(std::int32_t n);
    void Play();
    /// The rider plays the idle clip of the equipment row.
    void Play(const std::string& equipId);
    /// The rider plays the costume's idle clip; a preview replays the current clip.
    void PlayAvatar(const std::string& avatarId, bool isPreview);
    void PlayClipName(const std::string& clip_name, bool isPreview);
    /// Replaces the rider's effect of a weapon, helm or armour slot; "~" attaches none.
    void AttachCostumeEffect(std::int32_t type, const std::string& effId);
    void RemoveCostumeEffect(std::int32_t type);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animator_parts", &VehiclePlay::animator_parts)
            .Add("sprites", &VehiclePlay::sprites,
                 engine::Optional("a vehicle whose parts all animate has no still parts"))
            .Add("tr_bone_heros", &VehiclePlay::tr_bone_heros)
            .Add("clipName", &VehiclePlay::clipName)
            .Add("bone_clipName", &VehiclePlay::bone_clipName)
            .Add("sort_order", &VehiclePlay::sort_order);
    }

private:
    void OnCreate() override;
    void OnShow() override { Play(); }
    void MakeBoneHeros();
    engine::Handle<engine::GameObject>* EffectSlot(std::int32_t type);
    /// The static data of now, kept in `gd`: a copy of a template loaded before the tables were
    /// reloaded still holds the old holder until its creation step runs.
    GameData& Data();
};
