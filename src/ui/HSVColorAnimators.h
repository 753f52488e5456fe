#pragma once
// HSV shifts of a bone body's shared materials (restored when the component goes), and
// the animators that move hue, saturation and value over game time, wrapping or
// swinging between their bounds.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"
#include "ui/CustomHSVColor.h"

#include <vector>

/// The HSV shader on shared materials of a bone body; their shaders and neutral values come
/// back when the component is destroyed, for every user of the materials.
class CustomHSVBoneColor : public engine::Component {
public:
    std::vector<engine::MaterialPtr> targetMaterials; ///< the body's shared materials
    engine::Color addColor{0, 0, 0, 0};
    float hue = 1.0f;
    float saturation = 1.0f;
    float value = 1.0f;
    const engine::Shader* hsvShader = nullptr;
    std::vector<const engine::Shader*> prevShaders;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("targetMaterials", &CustomHSVBoneColor::targetMaterials)
            .Add("addColor", &CustomHSVBoneColor::addColor)
            .Add("hue", &CustomHSVBoneColor::hue)
            .Add("saturation", &CustomHSVBoneColor::saturation)
            .Add("value", &CustomHSVBoneColor::value);
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The speeds and bounds of the three channels, shared by both animators.
struct HSVAnimation {
    bool pingPong = false;
    float hueSpeed = 0.0f, minHue = 0.0f, maxHue = 0.0f;
    float satSpeed = 0.0f, minSat = 1.0f, maxSat = 1.0f;
    float valSpeed = 0.0f, minVal = 1.0f, maxVal = 1.0f;

    /// One frame of the three channels: a value out of bounds turns the shared speed back
    /// (ping-pong) or starts again from the minimum (wrap), then advances.
    void Step(float& h, float& s, float& v, float dt);

    template <class T, class Base>
    static void AddFields(engine::FieldTable<T>& f) {
        f.Add("pingPong", &Base::pingPong)
            .Add("hueSpeed", &Base::hueSpeed)
            .Add("minHue", &Base::minHue)
            .Add("maxHue", &Base::maxHue)
            .Add("satSpeed", &Base::satSpeed)
            .Add("minSat", &Base::minSat)
            .Add("maxSat", &Base::maxSat)
            .Add("valSpeed", &Base::valSpeed)
            .Add("minVal", &Base::minVal)
            .Add("maxVal", &Base::maxVal);
    }
};

class CustomHSVColorAnimator : public engine::Component, public HSVAnimation {
public:
    engine::Handle<CustomHSVColor> hsvColor;
    bool syncPartsUnits = false;
    std::vector<engine::Handle<CustomHSVColor>> partsHsvColors;

    /// One frame of the animation of that colour.
    void Update_HSVColor(CustomHSVColor* color);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("hsvColor", &CustomHSVColorAnimator::hsvColor);
        HSVAnimation::AddFields<T, CustomHSVColorAnimator>(f);
        f.Add("syncPartsUnits", &CustomHSVColorAnimator::syncPartsUnits)
            .Add("partsHsvColors", &CustomHSVColorAnimator::partsHsvColors,
                 engine::Optional("read only when syncPartsUnits is set"));
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

class CustomHSVBoneColorAnimator : public engine::Component, public HSVAnimation {
public:
    engine::Handle<CustomHSVBoneColor> hsvBoneColor;
    float currHue = 1.0f;
    float currSat = 1.0f;
    float currVal = 1.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("hsvBoneColor", &CustomHSVBoneColorAnimator::hsvBoneColor);
        HSVAnimation::AddFields<T, CustomHSVBoneColorAnimator>(f);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};
