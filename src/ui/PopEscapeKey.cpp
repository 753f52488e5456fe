/*
 * Pauses and resumes the stage through hooks that may be unset. A popup counts in shownPausing
 * only when the pause hook returns true, and pausing_ keeps a repeated show or hide from counting
 * twice.
 */
#include "ui/PopEscapeKey.h"

#include "engine/Engine.h"
#include "ui/PopupStagePause.h"

PopupStagePause& PopupStagePause::Current() {
    static PopupStagePause hooks;
    return hooks;
}

void PopEscapeKey::OnShow() {
    const auto& pause = PopupStagePause::Current().pause;
    if (!pause || !pause(gm)) return;
    if (!pausing_) {
        pausing_ = true;
        ++shownPausing;
    }
}

void PopEscapeKey::OnHide() {
    if (!pausing_) return;
    pausing_ = false;
    if (shownPausing > 0) --shownPausing;
    if (shownPausing > 0) return;
    if (const auto& resume = PopupStagePause::Current().resume) resume(gm);
}

void PopEscapeKey::OnUpdate() {
    if (GetEngine().GetInput().BackKeyDown()) Close();
}
