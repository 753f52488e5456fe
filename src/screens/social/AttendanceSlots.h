#pragma once
// The cells of the attendance screen: a day of the calendar and an accumulated-days
// reward. Both are goods icons with a check mark; pressing one shows its reward
// tooltip.

#include "ui/GenericItemSlot.h"

#include "data/tables/AttendanceTables.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

/// What both cells share: their row, the check mark and the tooltip callbacks.
template <class Row>
class AttendanceCell : public GenericItemSlot {
public:
    std::optional<Row> row;
    engine::Handle<engine::GameObject> obj_check;
    std::function<void(const Row&)> onShowDesc;
    std::function<void()> onHideDesc;

    /// Binds the row and shows its goods.
    void SetSlot(const Row& reward) {
        row = reward;
        GenericItemSlot::SetSlot(reward.item_type, reward.item_count, ':');
    }
    void SetCheck(bool on) {
        if (auto* check = obj_check.Get()) check->SetActive(on);
    }
    /// Pressed: the tooltip; released or dragged off: hidden.
    void OnPress() {
        if (row && onShowDesc) onShowDesc(*row);
    }
    void OnRelease() {
        if (onHideDesc) onHideDesc();
    }
    void OnDragOut() { OnRelease(); }

    template <class Cell>
    static void DeclareCellMethods(engine::MethodTable& m) {
        m.Add("OnPress", &Cell::OnPress);
        m.Add("OnRelease", &Cell::OnRelease);
        m.Add("OnDragOut", &Cell::OnDragOut);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        GenericItemSlot::Fields(f);
        f.Add("obj_check", &AttendanceCell::obj_check,
             engine::Optional("the reward tooltip's slot shows no check mark"));
    }
};

class AttendanceSlot : public AttendanceCell<AttendanceDB> {
public:
    engine::Handle<engine::GameObject> obj_vip;
    engine::Handle<engine::Label> lb_vip;
    std::function<void(const AttendanceDB&)> onClick;

    /// Clears the icon and hides the VIP bonus.
    void ResetSlot() override;
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        AttendanceCell::Fields(f);
        f.Add("obj_vip", &AttendanceSlot::obj_vip,
             engine::Optional("the reward tooltip's slot shows no VIP bonus")).Add("lb_vip", &AttendanceSlot::lb_vip,
                  engine::Optional("the reward tooltip's slot shows no VIP bonus"));
    }
};

class AccumulateSlot : public AttendanceCell<AccumulateDB> {
public:
    engine::Handle<engine::Label> lb_day;
    engine::Handle<engine::GameObject> obj_effect;
    std::function<void()> onClick;

    /// Clears the icon, the day label, the click, the effect and the check mark.
    void ResetSlot() override;
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        AttendanceCell::Fields(f);
        f.Add("lb_day", &AccumulateSlot::lb_day).Add("obj_effect", &AccumulateSlot::obj_effect);
    }
};
