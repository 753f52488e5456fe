#pragma once
// One cell of the dungeon list: the dungeon's name, icon, entry limit, dungeon point and
// lock with its unlock condition.

#include "data/tables/DungeonTables.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>

class PopDungeon;

class DungeonSlot : public engine::Component {
public:
    engine::Handle<PopDungeon> cParent;
    engine::Handle<engine::Label> txt_dungeon_name;
    engine::Handle<engine::Label> txt_count;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::Label> txt_maxLevel;
    engine::Handle<engine::Label> txt_equip_point;
    std::string dungeon_id;
    const ExtraDungeonDB* extraDungeonDB = nullptr;

    /// Looks the row up by its full key and redraws the cell.
    void SetData(const std::string& fullKey, const std::string& dungeonId);
    void OnClick();
    /// Scales to 0.95 while pressed, back to 0.9 on release.
    void OnPress(bool pressed);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &DungeonSlot::cParent)
            .Add("txt_dungeon_name", &DungeonSlot::txt_dungeon_name)
            .Add("txt_count", &DungeonSlot::txt_count)
            .Add("spr_icon", &DungeonSlot::spr_icon)
            .Add("obj_lock", &DungeonSlot::obj_lock)
            .Add("txt_maxLevel", &DungeonSlot::txt_maxLevel)
            .Add("txt_equip_point", &DungeonSlot::txt_equip_point);
    }
};
