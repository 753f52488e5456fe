#pragma once
// Area VHAccount: account requests of the screens (hero creation, rebirth, names,
// nation, titles, other players, the lobby refresh, rewards, refunds).

#include "wire/AccountRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

/// The one field of the replies whose record is the account row alone.
struct T_WEB_ACCOUNT_USER_ROW {
    std::optional<T_WEB_USER> tbl_user;
};

struct T_WEB_ACCOUNT_SET_MACRO_USER : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_RECORD(T_WEB_ACCOUNT_SET_MACRO_USER, tbl_user)
using WebSetMacroUser = WebEnvelope<T_WEB_ACCOUNT_SET_MACRO_USER>;

struct T_WEB_ACCOUNT_CREATE_HERO_NAME : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_RECORD(T_WEB_ACCOUNT_CREATE_HERO_NAME, tbl_user)
using WebAccountCreateHeroName = WebEnvelope<T_WEB_ACCOUNT_CREATE_HERO_NAME>;

struct T_WEB_ACCOUNT_SELECT_KINGDOM : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_RECORD(T_WEB_ACCOUNT_SELECT_KINGDOM, tbl_user)
using WebAccountSelectKingdom = WebEnvelope<T_WEB_ACCOUNT_SELECT_KINGDOM>;

struct T_WEB_ACCOUNT_CHANGE_COUNTRY : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_RECORD(T_WEB_ACCOUNT_CHANGE_COUNTRY, tbl_user)
using WebAccountChangeCountry = WebEnvelope<T_WEB_ACCOUNT_CHANGE_COUNTRY>;

struct T_WEB_ACCOUNT_EQUIP_TITLE : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_RECORD(T_WEB_ACCOUNT_EQUIP_TITLE, tbl_user)
using WebAccountEquipUserTitle = WebEnvelope<T_WEB_ACCOUNT_EQUIP_TITLE>;

struct T_WEB_ACCOUNT_HERO_NAME_CHAGNGE {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_HERO_NAME_CHAGNGE, goods_data)
using WebAccountHeroNameChange = WebEnvelope<T_WEB_ACCOUNT_HERO_NAME_CHAGNGE>;

struct T_WEB_PRE_REBIRTH_DATA {
    int rebirth_stage = 0;
    int rebirth_ticket = 0;
    int rebirth_stone = 0;
    int rebirth_awstone = 0;
    int rebirth_ori = 0;
    std::int64_t rebirth_guildexp = 0;
    int rebirth_guild_honorcoin = 0;
    std::string rebirth_box;
    int rebirth_box_count = 0;
    std::string rebirth_jem;
    int rebirth_jem_count = 0;
    std::int64_t rebirth_gold_base = 0;
    std::int64_t rebirth_soul_base = 0;
    std::int64_t rebirth_gold = 0;
    std::int64_t rebirth_soul = 0;
    int rebirth_gold_rate = 0;
    int rebirth_soul_rate = 0;
};
VH_WIRE_RECORD(T_WEB_PRE_REBIRTH_DATA, rebirth_stage, rebirth_ticket, rebirth_stone, rebirth_awstone,
               rebirth_ori, rebirth_guildexp, rebirth_guild_honorcoin, rebirth_box, rebirth_box_count,
               rebirth_jem, rebirth_jem_count, rebirth_gold_base, rebirth_soul_base, rebirth_gold,
               rebirth_soul, rebirth_gold_rate, rebirth_soul_rate)

struct T_WEB_ACCOUNT_REBIRTH {
    int rebirth_stage = 0;
    std::optional<T_WEB_PRE_REBIRTH_DATA> pre_rebirth_data;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_REBIRTH, rebirth_stage, pre_rebirth_data, goods_data)
using WebAccountRebirth = WebEnvelope<T_WEB_ACCOUNT_REBIRTH>;

struct T_WEB_ACCOUNT_PRE_REBIRTH {
    std::optional<T_WEB_PRE_REBIRTH_DATA> pre_rebirth_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_PRE_REBIRTH, pre_rebirth_data)
using WebAccountPreRebirth = WebEnvelope<T_WEB_ACCOUNT_PRE_REBIRTH>;

struct T_WEB_ACCOUNT_TOTAL_RANKING_REWARD {
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_TOTAL_RANKING_REWARD, tbl_dungeon_ranking, goods_data)
using WebAccountTotalRankingReward = WebEnvelope<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD>;

struct T_WEB_USER_GOODS_REFUND {
    std::string content;
    std::string target_goods;
    std::string old_goods_value;
    std::string refund_goods;
    std::string new_goods_value;
    std::string regdate;
};
VH_WIRE_RECORD(T_WEB_USER_GOODS_REFUND, content, target_goods, old_goods_value, refund_goods, new_goods_value,
               regdate)

struct T_WEB_ACCOUNT_MYREFUNDLIST {
    std::optional<std::vector<T_WEB_USER_GOODS_REFUND>> refund_list;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_MYREFUNDLIST, refund_list)
using WebAccountMyRefundList = WebEnvelope<T_WEB_ACCOUNT_MYREFUNDLIST>;

struct T_WEB_SERVER_MESSAGE {
    std::int64_t message_index = 0;
    int message_id = 0;
    std::string message_param;
    std::string regdate;
};
VH_WIRE_RECORD(T_WEB_SERVER_MESSAGE, message_index, message_id, message_param, regdate)

struct T_WEB_ACCOUNT_REFRESH_LOBBY {
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    int patch_version = 0;
    int attend_group = 0;
    int attend_day = 0;
    int attend_reward = 0;
    int attend_accumulate = 0;
    int attend_accumulate_reward = 0;
    int guild_request_user_count = 0;
    int total_reward_flag = 0;
    int challenge_tower_reward = 0;
    int new_challenge_tower_season = 0;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_SERVER_MESSAGE>> tbl_server_message;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_REFRESH_LOBBY, new_mail_count, last_chatting_index, patch_version, attend_group,
               attend_day, attend_reward, attend_accumulate, attend_accumulate_reward,
               guild_request_user_count, total_reward_flag, challenge_tower_reward,
               new_challenge_tower_season, tbl_user, tbl_global_guild_list, tbl_global_guild_member_list,
               tbl_server_message, tbl_server_event_add_goods_list)
using WebAccountRefreshLobby = WebEnvelope<T_WEB_ACCOUNT_REFRESH_LOBBY>;

// ---- another player's profile ---------------------------------------------------------------

struct T_WEB_USER_OTHERINFO {
    std::string hero_name;
    std::int64_t play_time = 0;
    int user_level = 0;
    std::string user_kingdom;
    std::string user_sex;
    std::string country;
};
VH_WIRE_RECORD(T_WEB_USER_OTHERINFO, hero_name, play_time, user_level, user_kingdom, user_sex, country)

struct T_WEB_USER_ITEM_OTHERINFO {
    std::int64_t item_uid = 0;
    std::string item_id;
    int item_level = 0;
    int item_init_value = 0;
    int item_trans_value = 0;
    std::string item_jewel_slot_1;
    std::string item_jewel_slot_2;
    std::string item_jewel_slot_3;
    std::string item_jewel_slot_4;
    std::string item_jewel_slot_5;
    int item_rebirth_level = 0;
};
VH_WIRE_RECORD(T_WEB_USER_ITEM_OTHERINFO, item_uid, item_id, item_level, item_init_value, item_trans_value,
               item_jewel_slot_1, item_jewel_slot_2, item_jewel_slot_3, item_jewel_slot_4, item_jewel_slot_5,
               item_rebirth_level)

struct T_WEB_USER_FRIEND_OTHERINFO {
    std::int64_t unit_uid = 0;
    std::string unit_id;
    int unit_level = 0;
    int unit_rank = 0;
    int unit_rebirth_level = 0;
    int unit_attack = 0;
    int unit_attack_delay = 0;
    int unit_defense = 0;
    int unit_health = 0;
};
VH_WIRE_RECORD(T_WEB_USER_FRIEND_OTHERINFO, unit_uid, unit_id, unit_level, unit_rank, unit_rebirth_level,
               unit_attack, unit_attack_delay, unit_defense, unit_health)

struct T_WEB_USER_AVATAR_OTHERINFO {
    std::string avatar_id;
    std::string s_avatar_id;
    std::string avatar_option_list;
};
VH_WIRE_RECORD(T_WEB_USER_AVATAR_OTHERINFO, avatar_id, s_avatar_id, avatar_option_list)

struct T_WEB_USER_GUILD_OTHERINFO {
    int guild_uid = 0;
    std::string guild_name;
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_RECORD(T_WEB_USER_GUILD_OTHERINFO, guild_uid, guild_name, guild_mark_front, guild_mark_front_color,
               guild_mark_line, guild_mark_line_color, guild_mark_back, guild_mark_back_color)

struct T_WEB_GLOBAL_USER_OTHERINFO {
    std::string user_portrait;
    std::string portrait_edge;
};
VH_WIRE_RECORD(T_WEB_GLOBAL_USER_OTHERINFO, user_portrait, portrait_edge)

struct T_WEB_ACCOUNT_OTHER_USER_INFO {
    std::optional<T_WEB_USER_OTHERINFO> tbl_user_other_info;
    std::optional<T_WEB_USER_OPTION_OTHERINFO> tbl_user_option_other_info;
    std::optional<std::vector<T_WEB_USER_ITEM_OTHERINFO>> tbl_user_item_list_other_info;
    std::optional<std::vector<T_WEB_USER_FRIEND_OTHERINFO>> tbl_user_friend_list_other_info;
    std::optional<std::vector<T_WEB_USER_AVATAR_OTHERINFO>> tbl_user_avatar_list_other_info;
    std::optional<std::vector<T_WEB_USER_GUILD_OTHERINFO>> tbl_global_guild_list_other_info;
    std::optional<T_WEB_GLOBAL_USER_OTHERINFO> tbl_global_user_other_info;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_OTHER_USER_INFO, tbl_user_other_info, tbl_user_option_other_info,
               tbl_user_item_list_other_info, tbl_user_friend_list_other_info,
               tbl_user_avatar_list_other_info, tbl_global_guild_list_other_info, tbl_global_user_other_info,
               tbl_pvp_ranking_list)
using WebAccountOtherUserInfo = WebEnvelope<T_WEB_ACCOUNT_OTHER_USER_INFO>;

/// Callback slots of the area (VHRecvManager derives from it).
struct VHAccountSlots {
    CallbackSlot<T_WEB_ACCOUNT_CREATE_HERO_NAME> callback_account_create_hero_name;
    CallbackSlot<T_WEB_ACCOUNT_REBIRTH> callback_account_rebirth;
    CallbackSlot<T_WEB_ACCOUNT_HERO_NAME_CHAGNGE> callback_account_hero_name_change;
    CallbackSlot<T_WEB_ACCOUNT_OTHER_USER_INFO> callback_account_other_user_info;
    CallbackSlot<T_WEB_ACCOUNT_CHANGE_COUNTRY> callback_account_change_country;
    CallbackSlot<T_WEB_ACCOUNT_EQUIP_TITLE> callback_account_equip_title;
    CallbackSlot<T_WEB_ACCOUNT_REFRESH_LOBBY> callback_account_refresh_lobby;
    CallbackSlot<T_WEB_ACCOUNT_SELECT_KINGDOM> callback_account_select_kingdom;
    CallbackSlot<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD> callback_account_total_ranking_reward;
    CallbackSlot<T_WEB_ACCOUNT_PRE_REBIRTH>
        callback_account_pre_rebirth; ///< never set: nothing asks for 1015
    CallbackSlot<T_WEB_ACCOUNT_SET_MACRO_USER> callback_account_set_macro_user;
    CallbackSlot<T_WEB_ACCOUNT_MYREFUNDLIST> callback_account_mygoods_refund;
};

// ---- request bodies --------------------------------------------------------------------------

struct VHAccountHeroBody {
    std::string hero_name;
    std::string user_kingdom = "griffon"; ///< the one kingdom the server takes
    std::string user_sex;
};
VH_WIRE_RECORD(VHAccountHeroBody, hero_name, user_kingdom, user_sex)

struct VHAccountRebirthBody {
    int client_clear_stage = 0;
};
VH_WIRE_RECORD(VHAccountRebirthBody, client_clear_stage)

struct VHAccountHeroNameChangeBody {
    std::string hero_name;
};
VH_WIRE_RECORD(VHAccountHeroNameChangeBody, hero_name)

struct VHAccountOtherUserInfoBody {
    std::int64_t other_user_index = 0;
    std::string other_hero_name;
};
VH_WIRE_RECORD(VHAccountOtherUserInfoBody, other_user_index, other_hero_name)

struct VHAccountChangeCountryBody {
    std::string country;
};
VH_WIRE_RECORD(VHAccountChangeCountryBody, country)

struct VHAccountEquipUserTitleBody {
    wire::DecimalText<int> spec_title_id;
};
VH_WIRE_RECORD(VHAccountEquipUserTitleBody, spec_title_id)

struct VHAccountSetMacroUserBody {
    wire::DecimalText<int> macro_flag;
};
VH_WIRE_RECORD(VHAccountSetMacroUserBody, macro_flag)

// Replies that apply the account row to the player state before their slot.
void VHAccountChangeCountryArrived(const T_WEB_ACCOUNT_CHANGE_COUNTRY& record);
void VHAccountEquipUserTitleArrived(const T_WEB_ACCOUNT_EQUIP_TITLE& record);
void VHAccountRefreshLobbyArrived(const T_WEB_ACCOUNT_REFRESH_LOBBY& record);

namespace VHRequests {
inline constexpr VHRequest<VHAccountHeroBody, T_WEB_ACCOUNT_CREATE_HERO_NAME, VHAccountSlots>
    AccountCreateHeroName{.path = "VHAccount/CreateHeroName",
                          .pid = 1002,
                          .slot = &VHAccountSlots::callback_account_create_hero_name};
inline constexpr VHRequest<VHAccountRebirthBody, T_WEB_ACCOUNT_REBIRTH, VHAccountSlots> AccountRebirth{
    .path = "VHAccount/Rebirth", .pid = 1003, .slot = &VHAccountSlots::callback_account_rebirth};
inline constexpr VHRequest<VHAccountHeroNameChangeBody, T_WEB_ACCOUNT_HERO_NAME_CHAGNGE, VHAccountSlots>
    AccountHeroNameChange{.path = "VHAccount/HeroNameChange",
                          .pid = 1004,
                          .slot = &VHAccountSlots::callback_account_hero_name_change};
inline constexpr VHRequest<VHAccountOtherUserInfoBody, T_WEB_ACCOUNT_OTHER_USER_INFO, VHAccountSlots>
    AccountOtherUserInfo{.path = "VHAccount/OtherUserInfo",
                         .pid = 1005,
                         .slot = &VHAccountSlots::callback_account_other_user_info};
inline constexpr VHRequest<VHAccountChangeCountryBody, T_WEB_ACCOUNT_CHANGE_COUNTRY, VHAccountSlots>
    AccountChangeCountry{
        .path = "VHAccount/ChangeCountry", .pid = 1009, .handler = &VHAccountChangeCountryArrived};
inline constexpr VHRequest<VHAccountEquipUserTitleBody, T_WEB_ACCOUNT_EQUIP_TITLE, VHAccountSlots>
    AccountEquipUserTitle{
        .path = "VHAccount/EquipUserTitle", .pid = 1010, .handler = &VHAccountEquipUserTitleArrived};
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_REFRESH_LOBBY, VHAccountSlots> AccountRefreshLobby{
    .path = "VHAccount/RefreshLobby",
    .pid = 1011,
    .overlay = false,
    .handler = &VHAccountRefreshLobbyArrived};
inline constexpr VHRequest<VHAccountHeroBody, T_WEB_ACCOUNT_SELECT_KINGDOM, VHAccountSlots>
    AccountSelectKingdom{.path = "VHAccount/SelectKingdom",
                         .pid = 1013,
                         .slot = &VHAccountSlots::callback_account_select_kingdom};
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_TOTAL_RANKING_REWARD, VHAccountSlots>
    AccountTotalRankingReward{.path = "VHAccount/TotalRankingReward",
                              .pid = 1014,
                              .slot = &VHAccountSlots::callback_account_total_ranking_reward};
/// No request of this client asks for 1015; a reply of that id is read and dropped.
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_PRE_REBIRTH, VHAccountSlots> AccountPreRebirth{
    .path = "", .pid = 1015, .slot = &VHAccountSlots::callback_account_pre_rebirth};
inline constexpr VHRequest<VHAccountSetMacroUserBody, T_WEB_ACCOUNT_SET_MACRO_USER, VHAccountSlots>
    AccountSetMacroUser{.path = "VHAccount/SetMacroUser",
                        .pid = 1016,
                        .slot = &VHAccountSlots::callback_account_set_macro_user};
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_MYREFUNDLIST, VHAccountSlots> AccountMyRefundList{
    .path = "VHAccount/MyRefundList", .pid = 1018, .slot = &VHAccountSlots::callback_account_mygoods_refund};
/// Every request of the area, for the dispatcher's reply table.
inline constexpr std::tuple Account{AccountCreateHeroName, AccountRebirth,       AccountHeroNameChange,
                                    AccountOtherUserInfo,  AccountChangeCountry, AccountEquipUserTitle,
                                    AccountRefreshLobby,   AccountSelectKingdom, AccountTotalRankingReward,
                                    AccountPreRebirth,     AccountSetMacroUser,  AccountMyRefundList};
} // namespace VHRequests

/// Sender methods of the area (VHSendManager derives from it).
struct VHAccountSenders {
    /// `user_kingdom` is not sent: the body always carries "griffon".
    void VHAccountCreateHeroName(std::string hero_name, const std::string& user_kingdom,
                                 std::string user_sex);
    void VHAccountRebirth(int clear_stage);
    void VHAccountHeroNameChange(std::string hero_name);
    void VHAccountOtherUserInfo(std::int64_t other_user_index, std::string other_hero_name);
    void VHAccountChangeCountry(std::string country);
    void VHAccountEquipUserTitle(int nTitleID);
    void VHAccountRefreshLobby();
    /// `user_kingdom` is not sent: the body always carries "griffon".
    void VHAccountSelectKingdom(std::string hero_name, const std::string& user_kingdom, std::string user_sex);
    void VHAccountTotalRankingReward();
    /// Sends nothing: the server takes no pre-rebirth request from this client.
    void VHAccountPreRebirth() {}
    void VHAccountSetMacroUser(int macro_flag);
    void VHAccountMyRefundList();
};
