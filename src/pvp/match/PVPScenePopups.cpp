#include "pvp/match/PVPScenePopups.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"

void PVPPopOtherUserInfo::OpenUI(std::shared_ptr<OtherUserInfo> info) {
    cOtherUserInfo = std::move(info);
    Open(nullptr);
}

void PVPPopReward::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick_OK", &PVPPopReward::OnClick_OK); }

void PVPPopReward::InitLink() { GameData::Set_OnClickEvent(this, "BtnOK", "OnClick_OK"); }

void PVPPopReward::OpenUI(std::vector<std::string> rewards) {
    if (rewards.empty()) return;
    list_reward = std::move(rewards);
    Open(nullptr);
}

void PVPPopReward::OnClick_OK() {
    if (!list_reward.empty()) list_reward.erase(list_reward.begin());
    if (list_reward.empty()) Close();
}

void PVPPopCheck::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Yes", &PVPPopCheck::OnClick_Yes);
    table.Add("OnClick_No", &PVPPopCheck::OnClick_No);
}

void PVPPopCheck::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "Title/lb_title", lb_title);
    gd.Set_Link(self, "Title/spr_title_icon", spr_title_icon);
    gd.Set_Link(self, "lb_desc", lb_desc);
    obj_cost = self->Find("Cost");
    gd.Set_Link(self, "Cost/spr_cost_icon", spr_cost_icon);
    gd.Set_Link(self, "Cost/lb_cost_value", lb_cost_value);
    GameData::Set_OnClickEvent(this, "BtnYes", "OnClick_Yes");
    GameData::Set_OnClickEvent(this, "BtnNo", "OnClick_No");
}

void PVPPopCheck::OpenUI() {
    ResetData();
    Open(nullptr);
}

void PVPPopCheck::ResetData() {
    if (lb_title) lb_title->SetText("");
    if (spr_cost_icon) spr_cost_icon->spriteName.clear();
    if (lb_desc) lb_desc->SetText("");
    if (lb_cost_value) lb_cost_value->SetText("");
    if (obj_cost) obj_cost->SetActive(false);
    callback_yes = nullptr;
    callback_no = nullptr;
}

PVPPopCheck& PVPPopCheck::SetTitle(const std::string& text) {
    if (lb_title) lb_title->SetText(text);
    return *this;
}

PVPPopCheck& PVPPopCheck::SetTitleIcon(const std::string& sprite) {
    if (spr_title_icon) spr_title_icon->spriteName = sprite;
    return *this;
}

PVPPopCheck& PVPPopCheck::SetDesc(const std::string& text) {
    if (lb_desc) lb_desc->SetText(text);
    return *this;
}

PVPPopCheck& PVPPopCheck::SetCost(const std::string& kind, const std::string& amount) {
    if (obj_cost) obj_cost->SetActive(true);
    if (spr_cost_icon)
        if (const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind)) spr_cost_icon->spriteName = *sprite;
    if (lb_cost_value) lb_cost_value->SetText(amount);
    return *this;
}

PVPPopCheck& PVPPopCheck::SetCallback(std::function<void()> yes, std::function<void()> no) {
    callback_yes = std::move(yes);
    callback_no = std::move(no);
    return *this;
}

void PVPPopCheck::OnClick_Yes() {
    if (callback_yes) callback_yes();
    OnClick_Close();
}

void PVPPopCheck::OnClick_No() {
    if (callback_no) callback_no();
    OnClick_Close();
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
