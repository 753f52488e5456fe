/*
 * Drives hue, saturation and value in two ways. The bone component swaps the HSV shader onto
 * shared materials and undoes that on destruction; one animator steps a CustomHSVColor and its
 * optional parts, the other writes straight into the bone component's materials. Both animators
 * advance through HSVAnimation::Step with the frame's delta time.
 */
#include "ui/HSVColorAnimators.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/ConstShader.h"

void CustomHSVBoneColor::OnCreate() {
    const ConstShader& shaders = ConstShader::Ins();
    hsvShader = shaders.hsv;
    // One entry per material, at the same index. Null means the shader was not swapped here, so
    // OnDestroy leaves that material's shader alone.
    prevShaders.assign(targetMaterials.size(), nullptr);
    for (std::size_t i = 0; i < targetMaterials.size(); ++i) {
        engine::Material* m = targetMaterials[i].get();
        if (!m) continue;
        if (m->GetShader() != hsvShader) {
            prevShaders[i] = m->GetShader();
            m->SetShader(hsvShader);
        }
        m->SetColor(shaders._AddColor, addColor);
        m->SetFloat(shaders._HueShift, hue);
        m->SetFloat(shaders._Sat, saturation);
        m->SetFloat(shaders._Val, value);
    }
}

void CustomHSVBoneColor::OnDestroy() {
    const ConstShader& shaders = ConstShader::Ins();
    for (std::size_t i = 0; i < targetMaterials.size(); ++i) {
        engine::Material* m = targetMaterials[i].get();
        if (!m) continue;
        // The size check covers materials added to the list after OnCreate, which have no saved
        // entry.
        if (i < prevShaders.size() && prevShaders[i]) m->SetShader(prevShaders[i]);
        m->SetColor(shaders._AddColor, {0, 0, 0, 0});
        m->SetFloat(shaders._HueShift, 1.0f);
        m->SetFloat(shaders._Sat, 1.0f);
        m->SetFloat(shaders._Val, 1.0f);
    }
}

void HSVAnimation::Step(float& h, float& s, float& v, float dt) {
    const auto channel = [this, dt](float& x, float& speed, float low, float high) {
        if (pingPong) {
            // Bounds are tested before the advance, so a value may show past its bound for one
            // frame. With high 1.0, speed 0.5 and dt 0.1, an x of 1.04 flips the speed to -0.5 and
            // becomes 0.99; wrapping to a low of 0 gives 0.05 instead.
            if (x > high || x < low) speed = -speed;
        } else if (x > high) {
            x = low;
        }
        x += speed * dt;
    };
    channel(h, hueSpeed, minHue, maxHue);
    channel(s, satSpeed, minSat, maxSat);
    channel(v, valSpeed, minVal, maxVal);
}

void CustomHSVColorAnimator::OnCreate() {
    if (!hsvColor) hsvColor = GetComponent<CustomHSVColor>();
}

void CustomHSVColorAnimator::OnUpdate() {
    // In sleep mode the colours stay at their last values, and the animation later resumes from
    // there without a jump.
    if (GX::pd->IsSleepMode()) return;
    Update_HSVColor(hsvColor.Get());
    if (syncPartsUnits)
        for (auto& part : partsHsvColors)
            Update_HSVColor(part.Get());
}

void CustomHSVColorAnimator::Update_HSVColor(CustomHSVColor* color) {
    if (!color) return;
    // Step changes the colour's own fields in place; SetHSVColor must follow to put them to use.
    Step(color->hue, color->saturation, color->value, GetEngine().GetTime().DeltaTime());
    color->SetHSVColor();
}

void CustomHSVBoneColorAnimator::OnCreate() {
    if (!hsvBoneColor) hsvBoneColor = GetComponent<CustomHSVBoneColor>();
    if (const CustomHSVBoneColor* bone = hsvBoneColor.Get()) {
        // The animation runs on copies, so the bone component's configured hue, saturation and
        // value stay unchanged.
        currHue = bone->hue;
        currSat = bone->saturation;
        currVal = bone->value;
    }
}

void CustomHSVBoneColorAnimator::OnUpdate() {
    CustomHSVBoneColor* bone = hsvBoneColor.Get();
    if (!bone) return;
    Step(currHue, currSat, currVal, GetEngine().GetTime().DeltaTime());
    const ConstShader& shaders = ConstShader::Ins();
    for (const auto& m : bone->targetMaterials)
        if (m) {
            // These are the shared materials themselves, so every user of them shows the animated
            // colour.
            m->SetFloat(shaders._HueShift, currHue);
            m->SetFloat(shaders._Sat, currSat);
            m->SetFloat(shaders._Val, currVal);
        }
}
