#pragma once
// The lobby's backdrop: one of its backdrops drawn at random with the day or night music
// (or a single backdrop with its own music), then the lobby's music starts.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <vector>

class MainScene;

class TimeBackground : public engine::Component {
public:
    engine::Handle<MainScene> main;
    bool bSingle = false;
    std::string snd_single;
    std::string snd_day;
    std::string snd_night;
    std::vector<engine::Handle<engine::GameObject>> bgList;
    /// The backdrop's own draw, seeded from the server clock: scenery never shifts the
    /// rolls of the battles that follow.
    engine::Random draw;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &TimeBackground::main)
            .Add("bSingle", &TimeBackground::bSingle)
            .Add("snd_single", &TimeBackground::snd_single)
            .Add("snd_day", &TimeBackground::snd_day)
            .Add("snd_night", &TimeBackground::snd_night)
            .Add("bgList", &TimeBackground::bgList);
    }

private:
    void OnStart() override;
};
