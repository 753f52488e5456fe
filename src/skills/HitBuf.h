#pragma once
// The base of the status-effect objects: a copy of a status-effect template on a
// unit, holding one of the unit's E_BufState slots while it runs. The kinds start
// with their Run, show a buff icon, tick or move the unit and end themselves.

#include "battle/UnitEnums.h"
#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string_view>

class BaseUnit;

namespace engine {
class FrameAnimator;
}

class HitBuf : public engine::Component {
public:
    E_BufState type = E_BufState::STUN; ///< kind tag, set by each kind
    engine::Handle<BaseUnit> cUnit;      ///< the unit the effect sits on
    engine::Handle<engine::FrameAnimator> animator;
    bool isFinished = false;
    float remainUITime = 0.0f; ///< seconds the effect still shows, counted down each frame

    /// Marks the effect finished and destroys its object.
    virtual void Finish();

    /// The buff icon of the unit: the hero's countdown icon on the HUD, other units'
    /// icon in their own strip; nothing where no icon manager exists.
    static void SetUIBuf(BaseUnit* unit, float time, std::string_view id, std::string_view spriteName);
    static void RemoveUIBuf(BaseUnit* unit, std::string_view id);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animator", &HitBuf::animator);
    }

protected:
    void OnShow() override { isFinished = false; }
    void OnUpdate() override;
    /// The slot of the kind emptied when it still holds this effect.
    void ClearSlot(E_BufState s);
};

/// Registers the status-effect kinds, the on-hit option components, the heal shot and
/// the burst for templates.
void RegisterHitOptionTemplateTypes();
