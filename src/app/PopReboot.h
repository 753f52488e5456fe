#pragma once
// The error-level popup that ends a failed exchange. This holds only what the
// server protocol needs so far; the start-up subsystem fills in the rest.

#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "engine/Engine.h"
#include "net/AccountRecords.h"
#include "state/GX.h"

#include <string>

class PopReboot : public engine::Component {
public:
    using Level = VHDEFINE::EWebErrorLevel;

    /// Sets the title, the text and the subtitle of the level, keeps the level and shows the popup.
    void SetAndOpenPopUp(const std::string& strTitle, const std::string& strContent, Level eError) {
        this->strTitle = strTitle;
        this->strContent = strContent;
        switch (eError) {
        case Level::CLIENT_EXIT:
        case Level::CLIENT_EXIT_AND_OPEN_HOME_PAGE:
        case Level::CLIENT_EXIT_AND_OPEN_MARKET:
            strSubTitle = "게임 종료";
            break;
        case Level::PATCH:
            strSubTitle = "패치 안내";
            break;
        case Level::GOTO_TITLE_SCENE:
        case Level::OPEN_HOME_AND_GOTO_TITLE_SCENE:
            strSubTitle = "게임 재시작";
            break;
        default:
            strSubTitle = "안내";
            break;
        }
        eLevel = eError;
        bResumeStageOnClose = false;
        isOpen = true;
        Owner().SetActive(true);
    }

    /// The close button: acts on the level, then sets the time scale back to 1.
    void OnClickClose() {
        auto& app = GetEngine().GetApplication();
        const std::string community = GX::pd->m_tServerInformation->community_url;
        isOpen = false;
        switch (eLevel) {
        case Level::MESSAGE:
            break;
        case Level::MESSAGE_AND_OPEN_HOMEPAGE:
            app.OpenUrl(community);
            break;
        case Level::GOTO_TITLE_SCENE:
            GX::gd->ReStart();
            break;
        case Level::OPEN_HOME_AND_GOTO_TITLE_SCENE:
            app.OpenUrl(community);
            GX::gd->ReStart();
            break;
        case Level::CLIENT_EXIT:
            app.Quit();
            break;
        case Level::CLIENT_EXIT_AND_OPEN_HOME_PAGE:
            app.OpenUrl(community);
            app.Quit();
            break;
        case Level::CLIENT_EXIT_AND_OPEN_MARKET:
            app.OpenUrl(VHDEFINE::GetMarketURL());
            app.Quit();
            break;
        case Level::PATCH:
            app.Quit();
            break;
        }
        // A message that paused the stage resumes it: the popup alone would leave it paused.
        if (bResumeStageOnClose) {
            if (auto* stage = GetEngine().FindComponent<GameManager>()) stage->SetPause(false);
        }
        bResumeStageOnClose = false;
        GetEngine().GetTime().SetTimeScale(1.0f);
        Owner().SetActive(false);
    }

    bool isOpen = false;
    std::string strTitle;
    std::string strContent;
    std::string strSubTitle;
    Level eLevel = Level::MESSAGE;
    /// Set when the error that opened the popup paused the stage (levels 0 and 1).
    bool bResumeStageOnClose = false;
};
