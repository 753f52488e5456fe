/*
 * Declares two tab components that know their index but not whether they are selected. The owner
 * supplies predicates that RefreshUI queries and a callback that OnClick invokes, so the selection
 * lives in one place outside the tabs.
 */
#pragma once
// The companion screen's tabs: inventory pages of 100 and grade tabs.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>

class FriendInvenTabSlot : public engine::Component {
public:
    // Passed unchanged to all three callbacks, so the owner must count its pages the same way.
    std::int32_t inven_index = 0;
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::GameObject> obj_lock;
    std::function<void(std::int32_t)> action_click;
    std::function<bool(std::int32_t)> func_selected;
    // True shows the lock object. The lock does not block OnClick, so the receiver of action_click
    // has to deal with locked pages.
    std::function<bool(std::int32_t)> func_locked;

    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("inven_index", &FriendInvenTabSlot::inven_index)
            .Add("spr_bg", &FriendInvenTabSlot::spr_bg)
            .Add("obj_lock", &FriendInvenTabSlot::obj_lock);
    }
};

class FriendGradeTabSlot : public engine::Component {
public:
    // Index as the owner numbers its grade tabs; no conversion to a grade happens here.
    std::int32_t grade_tab_index = 0;
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::Label> lb_name;
    std::function<void(std::int32_t)> action_click;
    std::function<bool(std::int32_t)> func_selected;

    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The index is registered along with the widgets, while the callbacks must be set in code
        // before the first RefreshUI to have any effect.
        f.Add("grade_tab_index", &FriendGradeTabSlot::grade_tab_index)
            .Add("spr_bg", &FriendGradeTabSlot::spr_bg)
            .Add("lb_name", &FriendGradeTabSlot::lb_name);
    }
};
