// The end of a stage and what follows it: the clear and its overlay, the move to
// the next zone, the repeated dungeon or the tower popup; the defeat and the fall
// back to the previous zone; and the way to the lobby, with or without a give-up
// report. Every move to another stage asks the server first and resets the stage
// from the reply; each handler is stored in its reply slot right before its request.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BattleCamera.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "net/PopConnecting.h"
#include "skills/EquipSetSkill.h"
#include "battle/StageScreens.h"
#include "data/GameData.h"
#include "data/UIDungeonResult.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/Engine.h"
#include "wire/StageRecords.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "state/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using GameType::E_StageMode;

// Takes a stage from its end to whatever comes next. A win goes through ClearGame and a delayed
// popup to NextStage, a defeat through OpenGameOver to PrevStage, and leaving goes through one of
// two routines that close the door, wait and then report or load the lobby. Replies are written
// into pd before ResetGame or the lobby load, so what follows starts from the server's state. A
// refused request sets leaveAfterRefusal_, and LeaveAfterRefusal later turns that into a return to
// the lobby.
constexpr const char* kLobby = "MainScene";

/// The requests whose reply the stage waits on to go on: the clear reports (the boss
/// killed, the defeat's fall back, the give-up on the way to the lobby) and the entries
/// of the next stage.
constexpr std::array<std::string_view, 6> kFlowPaths{
    "VHZone/ClearZone",      "VHZone/EnterZone",
    "VHStage/DungeonClear",  "VHStage/EnterDungeon",
    "VHChallengeTower/ClearChallengeTower", "VHChallengeTower/EnterChallengeTower",
};

// The challenge tower is not a dungeon here, so GoMainRoutine_OnSend handles it after the zone
// check.
bool InDungeon(const GameData& gd) {
    return gd.stageMode == E_StageMode::EXTRA_DUNGEON || gd.stageMode == E_StageMode::EXTRA_DUNGEON_PREFAB;
}

// An absent value becomes null. The pointer leads into the reply itself, so it is good for as long
// as that reply lives.
template <class T>
const T* Ptr(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

VHRecvManager& Slots() {
    return VHRecvManager::Instance();
}

VHSendManager& Sender() {
    return VHSendManager::Instance();
}

} // namespace

// ---- clear ------------------------------------------------------------------------------------

void GameManager::ClearGame() {
    bClear = true;
    if (UnitCamp* party = unitCamp.Get()) {
        // The party gets StopUnit as well as StopGame, while the monsters and the interface get
        // StopGame alone.
        party->StopGame();
        party->StopUnit();
    }
    if (MonCamp* monsters = monCamp.Get()) monsters->StopGame();
    if (UIManager* hud = um.Get()) hud->StopGame();
    const MonCamp* monsters = monCamp.Get();
    // A boss stage waits 3 seconds before the popup; other stages, or one without a monster camp,
    // wait 1.
    CallLater("ShowPopUpClear", monsters && monsters->bBossStage ? 3.0f : 1.0f);
}

void GameManager::ShowPopUpClear() {
    if (UIManager* hud = um.Get()) hud->ShowPopUpClear();
}

// Has three ways on. The tower leaves the choice to its popup, a normal zone enters the next zone
// or heads for the lobby, and an extra dungeon repeats itself while entries remain.
void GameManager::NextStage() {
    if (gd->stageMode == E_StageMode::CHALLENGE_TOWER) {
        SetTimeScale(1.0f);
        gd->isChallengeTowerResultMode = false;
        UIManager* hud = um.Get();
        if (hud) hud->PlayInterface(false);
        const auto& popup = StageScreens::Current().OpenTowerClear;
        if (!hud || !popup) return;
        // The popup can call back after the stage is gone, so its three handlers hold a handle and
        // check it before doing anything.
        const engine::Handle<GameManager> self(this);
        auto next = [self] {
            GameManager* stage = self.Get();
            // Drops a second press while a request is still open, which would otherwise move the
            // tower id on twice.
            if (!stage || stage->gd->IsConnecting()) return;
            stage->pd->current_zone_id = stage->pd->GetNextChallengeTowerID();
            if (const ZoneDB* zone = stage->gd->GetZoneDB(stage->pd->current_zone_id))
                stage->pd->dungeon_point = zone->dungeon_point;
            stage->SendEnterChallengeTower();
        };
        // Replay sends the same request as next but leaves current_zone_id as it is, so the same
        // floor is entered again.
        auto replay = [self] {
            GameManager* stage = self.Get();
            if (stage && !stage->gd->IsConnecting()) stage->SendEnterChallengeTower();
        };
        auto exit = [self] {
            GameManager* stage = self.Get();
            if (!stage) return;
            // Stops the camps and restores the time scale before the door closes, because
            // GoMainCor_OffSend does neither itself.
            stage->StopForLobby();
            stage->StartRoutine(stage->GoMainCor_OffSend());
        };
        // Tells the popup that the money is short, whether or not a free entry is left; the last
        // argument carries the free entries separately.
        const bool lack = !pd->IsEnoughMoney(gd->GetGlobalText(148), gd->GetGlobalInt(121));
        popup(*hud, next, replay, exit, pd->current_zone_id, gd->ui_dungeonResult, lack,
              pd->free_challenge_tower_count > 0);
        return;
    }
    MonCamp* monsters = monCamp.Get();
    if (monsters && monsters->bBossDie) monsters->bBossDie = false;
    if (gd->stageMode == E_StageMode::NORMAL) {
        // With automatic zone play on, the id is not moved here and the request below enters the
        // current zone again.
        if (!pd->AutoZonePlay()) {
            pd->current_zone_id = pd->GetNextZoneID();
            if (const ZoneDB* zone = gd->GetZoneDB(pd->current_zone_id))
                pd->dungeon_point = zone->dungeon_point;
        }
        // A return to the lobby that was reserved during the fight takes effect now, in place of
        // the next zone.
        if (!ReserveReturnShown()) {
            SendEnterZone();
            return;
        }
        // The zone's clear has been reported by the monster camp already.
        gd->SettingsSetString("currPlayingZone", pd->current_zone_id);
        StartRoutine(GoMainCor_OffSend());
        return;
    }
    // CallbackGoMainAfterDungeonClear reads this flag to decide whether to fill in the dungeon
    // result.
    gd->isResultMode = true;
    if (monsters) monsters->Check_monster_killed();
    // With dungeonEnteringCount at 1 the dungeon is entered once more; the reply lowers the count
    // to 0, and the next clear goes to the lobby. A practice run does not repeat.
    if (gd->dungeonEnteringCount >= 1 && gd->IsEnoughDungeonEnterCost(gd->dungeonEnteringDB, nullptr) &&
        !pd->isPracticeMode) {
        SendEnterDungeon();
        return;
    }
    StopForLobby();
    StartRoutine(GoMainCor_OffSend());
}

// ---- enter requests and their replies -------------------------------------------------------------

void GameManager::SendEnterZone() {
    // Each handler is bound to this stage and must be in its slot before the send, or the reply
    // could find an older handler or none.
    Slots().callback_zone_enter_zone.Set(*this,
                                         [this](const T_WEB_ZONE_ENTER_ZONE& r) { CallbackEnterZone(r); });
    Sender().VHZoneEnterZone(pd->current_zone_id);
}

void GameManager::SendEnterChallengeTower() {
    Slots().callback_challenge_tower_enter_challenge_tower.Set(
        *this,
        [this](const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& r) { CallbackEnterChallengeTower(r); });
    // The last argument is 1 when a free entry is left and 0 otherwise.
    Sender().VHChallengeTowerEnterChallengeTower(pd->current_zone_id,
                                                 pd->free_challenge_tower_count > 0 ? 1 : 0);
}

void GameManager::SendEnterDungeon() {
    const ExtraDungeonDB* dungeon = gd->dungeonEnteringDB;
    // Without a chosen dungeon there is no id or level to send, so nothing is requested and the
    // slot keeps its content.
    if (!dungeon) return;
    Slots().callback_stage_enter_dungeon.Set(
        *this, [this](const T_WEB_STAGE_ENTER_DUNGEON& r) { CallbackPlayDungeon(r); });
    Sender().VHStageEnterDungeon(dungeon->dungeon_id, dungeon->dungeon_level, pd->IsFreeDungeon() ? 1 : 0);
}

// Unlike the tower and dungeon replies, this one leaves isFirstZoom alone, so moving between zones
// keeps the player's slider zoom unless a defeat has set the flag.
void GameManager::CallbackEnterZone(const T_WEB_ZONE_ENTER_ZONE& reply) {
    pd->SetHeroZone(Ptr(reply.tbl_user_zone_list));
    pd->SetHeroZoneRewardBox(Ptr(reply.tbl_user_zone_list));
    ResetGame();
    if (UnitCamp* party = unitCamp.Get()) party->RefreshHeroStatus();
}

void GameManager::CallbackEnterChallengeTower(const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& reply) {
    if (reply.tbl_user_challenge_tower) pd->SetHeroChallengeTowerZone(*reply.tbl_user_challenge_tower);
    pd->SetHeroChallengeTowerRewardBox(Ptr(reply.tbl_user_challenge_tower));
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    // The result object is shared through gd and outlives a single floor, so the previous floor's
    // values are cleared before the new one starts.
    if (gd->ui_dungeonResult) gd->ui_dungeonResult->Init();
    if (BaseUnit* hero = cHero.Get()) hero->ResetSkillCoolTime();
    isFirstZoom = true;
    // Undoes the PlayInterface(false) from NextStage, which hid the battle interface behind the
    // result popup.
    if (UIManager* hud = um.Get()) hud->PlayInterface(true);
    ResetGame();
    if (UnitCamp* party = unitCamp.Get()) party->RefreshHeroStatus();
}

void GameManager::CallbackPlayDungeon(const T_WEB_STAGE_ENTER_DUNGEON& reply) {
    pd->SetDungeonInfoList(Ptr(reply.tbl_server_dungeon_open_list), Ptr(reply.tbl_user_dungeon_list));
    // The emptiness check protects front(), which must not be called on an empty list.
    if (reply.tbl_user_dungeon_list && !reply.tbl_user_dungeon_list->empty())
        pd->SetDungeonDropReward(&reply.tbl_user_dungeon_list->front().reward_id);
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    // Counted when the reply arrives, not when the request is sent, so a refused entry does not
    // use up a repeat.
    gd->dungeonEnteringCount -= 1;
    gd->SetDungeonEnterValue();
    if (BaseUnit* hero = cHero.Get()) hero->ResetSkillCoolTime();
    if (UIManager* hud = um.Get()) hud->SetUIAutoDungeonPlay();
    // Makes the next FadeZoom play the full opening, which would otherwise go straight to the
    // slider's zoom.
    isFirstZoom = true;
    ResetGame();
    if (UnitCamp* party = unitCamp.Get()) party->RefreshHeroStatus();
}

// ---- defeat -------------------------------------------------------------------------------------------

void GameManager::OpenGameOver() {
    // Set at the defeat itself, so the zone entered afterwards opens with the full zoom although
    // CallbackEnterZone does not ask for it.
    isFirstZoom = true;
    ClearRewardLayer();
    if (UnitCamp* party = unitCamp.Get()) party->StopGame();
    if (MonCamp* monsters = monCamp.Get()) monsters->StopGame();
    if (UIManager* hud = um.Get()) {
        hud->StopGame();
        hud->OpenPopDefeat();
    }
}

// A fall back to the previous zone applies to normal zones. Other modes, and a reserved return,
// take the way to the lobby that sends a report.
void GameManager::PrevStage() {
    if (gd->stageMode != E_StageMode::NORMAL || ReserveReturnShown()) {
        GoMain_OnSend();
        return;
    }
    // What was gathered before the defeat is reported under the lost zone's id; the id moves back
    // once the reply has come.
    const PStageClear& counters = *pd->pStageClear;
    Slots().callback_zone_clear_zone.Set(
        *this, [this](const T_WEB_ZONE_CLEAR_ZONE& r) { CallbackPlayPreviousZone(r); });
    Sender().VHZoneClearZone(pd->current_zone_id, counters.gold, counters.client_exp, counters.oracle, 0);
}

// Second link of a chain of two requests: the clear report has been answered, so the id steps back
// and the entry for that zone goes out. SetHeroZone runs first so that the step back starts from
// the reported state.
void GameManager::CallbackPlayPreviousZone(const T_WEB_ZONE_CLEAR_ZONE& reply) {
    pd->SetHeroZone(Ptr(reply.tbl_user_zone_list));
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    pd->current_zone_id = pd->GetPrevZoneID();
    if (const ZoneDB* zone = gd->GetZoneDB(pd->current_zone_id)) pd->dungeon_point = zone->dungeon_point;
    SendEnterZone();
}

// ---- the way to the lobby ----------------------------------------------------------------------------

void GameManager::GoMain_OnSend() {
    // The routine sets this flag as it starts, so a second press does not send the report twice.
    if (isGoMainCorRunning) return;
    StartRoutine(GoMainCor_OnSend());
}

void GameManager::GoMain_OffSend() {
    StartRoutine(GoMainCor_OffSend());
}

engine::Routine GameManager::GoMainCor_OnSend() {
    isGoMainCorRunning = true;
    CloseDoor();
    // Gives the door 0.4 seconds to close before the rewards are removed and the stage is left.
    co_await engine::WaitSeconds(0.4f);
    ClearRewardLayer();
    GoMainRoutine_OnSend();
}

// Follows the same steps as GoMainCor_OnSend but loads the lobby without asking the server. It
// stops no camps, so callers that need the battle halted call StopForLobby first.
engine::Routine GameManager::GoMainCor_OffSend() {
    CloseDoor();
    co_await engine::WaitSeconds(0.4f);
    ClearRewardLayer();
    LoadMainScene();
}

// Chooses the report by mode. When a request goes out, the lobby is loaded by the reply's handler;
// a run that was not joined has nothing to report and leaves at once.
void GameManager::GoMainRoutine_OnSend() {
    if (InDungeon(*gd)) {
        if (pd->isPracticeMode) {
            // A practice run reports nothing and goes straight back to the lobby.
            StopForLobby();
            if (auto& scenes = GetEngine().GetScenes(); scenes.Has(kLobby)) scenes.Load(kLobby);
        } else if (const ExtraDungeonDB* dungeon = gd->dungeonEnteringDB; dungeon && pd->IsJoinedDungeon()) {
            Slots().callback_stage_dungeon_clear.Set(
                *this, [this](const T_WEB_STAGE_DUNGEON_CLEAR& r) { CallbackGoMainAfterDungeonClear(r); });
            Sender().VHStageDungeonClear(dungeon->dungeon_id, dungeon->dungeon_level, 0, 0);
        } else {
            GoMainDuplicateHandling();
        }
        return;
    }
    // Also covers the tower, whose own report is chosen just below.
    if (!pd->IsJoinedZone()) {
        GoMainDuplicateHandling();
        return;
    }
    if (gd->stageMode == E_StageMode::CHALLENGE_TOWER) {
        Slots().callback_challenge_tower_clear_challenge_tower.Set(
            *this, [this](const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& r) {
                CallbackGoMainAfterChallengeTowerClear(r);
            });
        Sender().VHChallengeTowerClearChallengeTower(pd->current_zone_id, 0, 0, 0, 0, "0");
        return;
    }
    const PStageClear& counters = *pd->pStageClear;
    Slots().callback_zone_clear_zone.Set(
        *this, [this](const T_WEB_ZONE_CLEAR_ZONE& r) { CallbackGoMainAfterZoneClear(r); });
    Sender().VHZoneClearZone(pd->current_zone_id, counters.gold, counters.addheroexp, counters.oracle, 0);
    if (MonCamp* monsters = monCamp.Get()) monsters->monKilledList.clear();
    // Stored right after the send, while current_zone_id still names the zone being left.
    gd->SettingsSetString("currPlayingZone", pd->current_zone_id);
}

// Reached when the account does not count as joined to the dungeon or zone, so it leaves without a
// report.
void GameManager::GoMainDuplicateHandling() {
    LeaveForLobby();
}

void GameManager::CallbackGoMainAfterZoneClear(const T_WEB_ZONE_CLEAR_ZONE& reply) {
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    // Zone, relics and kills are brought up to date before LeaveForLobby, because that call starts
    // the scene change.
    pd->SetHeroZone(Ptr(reply.tbl_user_zone_list));
    RelicManager::Instance().UpdateRelicListAndAddRelicObtained(Ptr(reply.tbl_user_relic_list));
    if (MonCamp* monsters = monCamp.Get()) monsters->Check_monster_killed();
    LeaveForLobby();
}

void GameManager::CallbackGoMainAfterDungeonClear(const T_WEB_STAGE_DUNGEON_CLEAR& reply) {
    // Filled in before the account data changes, and skipped when the player gives up, since
    // NextStage is what sets isResultMode here.
    if (gd->isResultMode) CallbackSetDungeonResult(reply);
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user_hero_skill_list) pd->SetHeroSkill(*reply.tbl_user_hero_skill_list);
    pd->SetDungeonInfoList(Ptr(reply.tbl_user_dungeon_list));
    // Runs after the list has been replaced, so closed dungeons are removed from the new list and
    // not from the old one.
    pd->RemoveClosedExtraDungeon();
    if (MonCamp* monsters = monCamp.Get()) monsters->Check_monster_killed();
    LeaveForLobby();
}

void GameManager::CallbackGoMainAfterChallengeTowerClear(
    const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply) {
    if (reply.tbl_user_challenge_tower) pd->SetHeroChallengeTowerZone(*reply.tbl_user_challenge_tower);
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    LeaveForLobby();
}

void GameManager::CallbackSetDungeonResult(const T_WEB_STAGE_DUNGEON_CLEAR& reply) {
    GameData& data = GX::gd;
    // Created on first use and reused afterwards, so its old values have to be overwritten below.
    if (!data.ui_dungeonResult) data.ui_dungeonResult = std::make_shared<UIDungeonResult>();
    UIDungeonResult& result = *data.ui_dungeonResult;
    result.score = reply.clear_score;
    // Cleared first, so a reply without a ranking row does not show the rank of an earlier run.
    result.rank = 0;
    // This dungeon type ends with its score alone: rank stays 0 and no reward boxes are set.
    if (data.dungeonType == 1) return;
    if (reply.tbl_dungeon_ranking && !reply.tbl_dungeon_ranking->empty())
        result.rank = reply.tbl_dungeon_ranking->front().user_ranking;
    if (reply.goods_data && reply.goods_data->client_goods_data)
        data.SetUIDungeonResultBox(&*reply.goods_data->client_goods_data);
}

std::int32_t GameManager::ChallengeTowerClearRank(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply) {
    // A reply without a ranking row (the server ranks nobody yet) gives no rank.
    const auto& rows = reply.tbl_challenge_tower_ranking_info;
    return rows && !rows->empty() ? rows->front().challenge_tower_ranking : 0;
}

void GameManager::CloseDoor() {
    UIManager* hud = um.Get();
    engine::BoneAnimator* door = hud ? hud->Door_animation.Get() : nullptr;
    // Without an interface or a door the animation is skipped, but the routines still wait their
    // 0.4 seconds.
    if (!door) return;
    door->Owner().SetActive(true);
    door->Play("close_door", false);
}

// Shared by every way to the lobby that halts the battle. Setting isGoMain also tells
// LeaveAfterRefusal that the stage is already leaving.
void GameManager::StopForLobby() {
    if (UnitCamp* party = unitCamp.Get()) party->StopGame();
    if (MonCamp* monsters = monCamp.Get()) monsters->StopGame();
    isGoMain = true;
    SetTimeScale(1.0f);
}

void GameManager::LeaveForLobby() {
    StopForLobby();
    LoadMainScene();
}

// Prefers the loading screen. If there is no interface or no such hook, or the hook returns false,
// the scene is loaded directly, provided it exists.
void GameManager::LoadMainScene() {
    UIManager* hud = um.Get();
    const auto& loading = StageScreens::Current().LoadSceneBehindLoading;
    if (hud && loading && loading(*hud, kLobby, -1)) return;
    auto& scenes = GetEngine().GetScenes();
    if (scenes.Has(kLobby)) scenes.Load(kLobby);
}

// ---- a report or entry the server refused ---------------------------------------------------------

void GameManager::WatchRefusedReports() {
    // A refusal shows its error popup (or nothing, for the codes that show nothing in a
    // stage); the reply the stage waits on never comes. A popup that restarts or quits
    // the client takes the stage with it; after one that only informs, or none, the stage
    // cannot go on from where it stands and returns to the lobby, which shows the account
    // as the server keeps it.
    const engine::Handle<GameManager> self(this);
    refusals_ = std::make_shared<engine::Connection>(
        Sender().onExchangeFailed.Connect([self](const VHSendCommand& command) {
            GameManager* stage = self.Get();
            // Only marks the stage; the leaving itself happens later in LeaveAfterRefusal, outside
            // the sender's signal. Requests not listed in kFlowPaths are ignored, since the stage
            // does not wait on them.
            if (stage && std::ranges::find(kFlowPaths, command.GetPath()) != kFlowPaths.end())
                stage->leaveAfterRefusal_ = true;
        }));
}

// Returns true while the refusal holds the stage, either behind an open popup or because the
// return has just begun, and false when a return was already under way. It does not test
// leaveAfterRefusal_ itself, so it should be called when that flag is set.
bool GameManager::LeaveAfterRefusal() {
    if (isGoMain) {
        leaveAfterRefusal_ = false;
        return false;
    }
    const UIManager* hud = um.Get();
    // The flag stays set while the popup is open, so the next call checks again and the player can
    // read the message first.
    if (const auto& popupOpen = StageScreens::Current().ErrorPopupOpen; hud && popupOpen && popupOpen(*hud))
        return true;
    leaveAfterRefusal_ = false;
    StopForLobby();
    // GoMainCor_OffSend does not set this itself. Setting it here keeps GoMain_OnSend from
    // starting a second return with a report.
    isGoMainCorRunning = true;
    StartRoutine(GoMainCor_OffSend());
    return true;
}

// The reservation is read from the interface, from whether the checkGoMain object is active
// itself; without an interface there is none.
bool GameManager::ReserveReturnShown() const {
    const UIManager* hud = um.Get();
    return hud && hud->checkGoMain && hud->checkGoMain->ActiveSelf();
}
