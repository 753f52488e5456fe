/*
 * The button click goes through the inherited Close to the popup stack; since this class installs
 * no closeCallBack, the stack deactivates the popup unless other code sets one.
 */
#pragma once
// A plain notice with one button that closes it.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

class MainScene;

class PopSubOk : public PopSubBase {
public:
    engine::Handle<MainScene> main;

    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickOk", &PopSubOk::OnClickOk);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopSubOk::main);
    }
};
