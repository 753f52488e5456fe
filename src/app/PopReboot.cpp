/*
 * Runs the error popup from opening to the action its level asks for. SetAndOpenPopUp stores the
 * texts and the level and activates the object; OnShow then puts the popup on the stack with a
 * callback into OnClickClose, so the button and the stack end in the same switch. That switch
 * closes the popup, restarts through GameRestart or quits, opening a web page first where the
 * level says so.
 */
#include "app/PopReboot.h"

#include "app/AppLog.h"
#include "app/WebAddress.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "state/GX.h"

const char* PopReboot::SubTitleOf(Level level) {
    switch (level) {
    case Level::MESSAGE:
    case Level::MESSAGE_AND_OPEN_HOMEPAGE:
        return "안내";
    case Level::CLIENT_EXIT:
    case Level::CLIENT_EXIT_AND_OPEN_HOME_PAGE:
    case Level::CLIENT_EXIT_AND_OPEN_MARKET:
        return "게임 종료";
    case Level::PATCH:
        return "패치 안내";
    // The levels that return to the title land here, and so does a value without a case;
    // OnClickClose treats such a value the same way, by restarting.
    default:
        return "게임 재시작";
    }
}

void PopReboot::SetAndOpenPopUp(const std::string& title, const std::string& content, Level level) {
    strTitle = title;
    strContent = content;
    strSubTitle = SubTitleOf(level);
    if (auto* l = o_labelTitle.Get()) l->text = strTitle;
    if (auto* l = o_labelContent.Get()) l->text = strContent;
    if (auto* l = o_labelSubTitle.Get()) l->text = strSubTitle;
    m_eError = eLevel = level;
    // Each opening clears the flag, so code that pauses the stage has to set it after this call,
    // not before.
    bResumeStageOnClose = false;
    app::Progress("error popup [" + strSubTitle + "] " + strTitle + ": " + strContent);
    isOpen = true;
    Owner().SetActive(true);
}

void PopReboot::OnClickClose() {
    // A restart loads the title at once, which destroys this popup with the lobby:
    // nothing below may reach the popup after GameRestart.
    engine::Engine& engine = GetEngine();
    auto& app = engine.GetApplication();
    // Read into a local before the member is cleared, so the request serves one close only and
    // cannot carry over to a later message.
    const bool resume = bResumeStageOnClose;
    bResumeStageOnClose = false;
    switch (eLevel) {
    case Level::MESSAGE_AND_OPEN_HOMEPAGE:
        OpenCommunityPage(app);
        [[fallthrough]];
    case Level::MESSAGE:
        CloseSelf();
        // A message that paused the stage resumes it: the popup alone would leave it paused.
        if (resume) {
            // The lookup gives null where no stage is running, and then there is nothing to
            // resume.
            if (auto* stage = GetEngine().FindComponent<GameManager>()) stage->SetPause(false);
        }
        break;
    case Level::OPEN_HOME_AND_GOTO_TITLE_SCENE:
        OpenCommunityPage(app);
        GameRestart();
        break;
    case Level::CLIENT_EXIT_AND_OPEN_HOME_PAGE:
        OpenCommunityPage(app);
        app.Quit();
        break;
    case Level::CLIENT_EXIT_AND_OPEN_MARKET:
        // The store page comes from the deployment settings; with none the quit happens all the same.
        if (const auto market = VHDEFINE::GetMarketURL(); !market.empty())
            app::OpenWebAddress(app, market);
        app.Quit();
        break;
    case Level::CLIENT_EXIT:
    case Level::PATCH:
        app.Quit();
        break;
    case Level::GOTO_TITLE_SCENE:
    default:
        GameRestart();
        break;
    }
    // Reached after every level, and through the local reference because a restart may already
    // have destroyed this popup.
    engine.GetTime().SetTimeScale(1.0f);
}

void PopReboot::GameRestart() {
    // The callback goes first: it leads to OnClickClose, which could call this method again while
    // the stack is being emptied.
    closeCallBack = nullptr;
    PopStack::Init();
    GX::gd->ReStart();
}

void PopReboot::Lookups(engine::ChildLookups& l) {
    l.Given("o_labelTitle").Given("o_labelContent").Given("o_labelSubTitle");
}

void PopReboot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopReboot::OnClickClose);
    m.Add("GameRestart", &PopReboot::GameRestart);
}

void PopReboot::OnShow() {
    PopStack::Push(*this);
    closeCallBack = [this] { OnClickClose(); };
}

void PopReboot::OnHide() { isOpen = false; }

void PopReboot::CloseSelf() {
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    isOpen = false;
}

void PopReboot::OpenCommunityPage(engine::Application& app) {
    // The server's address wins when it passes the check, otherwise the deployment setting is
    // used. With neither, no page opens and the caller still goes on to close, restart or quit.
    std::string url = GX::pd->COMMUNITY_URL();
    if (!app::IsWebAddress(url))
        url = platform::DeploymentSettings::Instance().Find("community_url").value_or(std::string());
    if (!url.empty()) app::OpenWebAddress(app, url);
}
