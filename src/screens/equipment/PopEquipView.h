#pragma once
// The read-only card of one item that a box, a package or a reward holds or has just given:
// icon, name, pair type, grade, main stat, option lines, set effects and sockets, without any
// action. A newly obtained item is announced with its grade's sound, the entry tweens and,
// from grade 4, a back light. The lobby holds the one card; a caller shows it and sets the item.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EquipData;
class EquipIcon;
struct EquipDB;
namespace engine {
class Grid;
class ScrollView;
class TweenAlpha;
class TweenPosition;
} // namespace engine

class PopEquipView : public PopSubBase {
public:
    /// Looking at an item, an item just obtained, an item just made (shown as just obtained).
    enum class E_EquipViewStyle { VIEW = 0, GET_NEW = 1, ODIN_CREATE = 2 };
    /// The lowest grade a new item shows the back light for.
    static constexpr std::int32_t kBackLightGrade = 4;

    engine::Handle<engine::GameObject> gradeCommon, gradeSdivine, gradeHell;
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::Label> txt_name, txt_set, txt_pairType;
    engine::Handle<engine::Label> lb_stat_type, lb_init_value, lb_init_scale, lb_stat_value;
    engine::Handle<engine::GameObject> obj_bottom_bg;
    std::vector<engine::Handle<engine::GameObject>> obj_bottom_detail;
    std::vector<engine::Handle<engine::Sprite>> spr_bottom_button;
    engine::Handle<engine::Grid> grid_bottom_button;
    std::vector<engine::Handle<engine::GameObject>> obj_bottom_button;
    engine::Handle<engine::ScrollView> sview_set_stat;
    engine::Handle<engine::GameObject> trf_set_stat, trf_jewelHall, trf_statOption;
    engine::Handle<engine::Label> lb_jewelHall_stat;
    engine::Handle<engine::GameObject> backLight;
    engine::Handle<engine::TweenPosition> tweenPosition;
    engine::Handle<engine::TweenAlpha> tweenAlpha;
    /// The sound of each grade: entry g - 1 for grade g; an entry may be empty.
    std::vector<std::string> snd_grade;
    /// The lobby's share buttons, shown while the card is.
    engine::Handle<engine::GameObject> obj_share;

    E_EquipViewStyle viewStyle = E_EquipViewStyle::VIEW;
    std::shared_ptr<EquipData> equipData;
    const EquipDB* equipDB = nullptr;
    /// The selected bottom tab (0 set, 1 jewels), kept from one item to the next.
    std::int32_t nBottomTab = 0;

    /// Shows the item in a style; `forceBackLight` shows the back light and plays the tweens
    /// whatever the style.
    void SetData(std::shared_ptr<EquipData> item, E_EquipViewStyle style, bool forceBackLight = false);
    void RefreshUI();
    void SetBackLight(bool force);
    /// Restarts each entry tween from its beginning.
    void PlayTween();
    void OnClickOk();
    void OnClick_tab_bottom_set() { SelectBottomTab(0); }
    void OnClick_tab_bottom_jewel() { SelectBottomTab(1); }
    /// Kept for layouts that bind it; the card shows no transfer description.
    void SetUITransDesc() {}

    static void DeclareMethods(engine::MethodTable& m);
    /// Each option line's mark and text.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("trf_statOption", "*/spr_star")
            .GivenBelow("trf_statOption", "*/lb_desc");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gradeCommon", &PopEquipView::gradeCommon)
            .Add("gradeSdivine", &PopEquipView::gradeSdivine)
            .Add("gradeHell", &PopEquipView::gradeHell)
            .Add("equipIcon", &PopEquipView::equipIcon)
            .Add("txt_name", &PopEquipView::txt_name)
            .Add("txt_set", &PopEquipView::txt_set)
            .Add("txt_pairType", &PopEquipView::txt_pairType)
            .Add("lb_stat_type", &PopEquipView::lb_stat_type)
            .Add("lb_init_value", &PopEquipView::lb_init_value)
            .Add("lb_init_scale", &PopEquipView::lb_init_scale)
            .Add("lb_stat_value", &PopEquipView::lb_stat_value)
            .Add("obj_bottom_bg", &PopEquipView::obj_bottom_bg)
            .Add("obj_bottom_detail", &PopEquipView::obj_bottom_detail)
            .Add("spr_bottom_button", &PopEquipView::spr_bottom_button)
            .Add("grid_bottom_button", &PopEquipView::grid_bottom_button)
            .Add("obj_bottom_button", &PopEquipView::obj_bottom_button)
            .Add("sview_set_stat", &PopEquipView::sview_set_stat)
            .Add("trf_set_stat", &PopEquipView::trf_set_stat)
            .Add("trf_jewelHall", &PopEquipView::trf_jewelHall)
            .Add("lb_jewelHall_stat", &PopEquipView::lb_jewelHall_stat)
            .Add("trf_statOption", &PopEquipView::trf_statOption)
            .Add("backLight", &PopEquipView::backLight)
            .Add("tweenPosition", &PopEquipView::tweenPosition)
            .Add("tweenAlpha", &PopEquipView::tweenAlpha)
            .Add("snd_grade", &PopEquipView::snd_grade)
            .Add("obj_share", &PopEquipView::obj_share);
    }

protected:
    void OnShow() override;

private:
    void SelectBottomTab(std::int32_t tab);
    /// Whether the style announces a new item.
    [[nodiscard]] bool IsNew() const { return viewStyle != E_EquipViewStyle::VIEW; }
};
