/*
 * Runs the dungeon list from the schedule request to the entry popups. OnShow sends the request
 * with the list still hidden; the reply fills the cells and starts the lobby fade, whose event
 * calls OnFadeAnimationTrigger. That one method both opens and closes, choosing by whether
 * obj_mainPop is shown, so it must run once per fade. A picked cell plays its animation under the
 * shared PopAnimCtrl::isAnimLock and then leads to ShowEnter, directly or after the daily rules
 * have come. Each server call sets its handler before sending.
 */
#include "screens/dungeon/PopDungeon.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/SettingsObjects.h"
#include "platform/SettingsStore.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonSlot.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopChallengeTower.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "screens/dungeon/PopDungeonEnterDaily.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/PopAnimCtrl.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"
#include "wire/StageRecords.h"

#include <algorithm>
#include <vector>

using engine::Tweens;

namespace {

constexpr const char* kDifficultyKey = "dungeonDifficulty";
constexpr const char* kFadeEvent = "covered";
constexpr int kDungeonContent = 15;
constexpr int kTowerSwitchRow = 144;
constexpr int kPvpSwitchRow = 143;
// The scale a cell rests at; the picked one grows from here to 1.0.
constexpr float kRestScale = 0.9f;

// Null both when no background link is set and when the link returns nothing, so callers need a
// single test.
BackgroundManager* Backdrop() {
    const auto& background = DungeonLinks::Current().background;
    return background ? background() : nullptr;
}

// The panels and the backdrop are handled apart, so a missing one does not keep the other from
// switching.
void ShowLobbyPanels(bool shown) {
    const auto& panels = DungeonLinks::Current().interfacePanels;
    if (InterfaceAnim* p = panels ? panels() : nullptr) p->SetActiveAll(shown);
    if (BackgroundManager* backdrop = Backdrop())
        if (engine::GameObject* back = backdrop->obj_backGround.Get()) back->SetActive(shown);
}

} // namespace

// ---- showing and the schedule ---------------------------------------------------------------------

void PopDungeon::OnShow() {
    PopBase::OnShow();
    closeCallBack = [this] { CloseCallback(); };
    // Besides hiding the list until the fade covers the screen, this puts OnFadeAnimationTrigger
    // in its opening state.
    dungeon_ui::SetShown(obj_mainPop, false);
    VHRecvManager::Instance().callback_stage_get_dungoen_info_list.Set(
        Owner(), [this](const T_WEB_STAGE_GET_DUNGEON_INFO_LIST& reply) { CallbackOpenPopdungeon(reply); });
    VHSendManager::Instance().VHStageGetDungeonInfoList();
    OpenManager::Instance().UpdateUI(kDungeonContent, 0);
    LoadDifficulty();
}

void PopDungeon::OnDestroy() {
    // The listener sits on the backdrop's animator, not on this object, so it has to be taken off
    // by hand.
    RemoveFadeListener();
}

void PopDungeon::LoadDifficulty() {
    // Cleared first, so when nothing is stored the map is empty and GetDifficulty gives 1 for each
    // dungeon.
    selectedDifficulty.clear();
    if (auto stored = platform::SettingsStore::Current().GetObject<std::map<std::string, std::int32_t>>(
            kDifficultyKey))
        selectedDifficulty = std::move(*stored);
}

std::int32_t PopDungeon::GetDifficulty(const std::string& dungeonId) const {
    const auto it = selectedDifficulty.find(dungeonId);
    return it == selectedDifficulty.end() ? 1 : it->second;
}

void PopDungeon::SaveDifficulty(const std::string& dungeonId, std::int32_t level) {
    selectedDifficulty[dungeonId] = level;
    platform::SettingsStore::Current().SetObject(kDifficultyKey, selectedDifficulty);
}

void PopDungeon::CallbackOpenPopdungeon(const T_WEB_STAGE_GET_DUNGEON_INFO_LIST& reply) {
    // The schedule is stored before RefreshUI below, which lists only dungeons found in it. A list
    // absent from the reply is passed as null.
    GX::pd->SetDungeonInfoList_at_first(reply.tbl_server_dungeon_open_list ? &*reply.tbl_server_dungeon_open_list
                                                                           : nullptr,
                                        reply.tbl_user_dungeon_list ? &*reply.tbl_user_dungeon_list : nullptr);
    eDungeonType = GameType::E_DungeonType::RAID;
    if (BackgroundManager* backdrop = Backdrop()) {
        // The request is made on each show, so an earlier listener may still be attached. Two of
        // them would run the trigger twice in one fade, showing the list and closing it again.
        RemoveFadeListener();
        if (engine::BoneAnimator* fade = backdrop->Fade_Animation.Get()) {
            // The listener holds a handle instead of this, so an event that comes after the popup
            // is gone finds null and does nothing.
            const engine::Handle<PopDungeon> self(this);
            fadeListener_ = fade->AddEventListener(kFadeEvent, [self](const std::string&, const auto&) {
                if (PopDungeon* list = self.Get()) list->OnFadeAnimationTrigger();
            });
        }
        backdrop->PlayFadeAnim();
    } else {
        OnFadeAnimationTrigger(); // no lobby fade: the list shows at once
    }
    RefreshUI();
}

void PopDungeon::RemoveFadeListener() {
    if (fadeListener_ == 0) return;
    if (BackgroundManager* backdrop = Backdrop())
        if (engine::BoneAnimator* fade = backdrop->Fade_Animation.Get()) fade->RemoveEventListener(fadeListener_);
    // The id is cleared even when the backdrop or animator is gone, as there is then nothing left
    // to remove it from.
    fadeListener_ = 0;
}

GameType::E_DungeonType PopDungeon::KindOf(const ExtraDungeonDB& row) const {
    // With the list's kind at RAID, a daily row gives DAILY and a row of another type gives RAID;
    // the row's own type is not returned.
    return row.dungeon_type == static_cast<std::int32_t>(GameType::E_DungeonType::DAILY) ? GameType::E_DungeonType::DAILY
                                                                                         : eDungeonType;
}

void PopDungeon::RefreshUI() {
    // Cells are reused, not created: all are hidden first and then shown again one by one as rows
    // fill them.
    dungeon_ui::HideChildren(contents_raid);
    engine::GameObject* cells = contents_raid.Get();
    const GameData& gd = GX::gd;
    std::size_t cell = 0;
    // The listed kind first, then the daily dungeons (the way in for a new player), each in table order.
    std::vector<GameType::E_DungeonType> kinds = {eDungeonType};
    // Without this test a list whose own kind is DAILY would show its dungeons twice.
    if (eDungeonType != GameType::E_DungeonType::DAILY) kinds.push_back(GameType::E_DungeonType::DAILY);
    for (const GameType::E_DungeonType kind : kinds)
        for (const auto& [key, row] : gd.extraDungeonDBDic) {
            // Ends just the inner loop, but once the cells have run out the next kind stops here
            // at once too. Rows beyond the number of cells are not shown.
            if (!cells || cell >= cells->ChildCount()) break;
            // A dungeon has one row per level, and its level 1 row stands for all of them: levels
            // 1 to 5 make one cell.
            if (row.dungeon_level != 1 || row.dungeon_type != static_cast<std::int32_t>(kind)) continue;
            if (!GX::pd->listDungeonInfo.contains(row.dungeon_id)) continue;
            // The index moves on only for a row that passed the tests, so skipped rows leave no
            // gaps between cells.
            engine::GameObject* object = cells->Child(cell++);
            object->SetActive(true);
            if (auto* slot = object->GetComponent<DungeonSlot>())
                slot->SetData(GameData::GetKeyExtraDungeonDB(row.dungeon_id, row.dungeon_level), row.dungeon_id);
        }
    dungeon_ui::SetText(lb_dungeon_free_count,
                        text::Format(gd.GetTxt("TXT_DUNGEON_FREE_COUNT"), GX::pd->free_dungeon_count));
    if (engine::ScrollView* scroll = scrollview_raid.Get()) scroll->ResetPosition();
}

void PopDungeon::OnFadeAnimationTrigger() {
    // The list being visible means this fade belongs to a close; hidden means it belongs to an
    // open.
    if (dungeon_ui::Shown(obj_mainPop)) {
        // Closing: the list leaves and the lobby comes back.
        PopStack::Pop();
        Owner().SetActive(false);
        ShowLobbyPanels(true);
        // Without this, a later lobby fade would reach the trigger with the list hidden and open
        // it again.
        RemoveFadeListener();
        return;
    }
    dungeon_ui::SetShown(obj_mainPop, true);
    ShowLobbyPanels(false);
}

// ---- picking a dungeon ------------------------------------------------------------------------------

void PopDungeon::SelectSlotAnimation(DungeonSlot& picked, const ExtraDungeonDB& row) {
    // Ignores a second pick while the animation of the first is running.
    if (PopAnimCtrl::isAnimLock) return;
    PopAnimCtrl::isAnimLock = true;
    engine::GameObject* cells = contents_raid.Get();
    if (!cells) return;
    engine::Engine& engine = GetEngine();
    const engine::Handle<PopDungeon> self(this);
    // Kept as a pointer for the tween's completion, so the row has to outlive this call; a
    // temporary copy must not be passed in.
    const ExtraDungeonDB* chosen = &row;
    for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
        engine::GameObject* cell = cells->Child(i);
        auto* widget = cell->GetComponent<engine::Widget>();
        // Cells leave one after another: cell 3 starts at 0.3 s and is gone at 0.6 s.
        const float delay = static_cast<float>(i) * 0.1f;
        if (cell == &picked.Owner()) {
            const engine::Handle<engine::GameObject> object(cell);
            // The picked cell waits 0.5 s and grows for 0.3 s, so the entry popup is asked for
            // about 0.8 s after the tap, while the cell itself fades out.
            auto grow = Tweens::Scale(cell->GetTransform(), 1.0f, 0.3f);
            grow->SetDelay(0.5f);
            grow->OnComplete([self, object, chosen] {
                engine::GameObject* o = object.Get();
                PopDungeon* list = self.Get();
                if (!o || !list) return;
                if (auto* w = o->GetComponent<engine::Widget>()) dungeon_ui::FadeWidget(*w, 0.0f, 0.3f, 0.0f);
                list->OpenPopEnter(*chosen);
                PopAnimCtrl::isAnimLock = false;
            });
            continue;
        }
        // Each other cell gets its own random target height between -35 and 60, so they scatter
        // instead of moving as a row.
        const float drift = engine.GetRandom().Range(-35.0f, 60.0f);
        auto move = Tweens::LocalMoveY(cell->GetTransform(), drift, 0.3f);
        move->SetDelay(delay).SetEase(engine::Ease::InExpo);
        if (widget) dungeon_ui::FadeWidget(*widget, 0.0f, 0.3f, delay);
    }
}

void PopDungeon::ResetSlotAnimation() {
    engine::GameObject* cells = contents_raid.Get();
    if (!cells) return;
    for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
        engine::GameObject* cell = cells->Child(i);
        const float delay = static_cast<float>(i) * 0.1f;
        auto move = Tweens::LocalMoveY(cell->GetTransform(), 0.0f, 0.3f);
        move->SetDelay(delay).SetEase(engine::Ease::OutExpo);
        cell->GetTransform().SetLocalScale({kRestScale, kRestScale, kRestScale});
        if (auto* widget = cell->GetComponent<engine::Widget>()) dungeon_ui::FadeWidget(*widget, 1.0f, 0.3f, delay);
    }
}

void PopDungeon::OpenPopEnter(const ExtraDungeonDB& row) {
    if (KindOf(row) != GameType::E_DungeonType::DAILY) {
        ShowEnter(cPopDungeonEnter.Get(), row);
        return;
    }
    // A daily dungeon's entry shows the rules the server sets per level: they come first.
    const ExtraDungeonDB* chosen = &row;
    // The handler keeps the row's address until the reply comes, so the row has to stay valid for
    // that long.
    VHRecvManager::Instance().callback_stage_get_dungoen_info_limit.Set(
        Owner(), [this, chosen](const T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT& reply) { CallbackDungeonInfoLimit(*chosen, reply); });
    VHSendManager::Instance().VHStageGetDungeonInfoLimit(row.dungeon_id);
}

void PopDungeon::CallbackDungeonInfoLimit(const ExtraDungeonDB& row, const T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT& reply) {
    PopDungeonEnterBase* enter = cPopDungeonEnterBase.Get();
    // Rules go only to a popup that is the daily kind; another kind, or none, skips this step. A
    // reply without a list gives an empty set of rules.
    if (auto* daily = dynamic_cast<PopDungeonEnterDaily*>(enter)) {
        std::vector<T_WEB_SERVER_DUNGEON_LIMIT> rules = reply.tbl_server_dungeon_limit_list.value_or(
            std::vector<T_WEB_SERVER_DUNGEON_LIMIT>{});
        // One record per level, level 1 first, whatever order the server sent them in.
        std::ranges::stable_sort(rules, {}, &T_WEB_SERVER_DUNGEON_LIMIT::dungeon_level);
        daily->SetLimitRule(std::move(rules));
    }
    ShowEnter(enter, row);
}

void PopDungeon::ShowEnter(PopDungeonEnterBase* enter, const ExtraDungeonDB& row) {
    GameData& gd = GX::gd;
    // These entry settings are reset before the test for a popup, so a count left from an earlier
    // entry does not carry over.
    gd.dungeonEnteringCount = 1;
    gd.isDungeonRegRank = true;
    if (!enter) return;
    enter->Owner().SetActive(true);
    if (auto* raid = dynamic_cast<PopDungeonEnter*>(enter)) raid->OpenAnimation();
    // A negative level marks a row to be shown as it is. Otherwise the row gives just the dungeon
    // id and the stored level decides: a tap on the level 1 row with level 4 stored opens level 4.
    if (row.dungeon_level < 0)
        enter->SetData(row);
    else
        enter->SetDataDungeonLevel(row.dungeon_id, GetDifficulty(row.dungeon_id));
}

// ---- the tower and PVP --------------------------------------------------------------------------------

void PopDungeon::OnClickChallengeTower() {
    if (GX::gd->IsConnecting()) return;
    // The tower opens only when this row holds 1; any other value shows the notice and sends
    // nothing.
    if (GX::gd->GetGlobalInt(kTowerSwitchRow) != 1) {
        dungeon_ui::Toast(GX::gd->GetTxt("TXT_UPDATING"));
        return;
    }
    VHRecvManager::Instance().callback_challenge_tower_get_user_challenge_tower.Set(
        Owner(), [this](const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply) { CallChallengetower(reply); });
    VHSendManager::Instance().VHChallengeTowerGetUserChallengeTower(1);
}

void PopDungeon::CallChallengetower(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply) {
    // The record is copied so that it outlives the reply, and stored before the tower opens. A
    // reply without one leaves the earlier record in place.
    if (reply.tbl_user_challenge_tower)
        GX::pd->uset_ChallengeTower = std::make_shared<T_WEB_USER_CHALLENGE_TOWER>(*reply.tbl_user_challenge_tower);
    if (PopChallengeTower* tower = cPopChallengTower.Get()) tower->OpenUI(this, reply);
}

// First of three steps: the PVP data is fetched, then the player's own user info, and the scene
// loads after both have been stored.
void PopDungeon::OnClick_PVP() {
    if (GX::gd->GetGlobalInt(kPvpSwitchRow) != 1) {
        dungeon_ui::Toast(GX::gd->GetTxt("TXT_UPDATING"));
        return;
    }
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_pvp_get_pvp_data.Set(
        Owner(), [this](const T_WEB_PVP_GET_PVP_DATA& reply) { CallbackPvpGetPvpData(reply); });
    VHSendManager::Instance().VHPvpGetPvpData();
}

void PopDungeon::CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& reply) {
    GX::pd->SetPvpGetPvpData(&reply);
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& r) { CallbackAccountOtherUserInfo(r); });
    // Asks for the player's own index, although the call can serve other users too.
    VHSendManager::Instance().VHAccountOtherUserInfo(static_cast<std::int64_t>(GX::pd->user_index), "");
}

void PopDungeon::CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    GX::pd->SetPvpPlayer_UserInfo(&reply);
    // The scene load is an optional link; when it is not set, the data is stored and the list
    // stays as it is.
    if (const auto& load = DungeonLinks::Current().loadPvpScene) load();
}

void PopDungeon::OnClickBottomButtons() {
    dungeon_ui::Toast(GX::gd->GetTxt("TXT_UPDATING"));
}

// ---- closing ------------------------------------------------------------------------------------------

void PopDungeon::OnClickClose() {
    // A close during the pick animation would take the list away while its entry popup is about to
    // open.
    if (PopAnimCtrl::isAnimLock) return;
    if (const auto& refresh = DungeonLinks::Current().refreshLobby) refresh();
    Close();
}

// Set as closeCallBack in OnShow. It leaves the list visible, since that is how the trigger knows
// to close at the fade's event; with no backdrop the trigger runs directly.
void PopDungeon::CloseCallback() {
    if (BackgroundManager* backdrop = Backdrop())
        backdrop->PlayFadeAnim();
    else
        OnFadeAnimationTrigger();
}

// The base's methods are registered first, then the button handlers under the names they are
// called by.
void PopDungeon::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopDungeon::OnClickClose);
    m.Add("OnClickChallengeTower", &PopDungeon::OnClickChallengeTower);
    m.Add("OnClick_PVP", &PopDungeon::OnClick_PVP);
    m.Add("OnClickBottomButtons", &PopDungeon::OnClickBottomButtons);
}
