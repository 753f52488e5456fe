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

    /// The whole set-up from the stored account (idx 0 the player's side, 1 the opponent's).
    void SetOtherUserInfo(std::shared_ptr<OtherUserInfo> info, std::int32_t idx);
    void SetEquipSpecialOption();
    void SetEquip();
    /// The four skill packs of the class's row; a class outside 1 to 3 reads row 1 (logged).
    void SetSkill();
    void SetVehicleSkillEffect();
    void SetIdleClipName();
    /// The side's own material set "Prefabs/Unit/PVP/PVPHero<value>/MatOrg/<name>".
    void LoadBoneMaterial(std::int32_t value);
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
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] bool MatchPaused() const;
};
