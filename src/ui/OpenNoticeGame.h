#pragma once
// The battle HUD's notice of a content that was unlocked during a stage. This holds only what the
// display routines call so far; the start-up subsystem fills in the rest.

#include "engine/Component.h"
#include "engine/GameObject.h"

class OpenNoticeGame : public engine::Component {
public:
    /// Shows the notice of the content index.
    void OpenUI(int index) {
        contentIndex = index;
        Owner().SetActive(true);
    }

    void CloseUI() { Owner().SetActive(false); }

    /// The content index last shown; -1 before any.
    int contentIndex = -1;
};
