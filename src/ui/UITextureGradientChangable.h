#pragma once
// A texture widget whose gradient settings can be changed at run time; a change that shows
// marks the widget changed.

#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class UITextureGradientChangable : public engine::Texture {
public:
    [[nodiscard]] bool applyGradient() const { return gradient; }
    void applyGradient(bool value) {
        if (gradient == value) return;
        gradient = value;
        ++changes_;
    }
    void SetGradientTop(engine::Color c) { SetColour(gradientTop, c); }
    void SetGradientBottom(engine::Color c) { SetColour(gradientBottom, c); }
    /// Times the widget was marked changed.
    [[nodiscard]] int ChangeCount() const { return changes_; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        engine::Texture::Fields(f);
    }

private:
    void SetColour(engine::Color& slot, engine::Color c) {
        if (slot == c) return;
        slot = c;
        if (gradient) ++changes_;
    }
    int changes_ = 0;
};
