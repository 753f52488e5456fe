#pragma once
// The damage on-hit option: runs the shot's damage step with its rates.

#include "engine/template/FieldDecl.h"
#include "skills/HitOptionBase.h"

class HitOptionDamage : public HitOptionBase {
public:
    HitOptionDamage() { type = E_HitOption::DAMAGE; }
    HitOptionDamage(const HitOptionDamage&) = default;

    float attackRate = 100.0f; ///< percent of the damage formula
    float pierceRate = 100.0f; ///< carried to the damage step, which does not use it

    void Hited(BaseUnit* cUnit, ShotBase* cShotBase) override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("attackRate", &HitOptionDamage::attackRate).Add("pierceRate", &HitOptionDamage::pierceRate);
    }
};
