#pragma once
// The cells of the attendance screen: a day of the calendar and an accumulated-days
// reward. Both are goods icons with a check mark; pressing one shows its reward
// tooltip.

#include "ui/GenericItemSlot.h"

#include "data/tables/AttendanceTables.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

class AttendanceSlot : public GenericItemSlot {
public:
    std::optional<AttendanceDB> row;
    engine::Handle<engine::GameObject> obj_vip;
    engine::Handle<engine::Label> lb_vip;
    engine::Handle<engine::GameObject> obj_check;
    std::function<void(const AttendanceDB&)> onClick;
    std::function<void(const AttendanceDB&)> onShowDesc;
    std::function<void()> onHideDesc;

    /// Clears the icon and hides the VIP bonus.
    void ResetSlot() override;
    /// Binds the day's row and shows its goods.
    void SetSlot(const AttendanceDB& day);
    void SetCheck(bool on);
    void OnClick();
    /// Pressed: the tooltip; released: hidden.
    void OnPress();
    void OnRelease();
    void OnDragOut();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        GenericItemSlot::Fields(f);
        f.Add("obj_vip", &AttendanceSlot::obj_vip)
            .Add("lb_vip", &AttendanceSlot::lb_vip)
            .Add("obj_check", &AttendanceSlot::obj_check);
    }
};

class AccumulateSlot : public GenericItemSlot {
public:
    std::optional<AccumulateDB> row;
    engine::Handle<engine::Label> lb_day;
    engine::Handle<engine::GameObject> obj_check;
    engine::Handle<engine::GameObject> obj_effect;
    std::function<void()> onClick;
    std::function<void(const AccumulateDB&)> onShowDesc;
    std::function<void()> onHideDesc;

    /// Clears the icon, the day label, the click, the effect and the check mark.
    void ResetSlot() override;
    /// Binds the row and shows its goods.
    void SetSlot(const AccumulateDB& reward);
    void SetCheck(bool on);
    void OnClick();
    void OnPress();
    void OnRelease();
    void OnDragOut();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        GenericItemSlot::Fields(f);
        f.Add("lb_day", &AccumulateSlot::lb_day)
            .Add("obj_check", &AccumulateSlot::obj_check)
            .Add("obj_effect", &AccumulateSlot::obj_effect);
    }
};
