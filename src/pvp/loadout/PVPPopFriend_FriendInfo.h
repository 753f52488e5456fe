/*
 * Declares a popup that holds one companion together with its table row and computed stats, and
 * that reports to its owner through three optional callbacks. The owner sets the callbacks and
 * calls OpenUI; SetData can then switch companions without reopening. Most handles point at
 * template children and are filled by InitLink, while the model is created and destroyed by the
 * popup itself. The private refresh steps draw from the stored state and change none of it.
 */
#pragma once
// The companion detail of the PVP party screen: one owned companion as it would fight in
// PVP (live model, name, grade, rank, type marks, final PVP attack, defence and health,
// skill icons with a held tooltip, the detailed stat panel) and an equip or unequip button
// that hands the companion back to the party screen.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPPopupBase.h"
#include "state/UnitData.h"

#include <functional>
#include <memory>

// Used here only through handles, pointers and references, so the full definitions stay out of
// this header.
class FriendData;
class FriendDetailedStatView;
class SlotFriendSkillDesc;
struct FriendDB;

class PVPPopFriend_FriendInfo : public PVPPopupBase {
public:
    PVPPopFriend_FriendInfo();
    PVPPopFriend_FriendInfo(const PVPPopFriend_FriendInfo&);

    using Friend = std::shared_ptr<FriendData>;

    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_grade;
    engine::Handle<engine::Sprite> spr_bg_grade;
    engine::Handle<engine::GameObject> trf_rank;
    engine::Handle<engine::Sprite> spr_rank_edge;
    engine::Handle<engine::GameObject> trf_type_sex;
    engine::Handle<engine::GameObject> trf_type_ground;
    engine::Handle<engine::Sprite> spr_type_race;
    engine::Handle<engine::Sprite> spr_type_attack;
    engine::Handle<engine::Label> lb_attack_type;
    engine::Handle<engine::Label> lb_attack;
    engine::Handle<engine::Label> lb_defense;
    engine::Handle<engine::Label> lb_health;
    engine::Handle<engine::GameObject> trf_skill_icon;
    engine::Handle<engine::GameObject> trf_skill_tool_tip;
    engine::Handle<engine::Label> lb_skill_title;
    engine::Handle<engine::Label> lb_skill_desc;
    engine::Handle<engine::GameObject> obj_unique;
    engine::Handle<engine::GameObject> obj_btn_equip;
    engine::Handle<engine::GameObject> obj_btn_unEquip;
    engine::Handle<FriendDetailedStatView> cFriendDetailedStatView;
    engine::Handle<engine::GameObject> trf_unit_pos;
    // The one object here that the popup creates itself: CreateUnit fills the handle and
    // DeleteUnit destroys the object and resets it.
    engine::Handle<engine::GameObject> obj_current_unit;
    // Shared ownership, so the companion stays valid while displayed even if the inventory drops
    // it.
    Friend cFriendData;
    // Points into the unit table and is not owned; it must not be used after that table is
    // reloaded.
    const FriendDB* cFriendDB = nullptr;
    // Computed by SetData alone. RefreshUI and OnClick_OpenDetail reuse it, so after a change to
    // the companion or the hero call SetData again, not just RefreshUI.
    UnitData cUnitData_Final;
    // The three callbacks may stay empty and are tested before each call. Setting one replaces the
    // earlier one.
    std::function<void()> action_onClick_close;
    std::function<void(const Friend&)> action_equip;
    std::function<void(const Friend&)> action_unEquip;

    void SetAction_OnClick_Close(std::function<void()> action) { action_onClick_close = std::move(action); }
    void SetAction_Equip(std::function<void(const Friend&)> action) { action_equip = std::move(action); }
    void SetAction_UnEquip(std::function<void(const Friend&)> action) { action_unEquip = std::move(action); }

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void SetData(const Friend& friendData);
    void OpenUI(const Friend& friendData);
    void CreateUnit();
    void DeleteUnit();
    void OnPressSkillSlot(SlotFriendSkillDesc& slot, bool pressed);
    void OnClick_OpenDetail();
    void OnClick_CloseDetail();
    void OnClick_Equip();
    void OnClick_UnEquip();

    /// The backdrop tint of a grade 1 to 8, packed 0xRRGGBBAA; 0 for any other grade.
    [[nodiscard]] static std::uint32_t GradeTint(std::int32_t grade);

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        // Has to agree with the paths used in InitLink. SkillToolTip and DetailedStat, which
        // InitLink also links, appear here only as parents of listed children.
        l.Below("Info/lb_name")
            .Below("Info/lb_grade")
            .Below("Info/Unique")
            .Below("BackGround/spr_inner")
            .Below("BackGround/spr_rank_edge")
            .Below("BackGround/BtnStat")
            .Below("Rank")
            .Below("Class/Sex")
            .Below("Class/GroundType")
            .Below("Class/spr_race")
            .Below("Class/spr_attack_type")
            .Below("Stat/Attack/lb_name")
            .Below("Stat/Attack/lb_point")
            .Below("Stat/Defense/lb_point")
            .Below("Stat/Health/lb_point")
            .Below("SkillIcon")
            .Below("SkillToolTip/lb_name")
            .Below("SkillToolTip/lb_desc")
            .Below("Button/BtnEquip")
            .Below("Button/BtnUnEquip")
            .Below("DetailedStat/BtnClose")
            .Below("Unit/UnitAni")
            .Below("BtnClose");
    }

private:
    // The parts of RefreshUI. Each checks its own handles and data, so one can run alone when just
    // its part has changed.
    void RefreshUI_Stat();
    void RefreshUI_Type();
    void RefreshUI_Skill();
    void RefreshUI_Bg_Grade();
    void RefreshUI_Button();
};
