/*
 * A single call registers the status effects, the on-hit options, the burst and the heal shot as
 * template types.
 */
#include "engine/template/TemplateFields.h"
#include "engine/anim/FrameAnimator.h"
#include "skills/HitBoom.h"
#include "skills/HitBufKinds.h"
#include "skills/HitOptions.h"
#include "skills/Recovery_InstantShot.h"

// Concrete classes are listed one by one; the shared bases HitBuf, HitBufDot and HitOptionBase are
// not registered themselves. A new kind needs its own line here to be registered with the rest.
void RegisterHitOptionTemplateTypes() {
    engine::TemplateTypes::Register<HitBufStun>();
    engine::TemplateTypes::Register<HitBufFreez>();
    engine::TemplateTypes::Register<HitBufBurn>();
    engine::TemplateTypes::Register<HitBufElectricShock>();
    engine::TemplateTypes::Register<HitBufPoisoning>();
    engine::TemplateTypes::Register<HitBufBleeding>();
    engine::TemplateTypes::Register<HitBufHpDot>();
    engine::TemplateTypes::Register<HitBufKnockback>();
    engine::TemplateTypes::Register<HitBufKnockdown>();
    engine::TemplateTypes::Register<HitBufSlow>();
    engine::TemplateTypes::Register<HitOptionStun>();
    engine::TemplateTypes::Register<HitOptionFreezing>();
    // Burn, electric shock and poisoning are registered as their named classes, not as the
    // HitOptionTick instances they derive from.
    engine::TemplateTypes::Register<HitOptionBurn>();
    engine::TemplateTypes::Register<HitOptionElectricShock>();
    engine::TemplateTypes::Register<HitOptionPoisoning>();
    engine::TemplateTypes::Register<HitOptionBleeding>();
    engine::TemplateTypes::Register<HitOptionKnockback>();
    engine::TemplateTypes::Register<HitOptionKnockdown>();
    engine::TemplateTypes::Register<HitOptionBlood>();
    engine::TemplateTypes::Register<HitOptionSlow>();
    engine::TemplateTypes::Register<HitOptionDie>();
    engine::TemplateTypes::Register<HitBoom>();
    engine::TemplateTypes::Register<Recovery_InstantShot>();
}
