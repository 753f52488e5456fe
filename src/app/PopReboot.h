#pragma once
// The error-level popup that ends a failed or refused exchange: a title, a text and
// a level. The level names the subtitle and what the one button (and the back key,
// through the popup stack) does: close, open the forum page, restart at the title,
// quit, or open the store page and quit. Every action sets the time scale back to 1.

#include "app/AppLog.h"
#include "app/WebAddress.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "platform/DeploymentSettings.h"
#include "state/GX.h"
#include "ui/PopStack.h"

#include <string>

class PopReboot : public PopStackBase {
public:
    using Level = VHDEFINE::EWebErrorLevel;

    /// The subtitle of a level.
    [[nodiscard]] static const char* SubTitleOf(Level level) {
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
        default:
            return "게임 재시작";
        }
    }

    /// Fills the labels, keeps the level and shows the popup. Called again while shown,
    /// it replaces the texts and the level.
    void SetAndOpenPopUp(const std::string& title, const std::string& content, Level level) {
        strTitle = title;
        strContent = content;
        strSubTitle = SubTitleOf(level);
        if (auto* l = o_labelTitle.Get()) l->text = strTitle;
        if (auto* l = o_labelContent.Get()) l->text = strContent;
        if (auto* l = o_labelSubTitle.Get()) l->text = strSubTitle;
        m_eError = eLevel = level;
        bResumeStageOnClose = false;
        app::Progress("error popup [" + strSubTitle + "] " + strTitle + ": " + strContent);
        isOpen = true;
        Owner().SetActive(true);
    }

    /// The button, and the popup stack's close of this popup (the back key).
    void OnClickClose() {
        // A restart loads the title at once, which destroys this popup with the lobby:
        // nothing below may reach the popup after GameRestart.
        engine::Engine& engine = GetEngine();
        auto& app = engine.GetApplication();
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
        engine.GetTime().SetTimeScale(1.0f);
    }

    /// Back to the title: the popup stack emptied, the requests in flight dropped, the
    /// pending unlock notices cleared, "TitleScene" loaded without the loading screen.
    void GameRestart() {
        closeCallBack = nullptr;
        PopStack::Init();
        GX::gd->ReStart();
    }

    static void Lookups(engine::ChildLookups& l) {
        l.Given("o_labelTitle").Given("o_labelContent").Given("o_labelSubTitle");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("o_labelTitle", &PopReboot::o_labelTitle)
            .Add("o_labelContent", &PopReboot::o_labelContent)
            .Add("o_labelSubTitle", &PopReboot::o_labelSubTitle);
    }
    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("OnClickClose", &PopReboot::OnClickClose);
        m.Add("GameRestart", &PopReboot::GameRestart);
    }

    engine::Handle<engine::Label> o_labelTitle;
    engine::Handle<engine::Label> o_labelContent;
    engine::Handle<engine::Label> o_labelSubTitle;
    Level m_eError = Level::MESSAGE;

    bool isOpen = false; ///< shown with a level, not closed yet
    std::string strTitle;
    std::string strContent;
    std::string strSubTitle;
    Level eLevel = Level::MESSAGE; ///< the level of the open popup (the same as m_eError)
    /// Set when the error that opened the popup paused the stage (levels 0 and 1).
    bool bResumeStageOnClose = false;

private:
    void OnShow() override {
        PopStack::Push(*this);
        closeCallBack = [this] { OnClickClose(); };
    }
    void OnHide() override { isOpen = false; }

    /// At the message levels the popup closes itself, wherever it stands on the stack.
    void CloseSelf() {
        closeCallBack = nullptr;
        PopStack::CloseAt(*this);
        isOpen = false;
    }

    /// The server's forum page when it is a web address, else the build's own.
    static void OpenCommunityPage(engine::Application& app) {
        std::string url = GX::pd->COMMUNITY_URL();
        if (!app::IsWebAddress(url))
            url = platform::DeploymentSettings::Instance().Find("community_url").value_or(std::string());
        if (!url.empty()) app::OpenWebAddress(app, url);
    }
};
