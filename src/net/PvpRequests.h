#pragma once
// Area VHPvp: PVP requests.

#include "wire/AccountRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct T_WEB_RANKING_BASE_DATA {
    std::int64_t season_end_timestamp = 0;
    int page_number = 0;
    int total_count = 0;
    int tier_base_ranking = 0;
    int other_tier_base_ranking = 0;
};
VH_WIRE_RECORD(T_WEB_RANKING_BASE_DATA, season_end_timestamp, page_number, total_count, tier_base_ranking,
               other_tier_base_ranking)

struct T_WEB_PVP_RECORD {
    std::string season_index;
    int attacker_user_index = 0;
    int defender_user_index = 0;
    int win_flag = 0;
    std::string pvp_datetime;
    int pvp_ranking = 0;
    int pvp_score = 0;
    int pvp_tier_id = 0;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_RECORD(T_WEB_PVP_RECORD, season_index, attacker_user_index, defender_user_index, win_flag,
               pvp_datetime, pvp_ranking, pvp_score, pvp_tier_id, hero_name, user_portrait, portrait_edge,
               country, guild_name, guild_mark_front, guild_mark_front_color, guild_mark_line,
               guild_mark_line_color, guild_mark_back, guild_mark_back_color)

struct T_WEB_PVP_GET_PVP_DATA {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
    std::int64_t season_end_timestamp = 0;
    int tier_reward_flag = 0;
    int season_reward_flag = 0;
};
VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_DATA, goods_data, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info,
               season_end_timestamp, tier_reward_flag, season_reward_flag)
using WebPvpGetPvpData = WebEnvelope<T_WEB_PVP_GET_PVP_DATA>;

struct T_WEB_PVP_REFRESH_LIST {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_PVP_REFRESH_LIST, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info, goods_data)
using WebPvpRefreshList = WebEnvelope<T_WEB_PVP_REFRESH_LIST>;

struct T_WEB_PVP_FINISH_PVP {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int tier_reward_flag = 0;
};
VH_WIRE_RECORD(T_WEB_PVP_FINISH_PVP, tbl_pvp_ranking_list, goods_data, tier_reward_flag)
using WebPvpFinishPvp = WebEnvelope<T_WEB_PVP_FINISH_PVP>;

struct T_WEB_PVP_GET_PVP_RECORD {
    std::optional<std::vector<T_WEB_PVP_RECORD>> pvp_record_list;
};
VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_RECORD, pvp_record_list)
using WebPvpGetPvpRecord = WebEnvelope<T_WEB_PVP_GET_PVP_RECORD>;

struct T_WEB_PVP_GET_PVP_RANKING {
    std::optional<T_WEB_RANKING_BASE_DATA> ranking_base_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
};
VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_RANKING, ranking_base_data, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info)
using WebPvpGetPvpRanking = WebEnvelope<T_WEB_PVP_GET_PVP_RANKING>;

struct T_WEB_PVP_GET_PVP_TOTAL_RANKING {
    std::optional<T_WEB_RANKING_BASE_DATA> ranking_base_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
};
VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_TOTAL_RANKING, ranking_base_data, tbl_pvp_ranking_list,
               tbl_pvp_ranking_other_info)
using WebPvpGetPvpTotalRanking = WebEnvelope<T_WEB_PVP_GET_PVP_TOTAL_RANKING>;

struct T_WEB_PVP_TODAY_REWARD {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_PVP_TODAY_REWARD, tbl_pvp_ranking_list, goods_data)
using WebPvpTodayReward = WebEnvelope<T_WEB_PVP_TODAY_REWARD>;

struct T_WEB_PVP_START_PVP {
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
};
VH_WIRE_RECORD(T_WEB_PVP_START_PVP, tbl_user, tbl_pvp_ranking_list)
using WebPvpStartPvp = WebEnvelope<T_WEB_PVP_START_PVP>;

struct T_WEB_PVP_BUY_PVP_TICKET {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_PVP_BUY_PVP_TICKET, goods_data)
using WebPvpBuyPvpTicket = WebEnvelope<T_WEB_PVP_BUY_PVP_TICKET>;

struct T_WEB_PVP_SEASON_REWARD {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_PVP_SEASON_REWARD, tbl_pvp_ranking_list, goods_data)
using WebPvpSeasonReward = WebEnvelope<T_WEB_PVP_SEASON_REWARD>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHPvpSlots {
    CallbackSlot<T_WEB_PVP_GET_PVP_DATA> callback_pvp_get_pvp_data;
    CallbackSlot<T_WEB_PVP_REFRESH_LIST> callback_pvp_refresh_list;
    CallbackSlot<T_WEB_PVP_FINISH_PVP> callback_pvp_finish_pvp;
    CallbackSlot<T_WEB_PVP_GET_PVP_RECORD> callback_pvp_get_pvp_record;
    CallbackSlot<T_WEB_PVP_GET_PVP_RANKING> callback_pvp_get_pvp_ranking;
    CallbackSlot<T_WEB_PVP_TODAY_REWARD> callback_pvp_today_reward;
    CallbackSlot<T_WEB_PVP_START_PVP> callback_pvp_start_pvp;
    CallbackSlot<T_WEB_PVP_BUY_PVP_TICKET> callback_pvp_buy_pvp_ticket;
    CallbackSlot<T_WEB_PVP_SEASON_REWARD> callback_pvp_season_reward;
    CallbackSlot<T_WEB_PVP_GET_PVP_TOTAL_RANKING> callback_pvp_get_pvp_total_ranking;
};

struct VHPvpFinishPvpBody {
    int pvp_user_index = 0;
    int win_flag = 0;
};
VH_WIRE_RECORD(VHPvpFinishPvpBody, pvp_user_index, win_flag)

struct VHPvpGetPvpRankingBody {
    int page_number = 0;
    int pvp_tier_id = 0;
};
VH_WIRE_RECORD(VHPvpGetPvpRankingBody, page_number, pvp_tier_id)

struct VHPvpStartPvpBody {
    int pvp_user_index = 0;
};
VH_WIRE_RECORD(VHPvpStartPvpBody, pvp_user_index)

struct VHPvpBuyPvpTicketBody {
    int ticket_count = 0;
};
VH_WIRE_RECORD(VHPvpBuyPvpTicketBody, ticket_count)

struct VHPvpGetPvpTotalRankingBody {
    int page_number = 0;
};
VH_WIRE_RECORD(VHPvpGetPvpTotalRankingBody, page_number)

namespace VHRequests {
inline constexpr VHRequest<NoBody, T_WEB_PVP_GET_PVP_DATA, VHPvpSlots> PvpGetPvpData{
    .path = "VHPvp/GetPvpData", .pid = 3201, .slot = &VHPvpSlots::callback_pvp_get_pvp_data};
inline constexpr VHRequest<NoBody, T_WEB_PVP_REFRESH_LIST, VHPvpSlots> PvpRefreshList{
    .path = "VHPvp/RefreshList", .pid = 3202, .slot = &VHPvpSlots::callback_pvp_refresh_list};
inline constexpr VHRequest<VHPvpFinishPvpBody, T_WEB_PVP_FINISH_PVP, VHPvpSlots> PvpFinishPvp{
    .path = "VHPvp/FinishPvp", .pid = 3203, .slot = &VHPvpSlots::callback_pvp_finish_pvp};
inline constexpr VHRequest<NoBody, T_WEB_PVP_GET_PVP_RECORD, VHPvpSlots> PvpGetPvpRecord{
    .path = "VHPvp/GetPvpRecord", .pid = 3204, .slot = &VHPvpSlots::callback_pvp_get_pvp_record};
inline constexpr VHRequest<VHPvpGetPvpRankingBody, T_WEB_PVP_GET_PVP_RANKING, VHPvpSlots> PvpGetPvpRanking{
    .path = "VHPvp/GetPvpRanking", .pid = 3205, .slot = &VHPvpSlots::callback_pvp_get_pvp_ranking};
inline constexpr VHRequest<NoBody, T_WEB_PVP_TODAY_REWARD, VHPvpSlots> PvpTodayReward{
    .path = "VHPvp/TodayReward", .pid = 3206, .slot = &VHPvpSlots::callback_pvp_today_reward};
inline constexpr VHRequest<VHPvpStartPvpBody, T_WEB_PVP_START_PVP, VHPvpSlots> PvpStartPvp{
    .path = "VHPvp/StartPvp", .pid = 3207, .slot = &VHPvpSlots::callback_pvp_start_pvp};
inline constexpr VHRequest<VHPvpBuyPvpTicketBody, T_WEB_PVP_BUY_PVP_TICKET, VHPvpSlots> PvpBuyPvpTicket{
    .path = "VHPvp/BuyPvpTicket", .pid = 3208, .slot = &VHPvpSlots::callback_pvp_buy_pvp_ticket};
inline constexpr VHRequest<NoBody, T_WEB_PVP_SEASON_REWARD, VHPvpSlots> PvpSeasonReward{
    .path = "VHPvp/SeasonReward", .pid = 3209, .slot = &VHPvpSlots::callback_pvp_season_reward};
inline constexpr VHRequest<VHPvpGetPvpTotalRankingBody, T_WEB_PVP_GET_PVP_TOTAL_RANKING, VHPvpSlots>
    PvpGetPvpTotalRanking{.path = "VHPvp/GetPvpTotalRanking",
                          .pid = 3210,
                          .slot = &VHPvpSlots::callback_pvp_get_pvp_total_ranking};
/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Pvp{PvpGetPvpData,    PvpRefreshList,       PvpFinishPvp, PvpGetPvpRecord,
                                PvpGetPvpRanking, PvpTodayReward,       PvpStartPvp,  PvpBuyPvpTicket,
                                PvpSeasonReward,  PvpGetPvpTotalRanking};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHPvpSenders {
    void VHPvpGetPvpData();
    void VHPvpRefreshList();
    void VHPvpFinishPvp(int pvp_user_index, int win_flag);
    void VHPvpGetPvpRecord();
    void VHPvpGetPvpRanking(int page_number, int pvp_tier_id);
    void VHPvpTodayReward();
    void VHPvpStartPvp(int pvp_user_index);
    void VHPvpBuyPvpTicket(int ticket_count);
    void VHPvpSeasonReward();
    void VHPvpGetPvpTotalRanking(int page_number);
};
