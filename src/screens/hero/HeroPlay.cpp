/*
 * Drives the hero figure's model and the effects hung on its bones. The public play calls look up
 * or take a clip name and end in the private `Play`, which decides whether the clip also becomes
 * the resting one. The stored `sort_order` is shared: it goes to the mesh and to the effects
 * present now, and is used again for an effect attached later. `EffectOf` is the single place that
 * maps a slot to its bone and effect.
 */
#include "screens/hero/HeroPlay.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "state/GX.h"

namespace {

using GameType::E_EquipType;

// Walks the whole tree below the object; the object itself keeps its layer.
void HeroPlaySetLayerBelow(engine::GameObject& object, std::int32_t layer) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::GameObject& child = *object.Child(i);
        child.SetLayer(layer);
        HeroPlaySetLayerBelow(child, layer);
    }
}

} // namespace

void HeroPlay::OnCreate() {
    // With no default clip, the model does not start one of its own beside the clips played from
    // here.
    if (engine::BoneAnimator* model = bone_animation.Get()) model->defaultClip.clear();
    if (SkinnedMeshSortingOrder* order = MeshOrder()) order->SetOrder(sort_order);
}

engine::GameObject& HeroPlay::Model() {
    engine::BoneAnimator* model = bone_animation.Get();
    return model ? model->Owner() : Owner();
}

// Looks the component up until it is found and then keeps it; an order already bound by the
// template is used as it is.
SkinnedMeshSortingOrder* HeroPlay::MeshOrder() {
    if (!skinnedSortingOrder)
        if (engine::BoneAnimator* model = bone_animation.Get())
            skinnedSortingOrder = model->GetComponent<SkinnedMeshSortingOrder>();
    return skinnedSortingOrder.Get();
}

void HeroPlay::Play() {
    if (!clipName.empty())
        if (engine::BoneAnimator* model = bone_animation.Get()) model->Play(clipName, true);
}

// The name is stored even without a model. A preview passes false, so with "idle_a" stored, the
// next plain `Play` returns to "idle_a".
void HeroPlay::Play(const std::string& clip, bool store) {
    if (store) clipName = clip;
    if (engine::BoneAnimator* model = bone_animation.Get()) model->Play(clip, true);
}

void HeroPlay::Play(const std::string& equipId) {
    const EquipDB* row = GX::gd->GetEquipDB(equipId);
    if (row) Play(row->idle_clip_name, true);
}

void HeroPlay::PlayAvatar(const std::string& avatarId, bool isPreview) {
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    if (row) Play(row->idle_clip_name, !isPreview);
}

void HeroPlay::PlayClipName(const std::string& clip, bool isPreview) {
    Play(clip, !isPreview);
}

void HeroPlay::SetScale(float scale) {
    Model().GetTransform().SetLocalScale({scale, scale, scale});
}

void HeroPlay::SetSortOrder(int n) {
    sort_order = n;
    if (SkinnedMeshSortingOrder* order = MeshOrder()) order->SetOrder(n);
    for (const auto* effect : {&bone_eff_weapon, &bone_eff_helm, &bone_eff_armor})
        GameData::SetOrderCostumeEffect(effect->Get(), n);
}

void HeroPlay::SetShadow(bool shown) {
    if (engine::GameObject* shadow = spr_shadow.Get()) shadow->SetActive(shown);
}

// Gives two results: the effect reference as the return value and the bone through the pointer.
// For other slots the bone is not written, so callers test the return value first.
engine::Handle<engine::GameObject>* HeroPlay::EffectOf(std::int32_t slot, engine::Handle<engine::GameObject>** bone) {
    switch (static_cast<E_EquipType>(slot)) {
    case E_EquipType::WEAPON:
        *bone = &t_bone_weapon;
        return &bone_eff_weapon;
    case E_EquipType::HELM:
        *bone = &t_bone_helm;
        return &bone_eff_helm;
    case E_EquipType::ARMOR:
        *bone = &t_bone_armor;
        return &bone_eff_armor;
    default:
        return nullptr;
    }
}

void HeroPlay::RemoveCostumeEffect(std::int32_t slot) {
    engine::Handle<engine::GameObject>* bone = nullptr;
    engine::Handle<engine::GameObject>* effect = EffectOf(slot, &bone);
    if (!effect) return;
    if (engine::GameObject* object = effect->Get()) object->Destroy();
    // Cleared along with the object, so the slot reads as empty at once.
    effect->Reset();
}

void HeroPlay::AttachCostumeEffect(std::int32_t slot, const std::string& effectId) {
    engine::Handle<engine::GameObject>* bone = nullptr;
    engine::Handle<engine::GameObject>* effect = EffectOf(slot, &bone);
    if (!effect) return;
    // The old effect goes before the id is looked at, which is how "~" clears a slot. An empty id
    // also ends here for a weapon, but is passed on for a helm or armour.
    RemoveCostumeEffect(slot);
    if (effectId == "~") return;
    if (effectId.empty() && static_cast<E_EquipType>(slot) == E_EquipType::WEAPON) return;
    *effect = GX::gd->AttachCostumeEffect(bone->Get(), static_cast<E_EquipType>(slot), effectId, sort_order);
}

void HeroPlay::SetEffectLayer(std::int32_t layer) {
    for (const auto* effect : {&bone_eff_weapon, &bone_eff_helm, &bone_eff_armor})
        if (engine::GameObject* object = effect->Get()) HeroPlaySetLayerBelow(*object, layer);
}
