#pragma once
// The requests of the login and the account load: the four VHServer requests,
// the login, the account requests only the load sends, and the list requests of
// the load's links. Their replies continue the load (see net/LoginChain.h):
// the first 19 links are handlers of their own (`VHLoginChainLinks`), the last
// five are callbacks the load stores in slots before it sends the request.

#include "wire/LoginRecords.h"
#include "net/AvatarRequests.h"
#include "net/FriendRequests.h"
#include "net/RelicRequests.h"
#include "net/ShopRequests.h"
#include "net/StageRequests.h"
#include "net/UserOptionRequests.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- VHServer -------------------------------------------------------------------------

using WebGetServerInformation = WebEnvelope<T_WEB_GET_SERVER_INFORMATION>;
using WebGetServerList = WebEnvelope<T_WEB_GET_SERVER_LIST>;
using WebServerGetServerNotice = WebEnvelope<T_WEB_SERVER_GET_SERVER_NOTICE>;

using VHServerAccountSwitching = WebEnvelope<T_WEB_SERVER_ACCOUNT_SWITCHING>;

// ---- VHAccount: the login and the records only the account load reads ---------------------

using WebAccountLogin = WebEnvelope<T_WEB_ACCOUNT_LOGIN>;
using WebAccountGetPastRankingList = WebEnvelope<T_WEB_ACCOUNT_GET_PAST_RANKING_LIST>;
using WebAccountInitLobby = WebEnvelope<T_WEB_ACCOUNT_INIT_LOBBY>;
using WebAccountOfflineReward = WebEnvelope<T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD>;
using WebAccountOfflineCheck = WebEnvelope<T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK>;

// ---- the list replies of the account load ------------------------------------------------

using WebItemGetUserItemList = WebEnvelope<T_WEB_ITEM_GET_USER_ITEMLIST>;
using WebAvatarGetUserAvatarList = WebEnvelope<T_WEB_AVATAR_GET_USER_AVATARLIST>;
using WebJewelGetUserJewelList = WebEnvelope<T_WEB_JEWEL_GET_USER_JEWELLIST>;
using WebAvatarGetUserAvatarOptionList = WebEnvelope<T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST>;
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
VH_WIRE_FIELDS(VHAccountLoginBody, login_type, os_version, os_type, platform, login_id, device_id, country,
               version, fcm_token)

struct VHAccountOfflineRewardBody {
    int client_offline_sec = 0;
};
VH_WIRE_FIELDS(VHAccountOfflineRewardBody, client_offline_sec)
/// The offline check sends the same single field.
using VHAccountOfflineCheckBody = VHAccountOfflineRewardBody;

struct VHServerAccountSwitchingBody {
    std::string target_login_id;
};
VH_WIRE_FIELDS(VHServerAccountSwitchingBody, target_login_id)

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
