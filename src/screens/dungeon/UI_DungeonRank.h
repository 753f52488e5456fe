#pragma once
// The ranking page of the dungeon entry popup: asks for the shown dungeon's ranking each
// time the page is shown and fills the player's own cell and the top players' cells.
// RankSlot is the least ranking cell these pages need: name, place, score and clear time.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "state/RankingRecords.h"

#include <vector>

class PopDungeonEnter;
struct T_WEB_STAGE_GET_DUNGEON_RANKING_LIST;

class RankSlot : public engine::Component {
public:
    engine::Handle<engine::Label> lb_name, lb_rank, lb_score, lb_time;
    engine::Handle<engine::GameObject> obj_noRank;
    RankSlotData data;

    /// Shows a row; a place of 0 shows the no-rank mark instead of the place.
    void SetData(const RankSlotData& row);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &RankSlot::lb_name)
            .Add("lb_rank", &RankSlot::lb_rank)
            .Add("lb_score", &RankSlot::lb_score)
            .Add("lb_time", &RankSlot::lb_time)
            .Add("obj_noRank", &RankSlot::obj_noRank);
    }
};

class UI_DungeonRank : public engine::Component {
public:
    engine::Handle<PopDungeonEnter> cParent;
    engine::Handle<engine::GameObject> t_contents; ///< children: the top players' RankSlot cells
    engine::Handle<RankSlot> mySlot;
    RankSlotData myRank;
    std::vector<RankSlotData> rankList;

    void DisableSlot();
    void CallbackRankingList(const T_WEB_STAGE_GET_DUNGEON_RANKING_LIST& reply);
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &UI_DungeonRank::cParent)
            .Add("t_contents", &UI_DungeonRank::t_contents)
            .Add("mySlot", &UI_DungeonRank::mySlot);
    }

protected:
    void OnShow() override;
};
