#pragma once
// An effect spawner: on Play it copies each direct child of its template onto the
// unit played on (or onto the layer), after delayTime; a piece goes after destroyTime
// when that is above 1, else with its parent.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"

class BaseUnit;

class EffectData : public engine::Component {
public:
    engine::TemplateRef effectTemplate;
    bool isFixedEffect = false; ///< pieces stay on the layer instead of following the unit
    float delayTime = 0.0f;
    float destroyTime = 0.0f;

    engine::Handle<BaseUnit> target;
    engine::Vec3 targetPos;
    engine::Handle<engine::GameObject> layer;

    /// Plays on a live unit in the layer; nothing without a template, a layer or a live unit.
    void Play(BaseUnit* unit, engine::GameObject* onLayer);
    void PlayEffect();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("effectTemplate", &EffectData::effectTemplate)
            .Add("isFixedEffect", &EffectData::isFixedEffect)
            .Add("delayTime", &EffectData::delayTime)
            .Add("destroyTime", &EffectData::destroyTime);
    }

private:
    engine::Routine PlayEffectDelayed();
};
