/*
 * Ties each PVP request to its path, number, body type, response type and callback slot. A sender
 * method passes one of the VHRequests constants to VHSendManager::Send, with a body if the request
 * has one, and the constant's slot pointer names the member of VHPvpSlots that belongs to the
 * response. Adding a request therefore means adding a slot, a constant and a sender together, plus
 * a body struct when it has parameters.
 */
#pragma once
// Area VHPvp: PVP requests.

#include "wire/PvpRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebPvpGetPvpData = WebEnvelope<T_WEB_PVP_GET_PVP_DATA>;
using WebPvpRefreshList = WebEnvelope<T_WEB_PVP_REFRESH_LIST>;
using WebPvpFinishPvp = WebEnvelope<T_WEB_PVP_FINISH_PVP>;
using WebPvpGetPvpRecord = WebEnvelope<T_WEB_PVP_GET_PVP_RECORD>;
using WebPvpGetPvpRanking = WebEnvelope<T_WEB_PVP_GET_PVP_RANKING>;
using WebPvpGetPvpTotalRanking = WebEnvelope<T_WEB_PVP_GET_PVP_TOTAL_RANKING>;
using WebPvpTodayReward = WebEnvelope<T_WEB_PVP_TODAY_REWARD>;
using WebPvpStartPvp = WebEnvelope<T_WEB_PVP_START_PVP>;
using WebPvpBuyPvpTicket = WebEnvelope<T_WEB_PVP_BUY_PVP_TICKET>;
using WebPvpSeasonReward = WebEnvelope<T_WEB_PVP_SEASON_REWARD>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHPvpSlots {
    // There is one slot per kind of request, not per call, so two requests of the same kind share
    // it.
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

// Members are filled by position from the sender's braces, so their order here must stay the same
// as the order of the sender's arguments.
struct VHPvpFinishPvpBody {
    int pvp_user_index = 0;
    int win_flag = 0;
};
// Names the members again for the wire form; a member added to the struct has to be added to this
// list as well.
VH_WIRE_FIELDS(VHPvpFinishPvpBody, pvp_user_index, win_flag)

struct VHPvpGetPvpRankingBody {
    // No default page is chosen by the senders: the zero here applies only to a body built without
    // values.
    int page_number = 0;
    int pvp_tier_id = 0;
};
VH_WIRE_FIELDS(VHPvpGetPvpRankingBody, page_number, pvp_tier_id)

struct VHPvpStartPvpBody {
    int pvp_user_index = 0;
};
VH_WIRE_FIELDS(VHPvpStartPvpBody, pvp_user_index)

struct VHPvpBuyPvpTicketBody {
    int ticket_count = 0;
};
VH_WIRE_FIELDS(VHPvpBuyPvpTicketBody, ticket_count)

struct VHPvpGetPvpTotalRankingBody {
    // Kept apart from VHPvpGetPvpRankingBody because this request has no tier field.
    int page_number = 0;
};
VH_WIRE_FIELDS(VHPvpGetPvpTotalRankingBody, page_number)

namespace VHRequests {
// NoBody marks a request without parameters, which its sender passes to Send with no braces.
// Designated initialisers must follow the declaration order of VHRequest, so path, pid and slot
// keep this order.
inline constexpr VHRequest<NoBody, T_WEB_PVP_GET_PVP_DATA, VHPvpSlots> PvpGetPvpData{
    .path = "VHPvp/GetPvpData", .pid = 3201, .slot = &VHPvpSlots::callback_pvp_get_pvp_data};
inline constexpr VHRequest<NoBody, T_WEB_PVP_REFRESH_LIST, VHPvpSlots> PvpRefreshList{
    .path = "VHPvp/RefreshList", .pid = 3202, .slot = &VHPvpSlots::callback_pvp_refresh_list};
// The response type is the one its slot is declared with; change both together. For example,
// T_WEB_PVP_FINISH_PVP appears here and in callback_pvp_finish_pvp.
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
// The numbers run from 3201 to 3210 without a repeat, this being the last; a new entry needs one
// of its own.
inline constexpr VHRequest<VHPvpGetPvpTotalRankingBody, T_WEB_PVP_GET_PVP_TOTAL_RANKING, VHPvpSlots>
    PvpGetPvpTotalRanking{.path = "VHPvp/GetPvpTotalRanking",
                          .pid = 3210,
                          .slot = &VHPvpSlots::callback_pvp_get_pvp_total_ranking};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHPvpSenders {
    // The senders return nothing: a result comes back through the slot named in the request
    // constant, here callback_pvp_get_pvp_data.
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
