/*
 * Joins each cell's data with the callbacks through which it questions the screen. PVPPopEquip
 * installs the callbacks when it creates or links a cell, then hands over data through SetData,
 * and a press is reported through action_onClick. The two list cells are recycled: an index
 * arrives first, and the screen answers it with an entry or with null. The two equipped cells stay
 * in place and are told their position instead. Selection, shape mode and the point display live
 * in the screen, so a change there becomes visible only once the cells are redrawn.
 */
#pragma once
// The cells of the PVP equipment screen: an owned item and an owned costume of the two
// recycling lists, and one position of the equipped equipment and costume pages. They draw
// from their data; every decision is asked of the screen through their callbacks.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/hero/AvatarIcon.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AvatarData;
class EquipData;
class EquipIcon;

// One object serves many items in turn, so anything that belongs to an item must be replaced by
// the next SetData.
class PVPSlot_EquipItem : public UIReuseScrollViewCell {
public:
    PVPSlot_EquipItem();
    PVPSlot_EquipItem(const PVPSlot_EquipItem&);

    using Item = std::shared_ptr<EquipData>;

    engine::Handle<EquipIcon> cEquipIcon;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::GameObject> obj_equipped;
    engine::Handle<engine::GameObject> obj_equip_lock;
    engine::Handle<engine::GameObject> obj_equipPoint;
    engine::Handle<engine::Label> lb_equipPoint;
    std::string snd_click;
    // Null when the grid entry lies past the end of the current view list. The screen compares
    // this pointer by identity to find the selected item.
    Item cEquipData;
    // Receives this cell and a grid index; the screen replies by calling SetData on the same cell.
    std::function<void(PVPSlot_EquipItem&, std::int32_t)> action_on_update;
    // The callbacks capture the screen's raw pointer, so they must not run after the screen is
    // gone.
    std::function<void(const Item&)> action_onClick;
    std::function<bool(const Item&)> func_selected;
    // Takes no item, because one switch of the screen applies to the whole grid.
    std::function<bool()> func_isViewEquipPoint;

    void SetAction_OnUpdata(std::function<void(PVPSlot_EquipItem&, std::int32_t)> a) { action_on_update = std::move(a); }
    void SetAction_OnClick(std::function<void(const Item&)> a) { action_onClick = std::move(a); }
    void SetFunc_Selected(std::function<bool(const Item&)> f) { func_selected = std::move(f); }
    void SetFunc_IsViewEquipPoint(std::function<bool()> f) { func_isViewEquipPoint = std::move(f); }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Item item);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The handles and the sound name are registered here. The item and the callbacks are not,
        // so the screen has to supply them at run time.
        f.Add("cEquipIcon", &PVPSlot_EquipItem::cEquipIcon)
            .Add("obj_selected", &PVPSlot_EquipItem::obj_selected)
            .Add("obj_equipped", &PVPSlot_EquipItem::obj_equipped)
            .Add("obj_equip_lock", &PVPSlot_EquipItem::obj_equip_lock)
            .Add("obj_equipPoint", &PVPSlot_EquipItem::obj_equipPoint)
            .Add("lb_equipPoint", &PVPSlot_EquipItem::lb_equipPoint)
            .Add("snd_click", &PVPSlot_EquipItem::snd_click);
    }
};

// Follows the same index, SetData and press cycle as PVPSlot_EquipItem, but asks about the shape
// mode in place of the point display.
class PVPSlot_AvatarItem : public UIReuseScrollViewCell {
public:
    PVPSlot_AvatarItem();
    PVPSlot_AvatarItem(const PVPSlot_AvatarItem&);

    using Avatar = std::shared_ptr<AvatarData>;

    // Held by value, while the equipment cell refers to its icon through a handle.
    AvatarIcon cAvatarIcon;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::GameObject> obj_equipped;
    std::string snd_click;
    Avatar cAvatarData;
    std::function<void(PVPSlot_AvatarItem&, std::int32_t)> action_on_update;
    std::function<void(const Avatar&)> action_onClick;
    std::function<bool()> func_isShapeMode;
    // In shape mode the screen answers for its shape pick, otherwise for the costume whose details
    // are selected.
    std::function<bool(const Avatar&)> func_selected;

    void SetAction_OnUpdate(std::function<void(PVPSlot_AvatarItem&, std::int32_t)> a) { action_on_update = std::move(a); }
    void SetAction_OnClick(std::function<void(const Avatar&)> a) { action_onClick = std::move(a); }
    void SetFunc_IsShapeMode(std::function<bool()> f) { func_isShapeMode = std::move(f); }
    void SetFunc_Selected(std::function<bool(const Avatar&)> f) { func_selected = std::move(f); }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Avatar avatar);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cAvatarIcon", &PVPSlot_AvatarItem::cAvatarIcon)
            .Add("obj_selected", &PVPSlot_AvatarItem::obj_selected)
            .Add("obj_equipped", &PVPSlot_AvatarItem::obj_equipped)
            .Add("snd_click", &PVPSlot_AvatarItem::snd_click);
    }
};

// Stands for a position and not for an item, so it stays meaningful, and can be pressed, while
// cEquipData is null.
class PVPSlot_Equipped_Equip : public engine::Component {
public:
    PVPSlot_Equipped_Equip();
    PVPSlot_Equipped_Equip(const PVPSlot_Equipped_Equip&);

    using Item = std::shared_ptr<EquipData>;

    engine::Handle<EquipIcon> cEquipIcon;
    engine::Handle<engine::Sprite> spr_mark;
    engine::Handle<engine::GameObject> obj_avatar;
    engine::Handle<engine::Texture> texture_equipped_set;
    engine::Handle<engine::GameObject> obj_slot_lock;
    engine::Handle<engine::GameObject> obj_equipPoint;
    engine::Handle<engine::Label> lb_equipPoint;
    Item cEquipData;
    // Index into the screen's equipped page. Positions 0 to 9 have a scene object; 8 and 9 are the
    // two rings.
    std::int32_t idx_slot_position = 0;
    // The position travels with the item because an empty position has no item to tell where the
    // press fell, and the screen needs the number to word its locked message.
    std::function<void(const Item&, std::int32_t)> action_onClick;
    // Asked by position; the screen compares the hero's level with the level that opens it.
    std::function<bool(std::int32_t)> func_slot_opened;
    std::function<bool()> func_isViewEquipPoint;

    void SetAction_OnClick(std::function<void(const Item&, std::int32_t)> a) { action_onClick = std::move(a); }
    void SetFunc_SlotOpened(std::function<bool(std::int32_t)> f) { func_slot_opened = std::move(f); }
    void SetFunc_IsViewEquipPoint(std::function<bool()> f) { func_isViewEquipPoint = std::move(f); }
    void SetData(Item item, std::int32_t position);
    void RefreshUI();
    void OnClick();
    /// Shows the set picture when the item belongs to the set; "~" hides it.
    void SetUI_EquippedSlot_EffectForSet(const std::string& setId, const std::string& textureName);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cEquipIcon", &PVPSlot_Equipped_Equip::cEquipIcon)
            .Add("spr_mark", &PVPSlot_Equipped_Equip::spr_mark)
            .Add("obj_avatar", &PVPSlot_Equipped_Equip::obj_avatar)
            .Add("texture_equipped_set", &PVPSlot_Equipped_Equip::texture_equipped_set)
            .Add("obj_slot_lock", &PVPSlot_Equipped_Equip::obj_slot_lock)
            .Add("obj_equipPoint", &PVPSlot_Equipped_Equip::obj_equipPoint)
            .Add("lb_equipPoint", &PVPSlot_Equipped_Equip::lb_equipPoint);
    }
};

// Has no lock question, unlike the equipment position, and its press reports the costume without
// the position.
class PVPSlot_Equipped_Avatar : public engine::Component {
public:
    using Avatar = std::shared_ptr<AvatarData>;

    AvatarIcon cAvatarIcon;
    engine::Handle<engine::Sprite> spr_mark;
    Avatar cAvatarData;
    // The linked positions are 0 to 3 and 10, so the numbers are not consecutive.
    std::int32_t idx_equipped_slot = 0;
    std::function<void(const Avatar&)> action_onClick;

    void SetAction_OnClick(std::function<void(const Avatar&)> a) { action_onClick = std::move(a); }
    void SetData(Avatar avatar, std::int32_t position);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cAvatarIcon", &PVPSlot_Equipped_Avatar::cAvatarIcon).Add("spr_mark", &PVPSlot_Equipped_Avatar::spr_mark);
    }
};
