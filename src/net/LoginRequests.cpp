// Sender bodies of the login and the account-load requests.
#include "net/LoginRequests.h"

#include "net/VHSendRequest.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "net/NetServices.h"
#include "net/PushTokenHook.h"
#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"

#include <utility>

namespace {

// Turns each sender call into one Send of a constant request description from VHRequests, which
// fixes the path and where the reply goes. The senders return nothing and never see the reply.
// Most pass no body; the login, the two offline requests and the account switch do. The cast down
// to VHSendManager is valid only because VHLoginSenders is used as a base of that class, so a
// VHLoginSenders object must never be created by itself.
VHSendManager& LoginSender(VHLoginSenders& self) {
    return static_cast<VHSendManager&>(self);
}

} // namespace

// The one description here that names the built-in address, since no server has been chosen yet
// when a run starts.
void VHLoginSenders::VHServerGetServerInformation() {
    LoginSender(*this).Send(VHRequests::ServerGetServerInformation);
}
void VHLoginSenders::VHGetServerList() {
    LoginSender(*this).Send(VHRequests::GetServerList);
}
void VHLoginSenders::VHServerGetServerNotice() {
    LoginSender(*this).Send(VHRequests::ServerGetServerNotice);
}

void VHLoginSenders::VHAccountLogin() {
    engine::ApplicationFacts facts;
    // Without a current engine the facts keep their default values and the login is still sent.
    if (auto* e = engine::Engine::CurrentOrNull()) facts = e->GetApplication().Facts();
    const std::string platformName(engine::ToString(facts.platform));
    const auto& settings = platform::SettingsStore::Current();
    VHAccountLoginBody body;
    // With bMultiLogin set, the login type is the stored "login_platform"; otherwise it equals the
    // platform name also sent as os_type and platform.
    body.login_type = GX::pd->bMultiLogin ? settings.GetString("login_platform") : platformName;
    body.os_version = facts.operatingSystem;
    body.os_type = platformName;
    body.platform = platformName;
    body.login_id = GX::pd->login_id;
    body.device_id = facts.deviceUniqueIdentifier;
    // "KR" is sent when no "user_nation" is stored.
    body.country = settings.GetString("user_nation", "KR");
    body.version = net::ClientVersion();
    body.fcm_token = net::PushToken();
    // This body carries the version itself, and its description uses BodyLead::None, unlike the
    // server requests with BodyLead::Version.
    LoginSender(*this).Send(VHRequests::AccountLogin, body);
}

void VHLoginSenders::VHItemGetUserItemList() {
    LoginSender(*this).Send(VHRequests::ItemGetUserItemList);
}
void VHLoginSenders::VHAvatarGetUserAvatarList() {
    LoginSender(*this).Send(VHRequests::AvatarGetUserAvatarList);
}
void VHLoginSenders::VHFriendGetUserFriendList() {
    LoginSender(*this).Send(VHRequests::FriendGetUserFriendList);
}
void VHLoginSenders::VHRelicGetUserRelicList() {
    LoginSender(*this).Send(VHRequests::RelicGetUserRelicList);
}
void VHLoginSenders::VHUserOptionGetUserOption() {
    LoginSender(*this).Send(VHRequests::UserOptionGetUserOption);
}
void VHLoginSenders::VHSpeechGetUserSpeechList() {
    LoginSender(*this).Send(VHRequests::SpeechGetUserSpeechList);
}
void VHLoginSenders::VHPartyGetUserPartyList() {
    LoginSender(*this).Send(VHRequests::PartyGetUserPartyList);
}
void VHLoginSenders::VHCollectionGetUserCollectionList() {
    LoginSender(*this).Send(VHRequests::CollectionGetUserCollectionList);
}
void VHLoginSenders::VHBoxGetUserBoxList() {
    LoginSender(*this).Send(VHRequests::BoxGetUserBoxList);
}
void VHLoginSenders::VHJewelGetUserJewelList() {
    LoginSender(*this).Send(VHRequests::JewelGetUserJewelList);
}
void VHLoginSenders::VHAvatarGetUserAvatarOptionList() {
    LoginSender(*this).Send(VHRequests::AvatarGetUserAvatarOptionList);
}
void VHLoginSenders::VHAlchemyGetUserAlchemy() {
    LoginSender(*this).Send(VHRequests::AlchemyGetUserAlchemy);
}
void VHLoginSenders::VHAccountGetPastRankingList() {
    LoginSender(*this).Send(VHRequests::AccountGetPastRankingList);
}
void VHLoginSenders::VHVehicleGetUserVehicleList() {
    LoginSender(*this).Send(VHRequests::VehicleGetUserVehicleList);
}
void VHLoginSenders::VHAccountInitLobbyData() {
    LoginSender(*this).Send(VHRequests::AccountInitLobbyData);
}
// The reply goes to a slot, not to a fixed handler, so the caller must set
// callback_zone_get_user_zone_list first.
void VHLoginSenders::VHZoneGetUserZoneList() {
    LoginSender(*this).Send(VHRequests::ZoneGetUserZoneList);
}
// Also answered through a slot, which both callers in the load code fill just before the call;
// both pass 0.
void VHLoginSenders::VHAccountOfflineReward(int client_offline_sec) {
    LoginSender(*this).Send(VHRequests::AccountOfflineReward, {client_offline_sec});
}

// Shares the reward's body type, but its reply goes to a fixed handler, so no slot has to be
// filled.
void VHLoginSenders::VHAccountOfflineCheck(int client_offline_sec) {
    LoginSender(*this).Send(VHRequests::AccountOfflineCheck, {client_offline_sec});
}
// Taken by value and moved into the body, which saves a second copy of the string.
void VHLoginSenders::VHServerAccountSwitching(std::string target_login_id) {
    LoginSender(*this).Send(VHRequests::ServerAccountSwitching, {std::move(target_login_id)});
}
