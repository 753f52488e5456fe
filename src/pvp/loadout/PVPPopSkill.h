#pragma once
// The PVP loadout screen of the hero skills: for each class and kind, the skills of the
// table in paged cells; a pick goes into the PVP skill loadout at once, and closing with a
// loadout that differs from the stored PVP record sends the whole list, after which the
// owner reloads the record and closes the screen.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPPopupBase.h"
#include "screens/hero/SkillIconRadioButton.h"
#include "screens/hero/SlotHeroSkill.h"
#include "ui/RadioButton.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HeroSkillDB;
struct T_WEB_USER_OPTION_SET_USER_SKILL;
namespace engine {
class ParticleSystem;
}

class PVPPopSkill : public PVPPopupBase, public PVPLoadoutHooks {
public:
    PVPPopSkill();
    PVPPopSkill(const PVPPopSkill&);

    enum class E_UI_Class_Type : std::int32_t { NEAR = 0, LONG = 1, WAND = 2, ENUMMAX = 3 };
    enum class E_UI_Skill_Type : std::int32_t { NORMAL = 0, ACTIVE = 1, SPECIAL = 2, BUFF = 3, ENUMMAX = 4 };
    static constexpr int kClasses = 3;
    static constexpr int kKinds = 4;
    using SkillList = std::vector<const HeroSkillDB*>;

    engine::Handle<engine::Label> lb_skill_name;
    engine::Handle<engine::Label> lb_skill_cool_time;
    engine::Handle<engine::GameObject> obj_skill_desc;
    engine::Handle<engine::Label> lb_skill_desc;
    std::array<std::string, kClasses> weaponSpriteName{"E_F_3", "E_F_13", "E_F_15"};
    std::array<SkillIconRadioButton, kKinds> button_skill_icon;
    std::array<std::optional<RadioButton>, kClasses> button_class_tab;
    engine::Handle<engine::GameObject> obj_selected_slot;
    engine::Handle<engine::GameObject> obj_skill_page;
    engine::Handle<engine::Label> lb_skill_page;
    engine::Handle<engine::Sprite> spr_selected_icon;
    engine::Handle<engine::Label> lb_selected_name;
    engine::Handle<engine::GameObject> trf_skill_slot;
    engine::Handle<engine::ParticleSystem> particle_selected;
    E_UI_Class_Type e_ui_class_type = E_UI_Class_Type::NEAR;
    E_UI_Skill_Type e_ui_skill_type = E_UI_Skill_Type::NORMAL;
    std::int32_t idx_current_skill_page = 0;
    SkillList list_WN, list_RN, list_MN, list_WA, list_RA, list_MA, list_WS, list_RS, list_MS, list_WB, list_RB,
        list_MB;
    std::vector<engine::Handle<SlotHeroSkill>> list_skill_slot;
    /// Class by kind, pointing into the twelve lists.
    std::array<std::array<SkillList*, kKinds>, kClasses> heroSkills{};
    const HeroSkillDB* cHeroSkillDB_Select = nullptr;

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void OpenUI();
    void CloseUI();
    void CallbackUserOptionSetUserSkill(const T_WEB_USER_OPTION_SET_USER_SKILL& reply);

    void OnClick_ClassTab(std::int32_t classType);
    void OnClick_SkillType(std::int32_t skillType);
    void OnClick_PageUp();
    void OnClick_PageDown();
    void OnClick_Slot(SlotHeroSkill& slot);
    void OnClick_PassiveSkillTab();

    /// The class a weapon of that pair type opens; anything outside 1 to 3 opens NEAR.
    [[nodiscard]] static E_UI_Class_Type ClassOfPairType(std::int32_t pairType);
    /// The candidates of the shown class and kind.
    [[nodiscard]] const SkillList& CurrentList() const;

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("SkillInfo/lb_name")
            .Below("SkillInfo/Desc/lb_desc")
            .Below("SkillInfo/Desc/lb_cool_time")
            .Below("SkillList/Selected")
            .Below("SkillList/Particle System")
            .Below("SkillList/Page/lb_page")
            .Below("SkillList/Page/BtnUp")
            .Below("SkillList/Page/BtnDown")
            .Below("SkillList/Grid")
            .Below("ClassTab/NEAR")
            .Below("ClassTab/LONG")
            .Below("ClassTab/WAND")
            .Below("SelectedType/spr_icon")
            .Below("SelectedType/lb_name")
            .Below("BtnClose");
        for (const char* kind : {"NORMAL", "ACTIVE", "SPECIAL", "BUFF"})
            for (const char* part : SkillIconRadioButton::kParts)
                l.Below(std::string("HeroSkillSlot/") + kind + "/" + part);
    }

private:
    void InitSkill();
    void CheckHeroSKill(bool allowPageChange);
    void RefreshUI_SelectedType();
    void RefreshUI_ClassTab();
    void RefreshUI_SkillType();
    void RefreshUI_HeroSkill();
    void RefreshUI_SkillSlot();
    void RefreshUI_SkillDesc();
    void DisableDesc();
    void HideObj_SelectedSkill();
    [[nodiscard]] std::string& LoadoutCell();
    [[nodiscard]] std::int32_t PageQuotient() const;
};
