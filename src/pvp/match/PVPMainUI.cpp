#include "pvp/match/PVPMainUI.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"

void PVPMainUI::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Opponent", &PVPMainUI::OnClick_Opponent);
}

void PVPMainUI::ResetGame() {
    IsHide = false;
    Owner().SetActive(true);
}

void PVPMainUI::OnClick_Opponent(std::int32_t index) {
    PersistData& pd = GX::pd;
    if (GX::gd->IsConnecting()) return;
    if (pd.GetPvpTicket() < 1) {
        if (PVPUIManager* ui = cUIManager.Get()) ui->Toast("티켓이 부족합니다.");
        return;
    }
    const auto& offered = pd.array_pvp_opponent_ranking_info;
    if (index < 0 || static_cast<std::size_t>(index) >= offered.size() || !offered[static_cast<std::size_t>(index)])
        return;
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) { CallbackAccountOtherUserInfo(rdata); });
    VHSendManager::Instance().VHAccountOtherUserInfo(offered[static_cast<std::size_t>(index)]->user_index, "");
}

void PVPMainUI::CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) {
    GX::pd->SetPvpOpponent_UserInfo(&rdata);
    PVPUIManager* ui = cUIManager.Get();
    if (!ui) return;
    // The ready screen opens when the fade clip raises its trigger.
    ui->SetFadeAnimTriggerDelegate([ui](const std::string&) { ui->OpenPop(GameType::E_PVP_POP::READYBATTLE); });
    ui->PlayFadeAnim();
}
