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

VHSendManager& Sender(VHLoginSenders& self) {
    return static_cast<VHSendManager&>(self);
}

} // namespace

void VHLoginSenders::VHServerGetServerInformation() {
    Sender(*this).Send(VHRequests::ServerGetServerInformation);
}
void VHLoginSenders::VHGetServerList() {
    Sender(*this).Send(VHRequests::GetServerList);
}
void VHLoginSenders::VHServerGetServerNotice() {
    Sender(*this).Send(VHRequests::ServerGetServerNotice);
}

void VHLoginSenders::VHAccountLogin() {
    engine::ApplicationFacts facts;
    if (auto* e = engine::Engine::CurrentOrNull()) facts = e->GetApplication().Facts();
    const std::string platformName(engine::ToString(facts.platform));
    const auto& settings = platform::SettingsStore::Current();
    VHAccountLoginBody body;
    body.login_type = GX::pd->bMultiLogin ? settings.GetString("login_platform") : platformName;
    body.os_version = facts.operatingSystem;
    body.os_type = platformName;
    body.platform = platformName;
    body.login_id = GX::pd->login_id;
    body.device_id = facts.deviceUniqueIdentifier;
    body.country = settings.GetString("user_nation", "KR");
    body.version = net::ClientVersion();
    body.fcm_token = net::PushToken();
    Sender(*this).Send(VHRequests::AccountLogin, body);
}

void VHLoginSenders::VHItemGetUserItemList() {
    Sender(*this).Send(VHRequests::ItemGetUserItemList);
}
void VHLoginSenders::VHAvatarGetUserAvatarList() {
    Sender(*this).Send(VHRequests::AvatarGetUserAvatarList);
}
void VHLoginSenders::VHFriendGetUserFriendList() {
    Sender(*this).Send(VHRequests::FriendGetUserFriendList);
}
void VHLoginSenders::VHRelicGetUserRelicList() {
    Sender(*this).Send(VHRequests::RelicGetUserRelicList);
}
void VHLoginSenders::VHUserOptionGetUserOption() {
    Sender(*this).Send(VHRequests::UserOptionGetUserOption);
}
void VHLoginSenders::VHSpeechGetUserSpeechList() {
    Sender(*this).Send(VHRequests::SpeechGetUserSpeechList);
}
void VHLoginSenders::VHPartyGetUserPartyList() {
    Sender(*this).Send(VHRequests::PartyGetUserPartyList);
}
void VHLoginSenders::VHCollectionGetUserCollectionList() {
    Sender(*this).Send(VHRequests::CollectionGetUserCollectionList);
}
void VHLoginSenders::VHBoxGetUserBoxList() {
    Sender(*this).Send(VHRequests::BoxGetUserBoxList);
}
void VHLoginSenders::VHJewelGetUserJewelList() {
    Sender(*this).Send(VHRequests::JewelGetUserJewelList);
}
void VHLoginSenders::VHAvatarGetUserAvatarOptionList() {
    Sender(*this).Send(VHRequests::AvatarGetUserAvatarOptionList);
}
void VHLoginSenders::VHAlchemyGetUserAlchemy() {
    Sender(*this).Send(VHRequests::AlchemyGetUserAlchemy);
}
void VHLoginSenders::VHAccountGetPastRankingList() {
    Sender(*this).Send(VHRequests::AccountGetPastRankingList);
}
void VHLoginSenders::VHVehicleGetUserVehicleList() {
    Sender(*this).Send(VHRequests::VehicleGetUserVehicleList);
}
void VHLoginSenders::VHAccountInitLobbyData() {
    Sender(*this).Send(VHRequests::AccountInitLobbyData);
}
void VHLoginSenders::VHZoneGetUserZoneList() {
    Sender(*this).Send(VHRequests::ZoneGetUserZoneList);
}
void VHLoginSenders::VHAccountOfflineReward(int client_offline_sec) {
    Sender(*this).Send(VHRequests::AccountOfflineReward, {client_offline_sec});
}

void VHLoginSenders::VHAccountOfflineCheck(int client_offline_sec) {
    Sender(*this).Send(VHRequests::AccountOfflineCheck, {client_offline_sec});
}
void VHLoginSenders::VHServerAccountSwitching(std::string target_login_id) {
    Sender(*this).Send(VHRequests::ServerAccountSwitching, {std::move(target_login_id)});
}
