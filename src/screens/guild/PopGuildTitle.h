#pragma once
// The guild-title page of the guild screen. The title list it shows (the hero screens' title
// controller) does not exist yet: the page builds and refreshes nothing but itself.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class PopGuild;

class PopGuildTitle : public engine::Component {
public:
    engine::Handle<engine::GameObject> objTitleControll;
    engine::Handle<PopGuild> cParent;

    /// Builds the title list of the kind "guild" once.
    void Make() { made = true; }
    /// Sets the title list to guild mode and redraws it.
    void InitGuildTitle() {}
    bool made = false;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("objTitleControll", &PopGuildTitle::objTitleControll).Add("cParent", &PopGuildTitle::cParent);
    }
};
