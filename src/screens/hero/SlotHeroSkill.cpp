/*
 * Keeps the skill row and lock state of one cell in step with its widgets and passes clicks to the
 * stored action.
 */
#include "screens/hero/SlotHeroSkill.h"

#include "data/tables/SkillTables.h"
#include "engine/ComponentType.h"

void SlotHeroSkill::SetSlot(const HeroSkillDB* row) {
    // The pointer is kept, not the row's contents, so the row must outlive its use here.
    heroSkillDB = row;
    if (auto* icon = spr_icon.Get()) icon->spriteName = row ? row->icon_id : std::string();
}

void SlotHeroSkill::LockSlot(bool locked, bool invisibleIcon) {
    if (auto* lock = obj_lock.Get()) lock->SetActive(locked);
    isLocked = locked;
    if (auto* bg = spr_lock_bg.Get()) bg->SetAlpha(invisibleIcon ? 1.0f : 0.8f);
}

void SlotHeroSkill::OnClick() {
    if (onClick) onClick(*this);
}

void SlotHeroSkill::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &SlotHeroSkill::OnClick);
}
