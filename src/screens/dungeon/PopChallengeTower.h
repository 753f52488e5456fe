/*
 * Declares the tower popup that PopDungeon opens once the server's tower reply has come. OpenUI
 * takes that reply along with the list that asked for it, and SetFloor takes the same reply type.
 * The members are of two sorts: widget handles and settings registered by name in Fields, and
 * working values, such as the zone row, the cost row and the two times, which start empty, null or
 * zero. The request to enter a floor belongs to the private Enter, and its reply comes back
 * through callbackEnterzone.
 */
#pragma once
// The challenge tower: the tower's floors with those the player has reached, the picked
// floor's power, score, rewards and entry cost, the player's own ranking and the others',
// the free-entry reset and season-end countdowns, and the entry of the picked floor (one
// request, then the stage scene in tower mode).

#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <string>
#include <vector>

// Here these types are named just through handles, pointers and references, so forward
// declarations are enough. A source file that uses their members has to include the full headers.
class ChallengeTowerCloud;
class ChallengeTowerFloor;
class PopDungeon;
class SlotChallengeTowerRank;
struct T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER;
struct T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER;

class PopChallengeTower : public PopSubBase {
public:
    std::vector<engine::Handle<engine::Sprite>> spr_TopButton;
    std::vector<engine::Handle<engine::Label>> lb_TopButton;
    std::vector<engine::Handle<engine::GameObject>> obj_Tap;
    engine::Handle<engine::Label> lb_Title, lb_Score, lb_AttackPower, lb_ChanceCount, lb_remainSeasonTime;
    engine::Handle<engine::GameObject> Tr_TowerFloor; ///< children: the floor cells; holds the grid
    engine::Handle<engine::ScrollView> scrollview_Floor;
    std::vector<engine::Handle<GenericItemSlot>> slots;
    std::vector<engine::Handle<engine::Label>> lb_Reward;
    engine::Handle<engine::GameObject> Tr_Rank; ///< children: the others' ranking cells
    engine::Handle<SlotChallengeTowerRank> Hero_Rank;
    engine::Handle<engine::GameObject> obj_btn_join_free, obj_btn_join_sale;
    engine::Handle<engine::Sprite> spr_enter_cost_type;
    engine::Handle<engine::Label> lb_enter_cost_value;
    // The table row pointers start null, so a reader has to test them before a row has been
    // assigned.
    const ChallengeTowerReenterCostDB* enterData = nullptr;
    const ChallengeTowerReenterRewardDB* enterRewardDB = nullptr;
    // Both times start at 0, which means not yet assigned and must not be taken for a real
    // deadline.
    std::int64_t l_SeasonEndTime = 0;
    std::int64_t l_FreeTicket_Reset_Time = 0;
    const ZoneDB* zonedb = nullptr;
    std::string ClearFloor;
    engine::Handle<PopDungeon> cParent;
    std::string snd_open;
    engine::Handle<engine::Panel> panel;
    engine::Handle<engine::GameObject> tr_MoveablePop;
    engine::Handle<ChallengeTowerCloud> cloud;
    std::vector<engine::Handle<ChallengeTowerFloor>> listFloor;
    std::int32_t Free_enter_count = 0;

    // PopDungeon::CallChallengetower calls this after copying the reply's user record, if there is
    // one, into GX::pd, so that record is already in place here.
    void OpenUI(PopDungeon* parent, const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply);
    void CloseUI();
    // The tab numbers are fixed by these two handlers: 0 is the info tab and 1 the ranking tab.
    // Code that indexes by tab has to keep that order.
    void OnclickInfo() { OnclickTopButton(0); }
    void OnClickRank() { OnclickTopButton(1); }
    void OnclickTopButton(int tab);
    void OnClickJoin();
    void SetFloor(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply);
    /// Draws the picked floor; nothing for none.
    void RefreshUI(const ZoneDB* floor);
    void setReward(const std::string& zoneId);
    void InitPlayData();
    void callbackEnterzone(const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& reply);
    void OpenAnimation();
    void CloseAnimation();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The strings are the names the fields are registered under, so renaming a member leaves
        // its string to be kept as it is. Working state such as zonedb, enterData, listFloor and
        // cParent is left out and has to be set by code.
        f.Add("spr_TopButton", &PopChallengeTower::spr_TopButton)
            .Add("lb_TopButton", &PopChallengeTower::lb_TopButton)
            .Add("obj_Tap", &PopChallengeTower::obj_Tap)
            .Add("lb_Title", &PopChallengeTower::lb_Title)
            .Add("lb_Score", &PopChallengeTower::lb_Score)
            .Add("lb_AttackPower", &PopChallengeTower::lb_AttackPower)
            .Add("lb_ChanceCount", &PopChallengeTower::lb_ChanceCount)
            .Add("lb_remainSeasonTime", &PopChallengeTower::lb_remainSeasonTime)
            .Add("Tr_TowerFloor", &PopChallengeTower::Tr_TowerFloor)
            .Add("scrollview_Floor", &PopChallengeTower::scrollview_Floor)
            .Add("slots", &PopChallengeTower::slots)
            .Add("lb_Reward", &PopChallengeTower::lb_Reward)
            .Add("Tr_Rank", &PopChallengeTower::Tr_Rank)
            .Add("Hero_Rank", &PopChallengeTower::Hero_Rank)
            .Add("obj_btn_join_free", &PopChallengeTower::obj_btn_join_free)
            .Add("obj_btn_join_sale", &PopChallengeTower::obj_btn_join_sale)
            .Add("spr_enter_cost_type", &PopChallengeTower::spr_enter_cost_type)
            .Add("lb_enter_cost_value", &PopChallengeTower::lb_enter_cost_value)
            .Add("snd_open", &PopChallengeTower::snd_open)
            .Add("panel", &PopChallengeTower::panel)
            .Add("tr_MoveablePop", &PopChallengeTower::tr_MoveablePop)
            .Add("cloud", &PopChallengeTower::cloud);
    }

protected:
    void OnUpdate() override;

private:
    /// The entry: the play flags and the request with the free flag.
    void Enter(const std::string& freeFlag);
};
