#pragma once
// The hue, saturation and value tint of a sprite's material. Only the values and their
// application are kept so far; the effect components fill in the material work.

#include "engine/Component.h"

class CustomHSVColor : public engine::Component {
public:
    float hue = 0;
    float saturation = 0;
    float value = 0;
    int applied = 0; ///< how often the tint was applied

    void Apply() { ++applied; }
};
