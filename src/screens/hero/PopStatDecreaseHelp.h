#pragma once
// The battle popup that explains the stat shortfall: a hero below the point the zone or
// dungeon asks for fights with reduced stats.

#include "engine/template/FieldDecl.h"
#include "ui/PopEscapeKey.h"

class PopStatDecreaseHelp : public PopEscapeKey {
public:
    void OpenUI() { Owner().SetActive(true); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopStatDecreaseHelp::gm);
    }
};
