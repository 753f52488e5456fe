#pragma once
// The jewel tab's inventory cell (one jewel level of the type in view, with its owned
// count) and the socket widget the PVP loadout screens draw one socket of an item with.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

class EquipData;
class PopEquip;

class JewelInvenItem : public engine::Component {
public:
    engine::Handle<PopEquip> cPopEquip;
    /// The jewel id shown; none for an empty cell.
    std::optional<std::string> jewelKey;
    /// The cell's level index.
    int UIIndex = 0;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_level, lb_own;
    engine::Handle<engine::GameObject> obj_equipped, obj_selected;

    void SetData(PopEquip* screen, std::optional<std::string> key, int index);
    /// The cell's button: selects the jewel (the level-10 cell refuses while making).
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEquip", &JewelInvenItem::cPopEquip)
            .Add("spr_icon", &JewelInvenItem::spr_icon)
            .Add("lb_level", &JewelInvenItem::lb_level)
            .Add("lb_own", &JewelInvenItem::lb_own)
            .Add("obj_equipped", &JewelInvenItem::obj_equipped)
            .Add("obj_selected", &JewelInvenItem::obj_selected);
    }
};

/// One socket of an item drawn by its owner's widgets; any of them may be absent.
class JewelIcon : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_info, obj_hammer;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_hall;

    void SetData(const EquipData& item, int index);
    void ResetData();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &JewelIcon::obj_info)
            .Add("obj_hammer", &JewelIcon::obj_hammer)
            .Add("spr_icon", &JewelIcon::spr_icon)
            .Add("lb_hall", &JewelIcon::lb_hall);
    }
};
