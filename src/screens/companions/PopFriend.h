#pragma once
// The companion screen. Only what the lobby reads exists so far; the companion
// screens fill it in.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopBase.h"

class PopFriend : public PopBase {
public:
    /// The reforge popup of the companion detail; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> popReforgeFriend;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("popReforgeFriend", &PopFriend::popReforgeFriend);
    }
};
