#pragma once
// The error-level popup that ends a failed or refused exchange: a title, a text and
// a level. The level names the subtitle and what the one button (and the back key,
// through the popup stack) does: close, open the forum page, restart at the title,
// quit, or open the store page and quit. Every action sets the time scale back to 1.

#include "data/VHDEFINE.h"
#include "engine/ComponentType.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopStack.h"

#include <string>

namespace engine {
class Application;
} // namespace engine

class PopReboot : public PopStackBase {
public:
    using Level = VHDEFINE::EWebErrorLevel;

    /// The subtitle of a level.
    [[nodiscard]] static const char* SubTitleOf(Level level);

    /// Fills the labels, keeps the level and shows the popup. Called again while shown,
    /// it replaces the texts and the level.
    void SetAndOpenPopUp(const std::string& title, const std::string& content, Level level);

    /// The button, and the popup stack's close of this popup (the back key).
    void OnClickClose();

    /// Back to the title: the popup stack emptied, the requests in flight dropped, the
    /// pending unlock notices cleared, "TitleScene" loaded without the loading screen.
    void GameRestart();

    static void Lookups(engine::ChildLookups& l);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("o_labelTitle", &PopReboot::o_labelTitle)
            .Add("o_labelContent", &PopReboot::o_labelContent)
            .Add("o_labelSubTitle", &PopReboot::o_labelSubTitle);
    }
    static void DeclareMethods(engine::MethodTable& m);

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
    void OnShow() override;
    void OnHide() override;

    /// At the message levels the popup closes itself, wherever it stands on the stack.
    void CloseSelf();

    /// The server's forum page when it is a web address, else the build's own.
    static void OpenCommunityPage(engine::Application& app);
};
