/*
 * Fills one skill line from the skill table and tints it by lock state.
 */
#include "screens/companions/FriendSkillSlot.h"

#include "data/GameData.h"
#include "data/tables/SkillTables.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"

#include <string>

void FriendSkillSlot::SetData(std::string_view skillId, std::int32_t unlockLevel, std::int32_t unitLevel,
                              bool applyLock) {
    const NewSkillDB* row = GX::gd->GetNewSkillDB(skillId);
    // Leaves before anything is written, so skillDB and the visible texts keep describing the same
    // earlier skill.
    if (!row) return;
    skillDB = row;
    shop::SetSprite(spr_icon, row->icon_id);
    shop::SetText(txt_name, row->skill_name);
    SetDesc(row->desc);
    // Reaching the unlock level is enough: with unlock level 10, a unit at 9 is locked and one at
    // 10 is not. With applyLock false the levels do not matter.
    const bool locked = applyLock && unitLevel < unlockLevel;
    const engine::Color white = engine::Color::FromBytes(255, 255, 255, 255);
    const engine::Color grey = engine::Color::FromBytes(128, 128, 128, 255);
    const engine::Color green = engine::Color::FromBytes(114, 255, 79, 255);
    if (auto* icon = spr_icon.Get()) icon->color = locked ? grey : white;
    if (auto* desc = txt_desc.Get()) desc->color = locked ? grey : white;
    // The name differs from icon and description: green when unlocked, not white.
    if (auto* name = txt_name.Get()) name->color = locked ? grey : green;
}

void FriendSkillSlot::SetDesc(std::string_view text) {
    shop::SetText(txt_desc, std::string(text));
}
