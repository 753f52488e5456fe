// Sender bodies of the guild requests.
#include "net/GuildRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

// Turns guild calls into a Send on VHSendManager, pairing a descriptor from VHRequests with a body
// built in braces where the request has one. The downcast of *this is valid only when the object
// really is a VHSendManager, which derives from VHGuildSenders. Braced values fill the body record
// by position, so their order must follow the member order in the header, not the parameter names.
// These methods return nothing; the descriptor names the callback slot that belongs to the
// request.
void VHGuildSenders::VHGuildGetGuildList(int nRequestPage, int nPerPage, std::string str_guild_kingdom) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildList,
                                            {nRequestPage, nPerPage, std::move(str_guild_kingdom)});
}

void VHGuildSenders::VHGuildGuildCreate(std::string strGuildName, int nFrontMarkID, int nLineMarkID,
                                        int nBackMarkID, int nFrontMarkColorID, int nLineMarkColorID,
                                        int nBackMarkColorID) {
    // The name goes first, then the three mark ids, then their three colour ids, each trio in
    // front, line, back order. All six are ints, so swapping two of them still compiles and would
    // send a wrong emblem.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGuildCreate,
                                            {std::move(strGuildName), nFrontMarkID, nLineMarkID, nBackMarkID,
                                             nFrontMarkColorID, nLineMarkColorID, nBackMarkColorID});
}

void VHGuildSenders::VHGuildGuildLobby(int per_page) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGuildLobby, {per_page});
}

void VHGuildSenders::VHGuildGuildRquestJoin(int nGuildUID) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGuildRquestJoin, {nGuildUID});
}

void VHGuildSenders::VHGuildGuildRquestCancelJoin(int nGuildUID) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGuildRquestCancelJoin, {nGuildUID});
}

void VHGuildSenders::VHGuildGetGuildRequestJoinUserList(int nRequestPage, int nPerPage) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildRequestJoinUserList,
                                            {nRequestPage, nPerPage});
}

void VHGuildSenders::VHGuildLeft() {
    // No braces follow the descriptor because GuildLeft is declared with NoBody; the request
    // consists of the descriptor alone.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildLeft);
}

void VHGuildSenders::VHGuildDestroy() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildDestroy);
}

void VHGuildSenders::VHGuildGetGuildMemberList(int nRequestPage, int nPerPage, int sortType) {
    // The first two values land in DecimalText members, while sortType lands in a plain int member
    // of the same record.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildMemberList,
                                            {nRequestPage, nPerPage, sortType});
}

void VHGuildSenders::VHGuildRequestJoinUserProcessing(int nTargetUserUID, int nTargetUserGrade) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildRequestJoinUserProcessing,
                                            {nTargetUserUID, nTargetUserGrade});
}

void VHGuildSenders::VHGuildGetGuildHistory(int nRequestPage, int nPerPage) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildHistory, {nRequestPage, nPerPage});
}

void VHGuildSenders::VHGuildModifyGuildJoinType(int nJoinType) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildModifyGuildJoinType, {nJoinType});
}

void VHGuildSenders::VHGuildModifyMemberGrade(int nTargetUserUID, int nTargetUserGrade) {
    // The values have the same shape as in VHGuildRequestJoinUserProcessing; only the descriptor
    // tells a grade change from the handling of a join request.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildModifyMemberGrade,
                                            {nTargetUserUID, nTargetUserGrade});
}

void VHGuildSenders::VHGuildModifyNotice(std::string strNotice) {
    // The text is taken by value and moved on, so a caller that passes a temporary pays for no
    // extra copy.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildModifyNotice, {std::move(strNotice)});
}

void VHGuildSenders::VHGuildModifyGuildName(std::string strNotice) {
    // Here strNotice carries the guild name: it fills update_string of the name request. The
    // notice request has a member of the same name, so the descriptor is what separates the two.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildModifyGuildName, {std::move(strNotice)});
}

void VHGuildSenders::VHGuildModifyGuildEmblem(int nFrontMarkID, int nLineMarkID, int nBackMarkID,
                                              int nFrontMarkColorID, int nLineMarkColorID,
                                              int nBackMarkColorID) {
    // Same six values in the same order as VHGuildGuildCreate sends, without the leading guild
    // name.
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::GuildModifyGuildEmblem,
        {nFrontMarkID, nLineMarkID, nBackMarkID, nFrontMarkColorID, nLineMarkColorID, nBackMarkColorID});
}

void VHGuildSenders::VHGuildGuildAttendReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGuildAttendReward);
}

void VHGuildSenders::VHGuildSearchGuildList(int nRequestPage, int nPerPage, std::string str_guild_kingdom,
                                            std::string search_value) {
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::GuildSearchGuildList,
        {nRequestPage, nPerPage, std::move(str_guild_kingdom), std::move(search_value)});
}

void VHGuildSenders::VHGuildGetGuildChattingList(std::int64_t nLastIndex) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildChattingList, {nLastIndex});
}

void VHGuildSenders::VHGuildInsertGuildChatting(std::int64_t nLastIndex, std::string strValue) {
    // The index stays 64 bits wide from the parameter to the body member.
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildInsertGuildChatting,
                                            {nLastIndex, std::move(strValue)});
}

void VHGuildSenders::VHGuildGetGuildLastChattingIndex(int nGuilduid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::GuildGetGuildLastChattingIndex, {nGuilduid});
}
