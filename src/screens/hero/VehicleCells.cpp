/*
 * Fills the vehicle screen's cells from table rows and passes their clicks back to the screen. The
 * list, skill and shape-change cells keep the row pointer they were given. The list cell and
 * PopVehicle share one selection: a click writes the screen's vehicleDB and has the screen
 * refresh, and the cell reads it back to draw its mark. Skill cells look their skill up in GX::gd
 * and drive the tooltip that PopVehicleInfo holds.
 */
#include "screens/hero/VehicleCells.h"

#include "data/GameData.h"
#include "data/tables/SkillTables.h"
#include "data/tables/VehicleTables.h"
#include "engine/ComponentType.h"
#include "screens/hero/PopVehicle.h"
#include "screens/hero/PopVehicleInfo.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

void VehicleSlot::SetData(const VehicleDB* row) {
    vehicleDB = row;
    RefreshUI();
}

void VehicleSlot::RefreshUI() {
    const VehicleDB* row = vehicleDB;
    // A missing row and a row of type 99 both draw as a locked cell without marks. The null test
    // has to come first, as the second test reads the row.
    if (!row || row->vehicle_type == 99) {
        shop::SetShown(obj_lock, true);
        shop::SetShown(obj_equipped, false);
        shop::SetShown(obj_selected, false);
        return;
    }
    shop::SetShown(obj_lock, false);
    shop::SetSprite(spr_vehicle, row->icon_id);
    shop::SetShown(obj_equipped,
                   GX::pd->IsOwnVehicle(row->vehicle_id) && GX::pd->VehicleEquipSlot == row->vehicle_id);
    const PopVehicle* screen = cParent.Get();
    // Selection is decided by address, so the screen and the cell must hold the same table row,
    // not equal copies of it.
    shop::SetShown(obj_selected, screen && screen->vehicleDB == row);
}

void VehicleSlot::OnClick() {
    PopVehicle* screen = cParent.Get();
    if (!vehicleDB || !screen) return;
    // The screen must hold the new row before it refreshes, or it would redraw with the old
    // selection.
    screen->vehicleDB = vehicleDB;
    screen->RefreshUI();
}

void VehicleSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &VehicleSlot::OnClick);
}

void VehicleSkillInfo::SetSkill(const std::string& skillId) {
    const NewSkillDB* skill = GX::gd->GetNewSkillDB(skillId);
    if (!skill) return;
    shop::SetSprite(spr_icon, skill->icon_id);
    shop::SetText(txt_name, skill->skill_name);
    shop::SetText(txt_desc, skill->desc);
}

void VehicleSkillSlot::SetData(int index, const VehicleDB* row, bool disabled) {
    curIdx = index;
    vehicleDB = row;
    isDisable = disabled;
    Show(row ? row->passive_skill_id : std::string(), true);
}

void VehicleSkillSlot::SetActiveSkillData(const VehicleDB* row) {
    vehicleDB = row;
    Show(row ? row->active_skill_id : std::string(), false);
}

// Shared by the passive and the active skill. Only the passive path asks for the tint, so an
// active skill's icon keeps the colour it already has.
void VehicleSkillSlot::Show(const std::string& skillId, bool tint) {
    newSkillDB = GX::gd->GetNewSkillDB(skillId);
    if (!newSkillDB) {
        // An unknown skill clears the icon and name; the description stays.
        shop::SetSprite(spr_icon, "");
        shop::SetText(txt_name, "");
        return;
    }
    if (auto* icon = spr_icon.Get()) {
        icon->spriteName = newSkillDB->icon_id;
        if (tint) icon->color = isDisable ? engine::Color::FromBytes(128, 128, 128) : engine::Color::White();
    }
    shop::SetText(txt_name, newSkillDB->skill_name);
    shop::SetText(txt_desc, newSkillDB->desc);
}

void VehicleSkillSlot::OnPress(bool pressed) {
    if (!allowPress) return;
    PopVehicleInfo* info = cPopInfo.Get();
    VehicleSkillInfo* tooltip = info ? info->cPopSkillInfo.Get() : nullptr;
    if (!tooltip) return;
    // Only a press needs a vehicle; a release hides the tooltip even if the row was cleared in
    // between.
    if (pressed) {
        if (!vehicleDB) return;
        tooltip->SetSkill(vehicleDB->passive_skill_id);
        tooltip->Owner().SetActive(true);
    } else {
        tooltip->Owner().SetActive(false);
    }
}

void VehicleSkillSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnPressDown", &VehicleSkillSlot::OnPressDown);
    m.Add("OnPressUp", &VehicleSkillSlot::OnPressUp);
}

void VehicleChangeSlot::SetData(const VehicleDB* row) {
    vehicleDB = row;
    RefreshUI();
}

void VehicleChangeSlot::RefreshUI() {
    const VehicleDB* row = vehicleDB;
    if (!row) {
        shop::SetShown(obj_lock, false);
        shop::SetSprite(spr_vehicle, "");
        shop::SetShown(obj_equipped, false);
    } else if (row->vehicle_type == 99) {
        // Among the rows, only type 99 depends on ownership here: its lock shows until the player
        // owns it.
        const bool owned = GX::pd->IsOwnVehicle(row->vehicle_id);
        shop::SetShown(obj_lock, !owned);
        if (owned) shop::SetShown(obj_invisiblesprite, true);
    } else {
        shop::SetShown(obj_lock, false);
        shop::SetSprite(spr_vehicle, row->icon_id);
    }
}

void VehicleChangeSlot::OnClick() {
    if (vehicleDB) shop::SetShown(obj_equipped, true);
}

void VehicleChangeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &VehicleChangeSlot::OnClick);
}

void PopVehicleRankupResult::SetData(const VehicleDB& row) {
    shop::SetSprite(spr_icon, row.icon_id);
}

void PopVehicleRankupResult::DeclareMethods(engine::MethodTable& m) {
    // A static function does not chain by itself, so the base class's entries have to be added
    // here explicitly.
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopVehicleRankupResult::OnClickOk);
}
