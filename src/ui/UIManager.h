#pragma once
// The battle HUD. Only its toast line, error-level popup and the hero's buff icon
// row so far; the UI subsystem builds the rest.

#include "app/OpenNoticeGame.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "ui/BuffIconManager.h"
#include "ui/LineMsg.h"

#include <cstdint>

class BaseUnit;
class DropArtifactBox;
class PopReboot;

class UIManager : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg; ///< the HUD's toast, a child of the HUD
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<BuffIconManager> bufMgr_hero;    ///< the hero's buff icons, a child of the HUD
    engine::Handle<OpenNoticeGame> cOpenNoticeGame; ///< the notice of a content unlocked in a stage

    // ---- what the stage manager calls (the HUD work gives them their overlays) ----------
    engine::Handle<engine::GameObject> labelLayer; ///< parent of the floating hit labels
    engine::Handle<engine::GameObject> labelPool;  ///< root of the hit-label pool
    engine::Handle<engine::Slider> camZoomSlider;  ///< the player's zoom, 0 to 1
    float minZoomVal = 1.0f;                       ///< the smallest zoom of a free map

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("labelLayer", &UIManager::labelLayer).Add("labelPool", &UIManager::labelPool);
    }

    /// Applies idle mode on or off to the HUD.
    void SetUIAloneMode() {}
    /// Shows the auto-skill mark.
    void SetUISkillAuto() {}
    /// Starts the stage-start overlay.
    void ClearStartFade() {}
    /// Shows the clear-fade overlay unless in idle mode.
    void ClearFade() {}
    /// Refreshes the per-stage HUD.
    void ResetData() {}
    /// Sets the zoom slider to val - 1 (0 below 1) and hides it.
    void InitCamZoom(float val) {
        engine::Slider* slider = camZoomSlider.Get();
        if (!slider) return;
        slider->value = val < 1.0f ? 0.0f : val - 1.0f;
        slider->Owner().SetActive(false);
    }

    // ---- what the monster camp and its units call (the HUD work gives them their overlays) ----
    engine::Handle<engine::GameObject> obj_limitTime; ///< the time-limit display
    engine::Handle<engine::GameObject> monHp;         ///< the monster HP panel
    bool buf_boss = false;                            ///< the boss buff row is the one shown
    engine::Handle<DropArtifactBox> cDropArtifactBox; ///< the mystery box of the HUD
    /// True plays the boss music at once; false shows the boss warning.
    void PlayBoss(bool /*ignoreWarning*/) {}
    /// Starts the zone time limit after `delay` seconds.
    void SetLimitTimeZone(float /*delay*/) {}
    /// Blocks the buttons and plays the fight intro.
    void ShowFight() {}
    /// Redraws the wave counter.
    void SetWaveCount() {}
    /// Hides the monster HP bar.
    void MonGageDisable() {}
    /// Refreshes the gold and oracle labels.
    void SetUIMoney() {}
    /// Refreshes the box counter.
    void SetBox() {}
    /// Stops the play-time timers.
    void StopGame() {}
    /// Hides the mystery box and grants the reward of its id.
    void SetRewardMysteryBox() {}
    /// Shows the monster HP panel with the boss's change.
    void CalcBossHpGage(BaseUnit* /*unit*/, std::int64_t /*point*/) {}
};
