#pragma once
// The lobby's report of the offline reward granted at login: the time away, the gold,
// experience and honour coins gained, and the boxes granted, in a grid of 300 entries of
// recycled cells. Nothing is claimed here; closing lets the lobby show its next item.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/UIReuseGrid.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class MainScene;

class PopOfflineModeBoxSlot : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_box_icon, spr_box_icon_grade;
    std::vector<engine::Handle<engine::GameObject>> obj_stars;
    engine::Handle<engine::Label> lb_level;
    std::function<void(PopOfflineModeBoxSlot& cell, std::int32_t index)> action_on_update;

    void SetActionOnUpdate(std::function<void(PopOfflineModeBoxSlot&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    /// Shows a held box by uid; an unknown uid (or -1) leaves the cell empty.
    void SetBoxData(std::int64_t uid);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &PopOfflineModeBoxSlot::obj_info)
            .Add("spr_box_icon", &PopOfflineModeBoxSlot::spr_box_icon)
            .Add("spr_box_icon_grade", &PopOfflineModeBoxSlot::spr_box_icon_grade)
            .Add("obj_stars", &PopOfflineModeBoxSlot::obj_stars)
            .Add("lb_level", &PopOfflineModeBoxSlot::lb_level);
    }
};

class PopOfflineMode : public PopSubBase {
public:
    static constexpr std::int32_t kEntries = 300;

    MainScene* main = nullptr; ///< the lobby that opened it
    engine::Handle<engine::Label> lb_away_time, lb_gold, lb_honor, lb_exp;
    engine::Handle<UIReuseGrid> grid_box_slots;
    std::string obj_box_slot; ///< the template of one box cell
    bool bInit = false;

    void OpenUI(MainScene* lobby);
    void RefreshUI();
    void OnClickClose();
    /// "{0}분" below an hour, else "{0}시간 {1}분".
    [[nodiscard]] static std::string AwayText(std::int64_t seconds);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_away_time", &PopOfflineMode::lb_away_time)
            .Add("lb_gold", &PopOfflineMode::lb_gold)
            .Add("lb_honor", &PopOfflineMode::lb_honor)
            .Add("lb_exp", &PopOfflineMode::lb_exp)
            .Add("grid_box_slots", &PopOfflineMode::grid_box_slots)
            .Add("obj_box_slot", &PopOfflineMode::obj_box_slot);
    }
};
