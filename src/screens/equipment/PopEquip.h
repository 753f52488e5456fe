#pragma once
// The equipment screen. Only what the lobby calls exists so far; the equipment
// screens fill it in.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopBase.h"

class PopEquip : public PopBase {
public:
    /// The reforge popup of the screen's item detail; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> popReforge;
    int initCount = 0;

    /// Rebuilds the screen's loadout and inventory from the player state.
    void InitEquip() { ++initCount; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("popReforge", &PopEquip::popReforge);
    }
};
