/*
 * Runs the PVP scene's interface from entry to exit. Init links the children, sets up the popups,
 * the HUD and the lobby, and lets the door routine open the lobby. StartBattle swaps the lobby for
 * the HUD, ResetGame resets both along with the match, and GoMain closes the lobby and the door
 * before the main scene is loaded. The routines wait fixed times beside the animations they start,
 * not for a signal that these have ended, so a changed clip length needs a changed wait.
 */
#include "pvp/match/PVPUIManager.h"

#include "battle/Rsc.h"
#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UiSound.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPPopupManager.h"
#include "engine/physics/Layers.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "ui/LobbyLoading.h"
#include "ui/PopAnimCtrl.h"
#include "wire/AccountReplyRecords.h"

PVPUIManager::PVPUIManager() = default;
PVPUIManager::PVPUIManager(const PVPUIManager&) = default;

void PVPUIManager::Init(PVPGameManager* manager) {
    if (isInit) return;
    isInit = true;
    // The order matters: InitLink reads the manager to find the audio source, and InitChild works
    // through the handles InitLink has filled.
    PVPGM = manager;
    InitLink();
    InitChild();
    if (PVPAnimController* a = anim.Get()) a->ResetMain();
    // The scene manager sets the scene up from its own creation, before the objects below
    // it are active; the door then opens as soon as this root shows.
    if (Owner().ActiveInHierarchy())
        StartRoutine(dooranimationOpen());
    else
        doorOnShow_ = true;
}

void PVPUIManager::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "Popup", cPopupManager);
    gd.Set_Link(self, "PVPBattleUI", cBattleUI);
    gd.Set_Link(self, "PVPMainUI", cMainUI);
    ui_set_costume = self->Find("HeroCostume");
    trf_pos_hero = self->Find("pos_hero");
    gd.Set_Link(self, "Etc/Door_Animation", Door_animation);
    obj_fade = self->Find("Etc/FadeAnim");
    gd.Set_Link(self, "Etc/FadeAnim/Fade_Animation", fade_animation);
    gd.Set_Link(self, "Etc/LineMsg", cLineMsg);
    cLoading = self->Find("Etc/LoadingAsync");
    // The music plays through the audio source on the game manager's object, not on this one;
    // without a manager or source PlayBgm does nothing.
    if (PVPGameManager* manager = PVPGM.Get())
        if (auto* source = manager->Owner().GetComponent<engine::AudioSource>()) {
            audio_source = source;
            source->loop = true;
        }
}

void PVPUIManager::InitChild() {
    if (PVPPopupManager* popups = cPopupManager.Get()) popups->Init(this);
    if (PVPBattleUI* hud = cBattleUI.Get()) hud->Init(this);
    // The lobby is set up from here, with its back pointer in place before its own links are made.
    // The reset below stands outside the guard, so it also runs for a lobby that was set up
    // before.
    if (PVPMainUI* lobby = cMainUI.Get(); lobby && !lobby->isInit) {
        lobby->isInit = true;
        lobby->cUIManager = this;
        lobby->InitLink();
    }
    if (PVPMainUI* lobby = cMainUI.Get()) lobby->ResetGame();
}

void PVPUIManager::OnShow() {
    if (!doorOnShow_) return;
    // Cleared before the start, so the door opens once and later shows of this root do not replay
    // it.
    doorOnShow_ = false;
    StartRoutine(dooranimationOpen());
}

engine::Routine PVPUIManager::dooranimationOpen() {
    if (engine::BoneAnimator* door = Door_animation.Get()) door->Play("open_door", false);
    if (!snd_door_open.empty() && GX::pd->sfxVolume > 0.0f)
        engine::UiSound::Play(GetEngine(), snd_door_open, GX::pd->sfxVolume);
    // Holds the rest back while the door opens. The door handle is fetched again afterwards, since
    // the object may be gone by then.
    co_await engine::WaitSeconds(0.75f);
    if (engine::BoneAnimator* door = Door_animation.Get()) door->Owner().SetActive(false);
    // The reward popup is opened ahead of the lobby's opening animation, and only for a flag of
    // exactly 1.
    if (GX::pd->pvp_season_reward_flag == 1) OpenPop(GameType::E_PVP_POP::SEASONREWARD);
    if (PVPAnimController* a = anim.Get()) a->OpenMain(nullptr);
    ChangeBgm_Lobby();
}

void PVPUIManager::UpdateUIManager() {
    // The key is ignored while a connection is under way; otherwise one press closes one popup,
    // and the exit popup comes only once the stack is empty.
    if (!GetEngine().GetInput().BackKeyDown() || GX::gd->IsConnecting()) return;
    if (PVPPopStack::IsNotEmpty())
        PVPPopStack::Close();
    else
        OpenPop(GameType::E_PVP_POP::EXIT);
}

void PVPUIManager::OpenPop(GameType::E_PVP_POP kind, std::shared_ptr<OtherUserInfo> player) {
    PVPPopupManager* popups = cPopupManager.Get();
    if (!popups) return;
    // Only this popup takes a player: the one given or, without one, the opponent kept in the
    // player data. For other kinds the argument is ignored.
    if (kind == GameType::E_PVP_POP::OTHERUSERINFO)
        popups->OpenPop(kind, player ? std::move(player) : GX::pd->pvp_user_info_opponent);
    else
        popups->OpenPop(kind);
}

PVPPopupBase* PVPUIManager::GetPopupBase(GameType::E_PVP_POP kind) const {
    const PVPPopupManager* popups = cPopupManager.Get();
    return popups ? popups->GetPopupBase(kind) : nullptr;
}

void PVPUIManager::SetFadeAnimTriggerDelegate(std::function<void(const std::string&)> handler) {
    fadeTrigger_ = std::move(handler);
    // The callback reads the stored handler when an event arrives, so a later handler replaces the
    // former and an empty one silences it. It passes on the clip's name, not the event.
    if (engine::BoneAnimator* fade = fade_animation.Get())
        fade->onAnyEvent = [this](const std::string& clip, const engine::ClipEvent&) {
            if (fadeTrigger_) fadeTrigger_(clip);
        };
}

void PVPUIManager::PlayFadeAnim() { StartRoutine(CorFadeAnim()); }

engine::Routine PVPUIManager::CorFadeAnim() {
    // The lock is static and so shared beyond this object. It is held for the full 1.4 seconds,
    // and the release after the wait must stay, or it would remain set.
    PopAnimCtrl::isAnimLock = true;
    if (engine::GameObject* fade = obj_fade.Get()) fade->SetActive(true);
    if (engine::BoneAnimator* animation = fade_animation.Get()) animation->Play("stagestart2", false);
    co_await engine::WaitSeconds(1.4f);
    PopAnimCtrl::isAnimLock = false;
    if (engine::GameObject* fade = obj_fade.Get()) fade->SetActive(false);
}

void PVPUIManager::PlayBgm(const std::string& clip) {
    engine::AudioSource* source = audio_source.Get();
    const float volume = GX::pd->bgmVolume();
    // Leaves before the source is touched: with an empty clip or the volume at zero, whatever is
    // playing goes on unchanged.
    if (!source || clip.empty() || volume <= 0.0f) return;
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

void PVPUIManager::ChangeBgm_Lobby() { PlayBgm(snd_bgm_lobby); }

void PVPUIManager::ChangeBgn_Battle() { PlayBgm(snd_bgm_battle); }

void PVPUIManager::SetHideMainUI(bool isHide, bool isOpenAnim) {
    PVPMainUI* lobby = cMainUI.Get();
    if (!lobby) return;
    lobby->IsHide = isHide;
    engine::GameObject& view = lobby->Owner();
    // Switches the children and not the lobby's own object, which keeps its active state;
    // StartBattle turns off the object itself.
    for (std::size_t i = 0; i < view.ChildCount(); ++i) view.Child(i)->SetActive(!isHide);
    if (!isHide && isOpenAnim)
        if (PVPAnimController* a = anim.Get()) a->OpenMain(nullptr);
}

void PVPUIManager::StartBattle() {
    if (PVPMainUI* lobby = cMainUI.Get()) lobby->Owner().SetActive(false);
    if (PVPBattleUI* hud = cBattleUI.Get()) hud->Owner().SetActive(true);
}

void PVPUIManager::ResetGame() {
    if (PVPMainUI* lobby = cMainUI.Get()) lobby->ResetGame();
    if (PVPBattleUI* hud = cBattleUI.Get()) hud->ResetGame();
    // Shows the lobby's children again without the opening animation.
    SetHideMainUI(false, false);
    if (PVPGameManager* manager = PVPGM.Get()) manager->ResetGame();
    PVPPopStack::Reset();
}

void PVPUIManager::GoMain() {
    Rsc::RemoveAll();
    PersistData& pd = GX::pd;
    pd.SetPvpPlayer_RecordList(nullptr);
    pd.SetPvpOpponent_UserInfo(static_cast<const T_WEB_ACCOUNT_OTHER_USER_INFO*>(nullptr));
    // The door routine is handed over as the callback of the lobby's closing; without an animation
    // controller it starts at once, so leaving does not depend on one.
    if (PVPAnimController* a = anim.Get())
        a->CloseMain([this] { StartRoutine(CoGoMain()); });
    else
        StartRoutine(CoGoMain());
}

engine::Routine PVPUIManager::CoGoMain() {
    if (engine::BoneAnimator* door = Door_animation.Get()) {
        door->Owner().SetActive(true);
        door->Play("close_door", false);
    }
    co_await engine::WaitSeconds(0.4f);
    // Cleared a second time, as the lobby's closing and the wait have passed since GoMain did so.
    GX::pd->SetPvpOpponent_UserInfo(static_cast<const T_WEB_ACCOUNT_OTHER_USER_INFO*>(nullptr));
    PVPPopStack::Reset();
    // The scene changes only if the loading view was found and a load function is set.
    if (cLoading)
        if (const auto& load = LobbyLoading::Current().loadScene) load("MainScene");
}

void PVPUIManager::Toast(const std::string& text) const {
    // The text is first tried as a key of the text table; if that yields nothing, it is shown as
    // it is.
    if (LineMsg* line = cLineMsg.Get()) line->SetMsg(GX::gd->GetTxt(text).empty() ? text : GX::gd->GetTxt(text), 1.0f, 0.0f);
}

UI_SetCostume* PVPUIManager::UiCostume() const {
    engine::GameObject* dresser = ui_set_costume.Get();
    return dresser ? dresser->GetComponent<UI_SetCostume>() : nullptr;
}

HeroPlay* PVPUIManager::UiHero() const {
    UI_SetCostume* costume = UiCostume();
    return costume ? costume->cHeroPlay.Get() : nullptr;
}

void PVPUIManager::SetHeroPosition(engine::GameObject* place, std::int32_t sortOrder) {
    HeroPlay* hero = UiHero();
    if (!hero) return;
    engine::GameObject* home = trf_pos_hero.Get();
    // No place means home, and the model is visible only away from home. With neither a place nor
    // a home the two compare equal as null, so the model is hidden and keeps its parent.
    if (!place) place = home;
    engine::GameObject& model = hero->Owner();
    // Position and scale are reset after the change of parent, so the model sits at the new
    // place's origin and takes its size from there.
    if (place) model.SetParent(place, false);
    model.GetTransform().SetLocalPosition({0, 0, 0});
    model.GetTransform().SetLocalScale({1, 1, 1});
    model.SetActive(place != home);
    hero->SetSortOrder(sortOrder);
    hero->SetEffectLayer(engine::Layers::NameToLayer("UI"));
}
