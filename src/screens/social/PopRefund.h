#pragma once
// The refund history: the goods adjustments made to the account (reason, goods, value
// before, adjustment, value after), fetched at most once per stored reply and only
// shown.

#include "ui/UIReuseGrid.h"
#include "ui/PopSubBase.h"

#include "engine/Object.h"
#include "ui/PopAnimCtrl.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <optional>

struct T_WEB_ACCOUNT_MYREFUNDLIST;
struct T_WEB_USER_GOODS_REFUND;

/// One row of the refund history.
class SlotRefund : public UIReuseScrollViewCell {
public:
    const T_WEB_USER_GOODS_REFUND* entry = nullptr;
    std::function<void(SlotRefund&, std::int32_t)> onUpdate;
    engine::Handle<engine::Label> lb_contents;
    engine::Handle<engine::Label> lb_target_goods;
    engine::Handle<engine::Label> lb_old_value;
    engine::Handle<engine::Label> lb_refund_goods;
    engine::Handle<engine::Label> lb_refund_value;
    /// How often the cell was drawn (a bound entry is not drawn again).
    int drawCount = 0;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    /// None clears the labels; another entry binds and draws it; the same entry does nothing.
    void SetData(const T_WEB_USER_GOODS_REFUND* row);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_contents", &SlotRefund::lb_contents)
            .Add("lb_target_goods", &SlotRefund::lb_target_goods)
            .Add("lb_old_value", &SlotRefund::lb_old_value)
            .Add("lb_refund_goods", &SlotRefund::lb_refund_goods)
            .Add("lb_refund_value", &SlotRefund::lb_refund_value);
    }
};

class PopRefund : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<UIReuseGrid> grid;
    engine::Handle<engine::GameObject> obj_slot;
    engine::Handle<engine::GameObject> obj_empty;
    bool isInit = false;

    /// Shows the popup with the stored list, or asks for it when none is stored.
    void OpenUI();
    void OnClick_Close() { Close(); }
    void CloseCallback();
    void CallbackAccountMygoodsRefund(const T_WEB_ACCOUNT_MYREFUNDLIST& reply);
    /// Refills the entries from the stored list.
    void Refresh_Gird();
    /// Redraws the cells and the empty marker.
    void Redraw();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopRefund::anim)
            .Add("grid", &PopRefund::grid)
            .Add("obj_slot", &PopRefund::obj_slot)
            .Add("obj_empty", &PopRefund::obj_empty);
    }
};
