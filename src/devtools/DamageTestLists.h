#pragma once
// The costume and equipment entries of the damage test scene and the holder of four
// equipment records.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <array>
#include <memory>

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct EquipDB;
struct AvatarDB;
class EquipData;

class DTEquipItem : public engine::Component {
public:
    const EquipDB* equipDB = nullptr;
    const AvatarDB* avatarDB = nullptr;
    engine::Handle<engine::Sprite> spr_icon, spr_grade;
    engine::Handle<engine::Label> lb_name;

    void SetAvatar(const AvatarDB* row);
    void Set(const EquipDB* row);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &DTEquipItem::spr_icon).Add("spr_grade", &DTEquipItem::spr_grade).Add("lb_name", &DTEquipItem::lb_name);
    }
};

class DTMyEquipSlot : public engine::Component {
public:
    std::array<std::shared_ptr<EquipData>, 4> equipSlots{};
    void SetEquip() {}
    void TestCalcEquipData() {}
};
