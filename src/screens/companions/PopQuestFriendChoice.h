#pragma once
// The list of the owned companions that fit one requirement of an expedition slot; a tap
// puts the companion into the requirement or takes it out again.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <array>
#include <cstdint>
#include <memory>

class FriendData;
class PopQuestSlot;
class UIReuseGrid;
struct FriendAdventureDB;

class PopQuestFriendChoice : public PopSubBase {
public:
    engine::Handle<UIReuseGrid> r_FriendGrid;
    engine::Handle<engine::GameObject> obj_cell_template;
    engine::Handle<PopQuestSlot> cParent;
    bool Init = false;
    const FriendAdventureDB* avDB = nullptr;
    /// The companion last picked per requirement.
    std::array<std::shared_ptr<FriendData>, 4> fData;
    engine::Handle<engine::GameObject> tr_Friendlist;
    std::int32_t i_SlotIndex = -1;
    engine::Handle<engine::GameObject> obj_NoFriend;

    /// Opens the list for requirement `index` of the slot's expedition.
    void openUI(PopQuestSlot& slot, const FriendAdventureDB& row, std::int32_t index);
    void InitUI();
    void RefreshUI();
    void insertfriendgrid(std::shared_ptr<FriendData> unit);
    engine::GameObject* CreateFriendSlotFunc();
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("r_FriendGrid", &PopQuestFriendChoice::r_FriendGrid)
            .Add("obj_cell_template", &PopQuestFriendChoice::obj_cell_template)
            .Add("tr_Friendlist", &PopQuestFriendChoice::tr_Friendlist)
            .Add("obj_NoFriend", &PopQuestFriendChoice::obj_NoFriend);
    }
};
