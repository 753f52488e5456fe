#pragma once
// The error-level popup: a title, a text and the level that decides what closing
// it does (close, open the community page, go back to the title, quit, quit and
// open the store page). Until the scenes exist, the popup of the scene that is up
// is one process-wide instance that remembers what it was asked to show.

#include "data/VHDEFINE.h"

#include <string>

class PopReboot {
public:
    /// The popup of the scene that is up: the lobby's, else the battle HUD's, else the title's.
    static PopReboot& ForCurrentScene() {
        static PopReboot popup;
        return popup;
    }

    void SetAndOpenPopUp(const std::string& title, const std::string& content,
                         VHDEFINE::EWebErrorLevel level) {
        this->title = title;
        this->content = content;
        this->level = level;
        isOpen = true;
    }

    std::string title;
    std::string content;
    VHDEFINE::EWebErrorLevel level = VHDEFINE::EWebErrorLevel::MESSAGE;
    bool isOpen = false;
};
