/*
 * Runs the settings popup: each click handler changes one setting at its owner and then redraws
 * the part of the popup that shows it. The values live outside the popup, in the player data,
 * `GX::gd`, `UiSound` and `NoticeManager`, so the redraw methods read them from there each time.
 * The remaining buttons hand over to other screens, a web page or a mail draft, and most of them
 * reach their target through the lobby handle and do nothing when it is absent.
 */
#include "app/PopOption.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/VHCapture.h"
#include "app/VHWebView.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/ui/UiSound.h"
#include "platform/DeploymentSettings.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopGuide.h"
#include "wire/LoginRecords.h"

namespace {

// A missing key gives an empty string, so callers test for empty instead of handling an optional.
std::string Setting(const char* key) {
    return platform::DeploymentSettings::Instance().Find(key).value_or(std::string());
}

void ShowOption(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetOptionText(const engine::Handle<engine::Label>& label, const std::string& value) {
    if (engine::Label* target = label.Get()) target->text = value;
}

constexpr const char* kTestVersionToast = "테스트 버전에선 사용할수 없습니다.";

} // namespace

// A plain, non-owning pointer to the player data, taken once at creation.
void PopOption::OnCreate() { pd = &*GX::pd; }

void PopOption::OnShow() {
    PopBase::OnShow();
    if (PopAnimCtrl* open = anim.Get()) open->Open();
    const engine::Handle<PopOption> self(this);
    // Routes a close through `CloseCallBack`, so that the closing animation can play. The handle
    // covers the case that the popup is gone by the time the callback runs.
    closeCallBack = [self] {
        if (PopOption* pop = self.Get()) pop->CloseCallBack();
    };
    SetOptionText(txt_id, "ID:" + GX::pd->login_id);
    // The test switch `bIOSPlatform` makes any device show the iPhone layout.
    const bool ios = GetEngine().GetApplication().Platform() == engine::RuntimePlatform::IPhonePlayer ||
                     PTestManager::bIOSPlatform;
    // The two lists are opposites: `obj_disableList` is hidden on iOS, and `obj_empty` is shown
    // only there.
    for (const auto& object : obj_disableList) ShowOption(object, !ios);
    for (const auto& object : obj_empty) ShowOption(object, ios);
    Make();
    // Laid out after the two platform lists have been switched, so the grid works with their new
    // visibility.
    if (engine::Grid* grid = grid_buttons.Get()) grid->Reposition();
    if (!GX::pd->bMultiLogin) ShowOption(btnMyAccount, false);
}

void PopOption::CloseCallBack() {
    // Cleared first so that the close started below cannot come back into this method. Without an
    // animation controller the popup is taken off the stack directly.
    closeCallBack = nullptr;
    if (PopAnimCtrl* close = anim.Get())
        close->Close();
    else
        PopStack::CloseAt(*this);
}

// Redraws every setting from its stored value, so it can be called after any change; widgets that
// are not set are skipped.
void PopOption::Make() {
    if (engine::Sprite* icon = spr_bgm.Get())
        icon->spriteName = GX::pd->bgmVolume() > 0 ? "icon_sound_on" : "icon_sound_off";
    if (engine::Sprite* icon = spr_sfx.Get())
        icon->spriteName = engine::UiSound::Volume() > 0 ? "icon_bgm_on" : "icon_bgm_off";
    SetOptionText(lb_frame, std::to_string(GX::pd->nGameFrame()));
    RefreshQuakeUI();
    RefreshDmgLabel();
    RefreshNoti();
}

void PopOption::RefreshQuakeUI() {
    // Both markers go off before one goes on, so exactly one remains whatever was shown before.
    ShowOption(obj_Quake_On, false);
    ShowOption(obj_Quake_Off, false);
    const bool on = GX::gd->isShotQuake;
    ShowOption(on ? obj_Quake_On : obj_Quake_Off, true);
    SetOptionText(lb_QuakeDesc, GX::gd->GetTxt(on ? "TXT_SHOT_QUAKE_ON" : "TXT_SHOT_QUAKE_OFF"));
}

void PopOption::RefreshDmgLabel() {
    // The position in this array is the numeric value of the option, so its order must follow the
    // enum: a stored value of 2 shows `obj_dmgSimple`.
    const engine::Handle<engine::GameObject>* markers[] = {&obj_dmgSeeAll, &obj_dmgOnlyHero, &obj_dmgSimple,
                                                           &obj_dmgDontSee};
    for (const auto* marker : markers) ShowOption(*marker, false);
    const auto mode = static_cast<int>(GX::pd->DamagelabelOption);
    // A value outside 0 to 3 would index past the array; it leaves all four markers hidden
    // instead.
    if (mode >= 0 && mode <= 3) ShowOption(*markers[mode], true);
}

void PopOption::RefreshNoti() {
    // Needs both widgets: if either is missing, neither is touched.
    if (!spr_Noti.Get() || !lb_NotiDesc.Get()) return;
    const bool on = NoticeManager::Instance().isNotiOptionOn;
    ShowOption(spr_Noti, on);
    SetOptionText(lb_NotiDesc, GX::gd->GetTxt(on ? "TXT_NOTI_ALL" : "TXT_NOTI_PART"));
}

void PopOption::OnClickBGM() {
    MainScene* lobby = main.Get();
    // A switch, not a level: any positive volume becomes 0, and the next click sets 1, so a level
    // in between is not restored. The setting changes even without a lobby; only the playback call
    // is skipped.
    if (GX::pd->bgmVolume() > 0) {
        GX::pd->bgmVolume(0);
        if (lobby) lobby->StopBGM();
    } else {
        GX::pd->bgmVolume(1);
        if (lobby) lobby->PlayBGM();
    }
    Make();
}

void PopOption::OnClickSFX() {
    // The state is read from `UiSound`, and the new value is written both there and to the player
    // data, which keeps the two equal.
    const float volume = engine::UiSound::Volume() > 0 ? 0.0f : 1.0f;
    engine::UiSound::SetVolume(volume);
    GX::pd->sfxVolume = volume;
    Make();
}

void PopOption::OnClickFrame() {
    const int frame = GX::pd->nGameFrame();
    // Steps through 30, 40, 50, 60 and back to 30. Any other stored value, such as 45, stays as it
    // is and is not written again.
    int next = frame;
    if (frame == 30) next = 40;
    else if (frame == 40) next = 50;
    else if (frame == 50) next = 60;
    else if (frame == 60) next = 30;
    if (next != frame) GX::pd->nGameFrame(next);
    Make();
}

void PopOption::OnClickDamageLabelOption() {
    using E = GameType::E_DamageLabelOption;
    // The start value covers a stored option that matches none of the cases: the next click brings
    // it back to ALL.
    E next = E::ALL;
    switch (GX::pd->DamagelabelOption) {
    case E::ALL: next = E::ONLY_HERO; break;
    case E::ONLY_HERO: next = E::SIMPLE; break;
    case E::SIMPLE: next = E::DONT_SEE; break;
    case E::DONT_SEE: next = E::ALL; break;
    }
    GX::pd->SetDamageLabelOption(next);
    RefreshDmgLabel();
}

void PopOption::OnclickNotiOption() {
    NoticeManager& notices = NoticeManager::Instance();
    // Flipped before it is stored, so the setting receives the new state as 1 or 0.
    notices.isNotiOptionOn = !notices.isNotiOptionOn;
    platform::SettingsStore::Current().SetInt("notice_option", notices.isNotiOptionOn ? 1 : 0);
    RefreshNoti();
}

void PopOption::OnClickSetShotQuake() {
    GX::gd->isShotQuake = !GX::gd->isShotQuake;
    auto& store = platform::SettingsStore::Current();
    store.SetInt("shotquake_option", GX::gd->isShotQuake ? 1 : 0);
    // Written out at once, so the choice does not depend on a later save by other code.
    store.Save();
    RefreshQuakeUI();
}

void PopOption::Toast(const std::string& text, float seconds) {
    MainScene* lobby = main.Get();
    if (LineMsg* toast = lobby ? lobby->cLineMsg.Get() : nullptr) toast->SetMsg(text, seconds, 0.0f);
}

void PopOption::OnClickRank() {
    // The leaderboard, like the achievements below, opens only on a live build; otherwise a
    // one-second toast says that test versions cannot use it.
    if (GX::gd->isLive)
        platform::PhoneServices::Current().gameServices.ShowLeaderboardUI();
    else
        Toast(kTestVersionToast, 1.0f);
}

void PopOption::OnClickAchv() {
    if (GX::gd->isLive)
        platform::PhoneServices::Current().gameServices.ShowAchievementsUI();
    else
        Toast(kTestVersionToast, 1.0f);
}

void PopOption::OnClickCafe() {
    PopStack::Close();
    GX::gd->ShowCafeHome(false);
}

void PopOption::OnClickSocial_Home() {
    const std::string page = Setting("social_page_url");
    // Without a configured page address the button does nothing.
    if (!page.empty()) GetEngine().GetApplication().OpenUrl(page);
}

void PopOption::OnClickShowNotice() {
    // Ignored while a request is running.
    if (GX::gd->IsConnecting()) return;
    MainScene* lobby = main.Get();
    if (VHWebView* view = lobby ? lobby->webView.Get() : nullptr) view->OpenNotice();
}

void PopOption::OnClickShare() {
    MainScene* lobby = main.Get();
    if (VHCapture* capture = lobby ? lobby->captureMgr.Get() : nullptr) capture->ScreenshotAndShare_OffUI();
}

void PopOption::OnClickOpenGuide() {
    MainScene* lobby = main.Get();
    // Lobby, popup registry and guide are each tested in turn, so a break anywhere in the chain
    // leaves the click without effect.
    PopupManager* registry = lobby ? lobby->pop.Get() : nullptr;
    if (PopGuide* guide = registry ? registry->cPopGuide.Get() : nullptr) guide->OptionOpenUI();
}

void PopOption::OnClickCoupon() {
    // `Close()` names no popup, so it has to come before the next one is shown; in the reverse
    // order it could fall on the popup just opened. `OnClickMyAccount` keeps the same order.
    PopStack::Close();
    ShowOption(popCoupon, true);
}

void PopOption::OnClickMyAccount() {
    PopStack::Close();
    ShowOption(popMyAccount, true);
}

void PopOption::OnClickCode() { Owner().SetActive(false); }

// Percent-encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes: "버" is
// the bytes EB B2 84 and gives "%EB%B2%84".
std::string PopOption::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned on purpose: with a signed char, bytes from 0x80 up would be negative and `c >> 4`
    // would index before the start of `kHex`.
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*' || c == '(' || c == ')' || c == '!' || c == '\'')
            out += static_cast<char>(c);
        else if (c == ' ')
            out += "%20"; // never "+": mail clients show a plus sign
        else {
            // High half first, always two digits: a line feed, 0x0A, has the halves 0 and 10 and
            // becomes "%0A".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Builds the mail text unescaped; `OnClickHelp` encodes it. Without a connected server the line
// reads "Server : (0)", and a missing client version leaves only the patch number in brackets.
std::string PopOption::HelpBody(engine::Engine& engine) {
    const PersistData& player = GX::pd;
    const auto* server = player.tConnectServer.get();
    const auto& facts = engine.GetApplication().Facts();
    return "________\n\nServer : " + (server ? server->server_name : std::string()) + "(" +
           std::to_string(server ? server->server_index : 0) + ")\n\nVersion : " +
           GX::gd->strClientVersion.value_or(std::string()) + "(" + std::to_string(player.PATCH_VERSION()) +
           ")\n\nUserID : " + player.login_id + "(" + std::to_string(player.user_index) + ")\n\nDevice Model : " +
           facts.deviceModel + "\n\nDevice OS : " + facts.operatingSystem + "\n\nLanguage : " + facts.systemLanguage +
           "\n\n________\n\n\n이 곳에 내용을 작성해주세요.";
}

void PopOption::OnClickHelp() {
    const std::string address = Setting("support_email");
    Toast(address + " 로 문의 바랍니다.", 5.0f);
    const std::string subject = "버그 리포트 / 기타 문의사항";
    // Subject and body are encoded because a raw "&" or line break in them would cut the mailto
    // query short or spoil it. The address goes in as configured.
    GetEngine().GetApplication().OpenUrl("mailto:" + address + "?subject=" + EscapeURL(subject) +
                                         "&body=" + EscapeURL(HelpBody(GetEngine())));
}

void PopOption::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    // The base's handlers are registered first, then this popup's under their own names. A new
    // click handler needs an entry here to be found by name.
    m.Add("OnClickBGM", &PopOption::OnClickBGM);
    m.Add("OnClickSFX", &PopOption::OnClickSFX);
    m.Add("OnClickFrame", &PopOption::OnClickFrame);
    m.Add("OnClickDamageLabelOption", &PopOption::OnClickDamageLabelOption);
    m.Add("OnclickNotiOption", &PopOption::OnclickNotiOption);
    m.Add("OnClickSetShotQuake", &PopOption::OnClickSetShotQuake);
    m.Add("OnClickRank", &PopOption::OnClickRank);
    m.Add("OnClickAchv", &PopOption::OnClickAchv);
    m.Add("OnClickCafe", &PopOption::OnClickCafe);
    m.Add("OnClickSocial_Home", &PopOption::OnClickSocial_Home);
    m.Add("OnClickShowNotice", &PopOption::OnClickShowNotice);
    m.Add("OnClickShare", &PopOption::OnClickShare);
    m.Add("OnClickOpenGuide", &PopOption::OnClickOpenGuide);
    m.Add("OnClickCoupon", &PopOption::OnClickCoupon);
    m.Add("OnClickMyAccount", &PopOption::OnClickMyAccount);
    m.Add("OnClickCode", &PopOption::OnClickCode);
    m.Add("OnClickCredit", &PopOption::OnClickCredit);
    m.Add("OnClickHelp", &PopOption::OnClickHelp);
}
