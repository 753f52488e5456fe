/*
 * Holds plain values with starting defaults, and each type lists its members by name in a static
 * Fields table that ties template data to them. The quoted names are therefore part of the content
 * format: changing one means changing the templates that use it. Clips and textures are chosen by
 * enum member instead of free text, and TexturePath shows how such a member becomes a resource
 * name.
 */
#pragma once
// The data components of the hero's equipment templates (weapon, shield,
// sub-weapon, dash) and the passive data components. The hero reads them when it
// loads its equipment and never changes them.

#include "battle/BaseEquip.h"
#include "battle/HeroUnit.h" // E_CollisionType
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"
#include "skills/SkillEnums.h"

#include <string>
#include <vector>

/// A weapon's extra shot: the template and the clip that fires it.
class RefShotSet {
public:
    engine::TemplateRef prefab_shot;
    ClipAttackType clip_name = ClipAttackType::attack;

    // The table is a template over T so that the same list serves whatever kind of FieldTable it
    // is given; a new member has to be added here to take part.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_shot", &RefShotSet::prefab_shot).Add("clip_name", &RefShotSet::clip_name);
    }
};

class EquipWeapon : public BaseEquip {
public:
    // Declared because the copy constructor below would otherwise suppress the implicit default
    // constructor. That declaration also suppresses the implicit move constructor, so moving such
    // an object copies it. The same pair appears in the other component classes here.
    EquipWeapon() = default;
    EquipWeapon(const EquipWeapon&) = default;

    ClipMoveType clip_name_move = ClipMoveType::move;
    ClipIdleType clip_name_idle = ClipIdleType::idle;
    ClipGuardType clip_name_guard = ClipGuardType::guard_a;
    ClipFallType clip_name_fall = ClipFallType::fall;
    ClipBackType clip_name_back = ClipBackType::back_a;
    // Empty means the weapon has no extra shots; each entry pairs its own template with its own
    // clip, so two entries may share either.
    std::vector<RefShotSet> shot_skill;
    float stopRange = 0.1f;
    engine::Handle<engine::GameObject> pos_shot_skill;

    // Lists only the members declared in this class; nothing from BaseEquip is added here.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name_move", &EquipWeapon::clip_name_move)
            .Add("clip_name_idle", &EquipWeapon::clip_name_idle)
            .Add("clip_name_guard", &EquipWeapon::clip_name_guard)
            .Add("clip_name_fall", &EquipWeapon::clip_name_fall)
            .Add("clip_name_back", &EquipWeapon::clip_name_back)
            .Add("shot_skill", &EquipWeapon::shot_skill)
            .Add("stopRange", &EquipWeapon::stopRange)
            .Add("pos_shot_skill", &EquipWeapon::pos_shot_skill,
                 engine::Optional("no operation reads it; the hero's own marker of that name is the skill muzzle"));
    }
};

class EquipShield : public BaseEquip {
public:
    EquipShield() = default;
    EquipShield(const EquipShield&) = default;

    // Uses the same enum as a weapon's clip_name_guard, so both choose from one set of guard
    // clips.
    ClipGuardType clip_name_shield = ClipGuardType::guard_a;
    ClipAttackType clip_name_attack = ClipAttackType::attack;
    float moveSpeed = 1.2f;     ///< the hero's base move speed while it guards with the shield
    float pushMoveSpeed = 0.7f; ///< kept by the hero, not used
    float chargeTime = 2.0f;
    ShieldResName res_texture_name = ShieldResName::guard_blue;
    std::string snd_block;

    /// The texture path of the shield: "Textures/Equip/Shield/" and the member's name.
    [[nodiscard]] std::string TexturePath() const {
        // The default guard_blue gives "Textures/Equip/Shield/guard_blue", so a texture has to
        // carry exactly the enum member's name. Converting to std::string first makes + join text
        // whatever string type ClipName returns.
        return "Textures/Equip/Shield/" + std::string(ClipName(res_texture_name));
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name_shield", &EquipShield::clip_name_shield)
            .Add("clip_name_attack", &EquipShield::clip_name_attack)
            .Add("moveSpeed", &EquipShield::moveSpeed)
            .Add("pushMoveSpeed", &EquipShield::pushMoveSpeed)
            .Add("chargeTime", &EquipShield::chargeTime)
            .Add("res_texture_name", &EquipShield::res_texture_name)
            .Add("snd_block", &EquipShield::snd_block);
    }
};

// Carries exactly one attack template and clip, where a weapon lists any number of such pairs in
// shot_skill.
class EquipSub : public BaseEquip {
public:
    EquipSub() = default;
    EquipSub(const EquipSub&) = default;

    engine::TemplateRef prefab_attack;
    ClipAttackType clip_name_attack = ClipAttackType::attack;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_attack", &EquipSub::prefab_attack).Add("clip_name_attack", &EquipSub::clip_name_attack);
    }
};

// Derives from Component directly, not from BaseEquip like the other equipment here, so code that
// looks for a BaseEquip does not find a dash.
class EquipDash : public engine::Component {
public:
    EquipDash() = default;
    EquipDash(const EquipDash&) = default;

    ClipAttackType clip_name = ClipAttackType::attack;
    // This enum is the reason the header includes the hero's own header.
    E_CollisionType collisionType = E_CollisionType::STOP;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clip_name", &EquipDash::clip_name).Add("collisionType", &EquipDash::collisionType);
    }
};

// ---- passive data components (content values; the battle does not read them) --------

class PassiveDash : public engine::Component {
public:
    PassiveDash() = default;
    PassiveDash(const PassiveDash&) = default;
    float heroDistance = 2.0f;
    float moveRate = 50.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("heroDistance", &PassiveDash::heroDistance).Add("moveRate", &PassiveDash::moveRate);
    }
};

// The one passive here with a choice of receiver; it starts as SELF.
class PassiveDivine : public engine::Component {
public:
    PassiveDivine() = default;
    PassiveDivine(const PassiveDivine&) = default;
    float rate = 10.0f;
    float durationTime = 3.0f;
    E_DivineTarget type = E_DivineTarget::SELF;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &PassiveDivine::rate)
            .Add("durationTime", &PassiveDivine::durationTime)
            .Add("type", &PassiveDivine::type);
    }
};

// Both numbers start at zero, unlike the other passives' defaults, so the component carries no
// bonus until its values are filled in.
class PassiveEliteDamage : public engine::Component {
public:
    PassiveEliteDamage() = default;
    PassiveEliteDamage(const PassiveEliteDamage&) = default;
    float rate = 0.0f;
    float damageRate = 0.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &PassiveEliteDamage::rate).Add("damageRate", &PassiveEliteDamage::damageRate);
    }
};
