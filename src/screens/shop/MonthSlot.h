#pragma once
// One pass of the monthly pass screen: its days left and expiry, whether today's good
// was claimed, and the button that claims it or, for a pass that does not run, buys it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>

class PopMonth;
class SMonth;
struct NewShopDB;

class MonthSlot : public engine::Component {
public:
    engine::Handle<PopMonth> cParent;
    std::string strMonthId;
    const NewShopDB* nSDB = nullptr;

    engine::Handle<engine::Label> lb_count;
    engine::Handle<engine::Label> lb_remain_day;
    engine::Handle<engine::Label> lb_expire;
    engine::Handle<engine::GameObject> obj_today_done;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_button;
    engine::Handle<engine::Label> lb_button;
    engine::Handle<engine::GameObject> noti;

    /// Takes the pass row of the id and draws.
    void SetData(const std::string& monthId);
    void OnClickGet();
    /// Whether the slot's badge is on.
    [[nodiscard]] bool IsNotiOn() const;
    /// Whether the slot's badge would be on for the pass id (the screen may not have drawn it yet).
    [[nodiscard]] bool IsNotiOnFor(const std::string& monthId) const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &MonthSlot::cParent)
            .Add("lb_count", &MonthSlot::lb_count)
            .Add("lb_remain_day", &MonthSlot::lb_remain_day)
            .Add("lb_expire", &MonthSlot::lb_expire)
            .Add("obj_today_done", &MonthSlot::obj_today_done)
            .Add("obj_lock", &MonthSlot::obj_lock)
            .Add("obj_button", &MonthSlot::obj_button)
            .Add("lb_button", &MonthSlot::lb_button)
            .Add("noti", &MonthSlot::noti);
    }

private:
    /// The pass state of the id; null when it has none.
    [[nodiscard]] const SMonth* State() const;
    /// Days left: 0 for a pass without a state.
    [[nodiscard]] int Days() const;
};
