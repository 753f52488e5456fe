#pragma once
// Gives the particle renderer of its object a sorting order, so effects hung on a body draw in the
// body's order. This holds only what the costume effects use so far; the UI subsystem fills it in.

#include "engine/Component.h"
#include "engine/render/Renderers.h"

class FlexibleParticleOrder : public engine::Component {
public:
    /// The order last given.
    int order = 0;

    void SetOrder(int n) {
        order = n;
        if (auto* renderer = GetComponent<engine::Renderer>()) renderer->sortingOrder = n;
    }
};
