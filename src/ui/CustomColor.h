#pragma once
// Multiply and add colours on a renderer's own material instance, which this component
// owns; its kinds put an HSV shift or a copied material in place.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"

#include <string_view>

class CustomColor : public engine::Component {
public:
    static constexpr std::string_view kAddColor = "_AddColor";

    engine::Color multi = engine::Color::White();
    engine::Color add{0, 0, 0, 0};
    engine::Handle<engine::Renderer> render;
    const engine::Shader* shader = nullptr;
    engine::MaterialPtr cachedMat; ///< the renderer's own material; none without a renderer

    CustomColor() = default;
    /// A copy finds its own renderer and material.
    CustomColor(const CustomColor& other) : engine::Component(other), multi(other.multi), add(other.add) {}

    /// The tint material, found on first use; none without a renderer.
    engine::MaterialPtr GetMaterial();
    /// Takes the first renderer on the object or its children and its own material instance.
    virtual void InitMaterial();
    /// Sprites here never replace their renderer's material, so the tint material stays.
    void SetDontUpdateMat();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("multi", &CustomColor::multi).Add("add", &CustomColor::add);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override { cachedMat.reset(); }
};

/// A material copied from `customMaterial`, tinted when it uses the unlit tint shader.
class CustomMaterial : public CustomColor {
public:
    engine::MaterialPtr customMaterial; ///< the material to copy; without one nothing happens

    void InitMaterial() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        CustomColor::Fields(f);
        f.Add("customMaterial", &CustomMaterial::customMaterial);
    }

private:
    void OnCreate() override;
};
