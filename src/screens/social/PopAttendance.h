#pragma once
// The daily attendance: a calendar of the player's attendance group with today's
// reward, and a row of rewards for accumulated attendance days, one page at a time.
// The server decides the day and what is due; the screen draws from the player state
// and sends the claims. It stays open while today's reward waits.

#include "screens/social/AttendanceSlots.h"
#include "screens/social/ToolTipDescAttendReward.h"
#include "ui/PopBase.h"

#include "engine/Object.h"
#include "ui/PopAnimCtrl.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

struct AccumulateDB;
struct AttendanceDB;
struct T_WEB_GOODS_DATA;

class PopAttendance : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    /// The calendar: every AttendanceSlot below it is a day cell, in child order.
    engine::Handle<engine::GameObject> obj_calendar;
    std::vector<engine::Handle<AccumulateSlot>> accum_slots;
    engine::Handle<engine::Label> lb_accumulate;
    engine::Handle<engine::GameObject> obj_today_effect;
    engine::Handle<engine::GameObject> obj_accum_effect;
    engine::Handle<ToolTipDescAttendReward> tooltip;
    /// The day cells, gathered once.
    std::vector<engine::Handle<AttendanceSlot>> slots;

    /// Shows the screen when global row 102, read as a float, is above 0.
    void Open();
    /// Draws the calendar and the accumulated page from the player state.
    void Make() override;
    /// Today's cell: claims today's reward, or says it was taken.
    void GetTodayAttendReward();
    /// The claimable accumulated cell: claims the next reached accumulated reward.
    void GetAccumReward();
    void ShowRewardDesc(const AttendanceDB& row);
    void ShowRewardDesc(const AccumulateDB& row);
    void ShowOffDesc();
    /// The popup stack's close: refused while today's reward waits; else the close
    /// tween and the next pending lobby popup.
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopAttendance::anim)
            .Add("obj_calendar", &PopAttendance::obj_calendar)
            .Add("accum_slots", &PopAttendance::accum_slots)
            .Add("lb_accumulate", &PopAttendance::lb_accumulate)
            .Add("obj_today_effect", &PopAttendance::obj_today_effect)
            .Add("obj_accum_effect", &PopAttendance::obj_accum_effect)
            .Add("tooltip", &PopAttendance::tooltip);
    }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void CallbackReward(const T_WEB_GOODS_DATA* goods);
    void MakeAccumulated();
};
