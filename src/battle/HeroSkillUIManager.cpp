// The skill bar of the battle HUD.

#include "battle/HeroSkillUIManager.h"

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/SkillTables.h"
#include "data/tables/VehicleTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"

#include <string>

namespace {

// Tint of an icon whose slot is still cooling; SetHeroSkillUI puts white back once the slot is
// ready.
const engine::Color kGrey = engine::Color::FromBytes(128, 128, 128);

} // namespace

HeroSkillUIManager::HeroSkillUIManager() = default;
HeroSkillUIManager::HeroSkillUIManager(const HeroSkillUIManager&) = default;

// A null hero leaves the bar as it was. The opened flags are copied here, and both SetHeroSkillUI
// and OnClickSkill go by this copy, not by the hero's own flags.
void HeroSkillUIManager::InitHeroSkill(HeroUnit* hero) {
    if (!hero) return;
    cHero = hero;
    GameManager* stage = hero->gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) cLineMsg = hud->cLineMsg;
    for (int i = 0; i < kSlots; ++i) {
        bOpened_skill[static_cast<std::size_t>(i)] = hero->bOpened_skill[static_cast<std::size_t>(i)];
        engine::Sprite* icon =
            i < static_cast<int>(spr_skillList.size()) ? spr_skillList[static_cast<std::size_t>(i)].Get() : nullptr;
        // The icon's parent is switched, not the icon itself; an icon without a parent keeps its
        // state.
        if (icon && icon->Owner().Parent()) icon->Owner().Parent()->SetActive(bOpened_skill[static_cast<std::size_t>(i)]);
    }
    // The icons of the equipped skills; a key missing from the tables leaves its icon.
    const PersistData& pd = GX::pd;
    const GameData& gd = GX::gd;
    const std::int32_t c = pd.selectClassType;
    if (c >= 1 && static_cast<std::size_t>(c) <= pd.equippedHeroSkills.size()) {
        // Class types count from 1 and rows from 0, so class 2 reads row 1.
        const auto& row = pd.equippedHeroSkills[static_cast<std::size_t>(c - 1)];
        // Element 0 of the row is skipped: icon 0 takes row[1] and icon 2 takes row[3]. A row of
        // three elements fills only icons 0 and 1.
        for (std::size_t i = 0; i < 3 && i + 1 < row.size() && i < spr_skillList.size(); ++i)
            if (const HeroSkillDB* skill = gd.GetHeroSkillDB(row[i + 1]))
                if (engine::Sprite* icon = spr_skillList[i].Get()) icon->spriteName = skill->icon_id;
    }
    // Slot 3 shows the active skill of the equipped vehicle, and only when the slot is opened.
    if (bOpened_skill[3] && spr_skillList.size() > 3)
        if (const VehicleDB* vehicle = gd.GetVehicleDB(pd.VehicleEquipSlot))
            if (const NewSkillDB* skill = gd.GetNewSkillDB(vehicle->active_skill_id))
                if (engine::Sprite* icon = spr_skillList[3].Get()) icon->spriteName = skill->icon_id;
    if (engine::Grid* grid = grid_skill.Get()) grid->Reposition();
    hero->StartRoutine(Refresh(engine::Handle<HeroUnit>(hero)));
}

// The loop has no end of its own and waits before its first refresh. While the hero is dead the
// bar keeps its last state.
engine::Routine HeroSkillUIManager::Refresh(engine::Handle<HeroUnit> hero) {
    while (true) {
        co_await wait;
        if (HeroUnit* h = hero.Get(); h && !h->isDead) SetHeroSkillUI();
    }
}

void HeroSkillUIManager::SetHeroSkillUI() {
    HeroUnit* hero = cHero.Get();
    if (!hero) return;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!bOpened_skill[i]) continue;
        engine::Sprite* icon = i < spr_skillList.size() ? spr_skillList[i].Get() : nullptr;
        engine::Label* label = i < lb_skill_timeList.size() ? lb_skill_timeList[i].Get() : nullptr;
        const float cool = hero->skill_cool_time[i];
        const float elapsed = hero->elapsed_skill_cool_time[i];
        // A slot without a cool time (the weapon slot) is always ready.
        const float ratio = cool > 0.0f ? elapsed / cool : 1.0f;
        // With a cool time of 8 and 2 elapsed the ratio is 0.25 and the label reads 6. At 7.5
        // elapsed the label reads 0, because the cast drops the fraction, yet the slot is still
        // cooling.
        if (ratio < 1.0f) {
            bCooldown_skill[i] = true;
            if (icon) {
                icon->SetFillAmount(ratio);
                icon->color = kGrey;
            }
            if (label) {
                label->Owner().SetActive(true);
                label->text = std::to_string(static_cast<int>(cool - elapsed));
            }
        } else {
            bCooldown_skill[i] = false;
            if (icon) {
                icon->SetFillAmount(1.0f);
                icon->color = engine::Color::White();
            }
            if (label) label->Owner().SetActive(false);
        }
    }
}

// The answer rests on the flag left by the last refresh, not on the hero's timers. A closed slot
// or a missing hero fails silently; only a cooling slot shows the message.
bool HeroSkillUIManager::OnClickSkill(int index) {
    if (index < 0 || index >= kSlots || !bOpened_skill[static_cast<std::size_t>(index)]) return false;
    HeroUnit* hero = cHero.Get();
    if (!hero) return false;
    if (!bCooldown_skill[static_cast<std::size_t>(index)]) return hero->Skill(index);
    if (LineMsg* toast = cLineMsg.Get()) toast->SetMsg2("아직 사용할 수 없습니다.", 1.5f, -200.0f, 10.0f, false);
    return false;
}
