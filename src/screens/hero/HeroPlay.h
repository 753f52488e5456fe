#pragma once
// The lobby hero model. Only the placement the lobby sets and the idle clip exist so
// far: scale, sort order, shadow and the clip played; the hero screens fill in the rig.

#include "engine/Component.h"

#include <string>

class HeroPlay : public engine::Component {
public:
    float scale = 1.0f;
    int sortOrder = 0;
    bool shadow = true;

    void SetScale(float s) { scale = s; }
    void SetSortOrder(int n) { sortOrder = n; }
    std::string clipName;

    void SetShadow(bool on) { shadow = on; }
    /// Plays a clip of the figure's bone animation.
    void PlayClipName(const std::string& clip) { clipName = clip; }
};
