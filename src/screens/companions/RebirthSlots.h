#pragma once
// The rebirth panel's cells: one candidate material companion, and one material entry of
// the rebirth row (a goods cost or the material companion).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

class EquipData;
class EquipIcon;
class FriendData;
class FriendIcon;
class PopRebirthFriend;

class RebirthFriendSlot : public engine::Component {
public:
    engine::Handle<FriendIcon> FriendIcon_;
    std::shared_ptr<FriendData> FriendData_;
    engine::Handle<PopRebirthFriend> cParent;
    engine::Handle<engine::GameObject> gSelect;

    void SetData(std::shared_ptr<FriendData> unit);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("FriendIcon", &RebirthFriendSlot::FriendIcon_)
            .Add("cParent", &RebirthFriendSlot::cParent)
            .Add("gSelect", &RebirthFriendSlot::gSelect);
    }
};

class RebirthMatSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_Mat;
    engine::Handle<engine::Label> lb_Cost;
    engine::Handle<EquipIcon> slot_Equip;
    engine::Handle<FriendIcon> slot_Friend;
    /// Children carry the atlases: 0 for items and companions, 1 for goods.
    engine::Handle<engine::GameObject> Atlas;

    void SetFriendData(std::shared_ptr<FriendData> unit);
    void AllClose();
    void SetMatData(const std::string& name, const std::string& kind);
    void SetCostData(const std::string& kind, std::int64_t amount);
    /// With an item: draws a new item of its id at the level with the rebirth count; without:
    /// the item cell keeps only its frame.
    void SetEquipRebirthLine(std::int32_t count, const std::shared_ptr<EquipData>& item, std::int32_t level);
    void SetEquipData(std::shared_ptr<EquipData> item);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_Mat", &RebirthMatSlot::spr_Mat)
            .Add("lb_Cost", &RebirthMatSlot::lb_Cost)
            .Add("slot_Equip", &RebirthMatSlot::slot_Equip)
            .Add("slot_Friend", &RebirthMatSlot::slot_Friend)
            .Add("Atlas", &RebirthMatSlot::Atlas);
    }
};
