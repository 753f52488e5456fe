#pragma once
// Small reusable widget helpers: grey-out of a widget group, fixed slots filled by the visible
// children in order, a press highlight and a help line.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>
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

/// Binds `method` ("OnPress", with true on press and false on release) to the button on the
/// component's object, once; nothing without a button.
void BindPressHandler(engine::Component& component, const std::string& className);

/// Shows its highlight object while its widget is pressed.
class ButtonPressHighlight : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_highLight;

    void OnPress(bool isPressed);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_highLight", &ButtonPressHighlight::obj_highLight);
    }

private:
    void OnCreate() override;
};

/// One line of a help page: an icon (a sprite, or a small template made in its place), a name
/// and a description.
class HelpSlotItem : public engine::Component {
public:
    engine::Handle<engine::Sprite> sprite;
    engine::Handle<engine::Label> txt_ElementName;
    engine::Handle<engine::Label> txt_ElementDesc;
    engine::Handle<engine::GameObject> iconGo;
    float goScale = 0.6f;

    void SetElements(const std::string& iconName, const std::string& name, const std::string& desc, bool isObject);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprite", &HelpSlotItem::sprite)
            .Add("txt_ElementName", &HelpSlotItem::txt_ElementName)
            .Add("txt_ElementDesc", &HelpSlotItem::txt_ElementDesc)
            .Add("goScale", &HelpSlotItem::goScale);
    }

private:
    void OnHide() override;
};
