/*
 * Binds a costume to the icon widgets: `SetData` stores the costume, its table row and the shape
 * flag, then `RefreshUI` draws from those stored values and ends with the magic mark.
 */
#include "screens/hero/AvatarIcon.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "state/AvatarData.h"
#include "state/GX.h"

void AvatarIcon::SetData(std::shared_ptr<AvatarData> avatar, bool isShape) {
    if (!avatar) {
        if (auto* o = obj_info.Get()) o->SetActive(false);
        return;
    }
    if (auto* o = obj_info.Get()) o->SetActive(true);
    // The parameter is empty after the move, so the lookup below reads the member.
    cAvatarData = std::move(avatar);
    cAvatarDB = GX::gd->GetAvatarDB(cAvatarData->AvatarId);
    // Set before `RefreshUI`, which chooses between hiding and drawing the rank edge by it.
    is_shape = isShape;
    // A costume without a table row leaves the widgets as they were.
    if (cAvatarDB) RefreshUI();
}

void AvatarIcon::RefreshUI() {
    if (auto* s = spr_icon.Get(); s && cAvatarDB) s->spriteName = cAvatarDB->icon_id;
    if (auto* rank = trf_rank.Get(); rank && cAvatarData) {
        if (is_shape) GameData::HideUIAvatarEdge(rank);
        else GX::gd->SetUIAvatarEdge(rank, cAvatarData->AvatarId);
    }
    RefreshUI_Magic();
}

void AvatarIcon::RefreshUI_Magic() {
    if (!cAvatarData) return;
    if (auto* o = obj_magic.Get()) o->SetActive(GameData::IsAvatarMagic(cAvatarData.get()));
}
