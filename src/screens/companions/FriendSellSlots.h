/*
 * Declares two independent widgets that report clicks through callbacks and hold no selection of
 * their own. The companion cell is recycled by a grid and reports a uid; the grade toggle is a
 * plain component with a fixed index and reports that index.
 */
#pragma once
// The sale popup's cells: one picked companion, and one grade toggle.

#include "ui/UIReuseGrid.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class ViewFriendIcon;
struct FriendDB;

class FriendSellSlot : public UIReuseScrollViewCell {
public:
    std::function<void(std::int64_t)> action_click;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<ViewFriendIcon> cViewFriendIcon;
    std::shared_ptr<FriendData> friendData;
    // Looked up again whenever SetFriendItem runs; a borrowed pointer, null for an empty cell.
    const FriendDB* friendDB = nullptr;
    std::function<void(FriendSellSlot&, std::int32_t)> action_on_update;
    // Set by UpdateData, with -1 standing for no cell data.
    std::int32_t index = -1;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// Shows the owned companion of the uid; nothing for -1 or one not owned.
    void SetFriendItem(std::int64_t uid);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &FriendSellSlot::obj_info).Add("cViewFriendIcon", &FriendSellSlot::cViewFriendIcon);
    }
};

class FriendSellGradeTabSlot : public engine::Component {
public:
    // Gets the zero-based toggle index, not a grade. The receiver converts it with
    // GetFriendGradeFromUIGradeTab, so index 0 becomes grade 1 and index 2 becomes grade 3.
    std::function<void(std::int32_t)> action_click;
    std::int32_t ui_grade_tab_index = 0;

    /// Toggle i stands for companion grade i + 1.
    [[nodiscard]] static std::int32_t GetFriendGradeFromUIGradeTab(std::int32_t index) { return index + 1; }
    void OnClick() {
        if (action_click) action_click(ui_grade_tab_index);
    }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Registered by name, unlike action_click, which has to be set in code.
        f.Add("ui_grade_tab_index", &FriendSellGradeTabSlot::ui_grade_tab_index);
    }
};
