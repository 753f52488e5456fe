/*
 * Draws one item into the icon's widgets from the item and its table row. SetData stores both,
 * turns the info root on and fills the parts, leaving the main stat to SetUIStat and the marks to
 * SetUILock. Those two read the stored item, so they can be called again on their own after it
 * changes. Game data and player state come through the GX globals, which must be set before an
 * item is shown.
 */
#include "screens/equipment/EquipIcon.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "engine/GameObject.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

void EquipIconShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void EquipIconShowWidget(const engine::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->Owner().SetActive(shown);
}

// Absent stars stay in the list as null entries, so entry i is still star i from the left.
std::vector<engine::Sprite*> EquipIconStars(const std::vector<engine::Handle<engine::Sprite>>& stars) {
    std::vector<engine::Sprite*> out;
    out.reserve(stars.size());
    for (const auto& star : stars) out.push_back(star.Get());
    return out;
}

} // namespace

void EquipIcon::SetData(std::shared_ptr<EquipData> item) {
    if (!item) {
        // The old item stays stored, so a later SetUIStat or SetUILock still draws that item,
        // under the hidden root.
        SetSlot();
        return;
    }
    equipData = std::move(item);
    const GameData& gd = *GX::gd;
    equipDB = gd.GetEquipDB(equipData->EquipId);
    EquipIconShow(obj_info.Get(), true);
    // Without a row the name is emptied, so a reused icon does not keep the previous item's
    // picture.
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = equipDB ? equipDB->icon_id : std::string();
    if (equipDB) {
        GameData::SetUIIconGrade(spr_icon_grade.Get(), equipDB->common_grade, false);
        if (!spr_rarity.empty()) GameData::SetUIIconRarity_Equip(EquipIconStars(spr_rarity), equipDB);
    }
    GameData::SetUIIconJewel_equip_new(trf_jewel.Get(), equipData.get());
    if (engine::Label* level = lb_level.Get())
        level->text = equipData->Level >= 1 ? "+" + std::to_string(equipData->Level) : std::string();
    SetUIStat();
    SetUILock();
    if (engine::Label* grade = lb_grade.Get()) {
        // Only items with a rebirth level below 1 show a grade name; from 1 on the label is
        // emptied, which also removes the text of an item shown before.
        if (equipData->item_rebirth_level < 1) {
            grade->text = GameData::GetUIGradeName(equipData->Grade);
            GameData::SetNameColorGrade(grade, equipData->Grade, false);
        } else {
            grade->text.clear();
        }
    }
}

void EquipIcon::SetSlot() {
    EquipIconShow(obj_info.Get(), false);
}

void EquipIcon::SetUIStat() {
    if (!equipData) return;
    if (engine::Label* type = lb_stat_type.Get()) type->text = GameData::GetUIStatTypeName_short(*equipData);
    if (engine::Label* value = lb_stat_value.Get()) value->text = std::to_string(equipData->nExpansionValue);
}

void EquipIcon::SetUILock() {
    if (!equipData) return;
    const bool equipped = GX::pd->IsEquippedEquip_current_page(equipData.get());
    EquipIconShow(obj_equipped.Get(), equipped);
    EquipIconShow(obj_lock.Get(), !equipped && equipData->IsLock);
}

void EquipIcon::SetActiveRarity(bool shown) {
    for (const auto& star : spr_rarity) EquipIconShowWidget(star, shown);
}

// Leaves obj_info alone, so opening does not undo SetSlot. Opening turns on the equipped and lock
// marks together; SetUILock has to run afterwards to choose between them.
void EquipIcon::SetAllActive(bool shown) {
    EquipIconShowWidget(spr_icon, shown);
    EquipIconShowWidget(spr_icon_grade, shown);
    EquipIconShow(trf_jewel.Get(), shown);
    EquipIconShowWidget(lb_level, shown);
    EquipIconShowWidget(lb_stat_type, shown);
    EquipIconShowWidget(lb_stat_value, shown);
    EquipIconShow(obj_equipped.Get(), shown);
    EquipIconShow(obj_lock.Get(), shown);
    EquipIconShowWidget(lb_grade, shown);
    SetActiveRarity(shown);
}
