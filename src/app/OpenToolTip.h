#pragma once
// A press tooltip on a widget: while the widget is held, the lobby's shared tooltip shows this
// widget's title and text beside it.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <string>

class MainScene;

class OpenToolTip : public engine::Component {
public:
    enum class ViewType { Left, Right };

    engine::Handle<MainScene> Main;
    ViewType Viewtype = ViewType::Left;
    std::string s_TitleName;
    std::string s_Desc;

    /// Press opens the shared tooltip, release closes it; nothing without one.
    void OnPress(bool isPressed);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("Main", &OpenToolTip::Main)
            .Add("Viewtype", &OpenToolTip::Viewtype)
            .Add("s_TitleName", &OpenToolTip::s_TitleName)
            .Add("s_Desc", &OpenToolTip::s_Desc);
    }

private:
    void OnCreate() override;
};
