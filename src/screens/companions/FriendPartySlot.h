#pragma once
// One position of the shown party page: lock by hero level, the companion's picture and
// lock mark, and the mode's arrow or take-out mark.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class ViewFriendIcon;
class PopFriend;
struct FriendDB;

class FriendPartySlot : public engine::Component {
public:
    engine::Handle<PopFriend> cParent;
    std::function<void(const std::shared_ptr<FriendData>&, std::int32_t)> action_click;
    std::function<bool(std::int32_t)> func_slot_opened;
    engine::Handle<engine::GameObject> obj_slot_lock;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<ViewFriendIcon> cViewFriendIcon;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_arrow;
    engine::Handle<engine::GameObject> obj_unequipped;
    std::shared_ptr<FriendData> friendData;
    const FriendDB* friendDB = nullptr;
    std::int32_t ui_slot_position = 0;

    void SetAction(std::function<void(const std::shared_ptr<FriendData>&, std::int32_t)> action) {
        action_click = std::move(action);
    }
    void SetFunc(std::function<bool(std::int32_t)> opened) { func_slot_opened = std::move(opened); }
    void SetFriendData(std::shared_ptr<FriendData> unit, std::int32_t position);
    void RefreshUI();
    void OnClick();
    /// Pressing a filled slot shows the screen's stat card beside it; releasing hides it.
    void OnPress(bool isPressed);
    /// Refills the stat card for this slot, leaving it shown or hidden.
    void OnToolTipCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &FriendPartySlot::cParent)
            .Add("obj_slot_lock", &FriendPartySlot::obj_slot_lock)
            .Add("obj_info", &FriendPartySlot::obj_info)
            .Add("cViewFriendIcon", &FriendPartySlot::cViewFriendIcon)
            .Add("obj_lock", &FriendPartySlot::obj_lock)
            .Add("obj_arrow", &FriendPartySlot::obj_arrow)
            .Add("obj_unequipped", &FriendPartySlot::obj_unequipped);
    }

protected:
    void OnCreate() override;
};
