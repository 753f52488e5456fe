/*
 * Runs the screen shown before a PVP battle: both player panels, the loadout sub-popups, the
 * opponent detail button and the start button. Starting sends a request; its reply plays the
 * closing slide and, one second later, StartBattle closes the screen and hands over to the UI
 * manager. A loadout change instead reloads the player's own account, rebuilds the units and then
 * runs the sub-popup's closing step. Two members keep these flows single: is_click_start_battle
 * blocks input once a start is requested, and callback_change_player_equipped marks a reload in
 * progress.
 */
#include "pvp/match/PVPPopReadyBattle.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPPopFriend.h"
#include "pvp/loadout/PVPPopSkill.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"
#include "pvp/match/PVPUIManager.h"
#include "pvp/match/PvpPlayerCard.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

namespace {

// Each pair holds the off-screen and on-screen position that Slide moves between: the opponent
// button along x, the button grid and the backdrop along y.
constexpr float kReadyOpponentButtonOutX = 520.0f, kReadyOpponentButtonInX = 442.0f;
constexpr float kReadyButtonsOutY = -370.0f, kReadyButtonsInY = -255.5f;
constexpr float kReadyBackdropOutY = 240.0f, kReadyBackdropInY = 0.0f;
// Indexed by E_UI_Type_SubPop in InitLink, so the names must follow the enum's order and cover the
// values below ENUMMAX. They are also the child names under Button/Grid.
constexpr const char* kReadySubPopNames[] = {"EQUIP", "FRIEND", "SKILL"};

// Null when there is no UI manager or it has no match, so callers test only the result.
PVPGameManager* ReadyMatch(const PVPUIManager* ui) { return ui ? ui->PVPGM.Get() : nullptr; }

// Initialises a sub-popup only if that has not happened yet, then installs this screen's hooks in
// either case. Popup must convert to PVPLoadoutHooks for OwnLoadout.
template <class Popup>
void ReadyWireSubPop(Popup* popup, PVPPopReadyBattle& owner) {
    if (!popup) return;
    if (!popup->isInit) popup->Init(owner.cUIManager.Get());
    owner.OwnLoadout(*popup);
}

} // namespace

// These names are what the click events and CallLater refer to. "OpenSubPop" is bound to
// OnClick_SubPop, not to the method called OpenSubPop.
void PVPPopReadyBattle::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_StartBattle", &PVPPopReadyBattle::OnClick_StartBattle);
    table.Add("OnClick_Close", &PVPPopReadyBattle::OnClick_Close);
    table.Add("OnClick_OpponentUserInfo", &PVPPopReadyBattle::OnClick_OpponentUserInfo);
    table.Add("OpenSubPop", &PVPPopReadyBattle::OnClick_SubPop);
    table.Add("StartBattle", &PVPPopReadyBattle::StartBattle);
}

// Links the children, binds the buttons, then prepares the panels and sub-popups; the later steps
// use the handles set by the earlier ones.
void PVPPopReadyBattle::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "PlayerInfo", cSlot_userInfo_player);
    gd.Set_Link(self, "OpponentInfo", cSlot_userInfo_opponent);
    trf_bg = self->Find("BackGround");
    trf_button = self->Find("Button/Grid");
    trf_btn_opponent_user_info = self->Find("Button/BtnOpponentUserInfo");
    trf_btn_start_battle = self->Find("BtnStartBattle");
    gd.Set_Link(self, "BtnStartBattle/light", particle_start_battle);
    gd.Set_Link(self, "SubPop/PVPPopEquip", cPopEquip);
    gd.Set_Link(self, "SubPop/PVPPopFriend", cPopFriend);
    gd.Set_Link(self, "SubPop/PVPPopSkill", cPopSkill);
    // The kind travels as the click argument, so one handler serves the three buttons: kind 1 is
    // bound on Button/Grid/FRIEND. A button absent from the layout is skipped.
    for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(E_UI_Type_SubPop::ENUMMAX); ++kind)
        if (self->Find(std::string("Button/Grid/") + kReadySubPopNames[kind]))
            GameData::Set_OnClickEvent(this, std::string("Button/Grid/") + kReadySubPopNames[kind], "OpenSubPop", kind);
    GameData::Set_OnClickEvent(this, "Button/Grid/BtnClose", "OnClick_Close");
    GameData::Set_OnClickEvent(this, "BtnStartBattle", "OnClick_StartBattle");
    GameData::Set_OnClickEvent(this, "Button/BtnOpponentUserInfo", "OnClick_OpponentUserInfo");
    for (const auto& panel : {cSlot_userInfo_player, cSlot_userInfo_opponent})
        if (PVPSlot_ReadyBattle_UserInfo* p = panel.Get()) p->Init();
    ReadyWireSubPop(cPopEquip.Get(), *this);
    ReadyWireSubPop(cPopFriend.Get(), *this);
    ReadyWireSubPop(cPopSkill.Get(), *this);
    // A reload that got no reply lets a later closing step ask again.
    reloadFailed_ = std::make_shared<engine::Connection>(
        VHSendManager::Instance().onExchangeFailed.Connect([this](const VHSendCommand& command) {
            if (command.GetPath() == "VHAccount/OtherUserInfo") callback_change_player_equipped = nullptr;
        }));
}

// Fills the panels from the stored player and opponent records, so those must be set before
// opening. The units are created before ReadyBattle and then made visible.
void PVPPopReadyBattle::OpenUI() {
    // Switches off the start effect that CallbackPvpStartPvp turns on, so a reopened screen does
    // not show it.
    if (engine::ParticleSystem* light = particle_start_battle.Get()) light->Owner().SetActive(false);
    Open(nullptr);
    PersistData& pd = GX::pd;
    if (auto* panel = cSlot_userInfo_player.Get()) panel->SetData(pd.pvp_user_info_player);
    if (auto* panel = cSlot_userInfo_opponent.Get()) panel->SetData(pd.pvp_user_info_opponent);
    PVPUIManager* ui = cUIManager.Get();
    if (ui) ui->SetHideMainUI(true, false);
    if (PVPGameManager* manager = ReadyMatch(ui)) {
        manager->CreatePvpUnit();
        manager->ReadyBattle();
        manager->SetActiveUnitLayer(true);
    }
    OpenAnimation(kMoveSeconds);
}

// Ignored once a battle start has been requested, so the loadout cannot be opened while the screen
// is closing.
void PVPPopReadyBattle::OpenSubPop(E_UI_Type_SubPop e_type) {
    if (is_click_start_battle) return;
    switch (e_type) {
    case E_UI_Type_SubPop::EQUIP:
        if (PVPPopEquip* p = cPopEquip.Get()) p->OpenUI();
        break;
    case E_UI_Type_SubPop::FRIEND:
        if (PVPPopFriend* p = cPopFriend.Get()) p->OpenUI();
        break;
    case E_UI_Type_SubPop::SKILL:
        if (PVPPopSkill* p = cPopSkill.Get()) p->OpenUI();
        break;
    default:
        break;
    }
}

void PVPPopReadyBattle::OnClick_OpponentUserInfo() {
    if (is_click_start_battle) return;
    if (PVPUIManager* ui = cUIManager.Get()) ui->OpenPop(GameType::E_PVP_POP::OTHERUSERINFO);
}

// Called through the hook from OwnLoadout to hide or show this screen around a loadout sub-popup.
void PVPPopReadyBattle::SetHide(bool isHide) {
    engine::GameObject& self = Owner();
    // SubPop is left alone because the loadout popups live beneath it; switching it off would hide
    // the popup that asked for this.
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (engine::GameObject* child = self.Child(i); child->Name() != "SubPop") child->SetActive(!isHide);
    // Coming back replays the entry slide, which first puts the buttons and backdrop at their
    // outer positions.
    if (!isHide) OpenAnimation(kMoveSeconds);
    if (PVPGameManager* manager = ReadyMatch(cUIManager.Get())) manager->SetActiveUnitLayer(!isHide);
}

// Both hooks capture this screen by pointer, so it must outlive any call the sub-popup makes
// through them.
void PVPPopReadyBattle::OwnLoadout(PVPLoadoutHooks& loadout) {
    loadout.SetAction_Parent_Hide([this](bool hide) { SetHide(hide); });
    loadout.SetAction_Change_Equipped([this](std::function<void()> close) { ChangePlayerEquipped(std::move(close)); });
}

// Requests the player's own account again after an equipment change and keeps the closing step
// until the reply. A second call during a reload returns at once and its closing step is dropped.
void PVPPopReadyBattle::ChangePlayerEquipped(std::function<void()> close) {
    if (callback_change_player_equipped) return;
    // An empty function would read as "no reload in progress", so a missing closing step is
    // replaced by one that does nothing.
    callback_change_player_equipped = close ? std::move(close) : [] {};
    // The handler is set before the request is sent, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) { CallbackAccountOtherUserInfo(rdata); });
    VHSendManager::Instance().VHAccountOtherUserInfo(static_cast<std::int64_t>(GX::pd->user_index), "");
}

// Stores the new account first, because the units and the panel are rebuilt from the persistent
// data. The units are rebuilt before the closing step runs.
void PVPPopReadyBattle::CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) {
    PersistData& pd = GX::pd;
    pd.SetPvpPlayer_UserInfo(&rdata);
    if (PVPGameManager* manager = ReadyMatch(cUIManager.Get())) {
        manager->CreatePvpUnit();
        manager->ReadyBattle();
    }
    // Moved into a local so the member is not the function being executed. The move leaves the
    // member in an unspecified state, hence the explicit null at the end, which permits the next
    // reload.
    if (auto close = std::move(callback_change_player_equipped)) close();
    if (auto* panel = cSlot_userInfo_player.Get()) panel->SetData(pd.pvp_user_info_player);
    callback_change_player_equipped = nullptr;
}

void PVPPopReadyBattle::ChangeOpponentInfo() {
    if (auto* panel = cSlot_userInfo_opponent.Get()) panel->SetData(GX::pd->pvp_user_info_opponent);
}

// The flag is raised before sending, so a second click sends nothing. It stays up through the
// reply and the closing slide until StartBattle lowers it.
void PVPPopReadyBattle::OnClick_StartBattle() {
    if (is_click_start_battle) return;
    is_click_start_battle = true;
    const auto& opponent = GX::pd->pvp_user_info_opponent;
    // Falls back to 0 when there is no opponent or the opponent has no ranking record.
    const std::int32_t index = opponent && opponent->user_ranking_info ? opponent->user_ranking_info->user_index : 0;
    VHRecvManager::Instance().callback_pvp_start_pvp.Set(
        Owner(), [this](const T_WEB_PVP_START_PVP& rdata) { CallbackPvpStartPvp(rdata); });
    VHSendManager::Instance().VHPvpStartPvp(index);
}

// Applies the user and the first ranking row when the reply has them, then starts the effect,
// battle music, closing slide and battle HUD together. The screen itself stays open until the
// delayed StartBattle.
void PVPPopReadyBattle::CallbackPvpStartPvp(const T_WEB_PVP_START_PVP& rdata) {
    PersistData& pd = GX::pd;
    if (rdata.tbl_user) pd.SetUser(*rdata.tbl_user);
    if (rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty())
        pd.SetPvpPlayer_RankingInfo(rdata.tbl_pvp_ranking_list->front());
    if (engine::ParticleSystem* light = particle_start_battle.Get()) {
        light->Owner().SetActive(true);
        light->Play();
    }
    PVPUIManager* ui = cUIManager.Get();
    if (ui) ui->ChangeBgn_Battle();
    CloseAnimation(kMoveSeconds);
    if (ui)
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->ReadyBattle();
    if (PVPGameManager* manager = ReadyMatch(ui)) {
        // The battle type is set before the routine starts, so the routine already finds
        // ANIMATION.
        manager->e_pvp_type_battle = PVPGameManager::E_Pvp_Battle_Type::ANIMATION;
        manager->StartRoutine(manager->CorOpenBattleAnimation(0.5f));
    }
    // Called by its registered name after one second, leaving time for the animations started
    // above.
    CallLater("StartBattle", 1.0f);
}

// Clears the flag so the screen can be used again, closes it, and only then starts the battle;
// OnClick_Close also turns the unit layer off, so it has to come before the UI manager takes over.
void PVPPopReadyBattle::StartBattle() {
    is_click_start_battle = false;
    OnClick_Close();
    if (PVPUIManager* ui = cUIManager.Get()) ui->StartBattle();
}

// Reverses OpenUI: the main UI comes back and the units are hidden. StartBattle uses it as well as
// the close button.
void PVPPopReadyBattle::OnClick_Close() {
    PVPUIManager* ui = cUIManager.Get();
    if (ui) ui->SetHideMainUI(false, true);
    if (PVPGameManager* manager = ReadyMatch(ui)) manager->SetActiveUnitLayer(false);
    Close();
}

// Moves the parts to their inner or outer positions. With seconds at 0 it only places the two
// button groups and the backdrop; the panels and the start button's scale change only in a timed
// slide.
void PVPPopReadyBattle::Slide(bool inView, float seconds) {
    pvp_card::SetAxis(trf_btn_opponent_user_info.Get(), true,
                      inView ? kReadyOpponentButtonInX : kReadyOpponentButtonOutX, seconds);
    pvp_card::SetAxis(trf_button.Get(), false, inView ? kReadyButtonsInY : kReadyButtonsOutY, seconds);
    pvp_card::SetAxis(trf_bg.Get(), false, inView ? kReadyBackdropInY : kReadyBackdropOutY, seconds);
    if (seconds <= 0.0f) return;
    for (const auto& panel : {cSlot_userInfo_player, cSlot_userInfo_opponent})
        if (PVPSlot_ReadyBattle_UserInfo* p = panel.Get()) {
            if (inView)
                p->OpenAnimation(seconds);
            else
                p->CloseAnimation(seconds);
        }
    if (engine::GameObject* start = trf_btn_start_battle.Get())
        engine::Tweens::Scale(start->GetTransform(), inView ? 1.0f : 0.0f, seconds);
}

void PVPPopReadyBattle::OpenPosition() { Slide(false, 0.0f); }

// Snaps to the outer positions, then slides in, so the motion does not depend on where an earlier
// slide stopped: the opponent button goes from x 520 to 442, the grid from y -370 to -255.5.
void PVPPopReadyBattle::OpenAnimation(float seconds) {
    OpenPosition();
    Slide(true, seconds);
}

void PVPPopReadyBattle::ClosePosition() { Slide(true, 0.0f); }

// The mirror of OpenAnimation: snaps to the inner positions first, then slides out while the start
// button shrinks to scale 0.
void PVPPopReadyBattle::CloseAnimation(float seconds) {
    ClosePosition();
    Slide(false, seconds);
}
