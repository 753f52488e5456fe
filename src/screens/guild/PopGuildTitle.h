#pragma once
// The guild-title page of the guild screen: the hero screens' title list in guild mode, the
// guild titles with their locks and the title worn now.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class PopGuild;
class TitleController;

class PopGuildTitle : public engine::Component {
public:
    engine::Handle<engine::GameObject> objTitleControll;
    engine::Handle<PopGuild> cParent;

    /// Builds the title list of the kind "guild" once.
    void Make();
    /// Sets the title list to guild mode and redraws it.
    void InitGuildTitle();
    bool made = false;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("objTitleControll", &PopGuildTitle::objTitleControll).Add("cParent", &PopGuildTitle::cParent);
    }

private:
    [[nodiscard]] TitleController* List() const;
};
