#pragma once
// The ranking screen: the season-wide dungeon ranking, the challenge tower ranking and
// the PVP ranking, one server page at a time, with the player's own row, the time left
// in the season and the reward brackets of the dungeon and tower rankings. The tab
// shown is the one whose reply arrived last.

#include "screens/social/RankingSlots.h"
#include "ui/UIReuseGrid.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopBase.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "wire/AccountRecords.h"
#include "wire/StageRecords.h"

#include <cstdint>
#include <vector>

struct T_WEB_PVP_GET_PVP_TOTAL_RANKING;

class PopRanking : public PopBase {
public:
    enum class TapType { Tap_Dungeonn = 0, Tap_ChallengeTower = 1, Tap_PVP = 2 };

    TapType taptype = TapType::Tap_Dungeonn;
    /// The page shown; 0 while nothing was asked since the screen last closed.
    std::int32_t m_nPageNumber = 0;
    std::int32_t m_nMaxPageNumber = 1;
    std::int32_t m_nTotalCount = 0;
    /// The season's end in server epoch seconds.
    std::int64_t m_n64SeasonLeftSecond = 0;
    bool bInit = false;
    std::vector<T_WEB_DUNGEON_RANKING_RANKER> m_listRankingData;
    T_WEB_DUNGEON_RANKING_RANKER m_tMyRankingData;
    std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST> m_listChallengeRankingData;
    T_WEB_CHALLENGE_TOWER_RANKING_LIST m_tMyChallengeRankingData;
    std::vector<T_WEB_PVP_RANKING_LIST> list_mPvPRankingData;
    T_WEB_PVP_RANKING_LIST m_tMyPvPRankingData;

    std::vector<engine::Handle<engine::Label>> lb_TapLabel;
    std::vector<engine::Handle<engine::Sprite>> spr_TapBtn;
    engine::Handle<engine::Label> lb_page_number;
    engine::Handle<engine::Label> lb_left_time;
    engine::Handle<RankingSlot> xMyRanking;
    engine::Handle<engine::GameObject> btn_Reward;
    engine::Handle<engine::GameObject> tr_RewardScrollView;
    engine::Handle<engine::Grid> grid_reward;
    engine::Handle<PopRankingRewardView> xRewardList;
    engine::Handle<engine::ScrollView> sview_reward;
    engine::Handle<UIReuseGrid> grid;
    engine::Handle<engine::GameObject> obj_ranking_slot;
    engine::Handle<PopAnimCtrl> anim;

    /// Asks for the dungeon ranking's first page when nothing was asked yet.
    void Make() override;
    void OnClickDungeonTap();
    void OnClickChallengeTap();
    void OnClickPvPTap();
    void OnClickPageRight();
    void OnClickPageLeft();
    void OnClickRewardList();
    void CloseCallBack();

    void CallbackGetTotalRankingList(const T_WEB_STAGE_GET_TOTAL_RANKING_LIST& reply);
    void CallbackGetChallengeRanking(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply);
    void CallbackGetPvpRanking(const T_WEB_PVP_GET_PVP_TOTAL_RANKING& reply);

    /// Pages offered for a total: ceil(total / per page), held to 1 to 10.
    [[nodiscard]] static std::int32_t PagesOf(std::int32_t total, std::int32_t perPage);
    /// The countdown text of the seconds left ("0:0:0" once the season has ended).
    [[nodiscard]] static std::string LeftTimeText(std::int64_t left);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_TapLabel", &PopRanking::lb_TapLabel)
            .Add("spr_TapBtn", &PopRanking::spr_TapBtn)
            .Add("lb_page_number", &PopRanking::lb_page_number)
            .Add("lb_left_time", &PopRanking::lb_left_time)
            .Add("xMyRanking", &PopRanking::xMyRanking)
            .Add("btn_Reward", &PopRanking::btn_Reward)
            .Add("tr_RewardScrollView", &PopRanking::tr_RewardScrollView)
            .Add("grid_reward", &PopRanking::grid_reward)
            .Add("xRewardList", &PopRanking::xRewardList)
            .Add("sview_reward", &PopRanking::sview_reward)
            .Add("grid", &PopRanking::grid)
            .Add("obj_ranking_slot", &PopRanking::obj_ranking_slot)
            .Add("anim", &PopRanking::anim);
    }

protected:
    void OnShow() override;
    void OnUpdate() override;

private:
    void RequestPage(TapType tab, std::int32_t page);
    void StoreHandler(TapType tab);
    void FillList();
    void Redraw();
    void UpdateCell(RankingSlot& cell, std::int32_t index);
    [[nodiscard]] std::size_t RowCount() const;
};
