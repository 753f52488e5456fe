#include "pvp/match/PVPPopReadyBattle.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/PvpRecords.h"

namespace {
PVPGameManager* ManagerOf(const PVPUIManager* ui) { return ui ? ui->PVPGM.Get() : nullptr; }
} // namespace

void PVPPopReadyBattle::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_StartBattle", &PVPPopReadyBattle::OnClick_StartBattle);
    table.Add("OnClick_Close", &PVPPopReadyBattle::OnClick_Close);
    table.Add("StartBattle", &PVPPopReadyBattle::StartBattle);
}

void PVPPopReadyBattle::InitLink() {
    GameData::Set_OnClickEvent(this, "BtnStartBattle", "OnClick_StartBattle");
    GameData::Set_OnClickEvent(this, "Button/Grid/BtnClose", "OnClick_Close");
}

void PVPPopReadyBattle::OpenUI() {
    Open(nullptr);
    PVPUIManager* ui = cUIManager.Get();
    if (ui) ui->SetHideMainUI(true, false);
    if (PVPGameManager* manager = ManagerOf(ui)) {
        manager->CreatePvpUnit();
        manager->ReadyBattle();
        manager->SetActiveUnitLayer(true);
    }
}

void PVPPopReadyBattle::OnClick_StartBattle() {
    if (is_click_start_battle) return;
    is_click_start_battle = true;
    const auto& opponent = GX::pd->pvp_user_info_opponent;
    const std::int32_t index = opponent && opponent->user_ranking_info ? opponent->user_ranking_info->user_index : 0;
    VHRecvManager::Instance().callback_pvp_start_pvp.Set(
        Owner(), [this](const T_WEB_PVP_START_PVP& rdata) { CallbackPvpStartPvp(rdata); });
    VHSendManager::Instance().VHPvpStartPvp(index);
}

void PVPPopReadyBattle::CallbackPvpStartPvp(const T_WEB_PVP_START_PVP& rdata) {
    PersistData& pd = GX::pd;
    if (rdata.tbl_user) pd.SetUser(*rdata.tbl_user);
    if (rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty())
        pd.SetPvpPlayer_RankingInfo(rdata.tbl_pvp_ranking_list->front());
    PVPUIManager* ui = cUIManager.Get();
    if (ui) {
        ui->ChangeBgn_Battle();
        if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->ReadyBattle();
    }
    if (PVPGameManager* manager = ManagerOf(ui)) {
        manager->e_pvp_type_battle = PVPGameManager::E_Pvp_Battle_Type::ANIMATION;
        manager->StartRoutine(manager->CorOpenBattleAnimation(0.5f));
    }
    CallLater("StartBattle", 1.0f);
}

void PVPPopReadyBattle::StartBattle() {
    is_click_start_battle = false;
    OnClick_Close();
    if (PVPUIManager* ui = cUIManager.Get()) ui->StartBattle();
}

void PVPPopReadyBattle::OnClick_Close() {
    PVPUIManager* ui = cUIManager.Get();
    if (ui) ui->SetHideMainUI(false, true);
    if (PVPGameManager* manager = ManagerOf(ui)) manager->SetActiveUnitLayer(false);
    Close();
}
