/*
 * Creation stamps the drawing order on the vehicle's parts, hangs the rider rigs and keeps the
 * front rig's attach points. From then on two clip names steer what is shown: clipName for the
 * vehicle parts and bone_clipName for the rigs. The calls that take an id or a clip name change
 * only the second, then replay both through the plain Play. Costume effects fill three slots and
 * need the front rig's attach points, so none can be attached before the rigs exist.
 */
#include "battle/VehiclePlay.h"

#include "battle/VehicleUnit.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "engine/physics/Layers.h"

namespace {
using GameType::E_EquipType;
} // namespace

VehiclePlay::VehiclePlay() : gd(&GameData::GetInstance()) {}

VehiclePlay::VehiclePlay(const VehiclePlay&) = default;

GameData& VehiclePlay::Data() {
    gd = &GameData::GetInstance();
    return *gd;
}

void VehiclePlay::OnCreate() {
    Data(); // the holder of now, not the one a template was copied under
    for (const auto& part : animator_parts)
        if (engine::FrameAnimator* animator = part.Get())
            if (auto* sprite = animator->GetComponent<engine::SpriteRenderer>())
                sprite->sortingOrder = sort_order;
    for (const auto& sprite : sprites)
        if (engine::SpriteRenderer* s = sprite.Get()) s->sortingOrder = sort_order;
    MakeBoneHeros();
}

void VehiclePlay::MakeBoneHeros() {
    bBoneHerosMade = true;
    // The rig list has one place per mount point, so a place can hold an empty handle; this is why
    // the loops over c_bone_heros test each one.
    RiderRigs made = HangRiderRigs(GetEngine(), tr_bone_heros);
    c_bone_heros = std::move(made.rigs);
    heroBone = made.front;
    const std::int32_t ui = engine::Layers::NameToLayer("UI");
    for (const auto& handle : c_bone_heros) {
        engine::BoneAnimator* rig = handle.Get();
        if (!rig) continue;
        rig->defaultClip.clear(); // the rig plays only what it is told
        SetChildLayer(&rig->Owner(), ui);
        // SetOrder later finds this component on the rig to change the order, so a rig without it
        // would keep its first order.
        auto& order = rig->Owner().AddComponent<SkinnedMeshSortingOrder>();
        order.SetOrder(sort_order);
        skinnedSortingOrder = &order;
    }
}

void VehiclePlay::SetChildLayer(engine::GameObject* tr, std::int32_t layer) {
    if (!tr) return;
    tr->SetLayer(layer);
    for (std::size_t i = 0; i < tr->ChildCount(); ++i)
        SetChildLayer(tr->Child(i), layer);
}

void VehiclePlay::SetOrder(std::int32_t n) {
    for (const auto& part : animator_parts)
        if (engine::FrameAnimator* animator = part.Get())
            if (auto* sprite = animator->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = n;
    for (const auto& sprite : sprites)
        if (engine::SpriteRenderer* s = sprite.Get()) s->sortingOrder = n;
    // A call that comes before the creation step makes the rigs here. They start with sort_order,
    // and the loop below then gives them n.
    if (!bBoneHerosMade) OnCreate();
    for (const auto& handle : c_bone_heros)
        if (engine::BoneAnimator* rig = handle.Get())
            if (auto* order = rig->GetComponent<SkinnedMeshSortingOrder>()) {
                order->SetOrder(n);
                skinnedSortingOrder = order;
            }
}

void VehiclePlay::Play() {
    if (!clipName.empty())
        for (const auto& part : animator_parts) {
            engine::FrameAnimator* animator = part.Get();
            if (!animator) continue;
            // A part that lacks the clip falls back to its default one. A part that has it and
            // plays automatically is left alone, so it is not thrown back to frame 0.
            if (!animator->FindClip(clipName))
                animator->PlayDefault();
            else if (!animator->playAutomatically)
                animator->PlayFromFrame(clipName, 0);
        }
    // A rig without the clip keeps what it was doing; the others loop it.
    if (!bone_clipName.empty())
        for (const auto& handle : c_bone_heros)
            if (engine::BoneAnimator* rig = handle.Get(); rig && rig->HasClip(bone_clipName))
                rig->Play(bone_clipName, true);
}

void VehiclePlay::Play(const std::string& equipId) {
    const EquipDB* row = Data().GetEquipDB(equipId);
    // An unknown id leaves both the clip name and the running clips untouched.
    if (!row) return;
    bone_clipName = row->idle_clip_name;
    Play();
}

void VehiclePlay::PlayAvatar(const std::string& avatarId, bool isPreview) {
    const AvatarDB* row = Data().GetAvatarDB(avatarId);
    if (!row) return;
    // A preview still needs a known costume row: without one the call ends before the replay.
    if (!isPreview) bone_clipName = row->idle_clip_name;
    Play();
}

void VehiclePlay::PlayClipName(const std::string& clip_name, bool isPreview) {
    if (!isPreview) bone_clipName = clip_name;
    Play();
}

// Hands out the address of the member, so callers can both read and replace the effect. Null for
// any other type, which ends their call.
engine::Handle<engine::GameObject>* VehiclePlay::EffectSlot(std::int32_t type) {
    switch (static_cast<E_EquipType>(type)) {
    case E_EquipType::WEAPON:
        return &bone_eff_weapon;
    case E_EquipType::HELM:
        return &bone_eff_helm;
    case E_EquipType::ARMOR:
        return &bone_eff_armor;
    default:
        return nullptr;
    }
}

void VehiclePlay::RemoveCostumeEffect(std::int32_t type) {
    engine::Handle<engine::GameObject>* slot = EffectSlot(type);
    if (!slot) return;
    if (engine::GameObject* effect = slot->Get()) effect->Destroy();
    *slot = nullptr;
}

void VehiclePlay::AttachCostumeEffect(std::int32_t type, const std::string& effId) {
    engine::Handle<engine::GameObject>* slot = EffectSlot(type);
    if (!slot) return;
    // The old effect goes before the checks below, so "~", an empty id or a missing front rig all
    // leave the slot empty.
    RemoveCostumeEffect(type);
    if (effId == "~" || effId.empty()) return;
    const VehicleHeroBone* bones = heroBone.Get();
    if (!bones) return;
    const auto kind = static_cast<E_EquipType>(type);
    // EffectSlot has let only three types through, so the last branch can only mean ARMOR.
    const engine::Handle<engine::GameObject>& at = kind == E_EquipType::WEAPON ? bones->t_bone_weapon
                                                   : kind == E_EquipType::HELM ? bones->t_bone_helm
                                                                               : bones->t_bone_armor;
    *slot = Data().AttachCostumeEffect(at.Get(), kind, effId, sort_order);
}
