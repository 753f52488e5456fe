#include "ui/SmoothMoveGrid.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

float SmoothMoveGrid::Spacing() const {
    const engine::Grid* grid = GridOf();
    if (!grid) return 0.0f;
    return grid->arrangement == engine::Grid::Arrangement::Horizontal ? grid->cellWidth : grid->cellHeight;
}

void SmoothMoveGrid::SetSpacing(float spacing) {
    engine::Grid* grid = GridOf();
    if (!grid) return;
    if (grid->arrangement == engine::Grid::Arrangement::Horizontal)
        grid->cellWidth = spacing;
    else
        grid->cellHeight = spacing;
    grid->Reposition();
}

void SmoothMoveGrid::Rewind(float spacing) {
    engine::Tweens::Kill(Owner());
    SetSpacing(spacing);
}

void SmoothMoveGrid::Play(float spacing) {
    const engine::Handle<SmoothMoveGrid> self = this;
    auto tween = engine::Tweens::To(
        GetEngine(), [self] { return self ? self->Spacing() : 0.0f; },
        [self](float v) {
            if (SmoothMoveGrid* grid = self.Get()) grid->SetSpacing(v);
        },
        spacing, kMoveTime);
    engine::Tweens::Link(*tween, Owner());
}
