#pragma once
// The kinds of equip-set special skill: what each does when a battle event runs it
// and when it can run.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "skills/EquipSetSkill.h"

#include <memory>
#include <string>

class HeroUnit;
class SuicideAttackData;

/// Registered only for its presence.
class ESSS_Dummy : public EquipSetSpecialSkill {
public:
    [[nodiscard]] bool IsOn(BaseUnit*) override { return true; }
};

/// Saves the hero from death once per cool-down: divine guard for `value` seconds,
/// revival at 30 % and ten seconds of regeneration.
class ESSS_Yggdrasil : public EquipSetSpecialSkill {
public:
    engine::Handle<HeroUnit> hero;
    float coolTime = 0.0f;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
};

/// An attack bonus of `damageRate` x the base attack while the hero's hit points are at
/// or below the threshold.
class ESSS_Satyros : public EquipSetSpecialSkill {
public:
    std::string buff_icon;
    float damageRate = 1.5f;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
    void DeActive(BaseUnit* unit);
};

/// On a poisoned unit, by chance: kills a normal monster, else takes `value` of its hit points.
class ESSS_DeathHand : public EquipSetSpecialSkill {
public:
    float incidence_rate = 0.0f; ///< percent
    engine::TemplateRef effectDataPrefab;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit*) override { return true; }

private:
    void PlayEffect(BaseUnit& unit);
};

/// Plays an attack with its shot every `value` seconds.
class ESSS_DragonCall : public EquipSetSpecialSkill {
public:
    engine::TemplateRef shotPrefab;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
};

/// Fires its shot at once, without cool-down.
class ESSS_NecromancerPower_I : public EquipSetSpecialSkill {
public:
    engine::TemplateRef shotPrefab;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit*) override { return true; }
};

/// Remembers the hero; the critical-hit step reads it.
class ESSS_StormMind_I : public EquipSetSpecialSkill {
public:
    engine::Handle<HeroUnit> hero;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit*) override { return true; }
};

/// Fires its shot at once every `value` seconds.
class ESSS_AttackShot_NonDelay : public EquipSetSpecialSkill {
public:
    engine::TemplateRef shotPrefab;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
};

/// Runs the unit's attack routine with its shot every `value` seconds.
class ESSS_AttackShot : public EquipSetSpecialSkill {
public:
    engine::TemplateRef shotPrefab;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
};

/// Arms the unit's self-destruct with its data.
class ESSS_SuicideAttack : public EquipSetSpecialSkill {
public:
    std::shared_ptr<SuicideAttackData> data;
    void Active(BaseUnit* unit) override;
    [[nodiscard]] bool IsOn(BaseUnit* unit) override;
};
