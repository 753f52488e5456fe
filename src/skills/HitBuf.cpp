/*
 * Holds what the status effects share: ending, the countdown of the shown time, giving back the
 * unit's slot, and the buff icon. An ending effect clears its slot and removes its icon before
 * Finish destroys the object.
 */
#include "skills/HitBuf.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/BuffIconManager.h"

#include <algorithm>

void HitBuf::Finish() {
    isFinished = true;
    Owner().Destroy();
}

void HitBuf::OnUpdate() {
    remainUITime = std::max(0.0f, remainUITime - GetEngine().GetTime().DeltaTime());
}

void HitBuf::ClearSlot(E_BufState s) {
    BaseUnit* unit = cUnit.Get();
    // A later effect of the same kind may have taken the slot; the comparison keeps an older one
    // that ends afterwards from emptying it.
    if (unit && unit->GetDebuf(s) == this) unit->SetDebuf(s, nullptr);
}

namespace {
/// The icon strip of a unit: the HUD's hero strip, or the unit's own.
BuffIconManager* IconStrip(BaseUnit* unit) {
    if (!unit) return nullptr;
    // A hero without a stage or HUD yields null, and both icon calls then do nothing.
    if (unit->unitType != E_UnitType::HERO) return unit->buffMgr.Get();
    GameManager* stage = unit->gm.Get();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    return hud ? hud->bufMgr_hero.Get() : nullptr;
}
} // namespace

void HitBuf::SetUIBuf(BaseUnit* unit, float time, std::string_view id, std::string_view spriteName) {
    BuffIconManager* strip = IconStrip(unit);
    if (!strip) return;
    // Only the hero's icon is given the duration.
    if (unit->unitType == E_UnitType::HERO)
        strip->AddBuffIcon(id, spriteName, time, spriteName, "");
    else
        strip->AddBuffIcon(id, spriteName, "");
}

void HitBuf::RemoveUIBuf(BaseUnit* unit, std::string_view id) {
    if (BuffIconManager* strip = IconStrip(unit)) strip->RemoveBuffIcon(id);
}
