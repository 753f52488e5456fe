// The login and the account load: the run the title scene watches, and every link
// of the chain. Each link applies its record to the player state, then sends the
// next request, then writes its progress text; the next request is sent inside the
// exchange of the reply, so the session that reply brought is already held.
#include "net/LoginChain.h"

#include "state/MgrTime.h"
#include "data/GameData.h"
#include "net/NetServices.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "state/GX.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

// Carries one account load from the server information to the offline reward as a relay: each
// reply handler starts the next request, so no loop or step counter drives it. The relay pauses
// once, after the server list, until ConnectServer sends the notice request. VHLoginChain keeps
// only the state, the title scene's callbacks and the subscription to failed exchanges; the loaded
// data goes to GX::pd, GX::gd and VHRecvManager. A run leaves the relay through Completed or
// Failed, and both end the subscription before they call back.
std::unique_ptr<VHLoginChain>& ChainSlot() {
    static std::unique_ptr<VHLoginChain> instance;
    return instance;
}

constexpr int kChainGotoTitleScene = 2; // VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE

/// The requests whose failure stops the run: every link of the chain.
constexpr std::array kLinkPaths{
    std::string_view("VHServer/GetServerInformation"),
    std::string_view("VHServer/GetServerList"),
    std::string_view("VHServer/GetServerNotice"),
    std::string_view("VHAccount/Login"),
    std::string_view("VHItem/GetUserItemList"),
    std::string_view("VHAvatar/GetUserAvatarList"),
    std::string_view("VHFriend/GetUserFriendList"),
    std::string_view("VHRelic/GetUserRelicList"),
    std::string_view("VHUserOption/GetUserOption"),
    std::string_view("VHSpeech/GetUserSpeechList"),
    std::string_view("VHParty/GetUserPartyList"),
    std::string_view("VHCollection/GetUserCollectionList"),
    std::string_view("VHBox/GetUserBoxList"),
    std::string_view("VHJewel/GetUserJewelList"),
    std::string_view("VHAvatar/GetUserAvatarOptionList"),
    std::string_view("VHAlchemy/GetUserAlchemy"),
    std::string_view("VHAccount/GetPastRankingList"),
    std::string_view("VHVehicle/GetUserVehicleList"),
    std::string_view("VHAccount/InitLobbyData"),
    std::string_view("VHShop/GetMonthlyProductList"),
    std::string_view("VHHeroSkill/GetHeroSkillList"),
    std::string_view("VHZone/GetUserZoneList"),
    std::string_view("VHFriendAdventure/GetUserFriendAdventure"),
    std::string_view("VHAccount/OfflineReward"),
};

// Compares the whole path, case included. "VHAccount/OfflineCheck" and "VHServer/AccountSwitching"
// are not in the table, so their failure leaves a run going. A request added to the chain needs
// its path there too, or its failure would leave the run waiting in Loading.
bool IsLink(std::string_view path) {
    return std::find(kLinkPaths.begin(), kLinkPaths.end(), path) != kLinkPaths.end();
}

// Lends the value inside an optional, or gives null when the reply had none, so a setter can tell
// a missing list from an empty one. The pointer aims into the record and is good only while that
// record lives.
template <class T>
const T* Ptr(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

VHSendManager& Send() {
    return VHSendManager::Instance();
}
VHRecvManager& ChainRecv() {
    return VHRecvManager::Instance();
}
void Progress(const std::string& text) {
    VHLoginChain::Instance().Progress(text);
}

} // namespace

// ---- the run ------------------------------------------------------------------------------

VHLoginChain& VHLoginChain::Instance() {
    // Builds the chain on first use, and again after ResetInstance, in state Idle with no
    // callbacks.
    auto& instance = ChainSlot();
    if (!instance) instance = std::make_unique<VHLoginChain>();
    return *instance;
}

void VHLoginChain::ResetInstance() {
    // Destroys the object, so a reference kept from an earlier Instance() call must not be used
    // afterwards.
    ChainSlot().reset();
}

void VHLoginChain::Start(Callbacks callbacks) {
    // Callbacks, state and subscription are all in place before the request goes out. A failure
    // counts only while IsRunning() holds, so sending first could let an early one pass unnoticed.
    callbacks_ = std::move(callbacks);
    state_ = State::Information;
    Watch();
    Send().VHServerGetServerInformation();
}

void VHLoginChain::ConnectServer() {
    // Tested before the state changes, because Loading itself counts as running. After Done or
    // Failed the subscription has been reset and must be made anew; in ServerChoice the one from
    // Start still stands. The callbacks remain those of the last Start.
    if (!IsRunning()) Watch(); // connecting without a started run (a second visit's patch step)
    state_ = State::Loading;
    Send().VHServerGetServerNotice();
}

bool VHLoginChain::IsRunning() const {
    // ServerChoice counts as running although the chain has no request out then: the run is only
    // paused, and ConnectServer relies on this to keep the existing subscription.
    return state_ == State::Information || state_ == State::ServerChoice || state_ == State::Loading;
}

void VHLoginChain::Progress(const std::string& text) {
    // The status label is written even when no onProgress callback was given.
    VHRecvManager::SetUI_logoscene_message(text);
    if (callbacks_.onProgress) callbacks_.onProgress(text);
}

void VHLoginChain::ServerListArrived() {
    // Only a run in Information moves on to ServerChoice. A list that arrives in another state,
    // such as Loading, leaves the state alone but is still announced to the title scene.
    if (state_ == State::Information) state_ = State::ServerChoice;
    if (callbacks_.onServerList) callbacks_.onServerList();
}

void VHLoginChain::Refused(const std::string& path) {
    // For a reply that arrived but whose content was turned down. The link reports it directly,
    // since the subscription in Watch hears only of failed exchanges.
    Failed(path);
}

void VHLoginChain::Completed() {
    // The state is Done before onComplete runs, so the callback already sees IsRunning() as false.
    state_ = State::Done;
    failures_.Reset();
    if (callbacks_.onComplete) callbacks_.onComplete();
}

void VHLoginChain::Watch() {
    // Filters twice: the run must still be going and the path must belong to the chain, so other
    // requests may fail meanwhile without stopping the load. The lambda captures this, and its
    // connection is held in failures_.
    failures_ = Send().onExchangeFailed.Connect([this](const VHSendCommand& command) {
        if (IsRunning() && IsLink(command.GetPath())) Failed(command.GetPath());
    });
}

void VHLoginChain::Failed(const std::string& path) {
    state_ = State::Failed;
    // When the call comes from Watch's lambda, this ends the subscription from within its own
    // notification; the lambda does nothing more once Failed returns. With the state already
    // Failed, a later failure is not reported a second time.
    failures_.Reset();
    if (callbacks_.onFailure) callbacks_.onFailure(path);
}

// ---- the links --------------------------------------------------------------------------

void VHLoginChainLinks::VHServerGetServerInformation(const T_WEB_GET_SERVER_INFORMATION& record) {
    ChainRecv().RegisterLogHook();
    // The record is only lent to the link, so the player state gets a shared copy of its own. A
    // reply without the table passes null, and SetServerInformation decides on that too.
    const auto information = record.tbl_server_information
                                 ? std::make_shared<T_WEB_SERVER_INFORMATION>(*record.tbl_server_information)
                                 : nullptr;
    // A refusal returns before the list request, so the title scene gets onFailure and no server
    // list.
    if (!GX::pd->SetServerInformation(information)) {
        VHLoginChain::Instance().Refused("VHServer/GetServerInformation");
        return;
    }
    Send().VHGetServerList();
}

void VHLoginChainLinks::VHGetServerList(const T_WEB_GET_SERVER_LIST& record) {
    auto& list = GX::pd->tServerList;
    // Cleared even when the reply has no list, so servers from an earlier visit do not linger; the
    // title scene then finds an empty list.
    list.clear();
    if (record.tbl_server_list)
        for (const auto& server : *record.tbl_server_list)
            list.push_back(std::make_shared<T_WEB_SERVER_LIST>(server));
    Progress("");
    // Comes last so that tServerList is filled when onServerList runs. This link sends no request
    // of its own: the next one waits for the player's choice.
    VHLoginChain::Instance().ServerListArrived();
}

void VHLoginChainLinks::VHServerGetServerNotice(const T_WEB_SERVER_GET_SERVER_NOTICE& record) {
    GX::pd->SetServerNotice(Ptr(record.tbl_server_notice));
    Send().VHAccountLogin();
    Progress("공지사항정보를 받았습니다.");
}

void VHLoginChainLinks::VHAccountLogin(const T_WEB_ACCOUNT_LOGIN& record) {
    // The user is applied only when the reply has one, while the server time is set and the item
    // list requested in either case.
    if (record.tbl_user) GX::pd->SetUser(*record.tbl_user);
    MgrTime::Instance().SetServerTime(record.server_tick);
    Send().VHItemGetUserItemList();
    Progress("유저정보를 받았습니다.");
}

void VHLoginChainLinks::VHItemGetUserItemList(const T_WEB_ITEM_GET_USER_ITEMLIST& record) {
    GX::pd->SetUserItemList_at_first(Ptr(record.tbl_user_item_list));
    Send().VHAvatarGetUserAvatarList();
    Progress("장비정보를 받았습니다.");
}

void VHLoginChainLinks::VHAvatarGetUserAvatarList(const T_WEB_AVATAR_GET_USER_AVATARLIST& record) {
    GX::pd->SetUserAvatarList_at_first(Ptr(record.tbl_user_avatar_list));
    Send().VHFriendGetUserFriendList();
    Progress("아바타정보를 받았습니다.");
}

void VHLoginChainLinks::VHFriendGetUserFriendList(const T_WEB_FRIEND_GET_USER_FIRENDLIST& record) {
    GX::pd->SetUserFriendList_at_first(Ptr(record.tbl_user_friend_list));
    Send().VHRelicGetUserRelicList();
    Progress("동료정보를 받았습니다.");
}

void VHLoginChainLinks::VHRelicGetUserRelicList(const T_WEB_RELIC_GET_USER_RELICLIST& record) {
    GX::pd->SetUserRelicList_at_first(Ptr(record.tbl_user_relic_list));
    // The relic reply may also bring goods data; without it, SetUserGoodsData is not called and
    // the load goes on.
    if (record.goods_data) GX::pd->SetUserGoodsData(*record.goods_data);
    Send().VHUserOptionGetUserOption();
    Progress("유물정보를 받았습니다.");
}

void VHLoginChainLinks::VHUserOptionGetUserOption(const T_WEB_USER_OPTION_GET_USER_OPTION& record) {
    // Also posts the PVP stat text; vehicles, alchemy and jewels are not in yet, so
    // the end of the load posts it again.
    if (record.tbl_user_option) GX::pd->SetUserOption(*record.tbl_user_option);
    Send().VHSpeechGetUserSpeechList();
    Progress("옵션정보를 받았습니다.");
}

void VHLoginChainLinks::VHSpeechGetUserSpeechList(const T_WEB_SPEECH_GET_USER_SPEECHLIST& record) {
    GX::pd->SetUserSpeechList_at_first(Ptr(record.tbl_user_speech_list));
    Send().VHPartyGetUserPartyList();
    Progress("대사정보를 받았습니다.");
}

void VHLoginChainLinks::VHPartyGetUserPartyList(const T_WEB_PARTY_GET_USER_PARTYLIST& record) {
    GX::pd->SetUserPartyList(Ptr(record.tbl_user_party_list));
    Send().VHCollectionGetUserCollectionList();
    Progress("동료파티정보를 받았습니다.");
}

void VHLoginChainLinks::VHCollectionGetUserCollectionList(
    const T_WEB_COLLECTION_GET_USER_COLLECTIONLIST& record) {
    GX::pd->SetUserCollectionList_at_first(Ptr(record.tbl_user_collection_list));
    Send().VHBoxGetUserBoxList();
    Progress("장비도감정보를 받았습니다.");
}

void VHLoginChainLinks::VHBoxGetUserBoxList(const T_WEB_BOX_GET_USER_BOXLIST& record) {
    GX::pd->SetUserBoxList_at_first(Ptr(record.tbl_user_box_list));
    Send().VHJewelGetUserJewelList();
    Progress("상자정보를 받았습니다.");
}

void VHLoginChainLinks::VHJewelGetUserJewelList(const T_WEB_JEWEL_GET_USER_JEWELLIST& record) {
    GX::pd->SetUserJewelList(Ptr(record.tbl_user_jewel));
    Send().VHAvatarGetUserAvatarOptionList();
    Progress("보석정보를 받았습니다.");
}

void VHLoginChainLinks::VHAvatarGetUserAvatarOptionList(
    const T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST& record) {
    GX::pd->SetUserAvatarOptionList_at_first(Ptr(record.tbl_user_avatar_option_list));
    Send().VHAlchemyGetUserAlchemy();
    Progress("아바타옵션정보를 받았습니다.");
}

void VHLoginChainLinks::VHAlchemyGetUserAlchemy(const T_WEB_GET_USER_ALCHEMY& record) {
    GX::pd->SetUserAlchemyList_at_first(Ptr(record.tbl_user_alchemy_list));
    Send().VHAccountGetPastRankingList();
    Progress("연금술 정보를 받았습니다.");
}

void VHLoginChainLinks::VHAccountGetPastRankingList(const T_WEB_ACCOUNT_GET_PAST_RANKING_LIST& record) {
    // Kept on the receive manager, not in the player state. The assignment is unconditional, so a
    // reply without rankings also replaces what an earlier load left.
    ChainRecv().tbl_dungeon_ranking = record.tbl_dungeon_ranking;
    Send().VHVehicleGetUserVehicleList();
    Progress("던전랭킹정보를 받았습니다.");
}

void VHLoginChainLinks::VHVehicleGetUserVehicleList(const T_WEB_VEHICLE_GET_USER_VEHICLE_LIST& record) {
    GX::pd->SetUserVehicleList_at_first(Ptr(record.tbl_user_vehicle_list)); // also the vehicle skill effects
    Send().VHAccountInitLobbyData();
    Progress("탈것정보를 받았습니다.");
}

void VHLoginChainLinks::VHAccountInitLobbyData(const T_WEB_ACCOUNT_INIT_LOBBY& record) {
    GX::pd->SetLobbyDataFirst(record);
    // From here on the links run through slots. The slot is filled before the request is sent
    // because its callback is what carries the load on; with the slot left unset, nothing would
    // ask for the hero skills.
    ChainRecv().callback_shop_get_monthly_product_list.Set(&CallbackCheckMonth);
    Send().VHShopGetMonthlyProductList();
    Progress("로비 정보를 받았습니다.");
}

void VHLoginChainLinks::CallbackCheckMonth(const T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST& record) {
    GX::pd->SetShopMonthlyList_entire(Ptr(record.tbl_user_monthly_product_list));
    ChainRecv().callback_hero_skill_get_user_hero_skill.Set(&CallbackCheckHeroSkill);
    Send().VHHeroSkillGetHeroSkillList();
    Progress("월정액 정보를 받았습니다.");
}

void VHLoginChainLinks::CallbackCheckHeroSkill(const T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST& record) {
    // InitHeroSkill takes a vector, not a pointer, so here a missing list and an empty list look
    // the same.
    GX::pd->InitHeroSkill(record.tbl_user_hero_skill_list.value_or(std::vector<T_WEB_USER_HERO_SKILL>{}));
    ChainRecv().callback_zone_get_user_zone_list.Set(&CallbackCheckHeroZone);
    Send().VHZoneGetUserZoneList();
    Progress("영웅 스킬 정보를 받았습니다.");
}

void VHLoginChainLinks::CallbackCheckHeroZone(const T_WEB_ZONE_GET_USER_ZONE_LIST& record) {
    GX::pd->InitHeroZone(Ptr(record.tbl_user_zone_list));
    ChainRecv().callback_user_friend_adventure_data.Set(&CallbackUserFriendAdventureData);
    Send().VHFriendAdventureGetUserFriendAdventure();
    Progress("모험 정보를 받았습니다.");
}

void VHLoginChainLinks::CallbackUserFriendAdventureData(
    const T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE& record) {
    // Replaced by null when the reply has no adventure, so data from an earlier load does not stay
    // behind.
    GX::gd->AdvatureData =
        record.tbl_user_friend_adventure
            ? std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>(*record.tbl_user_friend_adventure)
            : nullptr;
    ChainRecv().callback_account_offline_reward.Set(&CallbackAccountOfflineReward);
    Send().VHAccountOfflineReward(0);
    Progress("동료 탐험 정보를 받았습니다.");
}

void VHLoginChainLinks::CallbackAccountOfflineReward(const T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD& record) {
    // A reply without the change bundle still ends the load.
    const std::vector<T_WEB_USER_BOX>* boxes = nullptr;
    // The goods are applied before the reward. boxes stays null when the bundle is missing or has
    // no box list; otherwise it points into the record, which outlives the SetOfflineReward call
    // below.
    if (record.goods_data) {
        GX::pd->SetUserGoodsData(*record.goods_data);
        boxes = Ptr(record.goods_data->tbl_user_box_list);
    }
    // Missing offline data becomes a default-built record, so the reward is set on every load.
    GX::pd->SetOfflineReward(record.offline_data.value_or(T_WEB_OFFLINE_DATA{}), boxes);
    GX::gd->SetReceivedAllInfoAndInitialize();
    // The PVP stat text the option link posted was built before the vehicles, the
    // alchemy and the jewels arrived: post the complete one, so the server's copy is.
    GX::pd->CalcPvpStatOption();
    // The text is read between the two calculations, while the PVP figures are the current ones.
    // The load does not wait for the reply to this post: Completed follows in the same call.
    Send().VHUserOptionSetUserStat(std::string(), GX::pd->GetHeroPvpStatString(), 1);
    GX::pd->CalcStatOption(); // readers see the normal loadout again
    Progress("오프라인 정보를 받았습니다.");
    VHLoginChain::Instance().Completed();
}

void VHLoginChainLinks::VHAccountOfflineCheck(const T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK& record) {
    // Missing offline data or an offline_raise_stage of 0 raises the flag at once; a value of 1 or
    // more goes on to the reward request.
    if (!record.offline_data || record.offline_data->offline_raise_stage < 1) {
        GX::gd->SetReceivedAllInfoAndInitialize();
    } else {
        // The same callback as the last link of the load, so this path also ends in Completed.
        ChainRecv().callback_account_offline_reward.Set(&CallbackAccountOfflineReward);
        Send().VHAccountOfflineReward(0);
    }
    Progress("오프라인등반을 확인중입니다.");
}

void VHLoginChainLinks::VHServerAccountSwitching(const T_WEB_SERVER_ACCOUNT_SWITCHING&) {
    // The guest name and login ID are dropped before the popup opens, so they are gone by the time
    // the player is back at the title scene.
    GX::pd->DeleteGuestHeroName();
    GX::pd->DeleteGuestLoginID();
    net::OpenRebootPopup("안내", "계정 동기화를 위해 타이틀 화면으로 돌아갑니다.", kChainGotoTitleScene);
}

void VHRecvManager::Callback_equip_portrait(const T_WEB_RELIC_SET_RELIC& record) {
    // Not a link: it applies the relic list and sends nothing. It uses a different setter from the
    // load's SetUserRelicList_at_first.
    GX::pd->SetUserRelicListToRelicData(Ptr(record.tbl_user_relic_list));
}
