#pragma once
// The companion breakdown popup: a skill tab listing the companion's skills and an info
// tab with its four kind marks, their names and its stats split by source.

#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;
struct FriendDB;
namespace engine {
class Grid;
class ScrollView;
}

class PopFriendInfoDetail : public PopSubBase {
public:
    enum class E_Step { SKILL = 0, INFO = 1 };

    E_Step eStep = E_Step::SKILL;
    /// One page per tab, indexed by the tab.
    std::vector<engine::Handle<engine::GameObject>> obj_step;
    engine::Handle<engine::GameObject> trf_mainStat;
    engine::Handle<engine::GameObject> trf_subStat;
    /// Skill lines 0 to 4, each with a FriendSkillSlot.
    engine::Handle<engine::GameObject> trf_skillRoot;
    engine::Handle<engine::ScrollView> sview_skill;
    engine::Handle<engine::Grid> grid_skill;
    engine::Handle<engine::GameObject> trf_sex;
    engine::Handle<engine::GameObject> trf_groundType;
    engine::Handle<engine::Sprite> sprite_attackType;
    engine::Handle<engine::Sprite> sprite_race;
    engine::Handle<engine::Label> lb_sexName;
    engine::Handle<engine::Label> lb_groundTypeName;
    engine::Handle<engine::Label> lb_attackTypeName;
    engine::Handle<engine::Label> lb_raceName;
    /// Tab buttons, indexed by the tab.
    std::vector<engine::Handle<engine::Sprite>> spr_tabSide;

    std::shared_ptr<FriendData> friendData;
    const FriendDB* friendDB = nullptr;
    bool bEquippedFriend_current_page = false;
    bool bApplySkillIconLock = false;
    bool bApplyOtherFriendStat = false;

    /// Fills the popup for the companion: kind marks and names, skill lines, the tab shown.
    void SetData(std::shared_ptr<FriendData> unit, bool skillIconLock, bool otherFriendStat);
    void OnClickTabSkill();
    void OnClickTabInfo();
    void OnClickClose();
    /// Refills the five skill lines from the companion's table row.
    void SetUISkill();
    /// Fills the breakdown rows of the info page.
    void SetStatData(const FriendData& unit);
    /// What the current party page's skills add to `value` of the stat `code`.
    [[nodiscard]] float SetSlotFriend_StatSkillData(const FriendData& unit, const std::string& code, float value) const;

    static void DeclareMethods(engine::MethodTable& m);
    /// The attack and heal rows, and the figures of every row of the breakdown.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("trf_mainStat", "Att")
            .GivenBelow("trf_mainStat", "Heal")
            .GivenBelow("trf_mainStat", "*/txt_num1")
            .GivenBelow("trf_mainStat", "*/txt_num2")
            .GivenBelow("trf_mainStat", "*/txt_num4")
            .GivenBelow("trf_mainStat", "*/txt_num5")
            .GivenBelow("trf_subStat", "*/txt_num1")
            .GivenBelow("trf_subStat", "*/txt_num2")
            .GivenBelow("trf_subStat", "*/txt_num4")
            .GivenBelow("trf_subStat", "*/txt_num5");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_step", &PopFriendInfoDetail::obj_step)
            .Add("trf_mainStat", &PopFriendInfoDetail::trf_mainStat)
            .Add("trf_subStat", &PopFriendInfoDetail::trf_subStat)
            .Add("trf_skillRoot", &PopFriendInfoDetail::trf_skillRoot)
            .Add("sview_skill", &PopFriendInfoDetail::sview_skill)
            .Add("grid_skill", &PopFriendInfoDetail::grid_skill)
            .Add("trf_sex", &PopFriendInfoDetail::trf_sex)
            .Add("trf_groundType", &PopFriendInfoDetail::trf_groundType)
            .Add("sprite_attackType", &PopFriendInfoDetail::sprite_attackType)
            .Add("sprite_race", &PopFriendInfoDetail::sprite_race)
            .Add("lb_sexName", &PopFriendInfoDetail::lb_sexName)
            .Add("lb_groundTypeName", &PopFriendInfoDetail::lb_groundTypeName)
            .Add("lb_attackTypeName", &PopFriendInfoDetail::lb_attackTypeName)
            .Add("lb_raceName", &PopFriendInfoDetail::lb_raceName)
            .Add("spr_tabSide", &PopFriendInfoDetail::spr_tabSide);
    }

private:
    /// Shows the page of `eStep` and marks its tab; the info page refills its breakdown.
    void ShowStep();
};
