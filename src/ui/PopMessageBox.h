#pragma once
// The lobby's server-message box (a full screen): one row per stored server message,
// newest first, up to the first empty entry. Its close button is the full screen's close:
// the lobby refresh, then the closing tween.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopBase.h"

class PopMessageBox : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> objScrollGrid; ///< its children are the message rows

    static void Lookups(engine::ChildLookups& l) { l.Given("objScrollGrid"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopMessageBox::main)
            .Add("anim", &PopMessageBox::anim)
            .Add("objScrollGrid", &PopMessageBox::objScrollGrid);
    }

protected:
    void OnShow() override;
};
