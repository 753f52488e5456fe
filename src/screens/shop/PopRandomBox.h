#pragma once
// The random-box screen. Only what the lobby reads exists so far; the shop
// screens fill it in.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopBase.h"

class PopRandomBox : public PopBase {
public:
    /// The box-opening popup; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> cPopOpenRandomBox;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopOpenRandomBox", &PopRandomBox::cPopOpenRandomBox);
    }
};
