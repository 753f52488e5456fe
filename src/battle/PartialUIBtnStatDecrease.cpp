// The HUD's stat-shortfall warning button.

#include "battle/PartialUIBtnStatDecrease.h"

#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

void PartialUIBtnStatDecrease::RefreshUI() {
    // Compares only when called, so a change of either point shows at the next refresh.
    if (GX::pd->IsLackOfHeroPoint(GX::pd->dungeon_point))
        Show();
    else
        Hide();
}

void PartialUIBtnStatDecrease::OnClick() {
    UIManager* hud = um.Get();
    if (!hud) return;
    // While no help opener is installed, the tap does nothing.
    if (const auto& open = StageScreens::Current().OpenStatDecreaseHelp) open(*hud);
}
