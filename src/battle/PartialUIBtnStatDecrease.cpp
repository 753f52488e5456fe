// The HUD's stat-shortfall warning button.

#include "battle/PartialUIBtnStatDecrease.h"

#include "battle/UIManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

void PartialUIBtnStatDecrease::RefreshUI() {
    if (GX::pd->IsLackOfHeroPoint(GX::pd->dungeon_point))
        Show();
    else
        Hide();
}
