// Sender bodies of the PVP requests.
#include "net/PvpRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

// The cast is valid only because these senders are a base of VHSendManager; calling one on a
// standalone VHPvpSenders would be undefined behaviour.
void VHPvpSenders::VHPvpGetPvpData() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpGetPvpData);
}

void VHPvpSenders::VHPvpRefreshList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpRefreshList);
}

// The braces fill VHPvpFinishPvpBody by position. Both values are int, so swapping them would
// still compile and send the wrong fields.
void VHPvpSenders::VHPvpFinishPvp(int pvp_user_index, int win_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpFinishPvp, {pvp_user_index, win_flag});
}

void VHPvpSenders::VHPvpGetPvpRecord() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpGetPvpRecord);
}

// Page first, then tier, as in VHPvpGetPvpRankingBody; neither value is range-checked here.
void VHPvpSenders::VHPvpGetPvpRanking(int page_number, int pvp_tier_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpGetPvpRanking, {page_number, pvp_tier_id});
}

void VHPvpSenders::VHPvpTodayReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpTodayReward);
}

void VHPvpSenders::VHPvpStartPvp(int pvp_user_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpStartPvp, {pvp_user_index});
}

void VHPvpSenders::VHPvpBuyPvpTicket(int ticket_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpBuyPvpTicket, {ticket_count});
}

void VHPvpSenders::VHPvpSeasonReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpSeasonReward);
}

// Unlike VHPvpGetPvpRanking, this takes no tier, so its body holds the page alone.
void VHPvpSenders::VHPvpGetPvpTotalRanking(int page_number) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::PvpGetPvpTotalRanking, {page_number});
}
