#include "ui/PopEscapeKey.h"

#include "engine/Engine.h"

void PopEscapeKey::OnShow() {
    GameManager* stage = gm.Get();
    if (!stage) return;
    if (!pausing_) {
        pausing_ = true;
        ++shownPausing;
    }
    stage->SetPause(true);
    if (!stage->isGoMainCorRunning) stage->SetTimeScale(0.0f);
}

void PopEscapeKey::OnHide() {
    if (!pausing_) return;
    pausing_ = false;
    if (shownPausing > 0) --shownPausing;
    if (shownPausing > 0) return;
    if (GameManager* stage = gm.Get()) {
        stage->ResetTimeScale();
        stage->SetPause(false);
    }
}

void PopEscapeKey::OnUpdate() {
    if (GetEngine().GetInput().BackKeyDown()) Close();
}
