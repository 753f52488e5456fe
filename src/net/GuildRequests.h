/*
 * Defines the guild requests as data and declares the methods that send them. A request is tied
 * together from a body record, its VH_WIRE_FIELDS list, a response record, a callback slot and a
 * constexpr descriptor holding path, pid and slot. A method of VHGuildSenders passes the
 * descriptor and the body values to VHSendManager, and the descriptor's member pointer says which
 * slot of VHGuildSlots belongs to the answer. Adding a request therefore means touching all of
 * these places, with the response type the same in slot and descriptor.
 */
#pragma once
// Area VHGuild: guild requests.

#include "wire/GuildRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebGuildGetGuildList = WebEnvelope<T_WEB_GUILD_GET_GUILD_LIST>;
using WebGuildSearchGuildList = WebEnvelope<T_WEB_GUILD_SEARCH_GUILD_LIST>;
using WebGuildGuildCreate = WebEnvelope<T_WEB_GUILD_CREATE>;
using WebGuildGuildLobby = WebEnvelope<T_WEB_GUILD_LOBBY>;
using WebGuildRequestJoinGuild = WebEnvelope<T_WEB_REQUEST_JOIN_GUILD>;
using WebGuildRequestJoinCancelGuild = WebEnvelope<T_WEB_REQUEST_CANCEL_JOIN_GUILD>;
using WebGuildGetRequestJoinUserList = WebEnvelope<T_WEB_GET_REQUEST_JOIN_USER>;
using WebGuildGetGuildMemberList = WebEnvelope<T_WEB_GET_GUILD_MEMBER_LIST>;
using WebGuildGuildLeft = WebEnvelope<T_WEB_GUILD_LEFT>;
using WebGuildGuildDestroy = WebEnvelope<T_WEB_GUILD_DESTROY>;
using WebGuildRequestJoinUserProcessing = WebEnvelope<T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING>;
using WebGuildGetGuildHistory = WebEnvelope<T_WEB_GUILD_GET_GUILD_HISTORY>;
using WebGuildModifyJoinType = WebEnvelope<T_WEB_GUILD_MODIFY_JOIN_TYPE>;
using WebGuildModifyMemberGrade = WebEnvelope<T_WEB_GUILD_MODIFY_MEMBER_GRADE>;
using WebGuildModifyNotice = WebEnvelope<T_WEB_GUILD_MODIFY_NOTICE>;
using WebGuildModifyName = WebEnvelope<T_WEB_GUILD_MODIFY_NAME>;
using WebGuildModifyEmblem = WebEnvelope<T_WEB_GUILD_MODIFY_EMBLEM>;
using WebGuildAttendReward = WebEnvelope<T_WEB_GUILD_ATTEND_REWARD>;
using WebGuildGetGuildChattingList = WebEnvelope<T_WEB_GUILD_GUILD_CHATTING_LIST>;
using WebGuildInsertGuildChatting = WebEnvelope<T_WEB_GUILD_INSERT_GUILD_CHATTING>;
using WebGuildGetLastChatting = WebEnvelope<T_WEB_GUILD_GET_LAST_CHATTING>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHGuildSlots {
    // Belongs to GuildGetGuildList although its name says user_guild_list; the search request has
    // its own slot, callback_guild_search_list, with a different record type.
    CallbackSlot<T_WEB_GUILD_GET_GUILD_LIST> callback_guild_get_user_guild_list;
    CallbackSlot<T_WEB_GUILD_CREATE> callback_guild_create;
    CallbackSlot<T_WEB_GUILD_LOBBY> callback_guild_lobby;
    // Slot names do not follow the sender names: VHGuildGuildRquestJoin is answered here, and the
    // descriptor is the only link between the two.
    CallbackSlot<T_WEB_REQUEST_JOIN_GUILD> callback_request_join_guild;
    // Pairs with GuildGuildRquestCancelJoin; the name drops the word join, so search by record
    // type when tracing it.
    CallbackSlot<T_WEB_REQUEST_CANCEL_JOIN_GUILD> callback_request_cancel_guild;
    CallbackSlot<T_WEB_GET_REQUEST_JOIN_USER> callback_guild_request_join_user_list;
    CallbackSlot<T_WEB_GUILD_LEFT> callback_guild_left;
    CallbackSlot<T_WEB_GUILD_DESTROY> callback_guild_destroy;
    CallbackSlot<T_WEB_GET_GUILD_MEMBER_LIST> callback_guild_member_list;
    // Not to be confused with callback_guild_request_join_user_list: that one belongs to the
    // request that lists join requests, this one to the request that processes one of them.
    CallbackSlot<T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING> callback_guild_request_join_user_processing;
    CallbackSlot<T_WEB_GUILD_GET_GUILD_HISTORY> callback_guild_get_history;
    CallbackSlot<T_WEB_GUILD_MODIFY_JOIN_TYPE> callback_guild_modify_join_type;
    CallbackSlot<T_WEB_GUILD_MODIFY_MEMBER_GRADE> callback_guild_modify_member_grade;
    CallbackSlot<T_WEB_GUILD_MODIFY_NOTICE> callback_guild_modify_notice;
    CallbackSlot<T_WEB_GUILD_MODIFY_NAME> callback_guild_modify_name;
    CallbackSlot<T_WEB_GUILD_MODIFY_EMBLEM> callback_guild_modify_emblem;
    CallbackSlot<T_WEB_GUILD_ATTEND_REWARD> callback_guild_attend_reward;
    CallbackSlot<T_WEB_GUILD_SEARCH_GUILD_LIST> callback_guild_search_list;
    CallbackSlot<T_WEB_GUILD_GUILD_CHATTING_LIST> callback_guild_chatting_list;
    CallbackSlot<T_WEB_GUILD_INSERT_GUILD_CHATTING> callback_guild_insert_guild_chatting;
    // Slot of GuildGetGuildLastChattingIndex, the one guild descriptor that also sets overlay.
    CallbackSlot<T_WEB_GUILD_GET_LAST_CHATTING> callback_guild_get_last_chatting;
};

struct VHGuildGetGuildListBody {
    // The sender fills this record by position, so VHGuildGetGuildList(2, 20, k) gives
    // request_guild_list_page 2, per_page 20 and guild_kingdom k. Reordering the members means
    // reordering the braces in the sender.
    wire::DecimalText<int> request_guild_list_page;
    wire::DecimalText<int> per_page;
    std::string guild_kingdom;
};
// The names listed here must match the struct's members; a member added to the struct has to be
// added to this list too.
VH_WIRE_FIELDS(VHGuildGetGuildListBody, request_guild_list_page, per_page, guild_kingdom)

struct VHGuildGuildCreateBody {
    std::string guild_name;
    // The mark members run front, line, back and the colour members below repeat that order; the
    // sender relies on it because it passes six bare ints.
    wire::DecimalText<int> guild_mark_front;
    wire::DecimalText<int> guild_mark_line;
    wire::DecimalText<int> guild_mark_back;
    wire::DecimalText<int> guild_mark_front_color;
    wire::DecimalText<int> guild_mark_line_color;
    wire::DecimalText<int> guild_mark_back_color;
};
VH_WIRE_FIELDS(VHGuildGuildCreateBody, guild_name, guild_mark_front, guild_mark_line, guild_mark_back,
               guild_mark_front_color, guild_mark_line_color, guild_mark_back_color)

struct VHGuildGuildLobbyBody {
    // A page size without a page number, unlike the list bodies, which pair per_page with a page
    // member.
    wire::DecimalText<int> per_page;
};
VH_WIRE_FIELDS(VHGuildGuildLobbyBody, per_page)

struct VHGuildGuildRquestJoinBody {
    // Same single member as the cancel body below, yet a separate type, so each descriptor has its
    // own body type and either can change alone.
    wire::DecimalText<int> guild_uid;
};
VH_WIRE_FIELDS(VHGuildGuildRquestJoinBody, guild_uid)

struct VHGuildGuildRquestCancelJoinBody {
    wire::DecimalText<int> guild_uid;
};
VH_WIRE_FIELDS(VHGuildGuildRquestCancelJoinBody, guild_uid)

struct VHGuildGetGuildRequestJoinUserListBody {
    // The join request list uses the same page member name as the member list body; the
    // descriptor's path is what tells the two requests apart.
    wire::DecimalText<int> request_guild_member_list_page;
    wire::DecimalText<int> per_page;
};
VH_WIRE_FIELDS(VHGuildGetGuildRequestJoinUserListBody, request_guild_member_list_page, per_page)

struct VHGuildGetGuildMemberListBody {
    wire::DecimalText<int> request_guild_member_list_page;
    wire::DecimalText<int> per_page;
    // A plain int with a default of 0, whereas its two neighbours are DecimalText. Changing the
    // type to match them would change the type this field is declared with on the wire.
    int sort_type = 0;
};
VH_WIRE_FIELDS(VHGuildGetGuildMemberListBody, request_guild_member_list_page, per_page, sort_type)

struct VHGuildRequestJoinUserProcessingBody {
    // Uid first, grade second; both are built from ints, so a swapped pair would compile.
    wire::DecimalText<int> target_user_uid;
    wire::DecimalText<int> target_user_grade;
};
VH_WIRE_FIELDS(VHGuildRequestJoinUserProcessingBody, target_user_uid, target_user_grade)

struct VHGuildGetGuildHistoryBody {
    // The page member has its own name here, request_guild_history_list_page, so the paging bodies
    // cannot share one record.
    wire::DecimalText<int> request_guild_history_list_page;
    wire::DecimalText<int> per_page;
};
VH_WIRE_FIELDS(VHGuildGetGuildHistoryBody, request_guild_history_list_page, per_page)

struct VHGuildModifyGuildJoinTypeBody {
    wire::DecimalText<int> join_type;
};
VH_WIRE_FIELDS(VHGuildModifyGuildJoinTypeBody, join_type)

struct VHGuildModifyMemberGradeBody {
    // Member for member the same as VHGuildRequestJoinUserProcessingBody, but bound to another
    // path and response record.
    wire::DecimalText<int> target_user_uid;
    wire::DecimalText<int> target_user_grade;
};
VH_WIRE_FIELDS(VHGuildModifyMemberGradeBody, target_user_uid, target_user_grade)

struct VHGuildModifyNoticeBody {
    // The generic name update_string is shared with the guild name body below, so a body seen on
    // its own does not tell which text is being changed.
    std::string update_string;
};
VH_WIRE_FIELDS(VHGuildModifyNoticeBody, update_string)

struct VHGuildModifyGuildNameBody {
    // Holds the guild name, filled from the strNotice parameter of VHGuildModifyGuildName.
    std::string update_string;
};
VH_WIRE_FIELDS(VHGuildModifyGuildNameBody, update_string)

struct VHGuildModifyGuildEmblemBody {
    // Repeats the six emblem members of VHGuildGuildCreateBody under the same names and in the
    // same order; keep the two in step if the emblem gains a part.
    wire::DecimalText<int> guild_mark_front;
    wire::DecimalText<int> guild_mark_line;
    wire::DecimalText<int> guild_mark_back;
    wire::DecimalText<int> guild_mark_front_color;
    wire::DecimalText<int> guild_mark_line_color;
    wire::DecimalText<int> guild_mark_back_color;
};
VH_WIRE_FIELDS(VHGuildModifyGuildEmblemBody, guild_mark_front, guild_mark_line, guild_mark_back,
               guild_mark_front_color, guild_mark_line_color, guild_mark_back_color)

struct VHGuildSearchGuildListBody {
    // The first three members equal those of VHGuildGetGuildListBody; the search only adds
    // search_name at the end.
    wire::DecimalText<int> request_guild_list_page;
    wire::DecimalText<int> per_page;
    std::string guild_kingdom;
    // Filled from the sender's search_value parameter, so the names differ between the call and
    // the body.
    std::string search_name;
};
VH_WIRE_FIELDS(VHGuildSearchGuildListBody, request_guild_list_page, per_page, guild_kingdom, search_name)

struct VHGuildGetGuildChattingListBody {
    // 64 bits wide, in contrast to the int uids and page numbers of the other guild bodies;
    // narrowing it would cut off large chat indices.
    wire::DecimalText<std::int64_t> last_chat_index;
};
VH_WIRE_FIELDS(VHGuildGetGuildChattingListBody, last_chat_index)

struct VHGuildInsertGuildChattingBody {
    // Sent together with the new text under the same name as in the chat list request.
    wire::DecimalText<std::int64_t> last_chat_index;
    std::string chat_value;
};
VH_WIRE_FIELDS(VHGuildInsertGuildChattingBody, last_chat_index, chat_value)

struct VHGuildGetGuildLastChattingIndexBody {
    // This request asks by guild uid, while the other two chat requests carry a chat index and no
    // guild uid.
    wire::DecimalText<int> guild_uid;
};
VH_WIRE_FIELDS(VHGuildGetGuildLastChattingIndexBody, guild_uid)

namespace VHRequests {
// The template arguments are body, response and slot holder; the slot member's record type equals
// the second one, T_WEB_GUILD_GET_GUILD_LIST. Being inline constexpr, the descriptor can sit in a
// header included by several source files without duplicate definitions.
inline constexpr VHRequest<VHGuildGetGuildListBody, T_WEB_GUILD_GET_GUILD_LIST, VHGuildSlots>
    GuildGetGuildList{.path = "VHGuild/GetGuildList",
                      .pid = 2801,
                      .slot = &VHGuildSlots::callback_guild_get_user_guild_list};
// The pids of this area run without a gap from 2801 to 2821 in the order of the descriptors.
inline constexpr VHRequest<VHGuildGuildCreateBody, T_WEB_GUILD_CREATE, VHGuildSlots> GuildGuildCreate{
    .path = "VHGuild/GuildCreate", .pid = 2802, .slot = &VHGuildSlots::callback_guild_create};
inline constexpr VHRequest<VHGuildGuildLobbyBody, T_WEB_GUILD_LOBBY, VHGuildSlots> GuildGuildLobby{
    .path = "VHGuild/GuildLobby", .pid = 2803, .slot = &VHGuildSlots::callback_guild_lobby};
// The path says RequestJoinGuild while the constant says GuildRquestJoin, so a path cannot be
// derived from the constant's name; it has to be kept as written.
inline constexpr VHRequest<VHGuildGuildRquestJoinBody, T_WEB_REQUEST_JOIN_GUILD, VHGuildSlots>
    GuildGuildRquestJoin{
        .path = "VHGuild/RequestJoinGuild", .pid = 2804, .slot = &VHGuildSlots::callback_request_join_guild};
// The path words are ordered differently from the constant: RequestJoinCancelGuild against
// GuildRquestCancelJoin.
inline constexpr VHRequest<VHGuildGuildRquestCancelJoinBody, T_WEB_REQUEST_CANCEL_JOIN_GUILD, VHGuildSlots>
    GuildGuildRquestCancelJoin{.path = "VHGuild/RequestJoinCancelGuild",
                               .pid = 2805,
                               .slot = &VHGuildSlots::callback_request_cancel_guild};
// The path is shorter than the constant's name: it has no Guild between Get and Request.
inline constexpr VHRequest<VHGuildGetGuildRequestJoinUserListBody, T_WEB_GET_REQUEST_JOIN_USER, VHGuildSlots>
    GuildGetGuildRequestJoinUserList{.path = "VHGuild/GetRequestJoinUserList",
                                     .pid = 2806,
                                     .slot = &VHGuildSlots::callback_guild_request_join_user_list};
// NoBody as the body type is why VHGuildLeft calls Send with the descriptor alone; GuildDestroy
// and GuildGuildAttendReward work the same way.
inline constexpr VHRequest<NoBody, T_WEB_GUILD_LEFT, VHGuildSlots> GuildLeft{
    .path = "VHGuild/GuildLeft", .pid = 2807, .slot = &VHGuildSlots::callback_guild_left};
inline constexpr VHRequest<NoBody, T_WEB_GUILD_DESTROY, VHGuildSlots> GuildDestroy{
    .path = "VHGuild/GuildDestroy", .pid = 2808, .slot = &VHGuildSlots::callback_guild_destroy};
inline constexpr VHRequest<VHGuildGetGuildMemberListBody, T_WEB_GET_GUILD_MEMBER_LIST, VHGuildSlots>
    GuildGetGuildMemberList{
        .path = "VHGuild/GetGuildMemberList", .pid = 2809, .slot = &VHGuildSlots::callback_guild_member_list};
// Handles one applicant, chosen by uid in the body, whereas GuildGetGuildRequestJoinUserList
// fetches the applicants page by page.
inline constexpr VHRequest<VHGuildRequestJoinUserProcessingBody, T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING,
                           VHGuildSlots>
    GuildRequestJoinUserProcessing{.path = "VHGuild/RequestJoinUserProcessing",
                                   .pid = 2810,
                                   .slot = &VHGuildSlots::callback_guild_request_join_user_processing};
inline constexpr VHRequest<VHGuildGetGuildHistoryBody, T_WEB_GUILD_GET_GUILD_HISTORY, VHGuildSlots>
    GuildGetGuildHistory{
        .path = "VHGuild/GetGuildHistory", .pid = 2811, .slot = &VHGuildSlots::callback_guild_get_history};
inline constexpr VHRequest<VHGuildModifyGuildJoinTypeBody, T_WEB_GUILD_MODIFY_JOIN_TYPE, VHGuildSlots>
    GuildModifyGuildJoinType{.path = "VHGuild/ModifyGuildJoinType",
                             .pid = 2812,
                             .slot = &VHGuildSlots::callback_guild_modify_join_type};
// Has the same body shape as GuildRequestJoinUserProcessing, so passing the wrong descriptor in a
// sender would still compile.
inline constexpr VHRequest<VHGuildModifyMemberGradeBody, T_WEB_GUILD_MODIFY_MEMBER_GRADE, VHGuildSlots>
    GuildModifyMemberGrade{.path = "VHGuild/ModifyMemberGrade",
                           .pid = 2813,
                           .slot = &VHGuildSlots::callback_guild_modify_member_grade};
// The path contains ModifyGuildNotice, with a Guild that the constant's name lacks.
inline constexpr VHRequest<VHGuildModifyNoticeBody, T_WEB_GUILD_MODIFY_NOTICE, VHGuildSlots>
    GuildModifyNotice{.path = "VHGuild/ModifyGuildNotice",
                      .pid = 2814,
                      .slot = &VHGuildSlots::callback_guild_modify_notice};
inline constexpr VHRequest<VHGuildModifyGuildNameBody, T_WEB_GUILD_MODIFY_NAME, VHGuildSlots>
    GuildModifyGuildName{
        .path = "VHGuild/ModifyGuildName", .pid = 2815, .slot = &VHGuildSlots::callback_guild_modify_name};
inline constexpr VHRequest<VHGuildModifyGuildEmblemBody, T_WEB_GUILD_MODIFY_EMBLEM, VHGuildSlots>
    GuildModifyGuildEmblem{.path = "VHGuild/ModifyGuildEmblem",
                           .pid = 2816,
                           .slot = &VHGuildSlots::callback_guild_modify_emblem};
inline constexpr VHRequest<NoBody, T_WEB_GUILD_ATTEND_REWARD, VHGuildSlots> GuildGuildAttendReward{
    .path = "VHGuild/GuildAttendReward", .pid = 2817, .slot = &VHGuildSlots::callback_guild_attend_reward};
// Separate from GuildGetGuildList in path, pid, response record and slot, so a screen that shows
// both kinds of list has two callbacks to handle.
inline constexpr VHRequest<VHGuildSearchGuildListBody, T_WEB_GUILD_SEARCH_GUILD_LIST, VHGuildSlots>
    GuildSearchGuildList{
        .path = "VHGuild/SearchGuildList", .pid = 2818, .slot = &VHGuildSlots::callback_guild_search_list};
inline constexpr VHRequest<VHGuildGetGuildChattingListBody, T_WEB_GUILD_GUILD_CHATTING_LIST, VHGuildSlots>
    GuildGetGuildChattingList{.path = "VHGuild/GetGuildChattingList",
                              .pid = 2819,
                              .slot = &VHGuildSlots::callback_guild_chatting_list};
inline constexpr VHRequest<VHGuildInsertGuildChattingBody, T_WEB_GUILD_INSERT_GUILD_CHATTING, VHGuildSlots>
    GuildInsertGuildChatting{.path = "VHGuild/InsertGuildChatting",
                             .pid = 2820,
                             .slot = &VHGuildSlots::callback_guild_insert_guild_chatting};
// The only descriptor here that sets overlay, to false; the others keep the default of VHRequest.
// Designated initializers must follow the declaration order of the members, so overlay has to stay
// between pid and slot.
inline constexpr VHRequest<VHGuildGetGuildLastChattingIndexBody, T_WEB_GUILD_GET_LAST_CHATTING, VHGuildSlots>
    GuildGetGuildLastChattingIndex{.path = "VHGuild/GetGuildLastChattingIndex",
                                   .pid = 2821,
                                   .overlay = false,
                                   .slot = &VHGuildSlots::callback_guild_get_last_chatting};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHGuildSenders {
    // A page number and a page size, both ints side by side: check the order at the call, since
    // the compiler accepts either.
    void VHGuildGetGuildList(int nRequestPage, int nPerPage, std::string str_guild_kingdom);
    void VHGuildGuildCreate(std::string strGuildName, int nFrontMarkID, int nLineMarkID, int nBackMarkID,
                            int nFrontMarkColorID, int nLineMarkColorID, int nBackMarkColorID);
    void VHGuildGuildLobby(int per_page);
    void VHGuildGuildRquestJoin(int nGuildUID);
    void VHGuildGuildRquestCancelJoin(int nGuildUID);
    void VHGuildGetGuildRequestJoinUserList(int nRequestPage, int nPerPage);
    void VHGuildLeft();
    void VHGuildDestroy();
    // sortType ends up in sort_type of the body as a plain number.
    void VHGuildGetGuildMemberList(int nRequestPage, int nPerPage, int sortType);
    void VHGuildRequestJoinUserProcessing(int nTargetUserUID, int nTargetUserGrade);
    void VHGuildGetGuildHistory(int nRequestPage, int nPerPage);
    // Passed on unchanged; no range is checked between the call and the body.
    void VHGuildModifyGuildJoinType(int nJoinType);
    void VHGuildModifyMemberGrade(int nTargetUserUID, int nTargetUserGrade);
    void VHGuildModifyNotice(std::string strNotice);
    // The argument is the new guild name, whatever the parameter is called.
    void VHGuildModifyGuildName(std::string strNotice);
    void VHGuildModifyGuildEmblem(int nFrontMarkID, int nLineMarkID, int nBackMarkID, int nFrontMarkColorID,
                                  int nLineMarkColorID, int nBackMarkColorID);
    void VHGuildGuildAttendReward();
    void VHGuildSearchGuildList(int nRequestPage, int nPerPage, std::string str_guild_kingdom,
                                std::string search_value);
    // Takes a 64-bit index, as does VHGuildInsertGuildChatting, so an index kept by a caller
    // should be stored as std::int64_t.
    void VHGuildGetGuildChattingList(std::int64_t nLastIndex);
    void VHGuildInsertGuildChatting(std::int64_t nLastIndex, std::string strValue);
    // Takes the uid of a guild, not a chat index; the name describes what is asked for.
    void VHGuildGetGuildLastChattingIndex(int nGuilduid);
};
