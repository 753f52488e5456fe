#pragma once
// Gives the particle renderer of its object a sorting order, so effects hung on a body draw in the
// body's order.

#include "engine/Component.h"
#include "engine/render/Renderers.h"

class FlexibleParticleOrder : public engine::Component {
public:
    engine::Handle<engine::Renderer> particleSystemRenderer;
    /// The order last given.
    int order = 0;

    /// Takes the object's particle renderer when none is held and sets its sorting order.
    void SetOrder(int n) {
        order = n;
        if (!particleSystemRenderer) particleSystemRenderer = GetComponent<engine::Renderer>();
        if (engine::Renderer* renderer = particleSystemRenderer.Get()) renderer->sortingOrder = n;
    }
};
