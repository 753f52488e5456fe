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
#include <string>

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

    // ---- what the hero calls and reads (the HUD work draws them) -----------------------
    std::int32_t backstepMaxCount = 2; ///< back-steps allowed before the HUD's cool-down
    std::int32_t fifthSkillRemainTime = 0;
    float fifthSkillRate = 0.0f; ///< percent chance of the fifth skill per normal attack
    std::string fifthSkillRscName;
    /// Redraws the hero's hit-point bar; without forceSet nothing while its tween runs.
    virtual void SetUIHeroHpGage(bool forceSet) {}
    virtual void SetUIHeroExpGage() {}
    virtual void SetLevel() {}
    virtual void OpenPopContinue() {}
    /// Starts the attack button's cool-down animation.
    virtual void SetAttackBtnRotation() {}
    /// With true hides the macro-lock buttons.
    virtual void MacroLock(bool b_Lock) {}
    /// Shows a buff slot of that type; nothing when one of that type is shown.
    virtual void SetUIBuffSlot(std::int32_t style, std::int32_t type, const std::string& iconName,
                               std::int32_t sec) {}
    virtual void ClearUIBuffSlot(std::int32_t type) {}
    /// Starts the hero's guard unless the HUD's guard cool-down runs.
    virtual void PressHeroGuard(bool is100Percent) {}
    virtual void ReleaseHeroGuard(bool is100Percent) {}
    /// The guard button's release by touch.
    virtual void OnReleaseHeroGuard() { ReleaseHeroGuard(false); }
};
