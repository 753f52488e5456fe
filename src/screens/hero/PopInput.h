#pragma once
// The hero name and kingdom input. Only the step the lobby sets and its name
// choice sub-popup exist so far; the hero screens fill it in.

#include "screens/hero/PopSelectingHeroName.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

class PopInput : public PopSubBase {
public:
    enum class E_Step { NO_NAME = 0, NO_NATION = 1 };
    E_Step EStep = E_Step::NO_NAME;
    std::string strSex = "m";
    std::string strHeroName;
    /// The name choice offered when a guest name is stored, a child of the input.
    engine::Handle<PopSelectingHeroName> popSelectingHeroName;
    int createCount = 0;

    /// Sends the kingdom choice (step 1) or the hero name (step 0).
    void CreateHeroName() { ++createCount; }
    /// Ends the input: empties the popup stack and hides the input with its choice.
    void Close_2() {
        PopStack::Init();
        Owner().SetActive(false);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("popSelectingHeroName", &PopInput::popSelectingHeroName);
    }
};
