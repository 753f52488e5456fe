#pragma once
// A texture with a top and a bottom gradient colour. Only the colours exist so far;
// the widget work comes with the small widgets.

#include "engine/Component.h"
#include "engine/render/Color.h"

class UITextureGradientChangable : public engine::Component {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::White();

    void SetTopColor(engine::Color c) { topColor = c; }
};
