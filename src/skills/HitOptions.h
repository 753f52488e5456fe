/*
 * Each class holds the settings of one kind, with defaults that a template can replace through
 * Fields. The constructor sets the kind tag, and Hited sends it with the settings to the shot,
 * which runs the effect. Nothing is changed in the component by a hit, so one component serves
 * many hits.
 */
#pragma once
// The on-hit option components of a shot template besides damage: each hands its
// settings to the shot as one attribute and runs it on the unit hit.

#include "engine/template/FieldDecl.h"
#include "skills/HitOptionBase.h"

#include <cstdint>

// Sends defenseRate as the first stat value and 0 as the second.
class HitOptionStun : public HitOptionBase {
public:
    HitOptionStun() { type = E_HitOption::STUN; }
    HitOptionStun(const HitOptionStun&) = default;
    // Chance in percent, stored whole, so nothing is lost when the attribute is built.
    std::int32_t rate = 10;
    float durationTime = 3.0f;
    std::int32_t defenseRate = 5;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionStun::rate)
            .Add("durationTime", &HitOptionStun::durationTime)
            .Add("defenseRate", &HitOptionStun::defenseRate);
    }
};

// Needs just a chance and a duration; both stat values are sent as 0.
class HitOptionFreezing : public HitOptionBase {
public:
    HitOptionFreezing() { type = E_HitOption::FREEZING; }
    HitOptionFreezing(const HitOptionFreezing&) = default;
    std::int32_t rate = 5;
    float durationTime = 4.0f;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionFreezing::rate).Add("durationTime", &HitOptionFreezing::durationTime);
    }
};

/// The ticking kinds share their settings: a chance, a duration and a percent of attack.
template <E_HitOption Kind, class Rate, int R, int D, int P>
class HitOptionTick : public HitOptionBase {
public:
    // The tag comes from the template argument, and Hited sends Kind itself, so the two agree
    // unless type is changed afterwards.
    HitOptionTick() { this->type = Kind; }
    HitOptionTick(const HitOptionTick&) = default;
    // The defaults arrive as whole template arguments and are converted here, so a default with a
    // fraction cannot be given this way.
    Rate rate = static_cast<Rate>(R);
    float durationTime = static_cast<float>(D);
    // Sent as the first stat value, in percent: 10 stands for a tenth of the attack.
    float attackPercent = static_cast<float>(P);
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The named kinds below inherit this list and need none of their own.
        f.Add("rate", &HitOptionTick::rate)
            .Add("durationTime", &HitOptionTick::durationTime)
            .Add("attackPercent", &HitOptionTick::attackPercent);
    }
};

// Defaults to a chance of 2, 3 seconds and 10 percent of attack. The five arguments are repeated
// in an explicit instantiation in the source file and must stay equal to it.
class HitOptionBurn : public HitOptionTick<E_HitOption::BURN, std::int32_t, 2, 3, 10> {};
// Defaults to a chance of 10, 3 seconds and 5 percent.
class HitOptionElectricShock : public HitOptionTick<E_HitOption::ELECTRIC_SHOCK, std::int32_t, 10, 3, 5> {};
// Defaults to a chance of 10, 6 seconds and 5 percent. The rate is a float here, yet its fraction
// is dropped when the attribute is built: 10.5 acts as 10.
class HitOptionPoisoning : public HitOptionTick<E_HitOption::POISONING, float, 10, 6, 5> {};

// Has the same three settings as the ticking kinds but keeps its percent as a whole number, so it
// stands outside HitOptionTick.
class HitOptionBleeding : public HitOptionBase {
public:
    HitOptionBleeding() { type = E_HitOption::BLEEDING; }
    HitOptionBleeding(const HitOptionBleeding&) = default;
    float rate = 10.0f;
    float durationTime = 3.0f;
    // Converted to float and sent as the first stat value.
    std::int32_t decAttackRate = 5;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionBleeding::rate)
            .Add("durationTime", &HitOptionBleeding::durationTime)
            .Add("decAttackRate", &HitOptionBleeding::decAttackRate);
    }
};

// Rate and distance start at 0, so a template that omits them sends zeros; only the duration has a
// usable default.
class HitOptionKnockback : public HitOptionBase {
public:
    HitOptionKnockback() { type = E_HitOption::KNOCKBACK; }
    HitOptionKnockback(const HitOptionKnockback&) = default;
    float rate = 0.0f;
    // Sent as the first stat value.
    float distance = 0.0f;
    float durationTime = 0.2f;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionKnockback::rate)
            .Add("distance", &HitOptionKnockback::distance)
            .Add("durationTime", &HitOptionKnockback::durationTime);
    }
};

// The only kind that also sends the super flag and an effect template; the others leave these at
// false and empty.
class HitOptionKnockdown : public HitOptionBase {
public:
    HitOptionKnockdown() { type = E_HitOption::KNOCKDOWN; }
    HitOptionKnockdown(const HitOptionKnockdown&) = default;
    // Becomes isSuperOption on the attribute.
    bool superKnockdown = false;
    std::int32_t rate = 0;
    // Sent as the first stat value, with distance as the second.
    float height = 0.0f;
    float distance = 0.0f;
    float durationTime = 0.0f;
    float rotation = 0.0f; ///< not handed to the attribute
    // Copied into the attribute on each hit, so the component keeps its own reference.
    engine::TemplateRef obj_effect;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("superKnockdown", &HitOptionKnockdown::superKnockdown)
            .Add("rate", &HitOptionKnockdown::rate)
            .Add("height", &HitOptionKnockdown::height)
            .Add("distance", &HitOptionKnockdown::distance)
            .Add("durationTime", &HitOptionKnockdown::durationTime)
            .Add("rotation", &HitOptionKnockdown::rotation)
            .Add("obj_effect", &HitOptionKnockdown::obj_effect);
    }
};

// Has no duration setting and sends 0 for it. Both of its values start at 0 and are expected from
// the template.
class HitOptionBlood : public HitOptionBase {
public:
    HitOptionBlood() { type = E_HitOption::BLOODSUCKING; }
    HitOptionBlood(const HitOptionBlood&) = default;
    float rate = 0.0f;
    // Sent unchanged as the first stat value, fraction included, whereas the rate is cut to a
    // whole number.
    float maxHealthRate = 0.0f;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionBlood::rate).Add("maxHealthRate", &HitOptionBlood::maxHealthRate);
    }
};

// The percents are entered as positive numbers and negated on the way out, so a negative entry
// would go out as a positive one.
class HitOptionSlow : public HitOptionBase {
public:
    HitOptionSlow() { type = E_HitOption::SLOW; }
    HitOptionSlow(const HitOptionSlow&) = default;
    float rate = 0.0f;
    float durationTime = 0.0f;
    float att_speed_rate = 50.0f;  ///< handed on negated as the first value (the move speed)
    float move_speed_rate = 50.0f; ///< handed on negated as the second value (the attack speed)
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionSlow::rate)
            .Add("durationTime", &HitOptionSlow::durationTime)
            .Add("att_speed_rate", &HitOptionSlow::att_speed_rate)
            .Add("move_speed_rate", &HitOptionSlow::move_speed_rate);
    }
};

// Sends no duration; the chance starts at 0, while the percent has a default of its own.
class HitOptionDie : public HitOptionBase {
public:
    HitOptionDie() { type = E_HitOption::DIE; }
    HitOptionDie(const HitOptionDie&) = default;
    float rate = 0.0f;
    // Whole percent, sent as the first stat value after conversion to float.
    std::int32_t attackPercent = 5;
    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rate", &HitOptionDie::rate).Add("attackPercent", &HitOptionDie::attackPercent);
    }
};
