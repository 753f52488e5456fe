/*
 * Handles the buttons and texts of the title's small panels and passes the result back to
 * TitleScene or to the application. Accepting the terms starts the server list request, closing
 * the server notice starts the fade-out, and picking a server cell readies that server without
 * connecting to it. The maintenance and closing notices end in quitting the game. Handles are
 * tested before use, so a panel still works when one of its scene objects is not linked.
 */
#include "app/TitlePopups.h"

#include "app/AppLog.h"
#include "app/TitleRecords.h"
#include "app/TitleScene.h"
#include "app/WebAddress.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"

// ---- terms agreement -----------------------------------------------------------------------

void PopAgree::ShowMarks() {
    if (auto* mark = spr_check1.Get()) mark->SetActive(check1);
    if (auto* mark = spr_check2.Get()) mark->SetActive(check2);
}

void PopAgree::OnShow() {
    ShowMarks();
}

void PopAgree::OnClickCheck1() {
    check1 = !check1;
    ShowMarks();
}

void PopAgree::OnClickCheck2() {
    check2 = !check2;
    ShowMarks();
}

void PopAgree::OnClickOk() {
    // Both boxes must be ticked; otherwise a toast asks for it and the panel stays open with
    // nothing stored.
    if (!(check1 && check2)) {
        if (auto* toast = cLineMsg.Get()) toast->SetMsg(GX::gd->GetTxt("TXT_CHECK_AGREEMENT"), 1.0f, 0.0f);
        return;
    }
    auto& store = platform::SettingsStore::Current();
    // TitleScene::OnCreate tests only whether this key exists, so once it is stored later runs
    // skip the agreement.
    store.SetString("agree", "agree");
    store.Save();
    Owner().SetActive(false);
    app::Progress("terms accepted");
    if (auto* title = titlsScene.Get()) {
        title->SetUIMessage("");
        // The title's next OnUpdate sees this step and requests the server list.
        title->SetStep(TitleScene::E_Step::GET_SERVER_INFO);
    }
}

void PopAgree::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickCheck1", &PopAgree::OnClickCheck1);
    m.Add("OnClickCheck2", &PopAgree::OnClickCheck2);
    m.Add("OnClickOk", &PopAgree::OnClickOk);
}

// ---- server notice -------------------------------------------------------------------------

void PopNotice::RefreshUI() {
    // Without a notice the texts, the link and the layers stay as they were.
    const auto& notice = GX::pd->m_tServerNotice;
    if (!notice) return;
    if (auto* label = lb_desc.Get()) label->text = notice->notice_desc;
    strLinkURL = notice->link_url;
    // A link of "~" means there is none, so the layer with a single button is shown instead of the
    // one with two.
    const bool oneButton = strLinkURL == "~";
    if (auto* layer = objOneButtonLayer.Get()) layer->SetActive(oneButton);
    if (auto* layer = objTwoButtonLayer.Get()) layer->SetActive(!oneButton);
}

void PopNotice::OnClickLink() {
    // The link comes from the server: only a web page is opened.
    app::OpenWebAddress(GetEngine().GetApplication(), strLinkURL);
}

void PopNotice::OnClickClose() {
    Owner().SetActive(false);
    // The title went to step NONE before it opened this notice, so its OnUpdate no longer acts and
    // this call is what moves it on.
    if (auto* title = titleScene.Get()) title->SetFadeOut();
}

void PopNotice::DeclareMethods(engine::MethodTable& m) {
    m.Add("RefreshUI", &PopNotice::RefreshUI);
    m.Add("OnClickClose", &PopNotice::OnClickClose);
    m.Add("OnClickLink", &PopNotice::OnClickLink);
}

// ---- maintenance notice --------------------------------------------------------------------

void PopNoticeServer::Open(const std::string& time, const std::string& notice, const std::string& link) {
    // The texts and the link change only when both time and notice are given. With either one
    // empty the panel still opens, showing what it already holds.
    if (!time.empty() && !notice.empty()) {
        if (auto* label = txt_time.Get()) label->text = GX::gd->GetTxt("TXT_CHECK_DATE") + time;
        if (auto* label = txt_desc.Get()) label->text = GX::gd->GetTxt("TXT_CHECK_CONTENT") + notice;
        strLink = link;
    }
    Owner().SetActive(true);
}

void PopNoticeServer::OnClickExit() {
    GetEngine().GetApplication().Quit();
}

void PopNoticeServer::OnClickLink() {
    std::string url = strLink;
    // The link given to Open has priority; the deployment setting is the fallback, and without
    // that an empty address is passed on.
    if (url.empty())
        url = platform::DeploymentSettings::Instance().Find("community_url").value_or(std::string());
    app::OpenWebAddress(GetEngine().GetApplication(), url);
}

void PopNoticeServer::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickExit", &PopNoticeServer::OnClickExit);
    m.Add("OnClickLink", &PopNoticeServer::OnClickLink);
}

// ---- server closing ------------------------------------------------------------------------

void PopServerClosing::OnClickClose() {
    PopStack::Close();
    GetEngine().GetApplication().Quit();
}

void PopServerClosing::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopServerClosing::OnClickClose);
}

// ---- server list cell ----------------------------------------------------------------------

const char* ServerListSlot::CrowdingOf(int userCount) {
    if (userCount > 2000) return "혼잡";
    if (userCount > 10) return "원활";
    return "한산";
}

void ServerListSlot::InitListSlot(const std::shared_ptr<T_WEB_SERVER_LIST>& row) {
    // Hidden before the null test, so a cell without a row cannot be selected; its earlier record
    // and texts are kept.
    if (auto* button = btnSelectServer.Get()) button->SetActive(false);
    if (!row) return;
    m_tServerData = row;
    if (auto* mark = objNewMark.Get()) mark->SetActive(row->server_new_flag == 1);
    // Only the exact state "open" brings the select button back; any other value leaves the server
    // listed but not selectable.
    if (auto* button = btnSelectServer.Get()) button->SetActive(row->server_stats == "open");
    if (auto* label = labelServerName.Get()) label->text = row->server_name;
    if (auto* label = labelServerState.Get())
        label->text = std::string("서버상태-") + CrowdingOf(row->user_count);
}

void ServerListSlot::OnClickServerSlot() {
    if (auto* title = cParent.Get()) {
        // The cell passes itself along so that the title can copy its mark to the my-server slot.
        // The choice takes effect only with the login button.
        title->SetReadySelectServer(m_tServerData, this);
        if (auto* popup = title->objPopServerSelect.Get()) popup->SetActive(false);
    }
}

void ServerListSlot::SetMark(const engine::Sprite* mark) {
    if (!mark) return;
    if (auto* own = spr_serverMark.Get()) {
        own->color = mark->color;
        own->spriteName = mark->spriteName;
    }
}

void ServerListSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickServerSlot", &ServerListSlot::OnClickServerSlot);
}
