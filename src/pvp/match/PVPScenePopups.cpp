/*
 * Runs three popups that are opened through Open and taken off the stack by Close. The confirm and
 * exit popups share one closing path: isFadingOut blocks further taps, the fade plays, and its
 * callback clears the flag and calls Close. The reward popup has no closing fade; its OK button
 * walks through a list and closes at the end. Buttons are bound by method name, so the names in
 * DeclareMethods and InitLink have to match.
 */
#include "pvp/match/PVPScenePopups.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"

namespace {
/// The 0.2 s alpha fade of a popup's own panel.
void PvpPopFade(engine::Component& popup, float from, float to, std::function<void()> done) {
    PVPAnimController::PopAlphaFading(popup.Owner().GetComponent<engine::Panel>(), from, to, std::move(done));
}
} // namespace

void PVPPopReward::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick_Ok", &PVPPopReward::OnClick_Ok); }

void PVPPopReward::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "lb_name", lb_name);
    gd.Set_Link(self, "lb_desc", lb_desc);
    gd.Set_Link(self, "Icon/spr_money", spr_icon_money);
    // The alpha tween sits on the popup's own object, while the scale tween is on the background
    // child.
    tween_alpha = self->GetComponent<engine::TweenAlpha>();
    gd.Set_Link(self, "BackGround/spr_bg", tween_scale);
    GameData::Set_OnClickEvent(this, "BtnOk", "OnClick_Ok");
}

void PVPPopReward::OpenUI(std::vector<Reward> rewards) {
    // Returning before Open keeps a popup with nothing to show off the stack.
    if (rewards.empty()) return;
    // With no close callback the back key falls through to OnClick_Close, which is empty here, so
    // the popup stays until the last OK.
    Open(nullptr);
    list_reward = std::move(rewards);
    RefreshUI();
    ResetTween();
}

void PVPPopReward::RefreshUI() {
    if (list_reward.empty()) return;
    const Reward& reward = list_reward.front();
    const GameData& gd = GX::gd;
    if (engine::Sprite* icon = spr_icon_money.Get())
        if (const std::string* sprite = gd.GetUIMoney_sprite_name(reward.Type)) icon->spriteName = *sprite;
    // A reward whose goods are named Gold with a value of 50 reads "Gold 50개를 획득했습니다.".
    if (engine::Label* desc = lb_desc.Get())
        desc->SetText(gd.GetUIMoney_name(reward.Type) + " " + std::to_string(reward.Value) + "개를 획득했습니다.");
}

void PVPPopReward::ResetTween() {
    // The casts give both tweens one common type, which the braced list needs.
    for (engine::WidgetTween* tween : {static_cast<engine::WidgetTween*>(tween_alpha.Get()),
                                       static_cast<engine::WidgetTween*>(tween_scale.Get())})
        if (tween) {
            // Rewound first, so the animation plays again for each reward instead of resting at
            // its end.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void PVPPopReward::OnClick_Ok() {
    // The front entry is the one just seen. With three rewards, the first two taps show the second
    // and third, and the third tap empties the list and closes.
    if (!list_reward.empty()) list_reward.erase(list_reward.begin());
    if (list_reward.empty()) {
        Close();
        return;
    }
    RefreshUI();
    ResetTween();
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
    // Cleared on opening as well, because CloseImmediately does not touch the flag and a closing
    // cut short could leave it set, which would block the buttons of the next showing.
    isFadingOut = false;
    Open(nullptr);
    PvpPopFade(*this, 0.0f, 1.0f, nullptr);
}

void PVPPopCheck::OnClick_Close() {
    if (isFadingOut) return;
    isFadingOut = true;
    // Until the callback runs, the popup is still on the stack and counts as open.
    PvpPopFade(*this, 1.0f, 0.0f, [this] {
        isFadingOut = false;
        Close();
    });
}

void PVPPopCheck::ResetData() {
    if (lb_title) lb_title->SetText("");
    if (spr_cost_icon) spr_cost_icon->spriteName.clear();
    if (lb_desc) lb_desc->SetText("");
    if (lb_cost_value) lb_cost_value->SetText("");
    // The cost row stays hidden unless SetCost is called, so a question without a price shows
    // none.
    if (obj_cost) obj_cost->SetActive(false);
    // Dropped so that an action from an earlier question cannot run for this one.
    callback_yes = nullptr;
    callback_no = nullptr;
}

// Like the other setters it returns the popup, so calls can be chained after OpenUI.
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
    // OnClick_Close sets the flag below, so a second tap during the fade does not run the action
    // again.
    if (isFadingOut) return;
    if (callback_yes) callback_yes();
    OnClick_Close();
}

// Only the No button runs callback_no; the back key goes straight to OnClick_Close and closes
// without it.
void PVPPopCheck::OnClick_No() {
    if (isFadingOut) return;
    if (callback_no) callback_no();
    OnClick_Close();
}

void PVPPopExit::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Yes", &PVPPopExit::OnClick_Yes);
    table.Add("OnClick_Close", &PVPPopExit::OnClick_Close);
}

void PVPPopExit::InitLink() {
    GameData::Set_OnClickEvent(this, "BtnYes", "OnClick_Yes");
    // No has nothing to do beyond closing, so it shares the back key's path.
    GameData::Set_OnClickEvent(this, "BtnNo", "OnClick_Close");
}

void PVPPopExit::OpenUI() {
    isFadingOut = false;
    Open(nullptr);
    PvpPopFade(*this, 0.0f, 1.0f, nullptr);
}

void PVPPopExit::OnClick_Close() {
    if (isFadingOut) return;
    isFadingOut = true;
    PvpPopFade(*this, 1.0f, 0.0f, [this] {
        isFadingOut = false;
        Close();
    });
}

void PVPPopExit::OnClick_Yes() {
    if (isFadingOut) return;
    // Set here because Yes starts its own fade instead of going through OnClick_Close.
    isFadingOut = true;
    PvpPopFade(*this, 1.0f, 0.0f, [this] {
        isFadingOut = false;
        // Closed before GoMain, so the popup is off the process-wide stack when the scene is left.
        Close();
        if (PVPUIManager* ui = cUIManager.Get()) ui->GoMain();
    });
}
