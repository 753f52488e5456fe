// The player's PVP state: free tickets over time, the season clock, the player's and
// the opponents' ranking records and the battle results against the opponents.

#include "state/MgrTime.h"
#include "data/GameData.h"
#include "wire/AccountRecords.h"
#include "wire/PvpRecords.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "state/TextSplit.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMaxFreeTicketRow = 122;
constexpr std::int32_t kTicketIntervalRow = 125;

/// Seconds since the ticket time; a ticket time in the future counts as none elapsed.
std::int64_t TicketElapsed(std::int64_t ticketTime) {
    return std::max<std::int64_t>(0, MgrTime::Instance().GetCurrentTime() - ticketTime);
}

} // namespace

std::int32_t PersistData::GetPvpMaxFreeTicet() {
    if (idx_max_pvp_free_ticket < 0) idx_max_pvp_free_ticket = GX::gd->GetGlobalInt(kMaxFreeTicketRow);
    return idx_max_pvp_free_ticket;
}

std::int32_t PersistData::GetPvpTicket() {
    const std::int32_t max = GetPvpMaxFreeTicet();
    if (pvp_ticket >= max) return pvp_ticket;
    const std::int64_t interval = GX::gd->GetGlobalLong(kTicketIntervalRow);
    // Without a refill interval no ticket is gained over time.
    const std::int64_t gained = interval > 0 ? TicketElapsed(pvp_ticket_time) / interval : 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(max, pvp_ticket + gained));
}

std::int64_t PersistData::GetPvpTicketRefreshTime() {
    if (GetPvpTicket() > 0) return 0;
    const std::int32_t interval = GX::gd->GetGlobalInt(kTicketIntervalRow);
    if (interval <= 0) return 0;
    const auto elapsed = static_cast<std::int32_t>(TicketElapsed(pvp_ticket_time));
    return interval - elapsed % interval;
}

std::int64_t PersistData::GetPvpSeasonRemainTime() const {
    return pvp_season_end_time - MgrTime::Instance().GetCurrentTime();
}

void PersistData::SetPvpPlayer_RankingInfo(const T_WEB_PVP_RANKING_LIST& row) {
    if (!pvp_user_info_player) return;
    pvp_user_info_player->user_ranking_info = std::make_shared<PvpUserRankingInfo>(row);
}

void PersistData::SetPvpOpponent_RankingList(const std::vector<T_WEB_PVP_RANKING_LIST>* rows) {
    if (!rows) return;
    std::vector<std::shared_ptr<PvpUserRankingInfo>> list;
    list.reserve(rows->size());
    for (const auto& row : *rows)
        list.push_back(std::make_shared<PvpUserRankingInfo>(row));
    array_pvp_opponent_ranking_info = std::move(list);
}

std::int32_t PersistData::GetFlag_PvpReuslt_Opponent(std::int32_t user_index) const {
    if (array_pvp_opponent_ranking_info.empty()) return 0;
    if (!pvp_user_info_player || !pvp_user_info_player->user_ranking_info) return 0;
    const auto& battles = pvp_user_info_player->user_ranking_info->battle_list;
    const std::string key = std::to_string(user_index);
    // Row i of the battle list belongs to opponent i; a shorter battle list ends the walk.
    const std::size_t count = std::min(array_pvp_opponent_ranking_info.size(), battles.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!array_pvp_opponent_ranking_info[i]) continue;
        if (battles[i][0] == key) return state::ParseInt32(battles[i][1]).value_or(0);
    }
    return 0;
}

void PersistData::SetPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA* reply) {
    if (reply == nullptr) return;
    if (reply->goods_data) SetUserGoodsData(*reply->goods_data);
    pvp_season_end_time = reply->season_end_timestamp;
    pvp_season_reward_flag = reply->season_reward_flag;
    pvp_tier_reward_flag = reply->tier_reward_flag;
    // An empty player list leaves the player's row as it was.
    if (const auto* row = state::FirstOf(reply->tbl_pvp_ranking_list)) SetPvpPlayer_RankingInfo(*row);
    SetPvpOpponent_RankingList(state::ListOf(reply->tbl_pvp_ranking_other_info));
}

void PersistData::SetPvpPlayer_RecordList(const T_WEB_PVP_GET_PVP_RECORD* reply) {
    array_pvp_record_info.clear();
    if (reply == nullptr || !reply->pvp_record_list) return;
    for (const auto& record : *reply->pvp_record_list)
        array_pvp_record_info.push_back(std::make_shared<T_WEB_PVP_RECORD>(record));
}
