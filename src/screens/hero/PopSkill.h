#pragma once
// The hero skill screen: for the chosen class and kind, every skill of the table in
// paged cells; selecting an unlocked skill equips it, a locked one shows how to unlock
// it (its condition and cost, or an instant cost). Equipping is local until the screen
// closes, when the whole equipped list goes to the server in one request.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopOpenSkill.h"
#include "screens/hero/SkillIconRadioButton.h"
#include "screens/hero/SlotHeroSkill.h"
#include "ui/PopBase.h"

#include <array>
#include <string>
#include <vector>

struct HeroSkillDB;
struct T_WEB_HERO_SKILL_BUY_HERO_SKILL;
struct T_WEB_USER_OPTION_SET_USER_SKILL;

class PopSkill : public PopBase {
public:
    static constexpr int kClasses = 3;
    static constexpr int kKinds = 5; ///< the fifth (passive) is never filled

    int currentClass = 1;
    int currentSkillType = 1;
    int currSkillPageIndex = 0;
    std::array<std::array<std::vector<const HeroSkillDB*>, kKinds>, kClasses> heroSkills;
    std::vector<engine::Handle<SlotHeroSkill>> listSlotHeroSkills;
    const HeroSkillDB* selectedSkillDB = nullptr;
    std::array<std::string, kClasses> weaponSpriteName{"E_F_3", "E_F_13", "E_F_15"};

    engine::Handle<PopOpenSkill> popOpenSkill;
    engine::Handle<engine::GameObject> trf_slotParent;
    std::vector<engine::Handle<engine::Sprite>> spr_rightTabs;  ///< the class tabs
    std::vector<engine::Handle<engine::GameObject>> obj_bottomTabs; ///< the kind tabs' buttons
    engine::Handle<engine::Sprite> spr_selectedBottomTab;
    engine::Handle<engine::Label> lb_selectedBottomTab;
    std::vector<engine::Handle<engine::GameObject>> obj_bottomTabHighlights;
    engine::Handle<engine::GameObject> obj_selectMarker;
    engine::Handle<engine::ParticleSystem> particle_selectMarker; ///< plays where the marker lands
    /// The class tabs' two halves, which come in once the screen has opened.
    engine::Handle<engine::Widget> wid_leftTab;
    engine::Handle<engine::GameObject> trf_rightTab;
    engine::Handle<engine::GameObject> obj_page;
    engine::Handle<engine::Label> lb_page;
    engine::Handle<engine::Label> lb_skillName;
    engine::Handle<engine::Label> lb_coolTime;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_condition;
    engine::Handle<engine::Label> lb_condition;
    engine::Handle<engine::Label> lb_goal;
    engine::Handle<engine::GameObject> obj_openButton;
    engine::Handle<engine::GameObject> obj_cost;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::GameObject> obj_freeCost;
    engine::Handle<engine::GameObject> obj_instant;
    engine::Handle<engine::Sprite> spr_instantCost;
    engine::Handle<engine::Label> lb_instantCost;

    /// Sorts the skill table into the class and kind lists; once, before first use.
    void Init();
    void Make() override;

    void OnClickWarriorTab() { OnClickClassTab(1); }
    void OnClickRangerTab() { OnClickClassTab(2); }
    void OnClickMagicianTab() { OnClickClassTab(3); }
    void OnClickNormalAttackTab() { OnClickKindTab(1); }
    void OnClickActiveSkillTab() { OnClickKindTab(2); }
    void OnClickSpecialSkillTab() { OnClickKindTab(3); }
    void OnClickBuffSkillTab() { OnClickKindTab(4); }
    void OnClickPassiveSkillTab();
    void OnClickSkillPageUp();
    void OnClickSkillPageDown();
    void OnClickOpenSkill();
    void OnClickOpenSkill_Instant();
    void OnClickClose() override;
    void DisableDesc();

    void OnClickSlot(SlotHeroSkill& cell);
    void OnClickSelectedSlot();
    void SelectRightTab(int index);
    void SelectBottomTab(int index);
    void RefreshBottomTabs(int heroClass);
    void SetSkillSlots();
    void SetOpenSkill(const HeroSkillDB& row);
    void SetOpenButton(float ratio, const HeroSkillDB& row);
    /// Whether a skill's condition is met, it costs nothing and it is not yet unlocked.
    [[nodiscard]] bool SetNoti() const;
    [[nodiscard]] static int GetRequireCount(const HeroSkillDB& row);
    /// How far the count is towards the goal (1 and above: met); a goal of 0 or less is met.
    [[nodiscard]] static float GoalRatio(int count, int goal);
    static void SetLableColorByPercent(engine::Label* label, float ratio);
    /// The skills of the shown class and kind.
    [[nodiscard]] const std::vector<const HeroSkillDB*>& CurrentList() const;

    void CallbackOnBuyHeroSkill(const T_WEB_HERO_SKILL_BUY_HERO_SKILL& reply);
    void CallbackSetSkill(const T_WEB_USER_OPTION_SET_USER_SKILL& reply);

    static void DeclareMethods(engine::MethodTable& m);
    /// The children of each kind tab's button.
    static void Lookups(engine::ChildLookups& l) {
        for (const char* part : SkillIconRadioButton::kParts) l.GivenBelow("obj_bottomTabs", part);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("popOpenSkill", &PopSkill::popOpenSkill)
            .Add("trf_slotParent", &PopSkill::trf_slotParent)
            .Add("spr_rightTabs", &PopSkill::spr_rightTabs)
            .Add("obj_bottomTabs", &PopSkill::obj_bottomTabs)
            .Add("spr_selectedBottomTab", &PopSkill::spr_selectedBottomTab)
            .Add("lb_selectedBottomTab", &PopSkill::lb_selectedBottomTab)
            .Add("obj_bottomTabHighlights", &PopSkill::obj_bottomTabHighlights)
            .Add("obj_selectMarker", &PopSkill::obj_selectMarker)
            .Add("particle_selectMarker", &PopSkill::particle_selectMarker)
            .Add("wid_leftTab", &PopSkill::wid_leftTab)
            .Add("trf_rightTab", &PopSkill::trf_rightTab)
            .Add("obj_page", &PopSkill::obj_page)
            .Add("lb_page", &PopSkill::lb_page)
            .Add("lb_skillName", &PopSkill::lb_skillName)
            .Add("lb_coolTime", &PopSkill::lb_coolTime)
            .Add("lb_desc", &PopSkill::lb_desc)
            .Add("obj_condition", &PopSkill::obj_condition)
            .Add("lb_condition", &PopSkill::lb_condition)
            .Add("lb_goal", &PopSkill::lb_goal)
            .Add("obj_openButton", &PopSkill::obj_openButton)
            .Add("obj_cost", &PopSkill::obj_cost)
            .Add("spr_cost", &PopSkill::spr_cost)
            .Add("lb_cost", &PopSkill::lb_cost)
            .Add("obj_freeCost", &PopSkill::obj_freeCost)
            .Add("obj_instant", &PopSkill::obj_instant)
            .Add("spr_instantCost", &PopSkill::spr_instantCost)
            .Add("lb_instantCost", &PopSkill::lb_instantCost);
    }

protected:
    void OnShow() override;

private:
    /// The class tabs fade and slide in once the opening animation has ended.
    void ShowTabs();
    void OnClickClassTab(int heroClass);
    void OnClickKindTab(int kind);
    void SendBuy(const HeroSkillDB& row, bool instant);
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] SkillIconRadioButton BottomTab(int index) const;
    void HidePanels();
};
