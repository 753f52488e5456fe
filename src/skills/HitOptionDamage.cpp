/*
 * Passes the hit to the shot's own damage step with the component's two rates.
 */
#include "skills/HitOptionDamage.h"

#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"

void HitOptionDamage::Hited(BaseUnit* cUnit, ShotBase* cShotBase) {
    if (!cUnit || !cShotBase) return;
    cShotBase->OptionDamage(cUnit, cShotBase->owner.Get(), attackRate, pierceRate);
}
