#pragma once
// The hero of one side of a PVP match: a hero built from a stored account's PVP loadout
// (its own material set per side, the copied stats, weapon, shield, dash, skills and
// vehicle passives) that always attacks and casts by itself, keeps its distance to the
// front enemy, revives only by the "yggdrasil" special skill, reports its hit points to
// the PVP HUD and its death to the match.

#include "battle/HeroUnit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class OtherUserInfo;
class UnitData;

class PVPHeroUnit : public HeroUnit {
public:
    PVPHeroUnit() = default;
    PVPHeroUnit(const PVPHeroUnit&) = default;

    std::int32_t prefabNum = 1;
    /// The hero class of the stored loadout (its weapon's pair type).
    std::int32_t selectClassType = 1;
    std::shared_ptr<OtherUserInfo> user_info;
    bool arti_vehicle_meteor = false;
    std::int32_t rate_vehicle_meteor = 0;
    engine::Handle<engine::GameObject> obj_perfab_meteor;
    /// The template's own body materials, which the set-up swaps for the side's set on the
    /// bone animation (all but the shield's).
    engine::MaterialPtr org_mat_weapon, org_mat_sub, org_mat_helm, org_mat_armor, org_mat_body, org_mat_wing,
        org_mat_muffler, org_mat_shield, org_mat_eye, org_mat_headTail, org_mat_backDeco;

    /// The whole set-up from the stored account (idx 0 the player's side, 1 the opponent's).
    void SetOtherUserInfo(std::shared_ptr<OtherUserInfo> info, std::int32_t idx);
    void SetEquipSpecialOption();
    void SetEquip();
    /// The four skill packs of the class's row; a class outside 1 to 3 reads row 1 (logged).
    void SetSkill();
    void SetVehicleSkillEffect();
    void SetIdleClipName();
    /// The side's own material set "Prefabs/Unit/PVP/PVPHero<value>/MatOrg/<name>", put in
    /// place of the template's own materials on the bone animation (the shield's is loaded only).
    void LoadBoneMaterial(std::int32_t value);
    /// The folder of a side's material set, "Prefabs/Unit/PVP/PVPHero<value>/MatOrg/".
    [[nodiscard]] static std::string MaterialFolder(std::int32_t value);
    static void CopyStatData(UnitData* data, const UnitData* copy_data);
    void PVPStepCollsion();
    void CoDie_PVP();

    using HeroUnit::LoadBoneMaterial;
    using HeroUnit::SetUnitColor;

    // ---- replaced slots ----------------------------------------------------------------
    bool Update_CheckFirstState() override;
    void Update_ElapseTime() override;
    void SetHealthPoint(std::int64_t point) override;
    void Hited(engine::GameObject* shot) override;
    void SetDieKnockdown(float height, float dist, float time) override;
    void OnRushIfYouUseMeleeWeapon() override;
    bool Update_HeroSkillAuto() override;
    void CoAttackAuto() override;
    std::int32_t AttackSequence() override;
    void AttackArtifact() override;
    bool IsNotAbleToAct(bool isForce) override;
    bool CheckRevival() override;
    [[nodiscard]] const std::map<std::int32_t, std::int32_t>* PvpStatOptions() const override;

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        HeroUnit::Fields(f);
        f.Add("org_mat_weapon", &PVPHeroUnit::org_mat_weapon)
            .Add("org_mat_sub", &PVPHeroUnit::org_mat_sub)
            .Add("org_mat_helm", &PVPHeroUnit::org_mat_helm)
            .Add("org_mat_armor", &PVPHeroUnit::org_mat_armor)
            .Add("org_mat_body", &PVPHeroUnit::org_mat_body)
            .Add("org_mat_wing", &PVPHeroUnit::org_mat_wing)
            .Add("org_mat_muffler", &PVPHeroUnit::org_mat_muffler)
            .Add("org_mat_shield", &PVPHeroUnit::org_mat_shield)
            .Add("org_mat_eye", &PVPHeroUnit::org_mat_eye)
            .Add("org_mat_headTail", &PVPHeroUnit::org_mat_headTail)
            .Add("org_mat_backDeco", &PVPHeroUnit::org_mat_backDeco);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] bool MatchPaused() const;
};
