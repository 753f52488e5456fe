#pragma once
// One requirement cell of an expedition slot: the race, grade and least rank asked for, and
// its red dot when an owned companion would fit.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>

class PopQuestSlot;
struct FriendAdventureDB;

class PopQuestFirendTypeSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_type;
    engine::Handle<engine::Sprite> spr_Grade;
    engine::Handle<engine::Label> spr_Level;
    engine::Handle<engine::GameObject> tr_Rank;
    std::int32_t SlotIndex = -1;
    engine::Handle<PopQuestSlot> cParent;
    engine::Handle<engine::GameObject> obj_noti;

    /// Shows requirement `index` of the expedition row for the slot.
    void SetData(const FriendAdventureDB& row, std::int32_t index, PopQuestSlot& slot);
    void SetNoti(bool on);
    [[nodiscard]] std::int32_t IndexCheck() const { return SlotIndex; }
    /// Opens the companion choice of this requirement while the slot waits for companions.
    void OnClickOpenFriendChoice();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_type", &PopQuestFirendTypeSlot::spr_type)
            .Add("spr_Grade", &PopQuestFirendTypeSlot::spr_Grade)
            .Add("spr_Level", &PopQuestFirendTypeSlot::spr_Level)
            .Add("tr_Rank", &PopQuestFirendTypeSlot::tr_Rank)
            .Add("obj_noti", &PopQuestFirendTypeSlot::obj_noti);
    }
};
