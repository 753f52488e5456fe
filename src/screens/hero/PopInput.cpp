/*
 * Runs the hero input from its showing to the server's reply. OnShow sets the default choice,
 * draws the step and slides the panels in; a sex tap changes strSex and redraws. OK takes over the
 * name, has it checked and opens the decision popup, while CreateHeroName sends the request that
 * EStep selects. The reply handlers store the user record and restart the lobby, unless a guest
 * name still needs a choice. BFading spans the fade-out, the redraw and the fade-in, and blocks
 * taps until the last step ends.
 */
#include "screens/hero/PopInput.h"

#include "data/GameData.h"
#include "data/GoodsTables.h"
#include "engine/ComponentType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/WidgetTweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroLinks.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

namespace {

// A tilde anywhere marks a name that is not chosen yet: "~" and "ab~1" both count, "Arin" does
// not.
bool InputIsPlaceholderName(const std::string& name) {
    return name.find('~') != std::string::npos;
}

} // namespace

void PopInput::OnShow() {
    PopSubBase::OnShow();
    // Close is virtual and empty in this class, so the back key leaves the input open. The handle
    // is resolved at call time, and a popup that no longer resolves is skipped.
    closeCallBack = [self = engine::Handle<PopInput>(this)] {
        if (auto* pop = self.Get()) pop->Close();
    };
    // Init must come before RefreshUI, which draws from strSex and strKingdom and may fill the
    // name that Init has cleared.
    Init();
    RefreshUI();
    ShowUIAnim();
}

// Each showing starts again from the default kingdom and sex, so an earlier tap is not carried
// over. The name is cleared only while the stored one is a placeholder.
void PopInput::Init() {
    strSex = "m";
    strKingdom = "griffon";
    if (InputIsPlaceholderName(GX::pd->heroName)) {
        if (auto* field = input_name.Get()) field->value.clear();
        strHeroName.clear();
    }
}

void PopInput::RefreshUI() {
    for (auto& title : obj_title) shop::SetShown(title, false);
    // Gives an empty handle for a step without a title instead of reading past the end of the
    // list.
    const auto titleAt = [this](std::size_t i) { return i < obj_title.size() ? obj_title[i] : engine::Handle<engine::GameObject>(); };
    if (EStep == E_Step::NO_NATION) {
        shop::SetShown(titleAt(1), true);
        const bool rename = InputIsPlaceholderName(GX::pd->heroName);
        shop::SetShownOf(lb_namechange_notice, rename);
        shop::SetShownOf(input_name, rename);
        // With a real name the field stays hidden but is still filled, because OnClickOk copies
        // the field's value back into strHeroName.
        if (!rename) {
            if (auto* field = input_name.Get()) field->value = GX::pd->heroName;
            strHeroName = GX::pd->heroName;
        }
    } else {
        shop::SetShown(titleAt(0), true);
        shop::SetShownOf(input_name, true);
        shop::SetShownOf(lb_namechange_notice, false);
    }
    // The lobby hero wears the bare textures of the chosen kingdom and sex.
    if (auto* rig = HeroFigureLinks::Rig()) rig->SetMainTexture_base_all(strKingdom, strSex);
    // A sex without a row in the table leaves no option chosen, and both are then drawn at 0.9.
    const ConvertNameDB* chosen = GX::gd->dicConvertNameDB.Find(strSex);
    // Runs to the longest of the three lists and checks each one by itself, so their lengths may
    // differ. With ui_index 1, option 1 gets scale 1.0 and white, option 0 gets 0.9 and the other
    // tint.
    for (std::size_t i = 0; i < trf_sexScale.size() || i < spr_sexColor.size() || i < lb_sexColor.size(); ++i) {
        const bool on = chosen && static_cast<std::size_t>(chosen->ui_index) == i;
        const float scale = on ? 1.0f : 0.9f;
        const engine::Color color = on ? engine::Color::White() : GameData::ToColor(0x9E9E9EFF);
        if (i < trf_sexScale.size())
            if (auto* option = trf_sexScale[i].Get()) option->GetTransform().SetLocalScale({scale, scale, scale});
        if (i < spr_sexColor.size())
            if (auto* sprite = spr_sexColor[i].Get()) sprite->color = color;
        if (i < lb_sexColor.size())
            if (auto* label = lb_sexColor[i].Get()) label->color = color;
    }
}

// Each panel is put 1500 units out on one axis before its move to the local origin begins. A panel
// that is not set is skipped without holding up the others.
void PopInput::ShowUIAnim() {
    const std::pair<engine::GameObject*, engine::Vec3> panels[] = {
        {top.Get(), {0, 1500, 0}}, {left.Get(), {1500, 0, 0}}, {bottom.Get(), {0, -1500, 0}}};
    for (const auto& [panel, start] : panels) {
        if (!panel) continue;
        panel->GetTransform().SetLocalPosition(start);
        engine::Tweens::LocalMove(panel->GetTransform(), {0, 0, 0}, animTime);
    }
}

// Guards the sex and OK taps, so the choice cannot change by a tap while a connection or a fade is
// running.
bool PopInput::Busy() const {
    return GX::gd->IsConnecting() || BFading;
}

void PopInput::OnClickSex(const char* sex) {
    if (Busy()) return;
    strSex = sex;
    RefreshUI();
}

void PopInput::OnClickOk() {
    if (Busy() || PopAnimCtrl::isAnimLock) return;
    engine::TextInput* field = input_name.Get();
    // Only the name step fills an empty field with a default; in the nation step an empty field
    // goes on to the name check as it is.
    if (EStep == E_Step::NO_NAME && field) {
        if (field->value.empty()) field->value = HeroLinks::HeroNameLabel();
        field->Submit();
    }
    // Read after the default and Submit, so strHeroName gets the field's final value. Without a
    // field the earlier strHeroName is kept.
    if (field) strHeroName = field->value;
    // A rejected name ends the tap here, with the decision popup still closed. Nothing is sent
    // from this method in either case.
    if (!GX::gd->IsRightLettersAndShowMessage(shop::Lobby(), strHeroName)) return;
    shop::SetShown(cPopDecision, true);
}

void PopInput::CreateHeroName() {
    auto& recv = VHRecvManager::Instance();
    auto& send = VHSendManager::Instance();
    engine::Handle<PopInput> self(this);
    if (EStep == E_Step::NO_NATION) {
        // The reply slot is set before the request goes out, so the handler is in place whenever
        // the answer comes.
        recv.callback_account_select_kingdom.Set([self](const T_WEB_ACCOUNT_SELECT_KINGDOM& reply) {
            if (auto* pop = self.Get()) pop->CallbackSelectKingdom(reply);
        });
        send.VHAccountSelectKingdom(strHeroName, strKingdom, strSex);
        return;
    }
    recv.callback_account_create_hero_name.Set([self](const T_WEB_ACCOUNT_CREATE_HERO_NAME& reply) {
        if (auto* pop = self.Get()) pop->CallbackCreateHeroName(reply);
    });
    send.VHAccountCreateHeroName(strHeroName, strKingdom, strSex);
}

void PopInput::CallbackSelectKingdom(const T_WEB_ACCOUNT_SELECT_KINGDOM& reply) {
    // A reply without a user record leaves the player state as it was; the lobby still restarts.
    if (reply.tbl_user) GX::pd->SetUser(*reply.tbl_user);
    HeroLinks::RestartLobby();
    Close_2();
}

void PopInput::CallbackCreateHeroName(const T_WEB_ACCOUNT_CREATE_HERO_NAME& reply) {
    auto& pd = *GX::pd;
    if (reply.tbl_user) pd.SetUser(*reply.tbl_user);
    // A guest login stores the new name for later. Any other login that still bears a guest name
    // gets the name choice instead, and the return keeps this input up without restarting the
    // lobby.
    if (pd.bGuestLogined) {
        pd.SaveGuestHeroName(pd.heroName);
    } else if (pd.IsGuestHeroName()) {
        if (auto* choice = popSelectingHeroName.Get()) choice->OpenUI();
        return;
    }
    Close_2();
    HeroLinks::RestartLobby();
}

// Needed because Close does nothing here; this is the way the class takes itself off the screen.
void PopInput::Close_2() {
    PopStack::Init();
    Owner().SetActive(false);
}

void PopInput::StartFadeOut() {
    if (BFading) return; // a tap during the fade is ignored, as the popup's other taps are
    // Stays set through both fades; FinishedFadeIn is the one place that clears it.
    BFading = true;
    if (auto* fade = tweenAlpha_fadeOut.Get()) {
        fade->ResetToBeginning();
        fade->PlayForward();
        fade->Owner().SetActive(true);
    }
}

void PopInput::FinishedFadeOut() {
    if (auto* fadeOut = tweenAlpha_fadeOut.Get()) fadeOut->Owner().SetActive(false);
    if (auto* fadeIn = tweenAlpha_fadeIn.Get()) {
        fadeIn->ResetToBeginning();
        fadeIn->PlayForward();
        fadeIn->Owner().SetActive(true);
    }
    // Redrawn between the two fades, so a changed step appears with the fade-in.
    RefreshUI();
}

void PopInput::FinishedFadeIn() {
    if (auto* fadeIn = tweenAlpha_fadeIn.Get()) fadeIn->Owner().SetActive(false);
    BFading = false;
}

// These strings are how methods are reached by name, so renaming one means changing whoever uses
// the string as well.
void PopInput::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopInput::OnClickOk);
    m.Add("OnClickMale", &PopInput::OnClickMale);
    m.Add("OnClickFemale", &PopInput::OnClickFemale);
    m.Add("StartFadeOut", &PopInput::StartFadeOut);
    m.Add("FinishedFadeOut", &PopInput::FinishedFadeOut);
    m.Add("FinishedFadeIn", &PopInput::FinishedFadeIn);
}
