#include "pvp/match/PVPScenePopups.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "pvp/match/PVPUIManager.h"

void PVPPopSeasonInfo::OpenUI() { Open(nullptr); }

void PVPPopOtherUserInfo::OpenUI(std::shared_ptr<OtherUserInfo> info) {
    cOtherUserInfo = std::move(info);
    Open(nullptr);
}

void PVPPopSeasonReward::OpenUI() { Open(nullptr); }

void PVPPopReward::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick_OK", &PVPPopReward::OnClick_OK); }

void PVPPopReward::InitLink() { GameData::Set_OnClickEvent(this, "BtnOK", "OnClick_OK"); }

void PVPPopReward::OpenUI(std::vector<std::string> rewards) {
    list_reward = std::move(rewards);
    Open(nullptr);
}

void PVPPopCheck::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Yes", &PVPPopCheck::OnClick_Yes);
    table.Add("OnClick_Close", &PVPPopCheck::OnClick_Close);
}

void PVPPopCheck::InitLink() {
    GameData::Set_OnClickEvent(this, "BtnYes", "OnClick_Yes");
    GameData::Set_OnClickEvent(this, "BtnNo", "OnClick_Close");
}

void PVPPopCheck::OpenUI() {
    action_yes = nullptr;
    Open(nullptr);
}

void PVPPopCheck::OnClick_Yes() {
    const auto action = action_yes;
    Close();
    if (action) action();
}

void PVPPopExit::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Yes", &PVPPopExit::OnClick_Yes);
    table.Add("OnClick_Close", &PVPPopExit::OnClick_Close);
}

void PVPPopExit::InitLink() {
    GameData::Set_OnClickEvent(this, "BtnYes", "OnClick_Yes");
    GameData::Set_OnClickEvent(this, "BtnNo", "OnClick_Close");
}

void PVPPopExit::OpenUI() { Open(nullptr); }

void PVPPopExit::OnClick_Yes() {
    Close();
    if (PVPUIManager* ui = cUIManager.Get()) ui->GoMain();
}
