#pragma once
// The hue, saturation and value shift of a renderer's own material (opaque and
// transparent HSV shaders).

#include "ui/CustomColor.h"

class CustomHSVColor : public CustomColor {
public:
    float hue = 1.0f;
    float saturation = 1.0f;
    float value = 1.0f;

    /// Writes the three shifts to the material, when a renderer was found.
    void SetHSVColor();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        CustomColor::Fields(f);
        f.Add("hue", &CustomHSVColor::hue).Add("saturation", &CustomHSVColor::saturation).Add("value", &CustomHSVColor::value);
    }

protected:
    void OnCreate() override;
    /// Puts the shader in place and writes the colours; false without a renderer.
    bool Prepare(const engine::Shader* kind, bool withMulti);
};

class CustomHSVColor_Transparent : public CustomHSVColor {
private:
    void OnCreate() override;
};
