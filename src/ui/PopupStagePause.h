#pragma once
// What the battle popups ask of the stage they stand over: its pause while one is
// shown and the end of that pause when it hides. The battle fills the one instance
// at start-up (InstallPopupStagePause); an entry left empty finds no stage and does
// nothing, as a popup outside the stage scene does.

#include "engine/Object.h"

#include <functional>

class GameManager;

struct PopupStagePause {
    using Stage = engine::Handle<GameManager>;

    /// Pauses the stage and stops time unless the stage is on its way back to the
    /// lobby; false, and nothing done, when the handle holds no stage.
    std::function<bool(const Stage& stage)> pause;
    /// Gives the stage back its own speed and ends its pause.
    std::function<void(const Stage& stage)> resume;
    /// Sets time to normal speed and ends the stage's pause.
    std::function<void(const Stage& stage)> resumeAtNormalSpeed;

    /// The process-wide instance.
    static PopupStagePause& Current();
};
