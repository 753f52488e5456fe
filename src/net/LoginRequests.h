#pragma once
// The requests of the login and the account load: the four VHServer requests,
// the login, the account requests only the load sends, and the list requests of
// the load's links. Their replies continue the load (see net/LoginChain.h):
// the first 19 links are handlers of their own (`VHLoginChainLinks`), the last
// five are callbacks the load stores in slots before it sends the request.

#include "wire/AccountRecords.h"
#include "net/AvatarRequests.h"
#include "net/FriendRequests.h"
#include "net/RelicRequests.h"
#include "net/ShopRequests.h"
#include "net/StageRequests.h"
#include "net/UserOptionRequests.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// ---- VHServer -------------------------------------------------------------------------

/// One game server of the list.
struct T_WEB_SERVER_LIST {
    int server_index = 0;
    std::string server_name;
    std::string server_url;
    std::string server_stats;
    int user_count = 0;
    int server_new_flag = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_LIST, server_index, server_name, server_url, server_stats, user_count,
               server_new_flag)

struct T_WEB_SERVER_NOTICE {
    int notice_index = 0;
    std::string start_datetime;
    std::string end_datetime;
    std::string notice_desc;
    std::string link_url;
    std::string target_platform;
};
VH_WIRE_RECORD(T_WEB_SERVER_NOTICE, notice_index, start_datetime, end_datetime, notice_desc, link_url,
               target_platform)

struct T_WEB_GET_SERVER_INFORMATION {
    std::optional<T_WEB_SERVER_INFORMATION> tbl_server_information;
};
VH_WIRE_RECORD(T_WEB_GET_SERVER_INFORMATION, tbl_server_information)
using WebGetServerInformation = WebEnvelope<T_WEB_GET_SERVER_INFORMATION>;

struct T_WEB_GET_SERVER_LIST {
    std::optional<std::vector<T_WEB_SERVER_LIST>> tbl_server_list;
};
VH_WIRE_RECORD(T_WEB_GET_SERVER_LIST, tbl_server_list)
using WebGetServerList = WebEnvelope<T_WEB_GET_SERVER_LIST>;

struct T_WEB_SERVER_GET_SERVER_NOTICE {
    std::optional<std::vector<T_WEB_SERVER_NOTICE>> tbl_server_notice;
};
VH_WIRE_RECORD(T_WEB_SERVER_GET_SERVER_NOTICE, tbl_server_notice)
using WebServerGetServerNotice = WebEnvelope<T_WEB_SERVER_GET_SERVER_NOTICE>;

/// The account-switching reply carries nothing that is read.
struct T_WEB_SERVER_ACCOUNT_SWITCHING {};
VH_WIRE_EMPTY_RECORD(T_WEB_SERVER_ACCOUNT_SWITCHING)
using VHServerAccountSwitching = WebEnvelope<T_WEB_SERVER_ACCOUNT_SWITCHING>;

// ---- VHAccount: the login and the records only the account load reads ---------------------

struct T_WEB_ACCOUNT_LOGIN {
    std::optional<T_WEB_USER> tbl_user;
    std::string client_version;
    std::int64_t server_tick = 0; ///< the server's time, seconds since 1970
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_LOGIN, tbl_user, client_version, server_tick)
using WebAccountLogin = WebEnvelope<T_WEB_ACCOUNT_LOGIN>;

struct T_WEB_ACCOUNT_GET_PAST_RANKING_LIST {
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_GET_PAST_RANKING_LIST, tbl_dungeon_ranking)
using WebAccountGetPastRankingList = WebEnvelope<T_WEB_ACCOUNT_GET_PAST_RANKING_LIST>;

struct T_WEB_ACCOUNT_INIT_LOBBY {
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    std::int64_t last_view_message = 0;
    int total_reward_flag = 0;
    int guild_request_user_count = 0;
    int challenge_tower_reward = 0;
    int new_challenge_tower_season = 0;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_CHATTING>> tbl_global_guild_chatting_list;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_INIT_LOBBY, new_mail_count, last_chatting_index, last_view_message,
               total_reward_flag, guild_request_user_count, challenge_tower_reward,
               new_challenge_tower_season, tbl_user, tbl_global_guild_list, tbl_global_guild_member_list,
               tbl_global_guild_chatting_list, tbl_server_event_add_goods_list)
using WebAccountInitLobby = WebEnvelope<T_WEB_ACCOUNT_INIT_LOBBY>;

/// The progress made while the client was closed.
struct T_WEB_OFFLINE_DATA {
    int offline_sec = 0;
    int offline_raise_stage = 0; ///< below 1: nothing to reward
    int reward_flag = 0;
    int reward_count = 0;
    std::string target_zone;
    std::string user_offline_second;
    std::int64_t old_user_gold = 0;
    std::int64_t old_user_exp = 0;
    int old_user_level = 0;
    int old_guild_honor_coin = 0;
};
VH_WIRE_RECORD(T_WEB_OFFLINE_DATA, offline_sec, offline_raise_stage, reward_flag, reward_count, target_zone,
               user_offline_second, old_user_gold, old_user_exp, old_user_level, old_guild_honor_coin)

struct T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD {
    std::optional<T_WEB_OFFLINE_DATA> offline_data;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD, offline_data, goods_data)
using WebAccountOfflineReward = WebEnvelope<T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD>;

struct T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK {
    std::optional<T_WEB_OFFLINE_DATA> offline_data;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK, offline_data)
using WebAccountOfflineCheck = WebEnvelope<T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK>;

// ---- the list replies of the account load ------------------------------------------------

struct T_WEB_ITEM_GET_USER_ITEMLIST {
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
};
VH_WIRE_RECORD(T_WEB_ITEM_GET_USER_ITEMLIST, tbl_user_item_list)
using WebItemGetUserItemList = WebEnvelope<T_WEB_ITEM_GET_USER_ITEMLIST>;

struct T_WEB_AVATAR_GET_USER_AVATARLIST {
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_RECORD(T_WEB_AVATAR_GET_USER_AVATARLIST, tbl_user_avatar_list)
using WebAvatarGetUserAvatarList = WebEnvelope<T_WEB_AVATAR_GET_USER_AVATARLIST>;

/// The jewel inventory: one record, not an array.
struct T_WEB_JEWEL_GET_USER_JEWELLIST {
    std::optional<T_WEB_USER_JEWEL> tbl_user_jewel;
};
VH_WIRE_RECORD(T_WEB_JEWEL_GET_USER_JEWELLIST, tbl_user_jewel)
using WebJewelGetUserJewelList = WebEnvelope<T_WEB_JEWEL_GET_USER_JEWELLIST>;

struct T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST {
    std::optional<std::vector<T_WEB_USER_AVATAR_OPTION>> tbl_user_avatar_option_list;
};
VH_WIRE_RECORD(T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST, tbl_user_avatar_option_list)
using WebAvatarGetUserAvatarOptionList = WebEnvelope<T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST>;

struct T_WEB_VEHICLE_GET_USER_VEHICLE_LIST {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
};
VH_WIRE_RECORD(T_WEB_VEHICLE_GET_USER_VEHICLE_LIST, tbl_user_vehicle_list)
using WebVehicleGetUserVehicleList = WebEnvelope<T_WEB_VEHICLE_GET_USER_VEHICLE_LIST>;

/// Callback slots of the load's requests that go through slots (VHRecvManager derives from it).
struct VHLoginSlots {
    CallbackSlot<T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD> callback_account_offline_reward;
};

/// The links of the account load that are handlers of their own: each applies its
/// record to the player state, sends the next request and writes its progress text.
/// Defined with the load in net/LoginChain.cpp.
struct VHLoginChainLinks {
    static void VHServerGetServerInformation(const T_WEB_GET_SERVER_INFORMATION& record);
    static void VHGetServerList(const T_WEB_GET_SERVER_LIST& record);
    static void VHServerGetServerNotice(const T_WEB_SERVER_GET_SERVER_NOTICE& record);
    static void VHAccountLogin(const T_WEB_ACCOUNT_LOGIN& record);
    static void VHItemGetUserItemList(const T_WEB_ITEM_GET_USER_ITEMLIST& record);
    static void VHAvatarGetUserAvatarList(const T_WEB_AVATAR_GET_USER_AVATARLIST& record);
    static void VHFriendGetUserFriendList(const T_WEB_FRIEND_GET_USER_FIRENDLIST& record);
    static void VHRelicGetUserRelicList(const T_WEB_RELIC_GET_USER_RELICLIST& record);
    static void VHUserOptionGetUserOption(const T_WEB_USER_OPTION_GET_USER_OPTION& record);
    static void VHSpeechGetUserSpeechList(const T_WEB_SPEECH_GET_USER_SPEECHLIST& record);
    static void VHPartyGetUserPartyList(const T_WEB_PARTY_GET_USER_PARTYLIST& record);
    static void VHCollectionGetUserCollectionList(const T_WEB_COLLECTION_GET_USER_COLLECTIONLIST& record);
    static void VHBoxGetUserBoxList(const T_WEB_BOX_GET_USER_BOXLIST& record);
    static void VHJewelGetUserJewelList(const T_WEB_JEWEL_GET_USER_JEWELLIST& record);
    static void VHAvatarGetUserAvatarOptionList(const T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST& record);
    static void VHAlchemyGetUserAlchemy(const T_WEB_GET_USER_ALCHEMY& record);
    static void VHAccountGetPastRankingList(const T_WEB_ACCOUNT_GET_PAST_RANKING_LIST& record);
    static void VHVehicleGetUserVehicleList(const T_WEB_VEHICLE_GET_USER_VEHICLE_LIST& record);
    static void VHAccountInitLobbyData(const T_WEB_ACCOUNT_INIT_LOBBY& record);
    // Links 20 to 24: callbacks stored in the slots of their replies just before the
    // request is sent, so a screen that stores its own callback there takes the link over.
    static void CallbackCheckMonth(const T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST& record);
    static void CallbackCheckHeroSkill(const T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST& record);
    static void CallbackCheckHeroZone(const T_WEB_ZONE_GET_USER_ZONE_LIST& record);
    static void
    CallbackUserFriendAdventureData(const T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE& record);
    static void CallbackAccountOfflineReward(const T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD& record);
    /// Reply 1007: nothing climbed offline ends the load; otherwise the offline reward is asked.
    static void VHAccountOfflineCheck(const T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK& record);
    /// Reply 2303: the record is not read; back to the title scene for the switched account.
    static void VHServerAccountSwitching(const T_WEB_SERVER_ACCOUNT_SWITCHING& record);
};

// ---- bodies ---------------------------------------------------------------------------------

/// The login's nine keys in order; "version" is the eighth and there is no "session_id".
struct VHAccountLoginBody {
    std::string login_type;
    std::string os_version;
    std::string os_type;
    std::string platform;
    std::string login_id;
    std::string device_id;
    std::string country;
    std::string version;
    std::string fcm_token;
};
VH_WIRE_RECORD(VHAccountLoginBody, login_type, os_version, os_type, platform, login_id, device_id, country,
               version, fcm_token)

struct VHAccountOfflineRewardBody {
    int client_offline_sec = 0;
};
VH_WIRE_RECORD(VHAccountOfflineRewardBody, client_offline_sec)
/// The offline check sends the same single field.
using VHAccountOfflineCheckBody = VHAccountOfflineRewardBody;

struct VHServerAccountSwitchingBody {
    std::string target_login_id;
};
VH_WIRE_RECORD(VHServerAccountSwitchingBody, target_login_id)

// ---- descriptions -------------------------------------------------------------------------

namespace VHRequests {
template <class Reply>
using LoginLink = VHRequest<NoBody, Reply, VHLoginSlots>;
using ChainLinks = VHLoginChainLinks;

inline constexpr LoginLink<T_WEB_GET_SERVER_INFORMATION> ServerGetServerInformation{
    .path = "VHServer/GetServerInformation",
    .pid = 2301,
    .lead = BodyLead::Version,
    .handler = &ChainLinks::VHServerGetServerInformation,
    .base = BaseAddress::BuiltIn};
inline constexpr LoginLink<T_WEB_GET_SERVER_LIST> GetServerList{.path = "VHServer/GetServerList",
                                                                .pid = 2304,
                                                                .lead = BodyLead::Version,
                                                                .handler = &ChainLinks::VHGetServerList};
inline constexpr LoginLink<T_WEB_SERVER_GET_SERVER_NOTICE> ServerGetServerNotice{
    .path = "VHServer/GetServerNotice",
    .pid = 2302,
    .lead = BodyLead::Version,
    .handler = &ChainLinks::VHServerGetServerNotice};
inline constexpr VHRequest<VHAccountLoginBody, T_WEB_ACCOUNT_LOGIN, VHLoginSlots> AccountLogin{
    .path = "VHAccount/Login", .pid = 1001, .lead = BodyLead::None, .handler = &ChainLinks::VHAccountLogin};
inline constexpr LoginLink<T_WEB_ITEM_GET_USER_ITEMLIST> ItemGetUserItemList{
    .path = "VHItem/GetUserItemList", .pid = 1201, .handler = &ChainLinks::VHItemGetUserItemList};
inline constexpr LoginLink<T_WEB_AVATAR_GET_USER_AVATARLIST> AvatarGetUserAvatarList{
    .path = "VHAvatar/GetUserAvatarList", .pid = 1101, .handler = &ChainLinks::VHAvatarGetUserAvatarList};
inline constexpr LoginLink<T_WEB_FRIEND_GET_USER_FIRENDLIST> FriendGetUserFriendList{
    .path = "VHFriend/GetUserFriendList", .pid = 1301, .handler = &ChainLinks::VHFriendGetUserFriendList};
inline constexpr LoginLink<T_WEB_RELIC_GET_USER_RELICLIST> RelicGetUserRelicList{
    .path = "VHRelic/GetUserRelicList", .pid = 1401, .handler = &ChainLinks::VHRelicGetUserRelicList};
inline constexpr LoginLink<T_WEB_USER_OPTION_GET_USER_OPTION> UserOptionGetUserOption{
    .path = "VHUserOption/GetUserOption", .pid = 1501, .handler = &ChainLinks::VHUserOptionGetUserOption};
inline constexpr LoginLink<T_WEB_SPEECH_GET_USER_SPEECHLIST> SpeechGetUserSpeechList{
    .path = "VHSpeech/GetUserSpeechList", .pid = 1601, .handler = &ChainLinks::VHSpeechGetUserSpeechList};
inline constexpr LoginLink<T_WEB_PARTY_GET_USER_PARTYLIST> PartyGetUserPartyList{
    .path = "VHParty/GetUserPartyList", .pid = 1701, .handler = &ChainLinks::VHPartyGetUserPartyList};
inline constexpr LoginLink<T_WEB_COLLECTION_GET_USER_COLLECTIONLIST> CollectionGetUserCollectionList{
    .path = "VHCollection/GetUserCollectionList",
    .pid = 1801,
    .handler = &ChainLinks::VHCollectionGetUserCollectionList};
inline constexpr LoginLink<T_WEB_BOX_GET_USER_BOXLIST> BoxGetUserBoxList{
    .path = "VHBox/GetUserBoxList", .pid = 1901, .handler = &ChainLinks::VHBoxGetUserBoxList};
inline constexpr LoginLink<T_WEB_JEWEL_GET_USER_JEWELLIST> JewelGetUserJewelList{
    .path = "VHJewel/GetUserJewelList", .pid = 2101, .handler = &ChainLinks::VHJewelGetUserJewelList};
inline constexpr LoginLink<T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST> AvatarGetUserAvatarOptionList{
    .path = "VHAvatar/GetUserAvatarOptionList",
    .pid = 1102,
    .handler = &ChainLinks::VHAvatarGetUserAvatarOptionList};
inline constexpr LoginLink<T_WEB_GET_USER_ALCHEMY> AlchemyGetUserAlchemy{
    .path = "VHAlchemy/GetUserAlchemy", .pid = 3101, .handler = &ChainLinks::VHAlchemyGetUserAlchemy};
inline constexpr LoginLink<T_WEB_ACCOUNT_GET_PAST_RANKING_LIST> AccountGetPastRankingList{
    .path = "VHAccount/GetPastRankingList", .pid = 1006, .handler = &ChainLinks::VHAccountGetPastRankingList};
inline constexpr LoginLink<T_WEB_VEHICLE_GET_USER_VEHICLE_LIST> VehicleGetUserVehicleList{
    .path = "VHVehicle/GetUserVehicleList", .pid = 2901, .handler = &ChainLinks::VHVehicleGetUserVehicleList};
inline constexpr LoginLink<T_WEB_ACCOUNT_INIT_LOBBY> AccountInitLobbyData{
    .path = "VHAccount/InitLobbyData", .pid = 1012, .handler = &ChainLinks::VHAccountInitLobbyData};
inline constexpr VHRequest<NoBody, T_WEB_ZONE_GET_USER_ZONE_LIST, VHStageSlots> ZoneGetUserZoneList{
    .path = "VHZone/GetUserZoneList", .pid = 3601, .slot = &VHStageSlots::callback_zone_get_user_zone_list};
inline constexpr VHRequest<VHAccountOfflineRewardBody, T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD, VHLoginSlots>
    AccountOfflineReward{.path = "VHAccount/OfflineReward",
                         .pid = 1008,
                         .slot = &VHLoginSlots::callback_account_offline_reward};
inline constexpr VHRequest<VHAccountOfflineCheckBody, T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK, VHLoginSlots>
    AccountOfflineCheck{
        .path = "VHAccount/OfflineCheck", .pid = 1007, .handler = &ChainLinks::VHAccountOfflineCheck};
inline constexpr VHRequest<VHServerAccountSwitchingBody, T_WEB_SERVER_ACCOUNT_SWITCHING, VHLoginSlots>
    ServerAccountSwitching{
        .path = "VHServer/AccountSwitching", .pid = 2303, .handler = &ChainLinks::VHServerAccountSwitching};

/// Every request of the login and the account load, for the dispatcher's reply table.
inline constexpr std::tuple Login{ServerGetServerInformation,
                                  GetServerList,
                                  ServerGetServerNotice,
                                  AccountLogin,
                                  ItemGetUserItemList,
                                  AvatarGetUserAvatarList,
                                  FriendGetUserFriendList,
                                  RelicGetUserRelicList,
                                  UserOptionGetUserOption,
                                  SpeechGetUserSpeechList,
                                  PartyGetUserPartyList,
                                  CollectionGetUserCollectionList,
                                  BoxGetUserBoxList,
                                  JewelGetUserJewelList,
                                  AvatarGetUserAvatarOptionList,
                                  AlchemyGetUserAlchemy,
                                  AccountGetPastRankingList,
                                  VehicleGetUserVehicleList,
                                  AccountInitLobbyData,
                                  ZoneGetUserZoneList,
                                  AccountOfflineReward,
                                  AccountOfflineCheck,
                                  ServerAccountSwitching};
} // namespace VHRequests

/// Sender methods of the login and the account load (VHSendManager derives from it).
struct VHLoginSenders {
    void VHServerGetServerInformation();
    void VHGetServerList();
    void VHServerGetServerNotice();
    /// The login, with the keys taken from the device, the settings and the player state.
    void VHAccountLogin();
    void VHItemGetUserItemList();
    void VHAvatarGetUserAvatarList();
    void VHFriendGetUserFriendList();
    void VHRelicGetUserRelicList();
    void VHUserOptionGetUserOption();
    void VHSpeechGetUserSpeechList();
    void VHPartyGetUserPartyList();
    void VHCollectionGetUserCollectionList();
    void VHBoxGetUserBoxList();
    void VHJewelGetUserJewelList();
    void VHAvatarGetUserAvatarOptionList();
    void VHAlchemyGetUserAlchemy();
    void VHAccountGetPastRankingList();
    void VHVehicleGetUserVehicleList();
    void VHAccountInitLobbyData();
    void VHZoneGetUserZoneList();
    void VHAccountOfflineReward(int client_offline_sec);
    /// Asks what was climbed offline; nothing calls it during the load.
    void VHAccountOfflineCheck(int client_offline_sec);
    void VHServerAccountSwitching(std::string target_login_id);
};
