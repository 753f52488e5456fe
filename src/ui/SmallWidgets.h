#pragma once
// Small reusable widget helpers: grey-out of a widget group and fixed slots filled by the
// visible children in order.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

/// Tints a group of widgets grey and back.
class DisableColor : public engine::Component {
public:
    std::vector<engine::Handle<engine::Widget>> list;

    void Enable();
    void Disable();
    /// Records the widgets' colours once.
    void CheckOrgColor();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("list", &DisableColor::list);
    }

private:
    void OnCreate() override {
        if (!list.empty()) CheckOrgColor();
    }
    std::vector<engine::Color> orgColorList;
    bool bInit = false;
};

/// Places the active children, in child order, on positions recorded from all children.
class GridCustom : public engine::Component {
public:
    std::vector<engine::Vec3> posList;

    void InitPos();
    void RePosition();
    void Excute();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("posList", &GridCustom::posList);
    }

private:
    void OnShow() override { RePosition(); }
};
