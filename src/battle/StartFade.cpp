/*
 * Notifies the HUD when both stage and HUD exist, and hides the overlay regardless.
 */
#include "battle/StartFade.h"

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "engine/GameObject.h"

void StartFade::OnComplete() {
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get()) hud->OnStartFadeFinish();
    Owner().SetActive(false);
}
