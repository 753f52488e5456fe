#pragma once
// The lobby's hot-time badges: the experience and gold bonus events that are running,
// each with its multiplier and the time left. The badge grid is laid out again only
// when a badge appears or goes.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

class EventView : public engine::Component {
public:
    engine::Handle<engine::Grid> grid;
    engine::Handle<engine::GameObject> obj_exp;
    engine::Handle<engine::Label> lb_exp_time;
    engine::Handle<engine::Label> lb_exp_rate;
    engine::Handle<engine::GameObject> obj_gold;
    engine::Handle<engine::Label> lb_gold_time;
    engine::Handle<engine::Label> lb_gold_rate;

    /// Redraws both badges.
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("grid", &EventView::grid)
            .Add("obj_exp", &EventView::obj_exp)
            .Add("lb_exp_time", &EventView::lb_exp_time)
            .Add("lb_exp_rate", &EventView::lb_exp_rate)
            .Add("obj_gold", &EventView::obj_gold)
            .Add("lb_gold_time", &EventView::lb_gold_time)
            .Add("lb_gold_rate", &EventView::lb_gold_rate);
    }

private:
    void OnCreate() override { RefreshUI(); }
    void OnUpdate() override { RefreshUI(); }
    void Badge(const char* kind, engine::GameObject* badge, engine::Label* time, engine::Label* rate);
};
