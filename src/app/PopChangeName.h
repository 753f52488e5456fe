#pragma once
// The hero rename for one rename ticket, opened from the hero profile.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "ui/PopSubBase.h"

class MainScene;
class PopHeroInfo;
struct T_WEB_ACCOUNT_HERO_NAME_CHAGNGE;

class PopChangeName : public PopSubBase {
public:
    engine::Handle<PopHeroInfo> cHeroInfo;
    /// The lobby root (its name label, top bar and toast).
    engine::Handle<MainScene> main;
    engine::Handle<engine::TextInput> input_name;

    /// Checks the name and the ticket, then sends the rename.
    void OnClickOk();
    void OnClickClose() { PopStack::Close(); }
    void CallbackHeroNameChange(const T_WEB_ACCOUNT_HERO_NAME_CHAGNGE& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cHeroInfo", &PopChangeName::cHeroInfo)
            .Add("main", &PopChangeName::main)
            .Add("input_name", &PopChangeName::input_name);
    }
};
