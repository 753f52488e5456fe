/*
 * Declares a grid cell whose behaviour is supplied from outside through three callbacks. The grid
 * drives it through UpdateData and reads its position back through Index, while the companion
 * arrives separately through SetFriendData. The Show and Hide methods each switch a single widget
 * or a pair, so the callbacks can combine them.
 */
#pragma once
// One cell of the companion inventory: the picture, party label, lock, selection, check and
// new marks of one owned companion (or nothing).

#include "ui/UIReuseGrid.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class ViewFriendIcon;
struct FriendDB;

class FriendItem : public UIReuseScrollViewCell {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<ViewFriendIcon> cViewFriendIcon;
    engine::Handle<engine::Label> lb_equipped;
    engine::Handle<engine::GameObject> obj_lock_mark;
    engine::Handle<engine::GameObject> obj_select_mark;
    engine::Handle<engine::GameObject> obj_check_mark;
    engine::Handle<engine::GameObject> obj_new_mark;
    std::shared_ptr<FriendData> friendData;
    // Table row for friendData, not owned here; null when there is no companion. It is replaced
    // together with friendData in SetFriendData.
    const FriendDB* friendDB = nullptr;
    std::function<void(std::int64_t)> action_click;
    // Receives select, deselect, select-with-check and then the companion's uid. The first three
    // share one type, so swapping them would still compile.
    std::function<void(const Action&, const Action&, const Action&, std::int64_t)> action_refresh;
    std::function<void(FriendItem&, std::int32_t)> action_on_update;
    // Grid position, or -1 while no cell data is attached.
    std::int32_t index = -1;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    void SetFriendData(std::shared_ptr<FriendData> unit);
    void OnClick();
    void ShowSelect();
    void HideSelect();
    void ShowCheckMark();
    void HideCheckMark();
    void ShowSelectAndCheckMark();
    void HideSelectAndCheckMark();
    void ShowLockIcon();
    void HideLockIcon();
    void ShowEquippedText_Current();
    void ShowEquippedText_Other();
    void HideEquippedText();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Lists the widget handles by name. Callbacks, companion and index are left out and keep
        // their defaults until code sets them.
        f.Add("obj_info", &FriendItem::obj_info)
            .Add("cViewFriendIcon", &FriendItem::cViewFriendIcon)
            .Add("lb_equipped", &FriendItem::lb_equipped)
            .Add("obj_lock_mark", &FriendItem::obj_lock_mark)
            .Add("obj_select_mark", &FriendItem::obj_select_mark)
            .Add("obj_check_mark", &FriendItem::obj_check_mark)
            .Add("obj_new_mark", &FriendItem::obj_new_mark);
    }
};
