/*
 * Gathers the sprites and animators of a body's parts once, then drives them as one. Attaching
 * walks the attach points under the body and fills the lists that the clip and tint calls loop
 * over, so those calls have no effect before it. Materials and original colours are parallel
 * lists: entry i of one belongs to entry i of the other.
 */
#include "battle/PartsUnit.h"
#include "engine/template/TemplateFields.h"

#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "ui/CustomColor.h"

void RegisterPartsUnitTemplateTypes() {
    engine::TemplateTypes::Register<SpriteAttachPoint>();
    engine::TemplateTypes::Register<PartsUnit>();
}

PartsUnit::PartsUnit() = default;
PartsUnit::PartsUnit(const PartsUnit&) = default;

void PartsUnit::AttachParts(engine::FrameAnimator* body) {
    body_animator = body;
    aps.clear();
    // A null body still replaces the stored animator and empties the attach points, but adds no
    // parts.
    if (!body) return;
    for (SpriteAttachPoint* point : body->Owner().GetComponentsInChildren<SpriteAttachPoint>(true)) {
        aps.emplace_back(point);
        for (const auto& part : point->parts)
            SetParts(part.Get());
    }
}

void PartsUnit::SetParts(engine::GameObject* t) {
    if (!t) return;
    for (engine::SpriteRenderer* sprite : t->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // The part keeps its own material so the tint reaches it alone; a plain
        // sprite's own additive colour is none.
        sprite->GetMaterial();
        // A sprite with its own colour component is restored to that component's additive colour,
        // not to none. If the component gives no material, the sprite is left out of both lists,
        // which keeps them aligned.
        if (auto* custom = sprite->GetComponent<CustomColor>()) {
            if (engine::MaterialPtr material = custom->GetMaterial()) {
                parts_materialList.push_back(material);
                parts_originColorList.push_back(custom->add);
            }
            continue;
        }
        parts_materialList.push_back(sprite->Materials().front());
        parts_originColorList.push_back({0, 0, 0, 0});
    }
    if (auto* animator = t->GetComponentInChildren<engine::FrameAnimator>(true))
        parts_animatorList.emplace_back(animator);
}

void PartsUnit::PlayPartsAni(std::string_view clipName) {
    // A part that lacks the clip is not touched and goes on with what it was doing.
    for (const auto& handle : parts_animatorList)
        if (engine::FrameAnimator* part = handle.Get(); part && part->FindClip(clipName))
            part->Play(clipName);
}

void PartsUnit::StopPartsAni() {
    for (const auto& handle : parts_animatorList)
        if (engine::FrameAnimator* part = handle.Get()) part->Stop();
}

void PartsUnit::SetDamageColor(float r, float g, float b, float a) {
    for (const auto& material : parts_materialList)
        if (material) material->SetColor(kAddColor, {r, g, b, a});
}

void PartsUnit::SetOriginColor() {
    // Undoes the damage tint by index; the double bound keeps the loop inside both lists.
    for (std::size_t i = 0; i < parts_materialList.size() && i < parts_originColorList.size(); ++i)
        if (parts_materialList[i]) parts_materialList[i]->SetColor(kAddColor, parts_originColorList[i]);
}
