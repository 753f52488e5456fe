#pragma once
// The quit dialog of the lobby: not on the popup stack. The lobby's back key on an
// empty stack shows it; its button quits the application.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>

class PopExit : public engine::Component {
public:
    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Label> lb_subTitle;
    engine::Handle<engine::Label> lb_desc;

    /// Fills the three labels and shows the dialog.
    void SetData(const std::string& desc, const std::string& title, const std::string& subTitle) {
        if (auto* l = lb_desc.Get()) l->text = desc;
        if (auto* l = lb_title.Get()) l->text = title;
        if (auto* l = lb_subTitle.Get()) l->text = subTitle;
        Owner().SetActive(true);
    }
    void OnClickClose() { GetEngine().GetApplication().Quit(); }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnClickClose", &PopExit::OnClickClose); }
    static void Lookups(engine::ChildLookups& l) { l.Given("lb_title").Given("lb_subTitle").Given("lb_desc"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &PopExit::lb_title)
            .Add("lb_subTitle", &PopExit::lb_subTitle)
            .Add("lb_desc", &PopExit::lb_desc);
    }
};
