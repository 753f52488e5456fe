#pragma once
// The lobby hero model. Only the placement the lobby sets exists so far: scale,
// sort order and shadow; the hero screens fill in the rig.

#include "engine/Component.h"

class HeroPlay : public engine::Component {
public:
    float scale = 1.0f;
    int sortOrder = 0;
    bool shadow = true;

    void SetScale(float s) { scale = s; }
    void SetSortOrder(int n) { sortOrder = n; }
    void SetShadow(bool on) { shadow = on; }
};
