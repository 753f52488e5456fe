#pragma once
// The item detail of the equipment screen: the selected item with its equip and unequip
// buttons.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <memory>

class EquipData;
struct EquipDB;
class PopEquip;

class PopEquipInfo : public PopSubBase {
public:
    using Item = std::shared_ptr<EquipData>;

    engine::Handle<PopEquip> cPopEquip;
    Item equipData;
    std::function<bool(const EquipData*)> func_isPossible_equip;
    std::function<void(const Item&, const EquipDB*)> action_equip_equip;

    void SetData(Item item);
    /// Closes the detail.
    void OnClickClose();
    /// Equips the item when the screen allows it, then closes.
    void OnClickEquip();
    /// Takes the item off, then closes.
    void OnClickUnEquip();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEquip", &PopEquipInfo::cPopEquip);
    }
};
