/*
 * Describes the account calls to the server as constants that tie a body type, a reply record, a
 * path and a reply id to the place where the reply goes. A sender method fills the body and passes
 * it with its constant to the send manager. The reply then ends in a callback slot, either named
 * directly by .slot or invoked by a .handler function. The country, title and lobby handlers put
 * the account row into the player state before they invoke their slot.
 */
#pragma once
// Area VHAccount: account requests of the screens (hero creation, rebirth, names,
// nation, titles, other players, the lobby refresh, rewards, refunds).

#include "wire/AccountReplyRecords.h"
#include "wire/LoginRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using WebSetMacroUser = WebEnvelope<T_WEB_ACCOUNT_SET_MACRO_USER>;
using WebAccountCreateHeroName = WebEnvelope<T_WEB_ACCOUNT_CREATE_HERO_NAME>;
using WebAccountSelectKingdom = WebEnvelope<T_WEB_ACCOUNT_SELECT_KINGDOM>;
using WebAccountChangeCountry = WebEnvelope<T_WEB_ACCOUNT_CHANGE_COUNTRY>;
using WebAccountEquipUserTitle = WebEnvelope<T_WEB_ACCOUNT_EQUIP_TITLE>;
using WebAccountHeroNameChange = WebEnvelope<T_WEB_ACCOUNT_HERO_NAME_CHAGNGE>;
using WebAccountRebirth = WebEnvelope<T_WEB_ACCOUNT_REBIRTH>;
using WebAccountPreRebirth = WebEnvelope<T_WEB_ACCOUNT_PRE_REBIRTH>;
using WebAccountTotalRankingReward = WebEnvelope<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD>;
using WebAccountMyRefundList = WebEnvelope<T_WEB_ACCOUNT_MYREFUNDLIST>;
using WebAccountRefreshLobby = WebEnvelope<T_WEB_ACCOUNT_REFRESH_LOBBY>;

// ---- another player's profile ---------------------------------------------------------------

using WebAccountOtherUserInfo = WebEnvelope<T_WEB_ACCOUNT_OTHER_USER_INFO>;

/// Callback slots of the area (VHRecvManager derives from it).
struct VHAccountSlots {
    // Paired with AccountCreateHeroName only; the kingdom request has the same body type but
    // answers in callback_account_select_kingdom, so a screen must fill the slot of the request it
    // sends.
    CallbackSlot<T_WEB_ACCOUNT_CREATE_HERO_NAME> callback_account_create_hero_name;
    CallbackSlot<T_WEB_ACCOUNT_REBIRTH> callback_account_rebirth;
    CallbackSlot<T_WEB_ACCOUNT_HERO_NAME_CHAGNGE> callback_account_hero_name_change;
    CallbackSlot<T_WEB_ACCOUNT_OTHER_USER_INFO> callback_account_other_user_info;
    // Not named by its request constant: VHAccountChangeCountryArrived invokes it after the
    // account row is applied. The title and lobby refresh slots work the same way.
    CallbackSlot<T_WEB_ACCOUNT_CHANGE_COUNTRY> callback_account_change_country;
    CallbackSlot<T_WEB_ACCOUNT_EQUIP_TITLE> callback_account_equip_title;
    // When this runs, refresh_lobby_title_before already holds the earlier title, since the
    // handler stores it first.
    CallbackSlot<T_WEB_ACCOUNT_REFRESH_LOBBY> callback_account_refresh_lobby;
    /// The player's title before the last lobby refresh reply applied its user record.
    std::int32_t refresh_lobby_title_before = 0;
    CallbackSlot<T_WEB_ACCOUNT_SELECT_KINGDOM> callback_account_select_kingdom;
    CallbackSlot<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD> callback_account_total_ranking_reward;
    CallbackSlot<T_WEB_ACCOUNT_PRE_REBIRTH>
        callback_account_pre_rebirth; ///< never set: nothing asks for 1015
    CallbackSlot<T_WEB_ACCOUNT_SET_MACRO_USER> callback_account_set_macro_user;
    // Answers AccountMyRefundList, although the slot's name differs from the request's.
    CallbackSlot<T_WEB_ACCOUNT_MYREFUNDLIST> callback_account_mygoods_refund;
    CallbackSlot<T_WEB_ACCOUNT_INIT_LOBBY>
        callback_account_init_lobby; ///< never set or read: the login chain handles 1012 itself
};

// ---- request bodies --------------------------------------------------------------------------

struct VHAccountHeroBody {
    // Shared by hero creation and kingdom selection, so a change to this struct alters both
    // requests.
    std::string hero_name;
    std::string user_kingdom = "griffon"; ///< the one kingdom the server takes
    // Stands after user_kingdom, which is why HeroBody assigns members by name and not by
    // position.
    std::string user_sex;
};
VH_WIRE_FIELDS(VHAccountHeroBody, hero_name, user_kingdom, user_sex)

struct VHAccountRebirthBody {
    // Filled positionally from the clear_stage argument of VHAccountRebirth.
    int client_clear_stage = 0;
};
VH_WIRE_FIELDS(VHAccountRebirthBody, client_clear_stage)

struct VHAccountHeroNameChangeBody {
    std::string hero_name;
};
VH_WIRE_FIELDS(VHAccountHeroNameChangeBody, hero_name)

struct VHAccountOtherUserInfoBody {
    // The sender initializes this body by position, index first and name second, so the member
    // order has to match that call. The index is 64 bits wide from the sender's parameter through
    // to here.
    std::int64_t other_user_index = 0;
    std::string other_hero_name;
};
VH_WIRE_FIELDS(VHAccountOtherUserInfoBody, other_user_index, other_hero_name)

struct VHAccountChangeCountryBody {
    std::string country;
};
VH_WIRE_FIELDS(VHAccountChangeCountryBody, country)

struct VHAccountEquipUserTitleBody {
    // The DecimalText wrapper is an aggregate level of its own in the sender's initializer: title
    // 7 is passed as {{7}}, the inner braces being for this member.
    wire::DecimalText<int> spec_title_id;
};
VH_WIRE_FIELDS(VHAccountEquipUserTitleBody, spec_title_id)

struct VHAccountSetMacroUserBody {
    // Wrapped like spec_title_id, so a positional initializer needs the same inner braces.
    wire::DecimalText<int> macro_flag;
};
VH_WIRE_FIELDS(VHAccountSetMacroUserBody, macro_flag)

// Replies that apply the account row to the player state before their slot.
void VHAccountChangeCountryArrived(const T_WEB_ACCOUNT_CHANGE_COUNTRY& record);
// Runs as the .handler of AccountEquipUserTitle and itself invokes callback_account_equip_title;
// that request names no .slot.
void VHAccountEquipUserTitleArrived(const T_WEB_ACCOUNT_EQUIP_TITLE& record);
// Does one step more than the other two handlers: it saves the current title before the row is
// applied.
void VHAccountRefreshLobbyArrived(const T_WEB_ACCOUNT_REFRESH_LOBBY& record);

namespace VHRequests {
// The slot is a pointer to member of VHAccountSlots, not an object, which lets the constant be
// constexpr and be resolved later against the receive manager.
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
// The profile comes back through the slot alone; no handler applies this reply to the player
// state.
inline constexpr VHRequest<VHAccountOtherUserInfoBody, T_WEB_ACCOUNT_OTHER_USER_INFO, VHAccountSlots>
    AccountOtherUserInfo{.path = "VHAccount/OtherUserInfo",
                         .pid = 1005,
                         .slot = &VHAccountSlots::callback_account_other_user_info};
// Uses .handler in place of .slot so that the account row is applied even when no screen waits for
// the answer. Naming the slot directly here would skip that step and leave the player state old.
inline constexpr VHRequest<VHAccountChangeCountryBody, T_WEB_ACCOUNT_CHANGE_COUNTRY, VHAccountSlots>
    AccountChangeCountry{
        .path = "VHAccount/ChangeCountry", .pid = 1009, .handler = &VHAccountChangeCountryArrived};
// Goes through a handler for the same reason as the country change: the reply can carry an account
// row.
inline constexpr VHRequest<VHAccountEquipUserTitleBody, T_WEB_ACCOUNT_EQUIP_TITLE, VHAccountSlots>
    AccountEquipUserTitle{
        .path = "VHAccount/EquipUserTitle", .pid = 1010, .handler = &VHAccountEquipUserTitleArrived};
// Takes no body and turns the overlay off, unlike the other account requests here, which leave
// .overlay at its default. Its handler also keeps the title held before the refresh.
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_REFRESH_LOBBY, VHAccountSlots> AccountRefreshLobby{
    .path = "VHAccount/RefreshLobby",
    .pid = 1011,
    .overlay = false,
    .handler = &VHAccountRefreshLobbyArrived};
// Differs from AccountCreateHeroName in path, id, reply record and slot, while the body is the
// same type.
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
// Id 1018 does not follow on from 1016; ids are set by hand for each constant, so take none from
// its position in the list.
inline constexpr VHRequest<NoBody, T_WEB_ACCOUNT_MYREFUNDLIST, VHAccountSlots> AccountMyRefundList{
    .path = "VHAccount/MyRefundList", .pid = 1018, .slot = &VHAccountSlots::callback_account_mygoods_refund};
} // namespace VHRequests

/// Sender methods of the area (VHSendManager derives from it).
struct VHAccountSenders {
    /// `user_kingdom` is not sent: the body always carries "griffon".
    void VHAccountCreateHeroName(std::string hero_name, const std::string& user_kingdom,
                                 std::string user_sex);
    // Like the other senders here, returns nothing: the outcome is delivered only through the
    // request's callback slot.
    void VHAccountRebirth(int clear_stage);
    void VHAccountHeroNameChange(std::string hero_name);
    void VHAccountOtherUserInfo(std::int64_t other_user_index, std::string other_hero_name);
    // The reply may rewrite the player's account row before the slot is invoked, so state read
    // before this call can be out of date afterwards.
    void VHAccountChangeCountry(std::string country);
    void VHAccountEquipUserTitle(int nTitleID);
    // Each reply overwrites refresh_lobby_title_before, so read it in the callback and not after a
    // later refresh.
    void VHAccountRefreshLobby();
    /// `user_kingdom` is not sent: the body always carries "griffon".
    void VHAccountSelectKingdom(std::string hero_name, const std::string& user_kingdom, std::string user_sex);
    void VHAccountTotalRankingReward();
    /// Sends nothing: the server takes no pre-rebirth request from this client.
    void VHAccountPreRebirth() {}
    void VHAccountSetMacroUser(int macro_flag);
    void VHAccountMyRefundList();
};
