#pragma once
// The detail of one owned companion over the companion screen: name, grade, rank, kind
// marks, skills and final stats with a live preview, and every action on it: lock, party
// put-in and take-out, sale, rank-up, reforge and the breakdown popup.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/UnitData.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class PopConfirmFunc;
class PopFriend;
class PopFriendRankUp;
class PopFriendRankUpResult;
class PopReforgeFriend;
class PopRebirthFriend;
struct FriendDB;
struct FriendReforgeCostDB;
class SlotFriendSkillDesc;

class PopFriendInfo : public PopSubBase {
public:
    /// Opens the breakdown popup of a companion (skill-lock flag, other-stats flag); the
    /// lobby fills it at start-up, empty it does nothing.
    static inline std::function<void(const std::shared_ptr<FriendData>&, bool, bool)> openInfoDetail;

    engine::Handle<PopFriend> cParent;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_grade;
    engine::Handle<engine::GameObject> objBtnLockOn, objBtnLockOff;
    engine::Handle<engine::GameObject> t_unit;
    engine::Handle<engine::GameObject> t_rank;
    engine::Handle<engine::Sprite> spr_rankEdge;
    engine::Handle<engine::GameObject> trf_sex, trf_groundType;
    engine::Handle<engine::Sprite> sprite_attackType, sprite_race;
    engine::Handle<engine::GameObject> t_skillIcon;
    /// The skill tooltip shown while a skill icon is held down.
    engine::Handle<engine::GameObject> tr_skillToolTip;
    engine::Handle<engine::Label> lb_skillTitle, lb_skillDesc;
    engine::Handle<engine::Label> lb_attack_or_heal_type;
    engine::Handle<engine::Label> lb_attack, lb_defense, lb_health;
    engine::Handle<engine::GameObject> detailedStatView;
    engine::Handle<engine::GameObject> btn_parent;
    engine::Handle<engine::Sprite> spr_bg_grade;
    engine::Handle<engine::GameObject> obj_uniqueFriend;
    engine::Handle<engine::Grid> grid_buttons;
    engine::Handle<engine::GameObject> btnSell, btnParty, btnUnParty;
    std::shared_ptr<FriendData> unitData;
    UnitData unitFinalData;
    const FriendDB* friendDB = nullptr;
    engine::Handle<engine::GameObject> curUnit;
    engine::Handle<engine::GameObject> noti_rank_up;
    engine::Handle<PopConfirmFunc> popCheck;
    engine::Handle<PopReforgeFriend> popReforgeFriend;
    engine::Handle<PopFriendRankUp> popFriendRankUp;
    engine::Handle<PopFriendRankUpResult> popFriendRankUpResult;
    engine::Handle<PopRebirthFriend> popRebirthFriend;
    bool isInit = false;

    void OpenUI(std::shared_ptr<FriendData> unit);
    void SetData(std::shared_ptr<FriendData> unit);
    void ResetAndClose(bool bReset);
    void RefreshNoti(const FriendData& unit);
    /// The reforge cost row of the companion's next step: min(reforge count + 1, the largest
    /// step of its grade); null when the grade has no step.
    [[nodiscard]] static const FriendReforgeCostDB* NextReforgeCost(const FriendData& unit);
    /// Whether a pending reforge roll waits on the server ("~" or empty: none).
    [[nodiscard]] static bool HasPendingReforge(const FriendData& unit);

    void OnClickClose();
    void OnClickLock();
    void OnClickParty();
    void OnClickUnParty();
    void OnClickSell();
    void OnClickRankUp();
    void OnClickDetail();
    void OnClickReforgeFriend();
    /// Opens the rebirth panel for the companion; past its last rebirth level a toast says so.
    void OnClickRebirth();
    /// Makes the preview when there is none and puts its first sprite at sorting order z.
    void SetUnitOrder(std::int32_t z);
    /// After a level change: final stats, skills and stats, the owner's party slots, the top bar, the dots.
    void RefreshUISendLevelUp();
    void OnClickOpenDetailData();
    void OnClickCloseDetailData();
    /// A skill icon held down (the tooltip at the icon, with the skill's name and text) or
    /// released (the tooltip hidden).
    void OnPressSkillSlot(SlotFriendSkillDesc& slot, bool pressed);
    /// Fills the detailed stat panel with the final stats, shown or not.
    void FillDetailedStatView();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopFriendInfo::cParent)
            .Add("txt_name", &PopFriendInfo::txt_name)
            .Add("txt_grade", &PopFriendInfo::txt_grade)
            .Add("objBtnLockOn", &PopFriendInfo::objBtnLockOn)
            .Add("objBtnLockOff", &PopFriendInfo::objBtnLockOff)
            .Add("t_unit", &PopFriendInfo::t_unit)
            .Add("t_rank", &PopFriendInfo::t_rank)
            .Add("spr_rankEdge", &PopFriendInfo::spr_rankEdge)
            .Add("trf_sex", &PopFriendInfo::trf_sex)
            .Add("trf_groundType", &PopFriendInfo::trf_groundType)
            .Add("sprite_attackType", &PopFriendInfo::sprite_attackType)
            .Add("sprite_race", &PopFriendInfo::sprite_race)
            .Add("t_skillIcon", &PopFriendInfo::t_skillIcon)
            .Add("tr_skillToolTip", &PopFriendInfo::tr_skillToolTip)
            .Add("lb_skillTitle", &PopFriendInfo::lb_skillTitle)
            .Add("lb_skillDesc", &PopFriendInfo::lb_skillDesc)
            .Add("lb_attack_or_heal_type", &PopFriendInfo::lb_attack_or_heal_type)
            .Add("lb_attack", &PopFriendInfo::lb_attack)
            .Add("lb_defense", &PopFriendInfo::lb_defense)
            .Add("lb_health", &PopFriendInfo::lb_health)
            .Add("detailedStatView", &PopFriendInfo::detailedStatView)
            .Add("btn_parent", &PopFriendInfo::btn_parent,
                 engine::Optional("a card without a button row laid out by a grid"))
            .Add("spr_bg_grade", &PopFriendInfo::spr_bg_grade)
            .Add("obj_uniqueFriend", &PopFriendInfo::obj_uniqueFriend)
            .Add("grid_buttons", &PopFriendInfo::grid_buttons)
            .Add("btnSell", &PopFriendInfo::btnSell)
            .Add("btnParty", &PopFriendInfo::btnParty)
            .Add("btnUnParty", &PopFriendInfo::btnUnParty)
            .Add("noti_rank_up", &PopFriendInfo::noti_rank_up)
            .Add("popCheck", &PopFriendInfo::popCheck)
            .Add("popReforgeFriend", &PopFriendInfo::popReforgeFriend)
            .Add("popFriendRankUp", &PopFriendInfo::popFriendRankUp)
            .Add("popFriendRankUpResult", &PopFriendInfo::popFriendRankUpResult)
            .Add("popRebirthFriend", &PopFriendInfo::popRebirthFriend);
    }

protected:
    void OnShow() override;

private:
    void Init();
    void Redraw();
    void RefreshButtons();
    void RefreshSkills();
    void RefreshStats();
    void ShowPreview();
    void DestroyPreview();
    void SendReforge();
};
