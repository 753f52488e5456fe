/*
 * Declares a reusable list cell that leaves its decisions to functions set by the owner. The owner
 * sets these before the first draw, since the setters store them and redraw nothing; replacing one
 * while an item is shown needs a RefreshUI. A function left unset is skipped or counts as "no",
 * white or black, depending on what it answers.
 */
#pragma once
// One cell of the equipment inventory: the item's icon, its equipped and lock marks, the
// selection frame, the dismantle tick, the new mark and the equip-point badge. The screen
// hands it the tests it draws by.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/UIReuseGrid.h"

#include <functional>
#include <memory>

class EquipData;
class EquipIcon;
struct EquipDB;

class EquipItem : public UIReuseScrollViewCell {
public:
    using Item = std::shared_ptr<EquipData>;

    engine::Handle<EquipIcon> cEquipIcon;
    // The cell sets only the tint of this sprite, from func_checkClass; it never writes a picture
    // name here.
    engine::Handle<engine::Sprite> spr_icon;
    // Shown in the colour returned by func_equippedEquip_currentPage, and hidden when that is
    // black.
    engine::Handle<engine::Label> txt_equip;
    engine::Handle<engine::Sprite> spr_lock;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::GameObject> obj_check;
    engine::Handle<engine::GameObject> obj_equip_point;
    engine::Handle<engine::Label> lb_equip_point;
    engine::Handle<engine::GameObject> noti;
    // Shared with the other holders of the item; null for an empty cell.
    Item equipData;
    // Row of equipData, not owned. SetData updates the two together; assigning equipData alone
    // would leave the row of the previous item here.
    const EquipDB* equipDB = nullptr;

    // The callback receives the cell itself, so it can call SetData on it for the given index.
    void SetAction_OnUpdate(std::function<void(EquipItem&, std::int32_t)> f) { action_on_update = std::move(f); }
    void SetAction_OnClick(std::function<void(const Item&)> f) { action_onClick = std::move(f); }
    void SetFunc_Selected(std::function<bool(const EquipData*)> f) { func_selected = std::move(f); }
    void SetFunc_CheckClass(std::function<engine::Color(const EquipData*)> f) { func_checkClass = std::move(f); }
    void SetFunc_CheckDisassembleList(std::function<bool(const EquipData*)> f) {
        func_checkDisassembleList = std::move(f);
    }
    // Answers with a colour instead of a bool: black means not equipped, any other colour is used
    // for the equipped text.
    void SetFunc_EquippedEquip_CurrentPage(std::function<engine::Color(const EquipData*)> f) {
        func_equippedEquip_currentPage = std::move(f);
    }
    void SetFunc_ViewEquipPoint(std::function<bool()> f) { func_viewEquipPoint = std::move(f); }

    // -1 before the first UpdateData and after one without cell data.
    [[nodiscard]] std::int32_t Index() const override { return index_; }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Item item);
    void RefreshUI();
    // Can be called alone after a lock or loadout change, without redrawing the icon.
    void SetUILock();
    void SetUINewMark();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cEquipIcon", &EquipItem::cEquipIcon)
            .Add("spr_icon", &EquipItem::spr_icon)
            .Add("txt_equip", &EquipItem::txt_equip)
            .Add("spr_lock", &EquipItem::spr_lock)
            .Add("obj_selected", &EquipItem::obj_selected)
            .Add("obj_check", &EquipItem::obj_check)
            .Add("obj_equip_point", &EquipItem::obj_equip_point)
            .Add("lb_equip_point", &EquipItem::lb_equip_point)
            .Add("noti", &EquipItem::noti);
    }

private:
    // Held by value for the life of the cell, so anything they capture by pointer or reference
    // must live as long as the cell can be drawn or clicked.
    std::function<void(EquipItem&, std::int32_t)> action_on_update;
    std::function<void(const Item&)> action_onClick;
    std::function<bool(const EquipData*)> func_selected;
    std::function<engine::Color(const EquipData*)> func_checkClass;
    std::function<bool(const EquipData*)> func_checkDisassembleList;
    std::function<bool()> func_viewEquipPoint;
    std::function<engine::Color(const EquipData*)> func_equippedEquip_currentPage;
    std::int32_t index_ = -1;
};
