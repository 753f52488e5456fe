#pragma once
// The dungeon list: asks for the dungeon schedule each time it is shown, lists the raid
// dungeons of the schedule in table order and then the daily ones, remembers the level
// last chosen per dungeon ("dungeonDifficulty"), and opens the entry popup for a picked
// dungeon (the daily entry popup, with the server's rules, for a daily one), the challenge tower or a PVP visit. It appears, and the lobby's panels go, at the "covered" point of
// the lobby fade; the reverse happens when it closes.

#include "data/GameType.h"
#include "data/tables/DungeonTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <map>
#include <string>

class DungeonSlot;
class PopChallengeTower;
class PopDungeonEnter;
class PopDungeonEnterBase;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
struct T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER;
struct T_WEB_PVP_GET_PVP_DATA;
struct T_WEB_STAGE_GET_DUNGEON_INFO_LIST;
struct T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT;

class PopDungeon : public PopBase {
public:
    engine::Handle<engine::ScrollView> scrollview_raid;
    engine::Handle<engine::GameObject> obj_mainPop;
    engine::Handle<engine::GameObject> contents_raid; ///< children: the DungeonSlot cells
    engine::Handle<engine::Label> lb_dungeon_free_count;
    engine::Handle<PopDungeonEnter> cPopDungeonEnter;
    engine::Handle<PopChallengeTower> cPopChallengTower;
    /// Dungeon id to the level last chosen.
    std::map<std::string, std::int32_t> selectedDifficulty;
    engine::Handle<PopDungeonEnterBase> cPopDungeonEnterBase; ///< the entry popup of daily dungeons
    /// The kind of dungeons listed; RAID once the schedule came. Daily dungeons are listed after them.
    GameType::E_DungeonType eDungeonType = GameType::E_DungeonType::RAID;

    /// The kind a listed row is played as: DAILY for a daily dungeon, else the list's kind.
    [[nodiscard]] GameType::E_DungeonType KindOf(const ExtraDungeonDB& row) const;

    void LoadDifficulty();
    /// The stored level of the dungeon; 1 when none is stored.
    [[nodiscard]] std::int32_t GetDifficulty(const std::string& dungeonId) const;
    /// Stores the level and saves the whole map.
    void SaveDifficulty(const std::string& dungeonId, std::int32_t level);
    void CallbackOpenPopdungeon(const T_WEB_STAGE_GET_DUNGEON_INFO_LIST& reply);
    void RefreshUI();
    /// The lobby fade's "covered" point: the list shows (opening) or leaves (closing).
    void OnFadeAnimationTrigger();
    void SelectSlotAnimation(DungeonSlot& picked, const ExtraDungeonDB& row);
    void ResetSlotAnimation();
    /// Opens the entry popup of the row; for a daily dungeon once its rules have come.
    void OpenPopEnter(const ExtraDungeonDB& row);
    void CallbackDungeonInfoLimit(const ExtraDungeonDB& row, const T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT& reply);
    void OnClickChallengeTower();
    void CallChallengetower(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply);
    void OnClick_PVP();
    void CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& reply);
    void CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
    void OnClickBottomButtons();
    void OnClickClose() override;
    void CloseCallback();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("scrollview_raid", &PopDungeon::scrollview_raid)
            .Add("obj_mainPop", &PopDungeon::obj_mainPop)
            .Add("contents_raid", &PopDungeon::contents_raid)
            .Add("lb_dungeon_free_count", &PopDungeon::lb_dungeon_free_count)
            .Add("cPopDungeonEnter", &PopDungeon::cPopDungeonEnter)
            .Add("cPopChallengTower", &PopDungeon::cPopChallengTower)
            .Add("cPopDungeonEnterBase", &PopDungeon::cPopDungeonEnterBase);
    }

protected:
    void OnShow() override;
    void OnDestroy() override;

private:
    void RemoveFadeListener();
    void ShowEnter(PopDungeonEnterBase* enter, const ExtraDungeonDB& row);
    std::uint64_t fadeListener_ = 0; ///< the fade clip's listener, 0 when none
};
