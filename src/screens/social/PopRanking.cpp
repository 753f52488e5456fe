/*
 * Runs three ranking tabs off server replies: a tab click stores a reply handler and sends a
 * request, and the reply sets the shown tab, copies its page and own row, refills the grid and
 * redraws. taptype changes only in the three reply handlers, and RowCount, UpdateCell and Redraw
 * pick their data by it. The grid holds blank entries, and a cell looks its row up by index when
 * it is updated. m_nPageNumber also tells whether anything was requested: closing sets it to 0, so
 * the next showing asks for the dungeon tab again.
 */
#include "screens/social/PopRanking.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/SocialUi.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "wire/PvpRecords.h"

#include <algorithm>

namespace {
// The content number handed to OpenManager on showing. It is independent of the dungeon page size
// used in CallbackGetTotalRankingList, which is also 20.
constexpr std::int32_t kRankingContent = 20;
// Caps PagesOf, and so the last page OnClickPageRight can ask for, however many players the server
// counts.
constexpr std::int32_t kMaxPages = 10;

// Turns a null id into an empty string; for the portrait, DrawPortrait later replaces that with
// the default one.
std::string Own(const std::string* id) {
    return id ? *id : std::string();
}

/// The own row of a tab: the player's identity, with rank and score copied only from
/// exactly one record of the player.
template <class Row, class Record, class Copy>
Row OwnRow(const std::optional<std::vector<Record>>& records, Copy copy) {
    // The identity comes from local player data, so the own row has a name and portrait even when
    // the reply brings no record of the player.
    auto& pd = *GX::pd;
    Row own;
    own.user_index = pd.user_index;
    own.hero_name = pd.heroName;
    own.user_portrait = Own(RelicManager::Instance().GetEquipped_portrait_id());
    own.portrait_edge = Own(RelicManager::Instance().GetEquipped_portrait_edge_id());
    own.country = pd.user_nation;
    // An absent list, an empty one, several records or a record of another user all skip the copy
    // and leave rank and score at the record's defaults.
    if (records && records->size() == 1 && static_cast<std::int64_t>(records->front().user_index) == pd.user_index)
        copy(own, records->front());
    return own;
}
} // namespace

// perPage must not be 0, as it divides the total; the callers pass 20 or 10.
std::int32_t PopRanking::PagesOf(std::int32_t total, std::int32_t perPage) {
    // A remainder adds one page: 45 rows at 20 a page give 2 + 1 = 3, while 40 rows give exactly
    // 2.
    std::int32_t pages = total / perPage + (total % perPage != 0 ? 1 : 0);
    // An empty ranking still counts as one page, so the label reads "1 / 1"; 250 rows at 20 a page
    // give 13, cut to 10.
    return std::clamp(pages, 1, kMaxPages);
}

std::string PopRanking::LeftTimeText(std::int64_t left) {
    if (left < 0) left = 0;
    // Hours run on past a day and no part is padded: 3725 seconds give "1:2:5" and 90000 give
    // "25:0:0".
    return std::to_string(left / 3600) + ":" + std::to_string((left % 3600) / 60) + ":" + std::to_string(left % 60);
}

void PopRanking::OnShow() {
    PopBase::OnShow();
    social::BindLobby(main, Owner());
    // The cell factory is installed on the first showing only; later showings reuse the grid and
    // its cells.
    if (!bInit) {
        bInit = true;
        if (auto* list = grid.Get()) {
            // Builds one cell from the template, or returns null when the template is missing or
            // carries no RankingSlot. The cell's callback captures this screen, so the screen must
            // outlive the updates of its cells.
            list->InitData([this, list]() -> engine::GameObject* {
                auto* tmpl = obj_ranking_slot.Get();
                if (!tmpl) return nullptr;
                auto* cell = engine::Engine::Current().Instantiate(*tmpl, &list->Owner()).GetComponent<RankingSlot>();
                if (!cell) return nullptr;
                cell->onUpdate = [this](RankingSlot& c, std::int32_t i) { UpdateCell(c, i); };
                return cell ? &cell->Owner() : nullptr;
            });
            FillList();
        }
    }
    // Runs on every showing, but sends a request only while m_nPageNumber is 0.
    Make();
    social::OpenTween(anim.Get());
    // Set anew on each showing, because CloseCallBack clears it.
    closeCallBack = [this] { CloseCallBack(); };
    OpenManager::Instance().UpdateUI(kRankingContent, 0);
}

void PopRanking::Make() {
    if (m_nPageNumber == 0) {
        // Marks the request as made before the reply arrives, so a second Make does not send it
        // again.
        m_nPageNumber = 1;
        StoreHandler(TapType::Tap_Dungeonn);
        RequestPage(TapType::Tap_Dungeonn, 1);
    }
    // Both stay hidden for now: Redraw shows the own row once a reply arrives, and the reward list
    // waits for OnClickRewardList.
    social::Show(xRewardList, false);
    social::Show(xMyRanking, false);
}

// Called before RequestPage, so that the handler is in place when the reply comes. Each tab has
// its own callback slot, so storing one leaves the handlers of the other tabs alone.
void PopRanking::StoreHandler(TapType tab) {
    auto& recv = VHRecvManager::Instance();
    switch (tab) {
    case TapType::Tap_Dungeonn:
        recv.callback_stage_get_total_ranking_list.Set(
            Owner(), [this](const T_WEB_STAGE_GET_TOTAL_RANKING_LIST& r) { CallbackGetTotalRankingList(r); });
        break;
    case TapType::Tap_ChallengeTower:
        recv.callback_challenge_tower_get_user_challenge_tower.Set(
            Owner(),
            [this](const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& r) { CallbackGetChallengeRanking(r); });
        break;
    case TapType::Tap_PVP:
        recv.callback_pvp_get_pvp_total_ranking.Set(
            Owner(), [this](const T_WEB_PVP_GET_PVP_TOTAL_RANKING& r) { CallbackGetPvpRanking(r); });
        break;
    }
}

void PopRanking::RequestPage(TapType tab, std::int32_t page) {
    auto& send = VHSendManager::Instance();
    switch (tab) {
    case TapType::Tap_Dungeonn: send.VHStageGetTotalRankingList(page); break;
    case TapType::Tap_ChallengeTower: send.VHChallengeTowerGetUserChallengeTower(page); break;
    case TapType::Tap_PVP: send.VHPvpGetPvpTotalRanking(page); break;
    }
}

void PopRanking::OnClickDungeonTap() {
    // taptype and the rows on screen stay as they are until the reply arrives; only the page
    // number returns to 1 here.
    m_nPageNumber = 1;
    StoreHandler(TapType::Tap_Dungeonn);
    RequestPage(TapType::Tap_Dungeonn, 1);
}

void PopRanking::OnClickChallengeTap() {
    m_nPageNumber = 1;
    StoreHandler(TapType::Tap_ChallengeTower);
    RequestPage(TapType::Tap_ChallengeTower, 1);
}

void PopRanking::OnClickPvPTap() {
    m_nPageNumber = 1;
    StoreHandler(TapType::Tap_PVP);
    RequestPage(TapType::Tap_PVP, 1);
}

void PopRanking::OnClickPageRight() {
    // On page 3 of 3 the next would be 4, so nothing is sent. The page number is not advanced
    // here: the reply brings it, which keeps the label in step with the rows shown.
    if (m_nPageNumber + 1 > m_nMaxPageNumber) return;
    RequestPage(taptype, m_nPageNumber + 1);
}

void PopRanking::OnClickPageLeft() {
    if (m_nPageNumber - 1 <= 0) return;
    RequestPage(taptype, m_nPageNumber - 1);
}

void PopRanking::OnClickRewardList() {
    if (auto* view = xRewardList.Get()) view->OpenUI();
    if (auto* scroll = sview_reward.Get()) scroll->ResetPosition();
}

void PopRanking::CallbackGetTotalRankingList(const T_WEB_STAGE_GET_TOTAL_RANKING_LIST& reply) {
    taptype = TapType::Tap_Dungeonn;
    // This reply carries the seconds left, while the tower and PVP replies carry an end timestamp.
    // Adding the current time makes the field an end time on every tab, and OnUpdate subtracts the
    // same clock again.
    m_n64SeasonLeftSecond = MgrTime::Instance().GetCurrentTime() + reply.season_left_second;
    m_nTotalCount = reply.total_count;
    m_nPageNumber = reply.page_number;
    // Dungeon pages hold 20 rows and the other two tabs 10: a total of 45 makes 3 pages here and 5
    // there.
    m_nMaxPageNumber = PagesOf(reply.total_count, 20);
    // A reply without a list empties the page instead of leaving the previous rows in place.
    m_listRankingData = reply.tbl_dungeon_ranking_ranker.value_or(std::vector<T_WEB_DUNGEON_RANKING_RANKER>{});
    m_tMyRankingData = OwnRow<T_WEB_DUNGEON_RANKING_RANKER>(reply.tbl_dungeon_ranking, [](auto& own, const auto& r) {
        own.season_index = r.season_index;
        own.user_ranking = r.user_ranking;
        own.dungeon_id = r.dungeon_id;
        own.dungeon_level = r.dungeon_level;
        own.play_time = r.play_time;
        own.clear_score = r.clear_score;
        own.reg_datetime = r.reg_datetime;
        own.total_ranking = r.total_ranking;
        own.reward_flag = r.reward_flag;
    });
    // Must follow the assignments of taptype and the list, since FillList counts its entries
    // through RowCount.
    FillList();
    Redraw();
}

void PopRanking::CallbackGetChallengeRanking(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply) {
    taptype = TapType::Tap_ChallengeTower;
    m_n64SeasonLeftSecond = reply.season_end_timestamp;
    m_nTotalCount = reply.total_challenge_player;
    m_nPageNumber = reply.current_page_number;
    m_nMaxPageNumber = PagesOf(reply.total_challenge_player, 10);
    m_listChallengeRankingData =
        reply.tbl_challenge_tower_ranking_other_info.value_or(std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>{});
    // The guild name is taken from the record because OwnRow fills in no guild; without a matching
    // record it keeps its default.
    m_tMyChallengeRankingData = OwnRow<T_WEB_CHALLENGE_TOWER_RANKING_LIST>(reply.tbl_challenge_tower_ranking_info, [](auto& own, const auto& r) {
        own.season_index = r.season_index;
        own.challenge_tower_ranking = r.challenge_tower_ranking;
        own.challenge_tower_score = r.challenge_tower_score;
        own.guild_name = r.guild_name;
    });
    FillList();
    Redraw();
}

void PopRanking::CallbackGetPvpRanking(const T_WEB_PVP_GET_PVP_TOTAL_RANKING& reply) {
    taptype = TapType::Tap_PVP;
    // A reply without base data falls back to a default record, and PagesOf still yields at least
    // one page.
    const T_WEB_RANKING_BASE_DATA base = reply.ranking_base_data.value_or(T_WEB_RANKING_BASE_DATA{});
    m_n64SeasonLeftSecond = base.season_end_timestamp;
    m_nTotalCount = base.total_count;
    m_nPageNumber = base.page_number;
    m_nMaxPageNumber = PagesOf(base.total_count, 10);
    list_mPvPRankingData = reply.tbl_pvp_ranking_other_info.value_or(std::vector<T_WEB_PVP_RANKING_LIST>{});
    m_tMyPvPRankingData = OwnRow<T_WEB_PVP_RANKING_LIST>(reply.tbl_pvp_ranking_list, [](auto& own, const auto& r) {
        own.season_index = r.season_index;
        own.pvp_ranking = r.pvp_ranking;
        own.pvp_score = r.pvp_score;
        own.guild_name = r.guild_name;
    });
    FillList();
    Redraw();
}

std::size_t PopRanking::RowCount() const {
    switch (taptype) {
    case TapType::Tap_Dungeonn: return m_listRankingData.size();
    case TapType::Tap_ChallengeTower: return m_listChallengeRankingData.size();
    case TapType::Tap_PVP: return list_mPvPRankingData.size();
    }
    return 0;
}

void PopRanking::FillList() {
    auto* list = grid.Get();
    if (!list) return;
    // The old entries are dropped first, so the entry count equals RowCount afterwards. The new
    // ones carry no row; only their number matters, as UpdateCell finds the row by index.
    list->ClearItem(false);
    for (std::size_t i = 0; i < RowCount(); ++i)
        list->AddItem(std::make_shared<ReuseCellData>(), false);
    list->UpdateAllCellData();
}

void PopRanking::UpdateCell(RankingSlot& cell, std::int32_t index) {
    // Rejects the -1 that RankingSlot::UpdateData passes for a cell without data, and an index
    // past the end of a shorter new page.
    if (index < 0 || static_cast<std::size_t>(index) >= RowCount()) return;
    const auto i = static_cast<std::size_t>(index);
    switch (taptype) {
    case TapType::Tap_Dungeonn: cell.SetData(this, m_listRankingData[i]); break;
    case TapType::Tap_ChallengeTower: cell.SetData(this, m_listChallengeRankingData[i]); break;
    case TapType::Tap_PVP: cell.SetData(this, list_mPvPRankingData[i]); break;
    }
}

void PopRanking::Redraw() {
    social::SetText(lb_page_number, std::to_string(m_nPageNumber) + " / " + std::to_string(m_nMaxPageNumber));
    social::Show(btn_Reward, true);
    social::Show(xMyRanking, true);
    // The enum value serves as the index, so lb_TapLabel and spr_TapBtn must be filled in the
    // order dungeon, tower, PVP.
    const auto current = static_cast<std::size_t>(taptype);
    for (std::size_t i = 0; i < lb_TapLabel.size(); ++i)
        if (auto* label = lb_TapLabel[i].Get())
            label->color = GameData::ToColor(i == current ? 0xFFFFFFFFu : 0xD6D6D6FFu);
    for (std::size_t i = 0; i < spr_TapBtn.size(); ++i) {
        if (i == current)
            GameData::SetUISpriteGradient(spr_TapBtn[i].Get(), 0x7FBECEFFu, 0x3FB0E8FFu);
        else
            GameData::SetUISpriteGradient(spr_TapBtn[i].Get(), 0x9E9E9EFFu, 0x818181FFu);
    }
    if (auto* own = xMyRanking.Get()) {
        switch (taptype) {
        case TapType::Tap_Dungeonn: own->SetData(this, m_tMyRankingData); break;
        case TapType::Tap_ChallengeTower: own->SetData(this, m_tMyChallengeRankingData); break;
        case TapType::Tap_PVP:
            // Takes back the Show further up: the PVP tab has no reward table to fill the brackets
            // from.
            social::Show(btn_Reward, false);
            own->SetData(this, m_tMyPvPRankingData);
            break;
        }
    }
    if (auto* list = grid.Get()) {
        // A new page or tab starts at the top instead of at the scroll position of the previous
        // one.
        list->SetPostion(0);
        list->UpdateAllCellData();
    }
    if (auto* brackets = tr_RewardScrollView.Get()) {
        // Hides every bracket first; RankingRewardSlot::SetData shows the ones it fills. Brackets
        // beyond the end of the table stay hidden, and on the PVP tab all of them do.
        for (std::size_t i = 0; i < brackets->ChildCount(); ++i)
            brackets->Child(i)->SetActive(false);
        std::size_t at = 0;
        const auto fill = [&](const auto& table) {
            for (const auto& [id, row] : table) {
                // Table rows take the children in order, and the loop ends early when no child is
                // left for a row.
                engine::GameObject* child = brackets->Child(at++);
                if (!child) break;
                if (auto* slot = child->GetComponent<RankingRewardSlot>()) slot->SetData(this, row);
            }
        };
        if (taptype == TapType::Tap_Dungeonn) fill(GX::gd->dicRankingRewardDB);
        if (taptype == TapType::Tap_ChallengeTower) fill(GX::gd->dicChallengeRankingRewardDB);
    }
    // Comes last, once it is settled which brackets are visible.
    if (auto* g = grid_reward.Get()) g->Reposition();
}

void PopRanking::OnUpdate() {
    // No countdown is written while nothing has been requested, which includes the time after
    // closing.
    if (!lb_left_time.Get() || m_nPageNumber == 0) return;
    social::SetText(lb_left_time, LeftTimeText(m_n64SeasonLeftSecond - MgrTime::Instance().GetCurrentTime()));
}

void PopRanking::CloseCallBack() {
    // Lets the next showing request the first dungeon page afresh instead of keeping the old data.
    m_nPageNumber = 0;
    closeCallBack = nullptr;
    social::CloseTween(anim.Get(), *this);
}

void PopRanking::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickDungeonTap", &PopRanking::OnClickDungeonTap);
    m.Add("OnClickChallengeTap", &PopRanking::OnClickChallengeTap);
    m.Add("OnClickPvPTap", &PopRanking::OnClickPvPTap);
    m.Add("OnClickPageRight", &PopRanking::OnClickPageRight);
    m.Add("OnClickPageLeft", &PopRanking::OnClickPageLeft);
    m.Add("OnClickRewardList", &PopRanking::OnClickRewardList);
}
