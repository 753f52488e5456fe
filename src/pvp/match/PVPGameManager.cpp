// The PVP scene manager: set-up and reset, the frame loop (back key by state, time
// limit, camera), building the sides, the intro, deaths and the end of the match.

#include "pvp/match/PVPGameManager.h"

#include "battle/BattleCamera.h"
#include "battle/FriendUnit.h"
#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/UnitTables.h"
#include "data/SceneLinks.h"
#include "data/VHDEFINE.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/UiSound.h"
#include "engine/ui/Widget.h"
#include "net/PopConnecting.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"

#include <algorithm>
#include <cmath>

namespace {
// PlayHitSfx drops further hit sounds once its counter reaches these limits, one for heroes and
// one for all other units.
constexpr std::int32_t kHeroHitSounds = 5;
constexpr std::int32_t kOtherHitSounds = 3;
constexpr std::int32_t kSuspendRow = 97;
constexpr std::int32_t kLimitTimeRow = 145;
constexpr float kFootholdX = 1.4f;
constexpr float kDimAlpha = 0.6f;
// The ready pose and the intro belong together: CorOpenBattleAnimation raises y by 0.16 and lowers
// the zoom by 1.0 in total, which ends at y 0 and zoom 1. Changing either value here means
// changing the steps there.
constexpr float kReadyCamY = -0.16f;
constexpr float kReadyZoom = 2.0f;

void SetAlpha(engine::Sprite* sprite, float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

// A missing sprite reads as fully transparent, so the fades can run without testing for it.
float AlphaOf(const engine::Sprite* sprite) { return sprite ? sprite->color.a : 0.0f; }

void SetLocalX(engine::GameObject& object, float x) {
    engine::Vec3 p = object.GetTransform().LocalPosition();
    p.x = x;
    object.GetTransform().SetLocalPosition(p);
}

void AddLocalX(engine::GameObject& object, float dx) {
    engine::Vec3 p = object.GetTransform().LocalPosition();
    p.x += dx;
    object.GetTransform().SetLocalPosition(p);
}
} // namespace

PVPGameManager::PVPGameManager() = default;
PVPGameManager::PVPGameManager(const PVPGameManager&) = default;

// CallLater finds a method by its name, so the strings used in PlayHitSfx must match these entries
// exactly.
void PVPGameManager::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoStopHitSfxByHero", &PVPGameManager::CoStopHitSfxByHero);
    table.Add("CoStopHitSfxByOther", &PVPGameManager::CoStopHitSfxByOther);
    table.Add("OpenBattleAnimation", &PVPGameManager::OpenBattleAnimation);
}

// ---- set-up and reset -----------------------------------------------------------------------

void PVPGameManager::OnCreate() {
    GameData& gd = GX::gd;
    // The manager registers itself, so every lookup of the scene's manager finds it
    // whatever the scene is named.
    gd.cachedPVPGamemanager = this;
    gd.curScene = GameType::E_SceneType::GAME_PVP;
    try {
        Rsc::LoadDefault();
    } catch (const std::exception& error) {
        // A faulty shared template leaves the cache without it; the scene still sets up.
        platform::Log::Warning(std::string("PVPGameManager: the default templates do not all load: ") + error.what());
    }
    Init();
    PopConnecting::Instance().FindAndSetConnectingObject();
    gd.isDefeat = false;
    isPause = true;
    e_pvp_type_battle = E_Pvp_Battle_Type::READY;
}

void PVPGameManager::OnDestroy() {
    GameData& gd = GX::gd;
    // Clears the entry only if it still points here, so a manager that registered in the meantime
    // is kept.
    if (gd.cachedPVPGamemanager.Get() == this) gd.cachedPVPGamemanager.Reset();
}

// Links come first, then the UI, the camps and the pools that are built on them, and ResetGame
// last because it works through all of these. A link that was not found stays null, which is why
// later code tests each handle before use.
void PVPGameManager::Init() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "UI Root/UIManager", cUIManager);
    gd.Set_Link(self, "Camera/SceneCamera", camera);
    if (engine::GameObject* layer = self->Find("BattleLayer/PlayerLayer")) trf_player_layer = layer;
    gd.Set_Link(self, "BattleLayer/PlayerLayer", cPlayerCamp);
    if (engine::GameObject* layer = self->Find("BattleLayer/OpponentLayer")) trf_opponent_layer = layer;
    gd.Set_Link(self, "BattleLayer/OpponentLayer", cOpponentCamp);
    auto object = [&](std::string_view path, engine::Handle<engine::GameObject>& field) {
        engine::GameObject* child = self->Find(path);
        if (!child) platform::Log::Warning(self->Name() + " " + std::string(path) + "  is null");
        field = child;
    };
    object("BattleLayer/ShotLayer", trf_shot_layer);
    object("BattleLayer/ActingLayer", trf_acting_layer);
    object("UI Root/UIManager/LabelLayer", trf_label_layer);
    object("LabelPool", trf_label_pool);
    gd.Set_Link(self, "ResourcePool", pool);
    gd.Set_Link(self, "BattleLayer/MapLayer/player", spr_player_foothold);
    gd.Set_Link(self, "BattleLayer/MapLayer/opponent", spr_opponent_foothold);
    gd.Set_Link(self, "BattleLayer/MapLayer/dim", spr_dim);
    if (PVPUIManager* ui = cUIManager.Get()) ui->Init(this);
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->Init(this, true);
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->Init(this, false);
    if (ResourcePool* pools = pool.Get()) {
        pools->InitPool();
        pools->InitLabelPool(trf_label_pool.Get());
    }
    ResetGame();
}

// Brings the scene back to its state before a match and can be called repeatedly. It empties both
// sides but builds nothing; CreatePvpUnit does that.
void PVPGameManager::ResetGame() {
    isPause = true;
    // A long suspension sets the time scale to 0 in OnApplicationPause, so it is restored here.
    SetTimeScale(1.0f);
    e_pvp_type_battle = E_Pvp_Battle_Type::READY;
    SetAlpha(spr_dim.Get(), kDimAlpha);
    SetAlpha(spr_player_foothold.Get(), 1.0f);
    SetAlpha(spr_opponent_foothold.Get(), 1.0f);
    if (engine::Sprite* s = spr_player_foothold.Get()) SetLocalX(s->Owner(), -kFootholdX);
    if (engine::Sprite* s = spr_opponent_foothold.Get()) SetLocalX(s->Owner(), kFootholdX);
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->ResetGame();
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->ResetGame();
    // The opponent's units were just destroyed. If this still held the same loadout, CreatePvpUnit
    // would take that side as built and leave it empty.
    builtOpponent_.reset();
    ClearLayer(trf_acting_layer.Get());
    ClearLayer(trf_shot_layer.Get());
    if (BattleCamera* cam = camera.Get()) {
        cam->zoomFactor = 2.0f;
        SetLocalX(cam->Owner(), 0.0f);
    }
    // Has to follow the change to READY above, since SetActiveUnitLayer ignores calls in any other
    // state.
    SetActiveUnitLayer(false);
}

void PVPGameManager::ClearLayer(engine::GameObject* layer) {
    if (!layer) return;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        if (engine::GameObject* child = layer->Child(i)) child->Destroy();
}

// ---- building the sides ----------------------------------------------------------------------

void PVPGameManager::CreatePvpUnit() {
    PVPCamp* mine = cPlayerCamp.Get();
    PVPCamp* theirs = cOpponentCamp.Get();
    if (!mine || !theirs) return;
    PersistData& pd = GX::pd;
    if (pd.pvp_user_info_player) {
        mine->ClearCamp();
        // Must be set before CreateUnitSetting, because CreateUnit reads the evolution list
        // through the camp's loadout.
        mine->cOtherUserInfo = pd.pvp_user_info_player;
        mine->CreateUnitSetting();
    }
    if (pd.pvp_user_info_opponent && pd.pvp_user_info_opponent != builtOpponent_) {
        theirs->ClearCamp();
        theirs->cOtherUserInfo = pd.pvp_user_info_opponent;
        theirs->CreateUnitSetting();
        builtOpponent_ = pd.pvp_user_info_opponent;
    }
}

// Makes a unit under its side's layer and ties it to this manager. The result is null for an
// unknown or deleted friend, another unit type, a template that does not load or one without a
// BaseUnit, so callers must expect null.
engine::GameObject* PVPGameManager::CreateUnit(const std::string& uid, E_UnitType type, bool isUser) {
    std::string path;
    if (type == E_UnitType::FRIEND) {
        const FriendDB* row = GX::gd->GetUnitFriendDB(uid);
        if (!row || row->delete_flag == 1) return nullptr;
        std::string id = uid;
        PVPCamp* camp = isUser ? cPlayerCamp.Get() : cOpponentCamp.Get();
        if (camp && camp->cOtherUserInfo) {
            const auto& evolved = camp->cOtherUserInfo->option_info.pvp_list_friend_evolution;
            // The list holds unevolved ids. An evolved friend loads the template named uid plus
            // _Evo, except F_7_Bahamut, whose evolved template is F_7_Kelahan. The data row above
            // is still looked up by the plain id.
            if (std::find(evolved.begin(), evolved.end(), uid) != evolved.end())
                id = uid == "F_7_Bahamut" ? std::string("F_7_Kelahan") : uid + "_Evo";
        }
        path = "Prefabs/Unit/Friend/" + id + "/" + id;
    } else if (type == E_UnitType::HERO) {
        path = "Prefabs/Unit/PVP/PVPHero/PVPHero";
    } else {
        return nullptr;
    }
    engine::GameObject* layer = isUser ? trf_player_layer.Get() : trf_opponent_layer.Get();
    auto& library = engine::TemplateLibrary::Of(GetEngine());
    if (!library.Load(path)) return nullptr;
    engine::GameObject* instance = library.Instantiate(path, layer);
    if (!instance) return nullptr;
    instance->GetTransform().SetLocalScale({1, 1, 1});
    instance->SetLayer(engine::Layers::NameToLayer(isUser ? "UnitLayer" : "MonsterLayer"));
    BaseUnit* unit = instance->GetComponent<BaseUnit>();
    if (!unit) {
        // The instance already sits in the unit layer, so it is removed instead of staying there
        // as a child that the camp would walk over.
        instance->Destroy();
        return nullptr;
    }
    // Each side's units are on one layer and target the other: the player's stand on UnitLayer and
    // aim at MonsterLayer, the opponent's the reverse. This must stay the mirror of the SetLayer
    // call above.
    unit->targetLayer = engine::Layers::Mask({isUser ? "MonsterLayer" : "UnitLayer"});
    // The same sign serves as the side's key in the calls that take a direction: 1 is the player,
    // -1 the opponent.
    unit->SetDirection(isUser ? 1 : -1);
    unit->gm.Reset();
    unit->pvpgm = this;
    unit->unitType = type;
    unit->pvpType = E_PVPType::PVP;
    unit->isDead = false;
    return instance;
}

// Leaves only the heroes in view and puts the camera at the start values of the intro. The
// companions return in ReadtBattle_ActiveFriend once the intro has run.
void PVPGameManager::ReadyBattle() {
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->ReadyBattle_HideFriend();
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->ReadyBattle_HideFriend();
    if (BattleCamera* cam = camera.Get()) {
        engine::Vec3 p = cam->GetTransform().LocalPosition();
        p.y = kReadyCamY;
        cam->GetTransform().SetLocalPosition(p);
        cam->zoomFactor = kReadyZoom;
    }
}

// Works in READY only, so a late call from the menu cannot hide the units during the intro or the
// battle.
void PVPGameManager::SetActiveUnitLayer(bool isView) {
    if (e_pvp_type_battle != E_Pvp_Battle_Type::READY) return;
    if (engine::GameObject* layer = trf_player_layer.Get()) layer->SetActive(isView);
    if (engine::GameObject* layer = trf_opponent_layer.Get()) layer->SetActive(isView);
    if (engine::Sprite* s = spr_player_foothold.Get()) s->Owner().SetActive(isView);
    if (engine::Sprite* s = spr_opponent_foothold.Get()) s->Owner().SetActive(isView);
}

// ---- intro and start -------------------------------------------------------------------------

void PVPGameManager::OpenBattleAnimation() {
    // The state changes before the routine starts, so OnUpdate stops updating the ready UI and the
    // back key does nothing during the intro.
    e_pvp_type_battle = E_Pvp_Battle_Type::ANIMATION;
    StartRoutine(CorOpenBattleAnimation(0.5f));
}

// Spreads the opening move over the given time, which must be above 0 for the steps to run. Each
// frame applies its share k: a frame of 0.1 s out of 0.5 s gives k = 0.2, so the zoom drops from
// 2.0 to 1.8, the dim from 0.6 to 0.48, and each side moves 0.4 outwards. Unscaled time keeps the
// pace independent of the time scale.
engine::Routine PVPGameManager::CorOpenBattleAnimation(float time) {
    const float total = time;
    engine::Time& clock = GetEngine().GetTime();
    while (time > 0.0f) {
        co_await engine::WaitSeconds(clock.UnscaledDeltaTime());
        const float dt = clock.UnscaledDeltaTime();
        const float k = dt / total;
        time -= dt;
        if (BattleCamera* cam = camera.Get()) {
            cam->zoomFactor = std::max(1.0f, cam->zoomFactor - k);
            engine::Vec3 p = cam->GetTransform().LocalPosition();
            p.y = std::min(0.0f, p.y + 0.16f * k);
            cam->GetTransform().SetLocalPosition(p);
        }
        SetAlpha(spr_player_foothold.Get(), std::max(0.0f, AlphaOf(spr_player_foothold.Get()) - k));
        SetAlpha(spr_opponent_foothold.Get(), std::max(0.0f, AlphaOf(spr_opponent_foothold.Get()) - k));
        SetAlpha(spr_dim.Get(), std::max(0.0f, AlphaOf(spr_dim.Get()) - kDimAlpha * k));
        MoveUnitLayer(2.0f * k);
        // The footholds move by the same amount as the units, so both slide together, from 1.4 to
        // about 3.4 either side of the centre.
        if (engine::Sprite* s = spr_player_foothold.Get()) AddLocalX(s->Owner(), -2.0f * k);
        if (engine::Sprite* s = spr_opponent_foothold.Get()) AddLocalX(s->Owner(), 2.0f * k);
    }
    if (BattleCamera* cam = camera.Get()) {
        // The end values are written outright, so they do not depend on how the frame steps added
        // up or on where the camera started.
        cam->zoomFactor = 1.0f;
        engine::Vec3 p = cam->GetTransform().LocalPosition();
        p.y = 0.0f;
        cam->GetTransform().SetLocalPosition(p);
    }
    SetAlpha(spr_dim.Get(), 0.0f);
    SetAlpha(spr_player_foothold.Get(), 0.0f);
    SetAlpha(spr_opponent_foothold.Get(), 0.0f);
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->ReadtBattle_ActiveFriend();
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->ReadtBattle_ActiveFriend();
    // The limit is set while isPause still holds, so the full time is shown and none of it runs
    // before StartPVP.
    limit_time_pvp = GX::gd->GetGlobalFloat(kLimitTimeRow);
    if (PVPUIManager* ui = cUIManager.Get())
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) {
            hud->RefreshUI_PVP_Limit_Time(limit_time_pvp);
            hud->StartCountDown();
        }
}

// A positive posx drives the sides apart. The children are moved, not the layers, so each camp's
// own position stays unchanged.
void PVPGameManager::MoveUnitLayer(float posx) {
    if (engine::GameObject* layer = trf_player_layer.Get())
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) AddLocalX(*layer->Child(i), -posx);
    if (engine::GameObject* layer = trf_opponent_layer.Get())
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) AddLocalX(*layer->Child(i), posx);
}

// Mirrored the other way from MoveUnitLayer: a positive posx walks both groups of companions
// towards each other.
void PVPGameManager::MoveFriend(float posx) {
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->MoveAniFriend(posx);
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->MoveAniFriend(-posx);
}

void PVPGameManager::IdleFriend() {
    if (PVPCamp* camp = cPlayerCamp.Get()) camp->IdleAniFriend();
    if (PVPCamp* camp = cOpponentCamp.Get()) camp->IdleAniFriend();
}

// Clearing isPause starts the clock and the camera and lets PVPOver accept a result. The state is
// BATTLE by then, which UnitDead requires to count deaths.
void PVPGameManager::StartPVP() {
    GX::gd->ResetStatOption();
    e_pvp_type_battle = E_Pvp_Battle_Type::BATTLE;
    isPause = false;
}

// ---- frame loop ------------------------------------------------------------------------------

void PVPGameManager::OnUpdate() {
    const bool back = GetEngine().GetInput().BackKeyDown();
    PVPUIManager* ui = cUIManager.Get();
    PVPBattleUI* hud = ui ? ui->cBattleUI.Get() : nullptr;
    switch (e_pvp_type_battle) {
    case E_Pvp_Battle_Type::READY:
        if (ui) ui->UpdateUIManager();
        break;
    // Covers the intro and also the wait between the end of a match and the server's answer; the
    // back key is ignored in both.
    case E_Pvp_Battle_Type::ANIMATION:
        break;
    case E_Pvp_Battle_Type::BATTLE:
        if (back && hud) hud->OnClick_Exit_GiveUp();
        if (PVPCamp* camp = cPlayerCamp.Get()) camp->UpdataCamp();
        if (PVPCamp* camp = cOpponentCamp.Get()) camp->UpdataCamp();
        break;
    case E_Pvp_Battle_Type::RESULT:
        if (back && hud) hud->OnClick_Exit_Result();
        break;
    }
    UpdateLimitTime();
    UpdateCamera();
}

// Runs on unscaled time and stops at exactly 0, where the match counts as lost for the player. A
// limit of 0 or less at the start never counts down, so such a match ends only by deaths.
void PVPGameManager::UpdateLimitTime() {
    if (isPause || limit_time_pvp <= 0.0f) return;
    // A stall of a second or more (a hitch, a resume) does not use up match time.
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    if (dt < 1.0f) limit_time_pvp -= dt;
    if (limit_time_pvp <= 0.0f) {
        limit_time_pvp = 0.0f;
        PVPOver(E_PVPResultStatus::E_LOSE);
    }
    if (PVPUIManager* ui = cUIManager.Get())
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->RefreshUI_PVP_Limit_Time(limit_time_pvp);
}

// Aims at the midpoint of both camps' targets: units at -1 and 3 give 1. A call moves the camera
// by kCamStep at most, so a target that jumps, as when a hero dies, is approached gradually.
void PVPGameManager::UpdateCamera() {
    BattleCamera* cam = camera.Get();
    PVPCamp* mine = cPlayerCamp.Get();
    PVPCamp* theirs = cOpponentCamp.Get();
    if (isPause || !cam || !mine || !theirs) return;
    float goal = (mine->GetCamTargetUnitPosX() + theirs->GetCamTargetUnitPosX()) * 0.5f;
    engine::Vec3 p = cam->GetTransform().LocalPosition();
    const float c = p.x;
    if (c - kCamStep > goal)
        goal = c - kCamStep;
    else if (goal > c + kCamStep)
        goal = c + kCamStep;
    p.x = std::clamp(goal, -kCamBound, kCamBound);
    cam->GetTransform().SetLocalPosition(p);
    // The zoom factor grows with the distance from the centre: 1.0 in the middle, 1.1 at half of
    // kCamBound and 1.2 at the bound.
    cam->zoomFactor = std::min(1.2f, std::fabs(p.x) / kCamBound * 0.2f + 1.0f);
}

// Measures a suspension by real time, from the pause call to the resume call. With a row value of
// 60, coming back after 59 s changes nothing, while 60 s or more freezes the game and opens the
// popup that leads to the title.
void PVPGameManager::OnApplicationPause(bool paused) {
    if (!GX::gd->isLoaded) return;
    const double now = GetEngine().GetTime().Realtime();
    if (paused) {
        pausedTime = now;
        return;
    }
    if (static_cast<double>(GX::gd->GetGlobalFloat(kSuspendRow)) > now - pausedTime) return;
    isPause = true;
    SetTimeScale(0.0f);
    // The popup is a hook that may be unset; the game is then frozen without a message.
    if (const auto& open = data::Scenes().openRebootPopup)
        open("안내", "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.",
             static_cast<int>(VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE));
}

// ---- deaths and the end ----------------------------------------------------------------------

void PVPGameManager::UnitDead(BaseUnit* unit, std::int32_t direction) {
    if (e_pvp_type_battle != E_Pvp_Battle_Type::BATTLE) return;
    if (PVPCamp* camp = CampOf(direction)) camp->UnitDead(unit);
    const PVPCamp* mine = cPlayerCamp.Get();
    const PVPCamp* theirs = cOpponentCamp.Get();
    if (mine && mine->idx_total_unit_count < 1)
        PVPOver(E_PVPResultStatus::E_LOSE);
    else if (theirs && theirs->idx_total_unit_count < 1)
        PVPOver(E_PVPResultStatus::E_WIN);
}

void PVPGameManager::PVPOver(E_PVPResultStatus status) {
    // Makes the first result final: when time runs out and a last unit dies close together, the
    // second call returns here and only one result is sent.
    if (isPause) return;
    isPause = true;
    e_pvp_type_battle = E_Pvp_Battle_Type::ANIMATION;
    if (PVPUIManager* ui = cUIManager.Get())
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->OpenPvpResult(status);
    // The companions may be in their walking clip, which would otherwise go on behind the result
    // window.
    IdleFriend();
    const auto& opponent = GX::pd->pvp_user_info_opponent;
    const std::int32_t opponentIndex =
        opponent && opponent->user_ranking_info ? opponent->user_ranking_info->user_index : 0;
    // The callback is set before the request goes out, so it is in place whenever the answer
    // arrives.
    VHRecvManager::Instance().callback_pvp_finish_pvp.Set(
        Owner(), [this](const T_WEB_PVP_FINISH_PVP& rdata) { CallbackPvpFinishPvp(rdata); });
    // Sends 1 for a win and 0 for anything else. The opponent index is 0 when there is no ranking
    // info.
    VHSendManager::Instance().VHPvpFinishPvp(opponentIndex, status == E_PVPResultStatus::E_WIN ? 1 : 0);
}

void PVPGameManager::CallbackPvpFinishPvp(const T_WEB_PVP_FINISH_PVP& rdata) {
    // Only from here on does the back key leave the result, so the match cannot be left that way
    // before the server has answered.
    e_pvp_type_battle = E_Pvp_Battle_Type::RESULT;
    if (PVPUIManager* ui = cUIManager.Get())
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->SetPvpResultData(rdata);
}

// ---- services of the battle code ---------------------------------------------------------------

PVPCamp* PVPGameManager::CampOf(std::int32_t direction) const {
    return direction == 1 ? cPlayerCamp.Get() : cOpponentCamp.Get();
}

engine::GameObject* PVPGameManager::t_cam() const {
    BattleCamera* cam = camera.Get();
    return cam ? &cam->Owner() : nullptr;
}

// Limits hit sounds with two counters that both sides share: up to 5 for heroes and 3 for the
// rest, a null owner among them. A sound over the limit is dropped, not queued. Each sound played
// schedules the method of its own counter one second later.
void PVPGameManager::PlayHitSfx(BaseUnit* owner, const std::string& clip) {
    const bool byHero = owner && owner->unitType == E_UnitType::HERO;
    std::int32_t& count = byHero ? sfxCountByHero : sfxCountByOther;
    if (count >= (byHero ? kHeroHitSounds : kOtherHitSounds)) return;
    engine::UiSound::Play(GetEngine(), clip, GX::pd->sfxVolume);
    ++count;
    CallLater(byHero ? "CoStopHitSfxByHero" : "CoStopHitSfxByOther", 1.0f);
}

void PVPGameManager::DieEffect(engine::GameObject* templ, float x, float y, float z, std::int32_t dir) {
    if (!templ) return;
    engine::GameObject& effect = GetEngine().Instantiate(*templ, trf_shot_layer.Get());
    effect.GetTransform().SetPosition({x, y, z});
    engine::Vec3 s = effect.GetTransform().LocalScale();
    // A dir of -1 mirrors the effect and 1 leaves it as it is; 0 would flatten it to nothing.
    s.x *= static_cast<float>(dir);
    effect.GetTransform().SetLocalScale(s);
    for (std::size_t i = 0; i < effect.ChildCount(); ++i)
        if (auto* animator = effect.Child(i)->GetComponent<engine::FrameAnimator>()) animator->PlayDefault();
    // ResetGame may clear the shot layer within the second before this call runs. The handle then
    // yields null, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> handle = &effect;
    CallLater("DieEffectEnd", 1.0f, [handle] {
        if (engine::GameObject* e = handle.Get()) e->Destroy();
    });
}

// Points at the camp's own list, so it shows later builds and revivals, and iterating it while the
// side is rebuilt is not allowed. Null until both camps are linked, whichever side was asked for.
const std::vector<engine::Handle<FriendUnit>>* PVPGameManager::GetFriendList(std::int32_t direction) const {
    if (!cPlayerCamp || !cOpponentCamp) return nullptr;
    return &CampOf(direction)->GetFriendList();
}

PVPHeroUnit* PVPGameManager::GetHeroUnit(std::int32_t direction) const {
    const PVPCamp* camp = CampOf(direction);
    return camp ? camp->cHero.Get() : nullptr;
}

// The direction is that of the asking side, so the answer comes from the other camp: 1 gives the
// opponent's unit that stands furthest forward, or null if none lives.
BaseUnit* PVPGameManager::GetTheLastUnit(std::int32_t direction) const {
    PVPCamp* other = direction == 1 ? cOpponentCamp.Get() : cPlayerCamp.Get();
    return other ? other->GetFirstUnit() : nullptr;
}

std::vector<std::int32_t> PVPGameManager::GetDeadFriendUnitIndex(std::int32_t direction) const {
    const PVPCamp* camp = CampOf(direction);
    return camp ? camp->GetDeadFriendUnitIndex() : std::vector<std::int32_t>{};
}

// Not const, because a successful check also starts the hero's revival cooldown.
std::shared_ptr<CTimeStatData> PVPGameManager::CheckRevival(std::int32_t direction) {
    PVPCamp* camp = CampOf(direction);
    return camp ? camp->CheckRevival() : nullptr;
}

// Stricter than CampOf: only 1 and -1 pick a side, and any other direction revives nobody.
void PVPGameManager::RevivalAllFriend(std::int32_t direction, float healRate) {
    PVPCamp* camp = direction == -1 ? cOpponentCamp.Get() : direction == 1 ? cPlayerCamp.Get() : nullptr;
    if (camp) camp->RevivalAllFriend(healRate);
}

void PVPGameManager::RevivalFriend(std::int32_t direction, std::int32_t index_freind, float healRate) {
    if (PVPCamp* camp = CampOf(direction)) camp->RevivalFriend(index_freind, healRate);
}

std::int32_t PVPGameManager::GetFriendAttackType(std::int32_t direction, std::int32_t index_friend) const {
    const PVPCamp* camp = CampOf(direction);
    return camp ? camp->GetFriendAttackType(index_friend) : 0;
}
