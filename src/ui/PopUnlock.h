#pragma once
// The unlock popup of the lobby: it announces the first content that opened and waits to
// be announced; its close lets the content go (new mark on its controls, badges
// refreshed) and shows the next one, until none waits.

#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

class PopUnlock : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Label> lb_desc;
    /// The content shown; -1 when none.
    int open_index = -1;

    /// The close button (and the back key): announces the content shown.
    void Close() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &PopUnlock::lb_title).Add("lb_desc", &PopUnlock::lb_desc);
    }

protected:
    void OnShow() override;
};
