#pragma once
// A unit body made of separate animated parts hung on attach points: the parts play
// the body's clips and take its damage tint and restore together with it.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"

#include <string_view>
#include <vector>

/// @brief An attach point of a parts body: the nodes hung on it.
class SpriteAttachPoint : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> parts;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("parts", &SpriteAttachPoint::parts);
    }
};

class PartsUnit : public engine::Component {
public:
    PartsUnit();
    PartsUnit(const PartsUnit&);

    /// The additive colour of the parts' materials.
    static constexpr std::string_view kAddColor = "_AddColor";

    engine::Handle<engine::FrameAnimator> body_animator;
    std::vector<engine::Handle<engine::FrameAnimator>> parts_animatorList;
    std::vector<engine::MaterialPtr> parts_materialList;
    std::vector<engine::Color> parts_originColorList;
    std::vector<engine::Handle<SpriteAttachPoint>> aps;

    /// Takes the body's animator and every part hung on the attach points under it.
    void AttachParts(engine::FrameAnimator* body);
    /// The materials and colours of the sprites under t, then its first animator.
    void SetParts(engine::GameObject* t);
    void PlayPartsAni(std::string_view clipName);
    void StopPartsAni();
    void SetDamageColor(float r, float g, float b, float a);
    void SetOriginColor();
};

/// Registers the parts body components for templates.
void RegisterPartsUnitTemplateTypes();
