#pragma once
// A battle popup: not on the popup stack. While shown it pauses the stage, and the
// back key closes it directly.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class GameManager;

class PopEscapeKey : public engine::Component {
public:
    /// The stage manager, given by the popup's template; absent outside the stage scene.
    engine::Handle<GameManager> gm;

    /// Battle popups with a stage manager shown now. The stage resumes only when the
    /// last of them hides, so hiding one of two open popups keeps the stage paused.
    static inline int shownPausing = 0;

    /// Hides the popup (which resumes the stage when it was the last one shown).
    virtual void Close() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("Close", &PopEscapeKey::Close); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    bool pausing_ = false; ///< this popup counts in shownPausing
};
