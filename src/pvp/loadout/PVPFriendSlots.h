/*
 * Keeps for each cell the companion it shows and the callbacks that tie it to its screen. A list
 * cell gets an index through UpdateData, the update callback is expected to answer with SetData,
 * and that redraws the cell. A party position skips the index step and gets companion and position
 * together. Callbacks belong in place before the first SetData, since drawing already consults
 * them. Selection, locks and party mode are not stored in the cells, so a change of them needs
 * another RefreshUI.
 */
#pragma once
// The cells of the PVP companion party screen: an owned companion of the inventory list and
// one position of the PVP party. They draw; what a press does is the screen's.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class FriendIcon;
struct FriendDB;

class PVPSlot_FriendItem : public UIReuseScrollViewCell {
public:
    PVPSlot_FriendItem();
    // A copy takes the callbacks along and reports to the same owner until they are replaced.
    PVPSlot_FriendItem(const PVPSlot_FriendItem&);

    using Friend = std::shared_ptr<FriendData>;

    engine::Handle<FriendIcon> cFriendIcon;
    engine::Handle<engine::GameObject> obj_select;
    engine::Handle<engine::GameObject> obj_equipped;
    Friend cFriendData;
    // Looked up again on each SetData and null without a companion. The cell does not own the row.
    const FriendDB* cFriendDB = nullptr;
    std::function<void(PVPSlot_FriendItem&, std::int32_t)> action_on_update;
    std::function<void(const Friend&)> action_onClick;
    std::function<bool(const Friend&)> func_selected;

    void SetAction_OnClick(std::function<void(const Friend&)> action) { action_onClick = std::move(action); }
    void SetFunc_Selected(std::function<bool(const Friend&)> func) { func_selected = std::move(func); }
    void SetAction_OnUpdate(std::function<void(PVPSlot_FriendItem&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Friend friendData);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cFriendIcon", &PVPSlot_FriendItem::cFriendIcon)
            .Add("obj_select", &PVPSlot_FriendItem::obj_select)
            .Add("obj_equipped", &PVPSlot_FriendItem::obj_equipped);
    }
};

class PVPSlot_Equipped_Friend : public engine::Component {
public:
    PVPSlot_Equipped_Friend();
    PVPSlot_Equipped_Friend(const PVPSlot_Equipped_Friend&);

    using Friend = std::shared_ptr<FriendData>;

    engine::Handle<FriendIcon> cFriendIcon;
    engine::Handle<engine::GameObject> obj_party;
    engine::Handle<engine::GameObject> obj_unParty;
    engine::Handle<engine::GameObject> obj_slot_lock;
    Friend cFriendData;
    // Stored before the redraw, which passes it to func_slot_opened, and sent along with each
    // press.
    std::int32_t idx_equipped_slot = 0;
    std::function<void(const Friend&, std::int32_t)> action_onClick;
    // While this is unset, the position draws neither the lock nor the party marks.
    std::function<bool(std::int32_t)> func_slot_opened;
    // Asked only for an open position; a yes shows obj_party or obj_unParty, depending on whether
    // a companion is present.
    std::function<bool()> func_popType_party;

    void SetAction_OnClick(std::function<void(const Friend&, std::int32_t)> action) { action_onClick = std::move(action); }
    void SetFunc_SlotOpened(std::function<bool(std::int32_t)> func) { func_slot_opened = std::move(func); }
    void SetFunc_PopTypePary(std::function<bool()> func) { func_popType_party = std::move(func); }
    void SetData(Friend friendData, std::int32_t position);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cFriendIcon", &PVPSlot_Equipped_Friend::cFriendIcon)
            .Add("obj_party", &PVPSlot_Equipped_Friend::obj_party)
            .Add("obj_unParty", &PVPSlot_Equipped_Friend::obj_unParty)
            .Add("obj_slot_lock", &PVPSlot_Equipped_Friend::obj_slot_lock);
    }
};
