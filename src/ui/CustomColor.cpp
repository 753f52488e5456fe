#include "ui/CustomColor.h"

#include "engine/GameObject.h"
#include "engine/render/Renderers.h"

void CustomColor::OnCreate() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->GetMaterial();
    material = sprite->Materials().front();
    material->SetColor(kAddColor, addColor);
}
