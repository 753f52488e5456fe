/*
 * Requests a dungeon's ranking when the page is shown and turns the reply into rows for the cells.
 * OnShow blanks the page, registers the callback and sends the request; CallbackRankingList
 * rebuilds myRank and rankList from the reply, and RefreshUI draws them. The page stays blank
 * until the reply arrives.
 */
#include "screens/dungeon/UI_DungeonRank.h"

#include "data/TextFormat.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/StageRecords.h"

void UI_DungeonRank::OnShow() {
    // Cells from an earlier showing are hidden first, so they are not taken for the ranking of the
    // dungeon now being asked for.
    DisableSlot();
    const PopDungeonEnter* entry = cParent.Get();
    // Without the entry popup or its dungeon row there is no id to ask for, so nothing is sent and
    // the page stays blank.
    if (!entry || !entry->extraDungeonDB) return;
    // The handler is in place before the request goes out, so the reply finds it.
    VHRecvManager::Instance().callback_stage_get_dungeon_ranking_list.Set(
        Owner(), [this](const T_WEB_STAGE_GET_DUNGEON_RANKING_LIST& reply) { CallbackRankingList(reply); });
    VHSendManager::Instance().VHStageGetDungeonRankingList(entry->extraDungeonDB->dungeon_id);
}

void UI_DungeonRank::DisableSlot() {
    dungeon_ui::SetShown(mySlot, false);
    dungeon_ui::HideChildren(t_contents);
}

void UI_DungeonRank::CallbackRankingList(const T_WEB_STAGE_GET_DUNGEON_RANKING_LIST& reply) {
    myRank.Init();
    // The own cell's tap opens the player's own hero, as the season ranking's own row does:
    // a row of account 0 would ask the server for a player that does not exist.
    myRank.user_index = GX::pd->user_index;
    myRank.hero_name = GX::pd->heroName;
    // Only the first row is used. If there is none, the rank, level, time and score keep the
    // values Init gave them, and the own cell is still drawn with the player's name.
    if (reply.tbl_dungeon_ranking && !reply.tbl_dungeon_ranking->empty()) {
        const auto& own = reply.tbl_dungeon_ranking->front();
        myRank.rank = own.user_ranking;
        myRank.level = own.dungeon_level;
        myRank.clear_time = own.play_time;
        myRank.score = own.clear_score;
        myRank.dungeon_level = own.dungeon_level;
    }
    // Cleared even when the reply has no list, so rows from an earlier reply don't remain.
    rankList.clear();
    if (reply.tbl_dungeon_ranking_ranker)
        for (const auto& r : *reply.tbl_dungeon_ranking_ranker) {
            RankSlotData row;
            row.user_index = r.user_index;
            row.rank = r.user_ranking;
            row.level = r.dungeon_level;
            row.clear_time = r.play_time;
            row.score = r.clear_score;
            row.dungeon_level = r.dungeon_level;
            row.hero_name = r.hero_name;
            row.user_portrait = r.user_portrait;
            row.portrait_edge = r.portrait_edge;
            rankList.push_back(row);
        }
    RefreshUI();
}

void UI_DungeonRank::RefreshUI() {
    // Hides cells left from a longer list: after ten rows, a reply with three would otherwise
    // leave seven old ones visible.
    DisableSlot();
    if (RankSlot* mine = mySlot.Get()) {
        mine->SetData(myRank);
        mine->Owner().SetActive(true);
    }
    engine::GameObject* cells = t_contents.Get();
    if (!cells) return;
    // Rows go to cells in reply order, without sorting by rank. Rows beyond the number of children
    // are not shown, and a child without a RankSlot uses up its row.
    for (std::size_t i = 0; i < rankList.size() && i < cells->ChildCount(); ++i)
        if (auto* cell = cells->Child(i)->GetComponent<RankSlot>()) {
            cell->SetData(rankList[i]);
            cell->Owner().SetActive(true);
        }
}
