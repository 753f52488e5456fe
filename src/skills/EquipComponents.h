#pragma once
// The data components of the hero's equipment templates (weapon, shield, dash).
// This holds only what the hero reads so far; the skill work fills it in.

#include "battle/BaseEquip.h"
#include "engine/template/FieldTable.h"
#include "skills/SkillEnums.h"

#include <string>

class EquipWeapon : public BaseEquip {
public:
    ClipMoveType clip_name_move = ClipMoveType::move;
    ClipIdleType clip_name_idle = ClipIdleType::idle;
    ClipGuardType clip_name_guard = ClipGuardType::guard_a;
    ClipFallType clip_name_fall = ClipFallType::fall;
    ClipBackType clip_name_back = ClipBackType::back_a;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name_move", &EquipWeapon::clip_name_move)
            .Add("clip_name_idle", &EquipWeapon::clip_name_idle)
            .Add("clip_name_guard", &EquipWeapon::clip_name_guard)
            .Add("clip_name_fall", &EquipWeapon::clip_name_fall)
            .Add("clip_name_back", &EquipWeapon::clip_name_back);
    }
};

class EquipShield : public BaseEquip {
public:
    ClipGuardType clip_name_shield = ClipGuardType::guard_a;
    ClipAttackType clip_name_attack = ClipAttackType::attack;
    float moveSpeed = 1.2f;
    ShieldResName res_texture_name = ShieldResName::guard_blue;
    std::string snd_block;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name_shield", &EquipShield::clip_name_shield)
            .Add("clip_name_attack", &EquipShield::clip_name_attack)
            .Add("moveSpeed", &EquipShield::moveSpeed)
            .Add("res_texture_name", &EquipShield::res_texture_name)
            .Add("snd_block", &EquipShield::snd_block);
    }
};

class EquipDash : public engine::Component {
public:
    ClipAttackType clip_name = ClipAttackType::attack;
    E_CollisionType collisionType = E_CollisionType::STOP;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name", &EquipDash::clip_name).Add("collisionType", &EquipDash::collisionType);
    }
};
