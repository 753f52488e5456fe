#pragma once
// An effect spawner: on Play it copies each direct child of its template onto the
// unit played on (or onto the layer), after delayTime, places, turns and scales the
// copy and plays its frame clip; a copy whose clip does not play once goes after
// destroyTime when that is above 1, else with its parent. It can also dim the battle
// background through the stage's effect manager.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>

class BaseUnit;

class EffectData : public engine::Component {
public:
    enum class E_ScaleType : std::int32_t { NONE = 0, RANDOM = 1, REGULAR = 2 };

    engine::TemplateRef effectTemplate;
    bool isFixedEffect = false; ///< pieces stay on the layer (or the camera) instead of following the unit
    bool isRandomRotate = false;
    bool isRandomY = false;
    engine::Vec2 randomY;       ///< low, high
    E_ScaleType scaleType = E_ScaleType::NONE;
    engine::Vec2 minScale;
    engine::Vec2 maxScale;
    float delayTime = 0.0f;
    float destroyTime = 0.0f;
    bool backGroundEffect = false;
    engine::Color bgEffectColor = engine::Color::White();
    float bgStartDelayTime = 1.0f;
    float bgEffectStartTime = 0.5f;
    float bgWaitTime = 1.0f;
    float bgEffectEndTime = 1.0f;

    engine::Handle<BaseUnit> target;
    engine::Vec3 targetPos;
    engine::Handle<engine::GameObject> layer;

    /// Plays on a live unit in the layer; nothing without a template, a layer or a live unit.
    void Play(BaseUnit* unit, engine::GameObject* onLayer);
    /// Plays at a position of the layer, without a unit.
    void Play(engine::Vec3 position, engine::GameObject* onLayer);
    void PlayEffect();
    /// One dim of the stage's background-effect manager with this effect's colour and times.
    void PlayBgEffect();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("effectTemplate", &EffectData::effectTemplate)
            .Add("isFixedEffect", &EffectData::isFixedEffect)
            .Add("isRandomRotate", &EffectData::isRandomRotate)
            .Add("isRandomY", &EffectData::isRandomY)
            .Add("randomY", &EffectData::randomY)
            .Add("scaleType", &EffectData::scaleType)
            .Add("minScale", &EffectData::minScale)
            .Add("maxScale", &EffectData::maxScale)
            .Add("delayTime", &EffectData::delayTime)
            .Add("destroyTime", &EffectData::destroyTime)
            .Add("backGroundEffect", &EffectData::backGroundEffect)
            .Add("bgEffectColor", &EffectData::bgEffectColor)
            .Add("bgStartDelayTime", &EffectData::bgStartDelayTime)
            .Add("bgEffectStartTime", &EffectData::bgEffectStartTime)
            .Add("bgWaitTime", &EffectData::bgWaitTime)
            .Add("bgEffectEndTime", &EffectData::bgEffectEndTime);
    }

private:
    void Start();
    /// Places a copy of a template child (parent, position, rotation, scale).
    void CheckTransform(engine::GameObject& copy, const engine::GameObject& child);
    engine::Routine PlayEffectDelayed();
    engine::Routine PlayBgEffectDelayed();
};
