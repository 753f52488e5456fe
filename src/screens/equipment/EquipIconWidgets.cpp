/*
 * Draws the reduced icons. Both SetData forms of EquipView end in Draw: an owned item goes through
 * Make, which finds its row and passes the item's own grade, while a bare row passes its common
 * grade. PairTypeIcon looks its widgets up once, by child name, in the constructor; after that
 * SetData only writes the label and switches objects on and off.
 */
#include "screens/equipment/EquipIconWidgets.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/EquipTables.h"
#include "engine/GameObject.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <string>

namespace {

using GameType::E_EquipPairType;
using GameType::E_EquipType;

void PairTypeShowSprite(const engine::Handle<engine::Sprite>& sprite, bool shown) {
    if (engine::Sprite* s = sprite.Get()) s->Owner().SetActive(shown);
}

} // namespace

void EquipView::SetData(std::shared_ptr<EquipData> item) {
    _equipData = std::move(item);
    Make();
}

void EquipView::Make() {
    // With no item held, or no row for its id, nothing is drawn and the last picture stays.
    if (!_equipData) return;
    if (const EquipDB* row = GX::gd->GetEquipDB(_equipData->EquipId)) Draw(*row, _equipData->Grade);
}

// Does not touch _equipData, so a later Make draws the owned item again and not this row.
void EquipView::SetData(const EquipDB& row) {
    Draw(row, row.common_grade);
}

void EquipView::Draw(const EquipDB& row, int grade) {
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row.icon_id;
    GameData::SetUIIconGrade(spr_grade.Get(), grade, false);
    if (spr_rarity.empty()) return;
    std::vector<engine::Sprite*> stars;
    for (const auto& star : spr_rarity) stars.push_back(star.Get());
    GameData::SetUIIconRarity_Equip(stars, &row);
}

PairTypeIcon::PairTypeIcon(engine::GameObject* root) {
    if (!root) return;
    obj_info = root;
    const GameData& gd = *GX::gd;
    gd.Set_Link(root, "lb_pair_type", lb_pair_type);
    gd.Set_Link(root, "spr_sword", spr_sword);
    gd.Set_Link(root, "spr_ranger", spr_ranger);
    gd.Set_Link(root, "spr_wizard", spr_wizard);
}

void PairTypeIcon::SetData(const EquipData* item) {
    engine::GameObject* info = obj_info.Get();
    if (!item) {
        if (info) info->SetActive(false);
        return;
    }
    if (engine::Label* label = lb_pair_type.Get()) label->text = GX::gd->GetUIPairTypeName(item->PairType);
    if (item->Type != E_EquipType::WEAPON && item->Type != E_EquipType::SUB) {
        if (info) info->SetActive(false);
        return;
    }
    if (info) info->SetActive(true);
    // At most one picture is shown: LONG turns the ranger on and the other two off. A value
    // outside these three turns all of them off and leaves just the name.
    const auto pair = static_cast<E_EquipPairType>(item->PairType);
    PairTypeShowSprite(spr_sword, pair == E_EquipPairType::NEAR);
    PairTypeShowSprite(spr_ranger, pair == E_EquipPairType::LONG);
    PairTypeShowSprite(spr_wizard, pair == E_EquipPairType::WAND);
}
