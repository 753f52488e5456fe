#pragma once
// The skill bar of the battle HUD: the hero's five skill buttons, greyed and counting
// down while their slot cools, and the tap that starts a skill.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

class HeroUnit;
class LineMsg;

class HeroSkillUIManager {
public:
    HeroSkillUIManager();
    HeroSkillUIManager(const HeroSkillUIManager&);

    static constexpr int kSlots = 5;

    engine::Handle<engine::Grid> grid_skill;
    std::vector<engine::Handle<engine::Sprite>> spr_skillList;
    std::vector<engine::Handle<engine::Label>> lb_skill_timeList;
    std::array<bool, kSlots> bOpened_skill{};
    std::array<bool, kSlots> bCooldown_skill{};
    engine::Handle<LineMsg> cLineMsg;
    engine::Handle<HeroUnit> cHero;
    engine::WaitSeconds wait{0.1f}; ///< the refresh period, made once

    /// Builds the bar for `hero` and starts its refresh on the hero.
    void InitHeroSkill(HeroUnit* hero);
    void SetHeroSkillUI();
    /// The tap on a skill button: starts the skill when its slot is ready (true), else says it is not.
    bool OnClickSkill(int index);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("grid_skill", &HeroSkillUIManager::grid_skill)
            .Add("spr_skillList", &HeroSkillUIManager::spr_skillList)
            .Add("lb_skill_timeList", &HeroSkillUIManager::lb_skill_timeList);
    }

private:
    engine::Routine Refresh(engine::Handle<HeroUnit> hero);
};
