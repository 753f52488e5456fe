/*
 * Connects the pause popup's hooks to the stage manager, so the popup acts through a stage handle;
 * a handle with no stage makes pause return false and the resumes do nothing.
 */
#include "battle/PopupStagePauseInstall.h"

#include "battle/GameManager.h"
#include "ui/PopupStagePause.h"

void InstallPopupStagePause() {
    auto& hooks = PopupStagePause::Current();
    hooks.pause = [](const PopupStagePause::Stage& handle) {
        GameManager* stage = handle.Get();
        if (!stage) return false;
        stage->SetPause(true);
        // While this routine runs, the stage is paused but its time scale stays unchanged.
        if (!stage->isGoMainCorRunning) stage->SetTimeScale(0.0f);
        return true;
    };
    hooks.resume = [](const PopupStagePause::Stage& handle) {
        if (GameManager* stage = handle.Get()) {
            stage->ResetTimeScale();
            stage->SetPause(false);
        }
    };
    hooks.resumeAtNormalSpeed = [](const PopupStagePause::Stage& handle) {
        if (GameManager* stage = handle.Get()) {
            // Forces speed 1 instead of calling the stage's own reset.
            stage->SetTimeScale(1.0f);
            stage->SetPause(false);
        }
    };
}
