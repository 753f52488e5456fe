/*
 * Polls the hot-time clock on creation and on each update, showing a badge with fresh texts while
 * its event runs and hiding it otherwise.
 */
#include "screens/social/EventView.h"

#include "data/TextFormat.h"
#include "state/MgrTime.h"

void EventView::RefreshUI() {
    Badge("user_exp", obj_exp.Get(), lb_exp_time.Get(), lb_exp_rate.Get());
    Badge("gold", obj_gold.Get(), lb_gold_time.Get(), lb_gold_rate.Get());
}

// Each of the three widgets may be null; its part is then skipped.
void EventView::Badge(const char* kind, engine::GameObject* badge, engine::Label* time, engine::Label* rate) {
    auto& clock = MgrTime::Instance();
    if (clock.IsActivated_hot_time_event(kind)) {
        if (badge && !badge->ActiveSelf()) {
            badge->SetActive(true);
            if (auto* g = grid.Get()) g->Reposition();
        }
        if (time) time->text = MgrTime::GetUIRemainTime_hour_minute(clock.GetRemainSeconds_hot_time_event(kind));
        // The added rate is a percentage: 50 gives 1 + 50/100 and reads "X1.5배".
        if (rate)
            rate->text = text::Format("X{0:F1}배", 1.0f + static_cast<float>(clock.GetAddRate_hot_time_event(kind)) / 100.0f);
        return;
    }
    if (badge && badge->ActiveSelf()) {
        badge->SetActive(false);
        if (auto* g = grid.Get()) g->Reposition();
    }
}
