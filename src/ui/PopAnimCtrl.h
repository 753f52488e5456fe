#pragma once
// Plays a lobby popup's opening (a first tween from the start pose to the goal pose,
// then an optional accent) and its closing (the way back), and owns the process-wide
// animation lock that makes input wait while such a tween runs.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Layout.h"

#include <functional>

class PopAnimCtrl : public engine::Component {
public:
    enum class PopTweenType { None = 0, ScaleTV = 1, ScaleCenter = 2, MoveFromDown = 3, AlphaFading = 4 };
    enum class PopTweenOnCompleteType { None = 0, ShakePosition = 1, MoveMoreUp = 2, PunchScale = 3 };

    /// Run when the opening has finished.
    std::function<void()> callBackOpeningDone;
    /// True while a popup or panel animation runs. Not counted: the first animation to end
    /// clears it.
    static inline bool isAnimLock = false;
    PopTweenType tweenType = PopTweenType::ScaleTV;
    PopTweenOnCompleteType tweenSecondType = PopTweenOnCompleteType::ShakePosition;
    engine::Ease easeType = engine::Ease::Default;
    bool started = false; ///< start and goal values are fixed
    engine::Vec3 goalVector{1, 1, 1};
    engine::Vec3 secondGoalVector{0, 0, 0};
    bool autoSetStartVector = true;
    engine::Vec3 startVector{0, 0, 0};
    float duration = 0.15f;                               ///< length of each tween step, seconds
    engine::Handle<engine::GameObject> afterEffectObject; ///< shown once the opening ends
    engine::Handle<engine::Panel> mPanel;                 ///< faded by AlphaFading

    /// Fixes the start and goal values, once per controller.
    void Set();
    /// Plays the opening. A closing still running on this popup is cancelled first, so its end
    /// does not hide the popup just opened.
    void Open();
    void OpenFirstStep();
    void ChainSecondStep();
    void OpenLastChain();
    /// Plays the closing; the popup leaves the popup stack before its tween starts.
    void Close();
    /// Puts the popup into its start pose without playing anything.
    void SetStartTransform();
    /// Shows or hides the after-effect object.
    void AfterObject(bool show);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tweenType", &PopAnimCtrl::tweenType)
            .Add("tweenSecondType", &PopAnimCtrl::tweenSecondType)
            .Add("easeType", &PopAnimCtrl::easeType)
            .Add("goalVector", &PopAnimCtrl::goalVector)
            .Add("secondGoalVector", &PopAnimCtrl::secondGoalVector)
            .Add("autoSetStartVector", &PopAnimCtrl::autoSetStartVector)
            .Add("startVector", &PopAnimCtrl::startVector)
            .Add("duration", &PopAnimCtrl::duration)
            .Add("afterEffectObject", &PopAnimCtrl::afterEffectObject,
                 engine::Optional("a popup with nothing to show once its opening ends"))
            .Add("mPanel", &PopAnimCtrl::mPanel,
                 engine::Optional("the alpha fade takes the panel on its own object when it starts"));
    }

    /// A popup destroyed while its tween runs (its scene unloaded by a restart) releases the
    /// lock the tween would have released at its end.
    void OnDestroy() override;

private:
    bool tweening_ = false; ///< this popup's opening or closing set the lock and runs
    bool closing_ = false;  ///< a closing tween runs; a new opening cancels it
    /// The first tween towards `to` (or the panel alpha towards `alpha`), then `then`.
    void PlayFirst(engine::Vec3 to, float alpha, bool yFirst, std::function<void()> then);
    void EndClose();
};
