#pragma once
// One cell of the box storage grid: an empty slot, a closed box (its picture by the box's
// reward kind), an opened box showing the goods it gave, or a locked slot that offers the
// next extension. A tap hands the cell to the owner's click callback.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/social/UIReuseGrid.h"

#include <functional>
#include <memory>

class BoxData;

class SlotBoxItem : public social::UIReuseScrollViewCell {
public:
    std::shared_ptr<BoxData> boxData;
    bool bIsLocked = false;

    engine::Handle<engine::GameObject> obj_closed; ///< the closed box
    engine::Handle<engine::Sprite> spr_closed;     ///< its picture
    engine::Handle<engine::GameObject> obj_goods;  ///< what an opened box gave
    engine::Handle<engine::Sprite> spr_goods;
    engine::Handle<engine::Label> lb_goods;
    engine::Handle<engine::GameObject> obj_lock;

    /// Filled by the owner: redraws the cell for an entry.
    std::function<void(SlotBoxItem&, std::int32_t)> onUpdate;

    void UpdateData(std::int32_t entryIndex) override;
    /// Shows a box (closed or opened), or an empty slot for none.
    void SetSlot(std::shared_ptr<BoxData> box);
    /// Shows the slot as locked.
    void LockSlot();
    /// Clears lock and content.
    void ResetSlot();
    /// Stores the click callback, run with the cell on a tap.
    void OnClickSlot(std::function<void(SlotBoxItem&)> action) { onClick_ = std::move(action); }
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_closed", &SlotBoxItem::obj_closed)
            .Add("spr_closed", &SlotBoxItem::spr_closed)
            .Add("obj_goods", &SlotBoxItem::obj_goods)
            .Add("spr_goods", &SlotBoxItem::spr_goods)
            .Add("lb_goods", &SlotBoxItem::lb_goods)
            .Add("obj_lock", &SlotBoxItem::obj_lock);
    }

private:
    std::function<void(SlotBoxItem&)> onClick_;
};
