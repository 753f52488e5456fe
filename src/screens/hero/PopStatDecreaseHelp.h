#pragma once
// The battle popup that explains the stat shortfall: a hero below the point the zone or
// dungeon asks for fights with reduced stats. Its content is fixed in its layout.

#include "engine/ComponentType.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopEscapeKey.h"

class PopStatDecreaseHelp : public PopEscapeKey {
public:
    void OpenUI() { Owner().SetActive(true); }
    void OnClickClose() { Close(); }
    // The layout binds these; the help has one page.
    void RefreshUI() {}
    void OnClickPreviousArrow() {}
    void OnClickNextArrow() {}

    static void DeclareMethods(engine::MethodTable& m) {
        PopEscapeKey::DeclareMethods(m);
        m.Add("OnClickClose", &PopStatDecreaseHelp::OnClickClose);
        m.Add("OnClickPreviousArrow", &PopStatDecreaseHelp::OnClickPreviousArrow);
        m.Add("OnClickNextArrow", &PopStatDecreaseHelp::OnClickNextArrow);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopStatDecreaseHelp::gm);
    }
};
