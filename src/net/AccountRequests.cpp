// Sender bodies of the account requests, and the replies that apply the account row.
#include "net/AccountRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/GX.h"

#include <utility>

namespace {

// The downcast holds only because VHSendManager derives from VHAccountSenders and the senders are
// called on that manager; on a bare VHAccountSenders object it would be undefined behaviour.
VHSendManager& AccountSender(VHAccountSenders& self) {
    return static_cast<VHSendManager&>(self);
}

/// The account row goes to the player state whether or not a screen waits.
template <class Record>
void ApplyUserThen(const Record& record, const CallbackSlot<Record>& slot) {
    // A reply without an account row leaves the player state alone, but its slot is still invoked.
    // The row goes in first so that the callback already sees the updated player.
    if (record.tbl_user) GX::pd->SetUser(*record.tbl_user);
    slot.Invoke(record);
}

// Fills the body by member name because user_kingdom sits between the two strings: a positional
// {hero_name, user_sex} would compile and put the sex into the kingdom. Left untouched,
// user_kingdom keeps its default.
VHAccountHeroBody HeroBody(std::string hero_name, std::string user_sex) {
    VHAccountHeroBody body;
    body.hero_name = std::move(hero_name);
    body.user_sex = std::move(user_sex);
    return body;
}

} // namespace

void VHAccountChangeCountryArrived(const T_WEB_ACCOUNT_CHANGE_COUNTRY& record) {
    ApplyUserThen(record, VHRecvManager::Instance().callback_account_change_country);
}

void VHAccountEquipUserTitleArrived(const T_WEB_ACCOUNT_EQUIP_TITLE& record) {
    ApplyUserThen(record, VHRecvManager::Instance().callback_account_equip_title);
}

void VHAccountRefreshLobbyArrived(const T_WEB_ACCOUNT_REFRESH_LOBBY& record) {
    auto& recv = VHRecvManager::Instance();
    // Has to be copied before ApplyUserThen, which applies the new row and then runs the callback;
    // the callback can so compare the old title with the current one.
    recv.refresh_lobby_title_before = GX::pd->user_title;
    ApplyUserThen(record, recv.callback_account_refresh_lobby);
}

// The unnamed second parameter is accepted for the callers' sake and dropped.
void VHAccountSenders::VHAccountCreateHeroName(std::string hero_name, const std::string&,
                                               std::string user_sex) {
    AccountSender(*this).Send(VHRequests::AccountCreateHeroName,
                       HeroBody(std::move(hero_name), std::move(user_sex)));
}

void VHAccountSenders::VHAccountRebirth(int clear_stage) {
    AccountSender(*this).Send(VHRequests::AccountRebirth, {clear_stage});
}

void VHAccountSenders::VHAccountHeroNameChange(std::string hero_name) {
    AccountSender(*this).Send(VHRequests::AccountHeroNameChange, {std::move(hero_name)});
}

void VHAccountSenders::VHAccountOtherUserInfo(std::int64_t other_user_index, std::string other_hero_name) {
    AccountSender(*this).Send(VHRequests::AccountOtherUserInfo, {other_user_index, std::move(other_hero_name)});
}

void VHAccountSenders::VHAccountChangeCountry(std::string country) {
    AccountSender(*this).Send(VHRequests::AccountChangeCountry, {std::move(country)});
}

// The outer braces build the body, the inner ones its DecimalText member.
void VHAccountSenders::VHAccountEquipUserTitle(int nTitleID) {
    AccountSender(*this).Send(VHRequests::AccountEquipUserTitle, {{nTitleID}});
}

// The request is declared with NoBody, so Send gets the descriptor alone.
void VHAccountSenders::VHAccountRefreshLobby() {
    AccountSender(*this).Send(VHRequests::AccountRefreshLobby);
}

void VHAccountSenders::VHAccountSelectKingdom(std::string hero_name, const std::string&,
                                              std::string user_sex) {
    AccountSender(*this).Send(VHRequests::AccountSelectKingdom, HeroBody(std::move(hero_name), std::move(user_sex)));
}

void VHAccountSenders::VHAccountTotalRankingReward() {
    AccountSender(*this).Send(VHRequests::AccountTotalRankingReward);
}

void VHAccountSenders::VHAccountMyRefundList() {
    AccountSender(*this).Send(VHRequests::AccountMyRefundList);
}
