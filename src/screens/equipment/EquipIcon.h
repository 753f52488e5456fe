#pragma once
// The equipment icon of the item lists and item cards: picture, grade badge, rarity stars,
// jewel sockets, "+level", main stat, equipped and lock marks and grade name. Every widget
// is an editor-set reference of the owner's layout and may be left empty; each step skips
// what is absent.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <vector>

class EquipData;
struct EquipDB;

class EquipIcon : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    std::vector<engine::Handle<engine::Sprite>> spr_rarity; ///< stars, left to right
    engine::Handle<engine::GameObject> trf_jewel;           ///< child i is socket i, laid out by its grid
    engine::Handle<engine::Label> lb_level;
    engine::Handle<engine::GameObject> obj_equipped;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::Label> lb_stat_type;
    engine::Handle<engine::Label> lb_stat_value;
    engine::Handle<engine::Label> lb_grade;
    engine::Handle<engine::GameObject> obj_info; ///< the root of the widgets above
    /// The item last shown and its table row (kept when an empty slot is shown).
    std::shared_ptr<EquipData> equipData;
    const EquipDB* equipDB = nullptr;

    /// Shows the item; null shows the empty slot.
    void SetData(std::shared_ptr<EquipData> item);
    /// The empty slot: hides `obj_info`.
    void SetSlot();
    /// The short stat name and the main stat value of the item held.
    void SetUIStat();
    /// The equipped mark for an item on the current loadout page, else the lock mark when locked.
    void SetUILock();
    void SetActiveRarity(bool shown);
    /// Hides every widget (an empty frame); `AllOpen` shows them again.
    void AllClose() { SetAllActive(false); }
    void AllOpen() { SetAllActive(true); }

    /// Each jewel socket's icon, where the icon shows sockets.
    static void Lookups(engine::ChildLookups& l) {
        l.IfGivenBelow("trf_jewel", "*/spr_icon");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &EquipIcon::spr_icon)
            .Add("spr_icon_grade", &EquipIcon::spr_icon_grade)
            .Add("spr_rarity", &EquipIcon::spr_rarity)
            .Add("trf_jewel", &EquipIcon::trf_jewel)
            .Add("lb_level", &EquipIcon::lb_level)
            .Add("obj_equipped", &EquipIcon::obj_equipped)
            .Add("obj_lock", &EquipIcon::obj_lock)
            .Add("lb_stat_type", &EquipIcon::lb_stat_type)
            .Add("lb_stat_value", &EquipIcon::lb_stat_value)
            .Add("lb_grade", &EquipIcon::lb_grade)
            .Add("obj_info", &EquipIcon::obj_info);
    }

private:
    void SetAllActive(bool shown);
};
