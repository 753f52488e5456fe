#pragma once
// The hero mounted on a vehicle: the template is the vehicle, whose sprite-animated
// body plays the vehicle clip matching each hero clip, while the hero's clips play on
// two rider rigs (front and back) hung on the vehicle's mount points.

#include "battle/HeroUnit.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <string_view>
#include <vector>

/// The attach points of a rider rig: where the rider's costume effects go.
class VehicleHeroBone : public engine::Component {
public:
    engine::Handle<engine::GameObject> t_bone_weapon, t_bone_helm, t_bone_armor;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("t_bone_weapon", &VehicleHeroBone::t_bone_weapon)
            .Add("t_bone_helm", &VehicleHeroBone::t_bone_helm)
            .Add("t_bone_armor", &VehicleHeroBone::t_bone_armor);
    }
};

/// The rider rigs of a vehicle: one place per mount point, filled for the first two.
struct RiderRigs {
    std::vector<engine::Handle<engine::BoneAnimator>> rigs;
    engine::Handle<VehicleHeroBone> front; ///< attach points of the front rig
};
/// Hangs the front and back rider rigs under the first two mount points (local position 0, scale 1).
[[nodiscard]] RiderRigs HangRiderRigs(engine::Engine& engine,
                                      const std::vector<engine::Handle<engine::GameObject>>& mounts);

class VehicleUnit : public HeroUnit {
public:
    /// Rider rig templates hung on the front and back mount points.
    static constexpr const char* kFrontRig = "Prefabs/Unit/Vehicle/VehicleBoneHero/bone_unit";
    static constexpr const char* kBackRig = "Prefabs/Unit/Vehicle/VehicleBoneHero/bone_unit_back";

    /// The vehicle body does not play clips whose names start with "attack".
    bool ignore_attack_clip = false;

    /// The vehicle body's clip for a hero clip: the name up to its first "_".
    [[nodiscard]] static std::string_view BodyClipName(std::string_view clipName) {
        return clipName.substr(0, clipName.find('_'));
    }

    std::vector<engine::Handle<engine::BoneAnimator>>& Bone_vehicles() override;
    void Update_MoveAnimation() override;
    void Update_MovePosition() override;
    void AniPlay(std::string_view clipName) override;
    bool IsAniPlaying(std::string_view clipName) override;
    void AniStop() override;
    bool Update_Guard() override;
    bool Dash() override;
    void DefaultUnitType() override;

    void SetVehicleShotPos();
    [[nodiscard]] bool IsAniPlayingVehicle(std::string_view clipName);
    void AniPlayVehicle(std::string_view clipName);
    [[nodiscard]] bool IsIgnoreClip(std::string_view clipName) const;
    void CoDashComplete_Vehicle() { isDash = false; }

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        HeroUnit::Fields(f);
        f.Add("ignore_attack_clip", &VehicleUnit::ignore_attack_clip);
    }

protected:
    void OnCreate() override;
    [[nodiscard]] std::vector<engine::BoneAnimator*> ClipBodies() override;
};
