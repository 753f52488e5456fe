#pragma once
// The ranking page of the dungeon entry popup: asks for the shown dungeon's ranking each
// time the page is shown and fills the player's own cell and the top players' cells.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/social/RankingSlots.h"
#include "state/RankingRecords.h"

#include <vector>

class PopDungeonEnter;
struct T_WEB_STAGE_GET_DUNGEON_RANKING_LIST;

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
