/*
 * Fills one costume position in two steps: SetData looks up the worn costume and its table row,
 * then RefreshUI draws from those stored values alone. A click passes the stored costume to the
 * owner's callback.
 */
#include "screens/equipment/EquippedSlot_avatar.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "engine/ComponentType.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "state/PersistData.h"

void EquippedSlot_avatar::SetData(int position, bool isPvp) {
    if (auto* s = spr_slot_bg.Get()) s->spriteName = GameData::GetEquipTypeMark_SpriteName(position);
    const auto& pd = *GX::pd;
    avatarData = isPvp ? pd.GetEquippedAvatar_pvp_page(position) : pd.GetEquippedAvatar_current_page(position);
    // An empty position clears the row as well, so no row from the previous costume is left
    // behind.
    avatarDB = avatarData ? GX::gd->GetAvatarDB(avatarData->AvatarId) : nullptr;
    RefreshUI();
}

void EquippedSlot_avatar::RefreshUI() {
    // Returning here keeps the code below from dereferencing a null costume.
    if (!avatarData) {
        if (auto* o = obj_info.Get()) o->SetActive(false);
        return;
    }
    if (auto* o = obj_info.Get()) o->SetActive(true);
    if (auto* s = spr_icon.Get(); s && avatarDB) s->spriteName = avatarDB->icon_id;
    if (auto* rank = trf_rank.Get()) GX::gd->SetUIAvatarEdge(rank, avatarData->AvatarId);
    if (auto* s = spr_magic.Get()) s->Owner().SetActive(GameData::IsAvatarMagic(avatarData.get()));
}

void EquippedSlot_avatar::OnClick() {
    if (avatarData && action_onClick) action_onClick(avatarData);
}

void EquippedSlot_avatar::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &EquippedSlot_avatar::OnClick);
}
