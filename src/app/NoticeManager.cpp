/*
 * Decides which lobby badges are lit. Each rule finds the lobby through Main(), works out a yes or
 * no and passes it to SetActiveNoti, either directly or through SetGuarded, which keeps the badge
 * off while its content is locked. Values such as the mail count are read from the shared player
 * state at call time, so new data has to be stored before RefreshNoti is called. Without a lobby
 * the rules change nothing.
 */
#include "app/NoticeManager.h"

#include "app/MainScene.h"
#include "app/lobby/NoticeScreenRules.h"
#include "data/GameData.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"

namespace {

// Contents whose badges stay off while they are locked.
constexpr int kFriendContent = 13;
// These numbers are the content indices handed to OpenManager::IsLocked.
constexpr int kRelicContent = 10;
constexpr int kSkillContent = 8;
constexpr int kGuildContent = 18;
constexpr int kVehicleContent = 19;
constexpr int kExtractionContent = 21;

// An absent object counts as not visible, so callers need no null check.
bool Visible(const engine::Handle<engine::GameObject>& object) {
    const auto* o = object.Get();
    return o && o->ActiveSelf();
}

} // namespace

void NoticeManager::SetMainScene(MainScene* mMainScene) {
    // Bound before the refresh, because each rule reaches the lobby through this handle.
    main = mMainScene;
    isNotiOptionOn = platform::SettingsStore::Current().GetInt("notice_option", 1) == 1;
    RefreshNoti();
}

MainScene* NoticeManager::Main() {
    if (MainScene* lobby = main.Get()) return lobby;
    // The lobby found here is kept in the handle for later calls. When there is none the handle
    // stays as it was, and the next call looks again.
    MainScene* lobby = GX::gd->GetMainSceneComponent();
    if (lobby) main = lobby;
    return lobby;
}

void NoticeManager::SetActiveNoti(engine::GameObject* mNoti, bool mCheck) {
    if (!mNoti) return;
    mNoti->SetActive(false);
    mNoti->SetActive(mCheck);
}

bool NoticeManager::IsLockMainSceneIcon(int mIndex) {
    return mIndex != -1 && OpenManager::Instance().IsLocked(mIndex);
}

// The caller has already worked out `shown`, so a rule runs even for a locked content and its
// result is then dropped.
void NoticeManager::SetGuarded(engine::GameObject* noti, int contentIndex, bool shown) {
    if (IsLockMainSceneIcon(contentIndex))
        OffNoti(noti);
    else
        SetActiveNoti(noti, shown);
}

void NoticeManager::RefreshNoti() {
    RefreshNoti_Month();
    RefreshNoti_Post();
    RefreshNoti_Collect();
    RefreshNoti_RandomBox();
    RefreshNoti_Equip();
    RefreshNoti_Friend();
    RefreshNoti_Relic();
    RefreshNoti_Skill();
    RefreshNoti_HeroInfo();
    RefreshNoti_Box();
    RefreshNoti_Guild();
    RefreshNoti_Vchieve();
    RefreshNoti_Extraction();
}

void NoticeManager::RefreshNoti_Month() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_month.Get(), lobby::MonthNotiOnMain(*lobby));
}

void NoticeManager::RefreshNoti_Post() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_post.Get(), GX::pd->nNewMailCount > 0);
}

void NoticeManager::RefreshNoti_Collect() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_collect.Get(), lobby::CollectionNoti(*lobby));
}

void NoticeManager::RefreshNoti_RandomBox() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_randombox.Get(), lobby->IsFreeRandomBoxTiime());
}

void NoticeManager::RefreshNoti_Equip() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_equip.Get(), lobby::EquipNotiOnMain(*lobby));
}

void NoticeManager::RefreshNoti_Friend() {
    if (MainScene* lobby = Main())
        SetGuarded(lobby->noti_friend.Get(), kFriendContent, lobby::FriendNotiOnMain(*lobby));
}

void NoticeManager::RefreshNoti_Relic() {
    if (MainScene* lobby = Main())
        SetGuarded(lobby->noti_relic.Get(), kRelicContent, lobby::RelicNotiOnMain(*lobby));
}

void NoticeManager::RefreshNoti_Skill() {
    if (MainScene* lobby = Main())
        SetGuarded(lobby->noti_skill.Get(), kSkillContent, lobby::SkillNoti(*lobby));
}

void NoticeManager::RefreshNoti_HeroInfo() {
    // Stays lit for as long as the list holds an entry; nothing here empties it.
    if (MainScene* lobby = Main())
        SetActiveNoti(lobby->noti_hero_info.Get(), !GX::gd->newEdgeorPortraitList.empty());
}

void NoticeManager::RefreshNoti_Box() {
    if (MainScene* lobby = Main()) SetActiveNoti(lobby->noti_box.Get(), GX::pd->GetBoxListCount() > 0);
}

// The order of the checks matters: the lock comes first and puts the badge out even for a player
// without a guild, then attendance sets it, then visible chat may light it again.
void NoticeManager::RefreshNoti_Guild() {
    MainScene* lobby = Main();
    if (!lobby) return;
    engine::GameObject* badge = lobby->noti_guild.Get();
    if (IsLockMainSceneIcon(kGuildContent)) {
        OffNoti(badge);
        return;
    }
    // Without a guild the badge keeps whatever it shows.
    if (!GX::pd->GetMyGuildInfoData()) return;
    SetActiveNoti(badge, lobby->SetGuildAttendNoti());
    // Has to follow the attendance rule, which may just have switched the badge off. With
    // is_attend at 0 and the chat badge showing, the guild badge goes off and then on.
    // MainScene::CallBackGuildLastChatting is what lights the chat badge.
    if (Visible(lobby->noti_chat)) SetActiveNoti(badge, true);
}

void NoticeManager::RefreshNoti_Vchieve() {
    if (MainScene* lobby = Main())
        SetGuarded(lobby->noti_vchieve.Get(), kVehicleContent, lobby::VehicleMainNotiCheck(*lobby));
}

void NoticeManager::RefreshNoti_Extraction() {
    if (MainScene* lobby = Main())
        SetGuarded(lobby->noti_extraction.Get(), kExtractionContent, lobby::AlchemyNoti(*lobby));
}
