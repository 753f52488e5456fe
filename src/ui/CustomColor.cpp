/*
 * Gives a renderer a tint or HSV material and writes the component's colours into it at creation.
 * OnCreate takes its shader from ConstShader and calls the virtual InitMaterial when cachedMat is
 * still empty: the base version uses the renderer's own material, while CustomMaterial installs a
 * copy of a supplied one. SetHSVColor can be called again after the shift fields change.
 */
#include "ui/CustomColor.h"

#include "engine/GameObject.h"
#include "ui/ConstShader.h"
#include "ui/CustomHSVColor.h"

engine::MaterialPtr CustomColor::GetMaterial() {
    if (!cachedMat) InitMaterial();
    return cachedMat;
}

void CustomColor::InitMaterial() {
    SetDontUpdateMat();
    render = Owner().GetComponentInChildren<engine::Renderer>(true);
    engine::Renderer* r = render.Get();
    if (!r) return;
    r->GetMaterial();
    cachedMat = r->Materials().front();
}

void CustomColor::SetDontUpdateMat() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->dontUpdateMaterial = true;
}

void CustomColor::OnCreate() {
    const ConstShader& shaders = ConstShader::Ins();
    shader = shaders.unlitTint;
    // GetMaterial may have run before creation; the material it cached is then kept and only gets
    // its shader and colours here.
    if (!cachedMat) InitMaterial();
    if (!cachedMat) return;
    cachedMat->SetShader(shader);
    cachedMat->SetColor(shaders._MultiColor, multi);
    cachedMat->SetColor(shaders._AddColor, add);
}

void CustomMaterial::InitMaterial() {
    SetDontUpdateMat();
    render = Owner().GetComponentInChildren<engine::Renderer>(true);
    if (!customMaterial) return;
    // Copying keeps the colour writes off the source material. The renderer is handed the same
    // pointer that is cached, so later writes to cachedMat show on it.
    cachedMat = std::make_shared<engine::Material>(*customMaterial);
    if (engine::Renderer* r = render.Get()) r->SetSharedMaterial(cachedMat);
}

void CustomMaterial::OnCreate() {
    const ConstShader& shaders = ConstShader::Ins();
    shader = shaders.unlitTint;
    if (!customMaterial) return;
    if (!cachedMat) InitMaterial();
    if (!cachedMat || cachedMat->GetShader() != shaders.unlitTint) return;
    cachedMat->SetColor(shaders._MultiColor, multi);
    cachedMat->SetColor(shaders._AddColor, add);
}

bool CustomHSVColor::Prepare(const engine::Shader* kind, bool withMulti) {
    const ConstShader& shaders = ConstShader::Ins();
    shader = kind;
    if (!cachedMat) InitMaterial();
    if (!render || !cachedMat) return false;
    if (cachedMat->GetShader() != shader) cachedMat->SetShader(shader);
    // Only the transparent kind passes true; for the opaque kind multi is not written.
    if (withMulti) cachedMat->SetColor(shaders._MultiColor, multi);
    cachedMat->SetColor(shaders._AddColor, add);
    SetHSVColor();
    return true;
}

void CustomHSVColor::OnCreate() {
    Prepare(ConstShader::Ins().hsv, false);
}

void CustomHSVColor_Transparent::OnCreate() {
    Prepare(ConstShader::Ins().hsvTransparent, true);
}

void CustomHSVColor::SetHSVColor() {
    // A call before creation finds nothing cached and returns; the fields reach the material
    // later, through Prepare.
    if (!render || !cachedMat) return;
    const ConstShader& shaders = ConstShader::Ins();
    cachedMat->SetFloat(shaders._HueShift, hue);
    cachedMat->SetFloat(shaders._Sat, saturation);
    cachedMat->SetFloat(shaders._Val, value);
}
