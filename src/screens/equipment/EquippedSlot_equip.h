/*
 * Keeps the item and position that RefreshUI and OnClick work from after SetData has stored them.
 * Whether a position is open is not decided here but asked of a callback from the owner, which
 * also receives the clicks.
 */
#pragma once
// One position of the loadout on view: its slot mark, the equipped item's icon, the lock
// mark while the hero's level is below the position's, and the equip-point badge.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>

class EquipData;
class EquipIcon;

class EquippedSlot_equip : public engine::Component {
public:
    using Item = std::shared_ptr<EquipData>;

    engine::Handle<engine::Sprite> spr_slot_bg;
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::GameObject> obj_slot_lock;
    engine::Handle<engine::GameObject> obj_equip_point;
    engine::Handle<engine::Label> lb_equip_point;
    // Null while nothing is equipped at the position.
    Item equipData;
    // Also bound through Fields, so it can hold a value before SetData first overwrites it.
    int idx_slot_position = 0;

    void SetAction_OnClick(std::function<void(const Item&, int)> f) { action_onClick = std::move(f); }
    // Storing the callback redraws nothing; set it before SetData, or call RefreshUI afterwards,
    // for the lock mark to follow it.
    void SetFunc_SlotOpened(std::function<bool(int)> f) { func_slot_opened = std::move(f); }
    void SetData(int position, bool isPvp);
    void RefreshUI();
    void OnClick();
    void ShowEquipPoint(bool shown);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_slot_bg", &EquippedSlot_equip::spr_slot_bg)
            .Add("equipIcon", &EquippedSlot_equip::equipIcon)
            .Add("obj_slot_lock", &EquippedSlot_equip::obj_slot_lock)
            .Add("obj_equip_point", &EquippedSlot_equip::obj_equip_point)
            .Add("lb_equip_point", &EquippedSlot_equip::lb_equip_point)
            .Add("idx_slot_position", &EquippedSlot_equip::idx_slot_position);
    }

private:
    std::function<void(const Item&, int)> action_onClick;
    // Takes a position and returns true when it is open; a false result shows the lock mark.
    std::function<bool(int)> func_slot_opened;
};
