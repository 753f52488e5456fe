#pragma once
// A sprite's own material with an additive colour, set when the sprite is created.

#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"

class CustomColor : public engine::Component {
public:
    static constexpr std::string_view kAddColor = "_AddColor";

    engine::Color addColor{0, 0, 0, 0};
    engine::MaterialPtr material; ///< the sprite's material; none without a sprite

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("addColor", &CustomColor::addColor);
    }

protected:
    void OnCreate() override;
};
