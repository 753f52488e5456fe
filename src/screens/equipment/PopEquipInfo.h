#pragma once
// The item detail of the equipment screen: the selected item with its equip and unequip
// buttons.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widget.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <memory>

class EquipData;
struct EquipDB;
class PopEquip;
struct T_WEB_ITEM_LOCK_ITEM;

class PopEquipInfo : public PopSubBase {
public:
    using Item = std::shared_ptr<EquipData>;

    engine::Handle<PopEquip> cPopEquip;
    engine::Handle<engine::Sprite> spr_lock_on, spr_lock_off;
    engine::Handle<engine::GameObject> obj_lock_pvp;
    engine::Handle<engine::AudioSource> snd_lock;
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
    /// Asks the server to lock an unlocked item or unlock a locked one; nothing changes
    /// before the reply.
    void OnClickLock();
    void CallbackSetLock(const T_WEB_ITEM_LOCK_ITEM& reply);
    /// The lock faces follow the item's lock; the PVP mark shows while it is worn there.
    void SetUILock();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEquip", &PopEquipInfo::cPopEquip)
            .Add("spr_lock_on", &PopEquipInfo::spr_lock_on)
            .Add("spr_lock_off", &PopEquipInfo::spr_lock_off)
            .Add("obj_lock_pvp", &PopEquipInfo::obj_lock_pvp)
            .Add("snd_lock", &PopEquipInfo::snd_lock);
    }
};
