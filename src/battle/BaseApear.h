#pragma once
// The base of a unit's entrance: it plays at the latest `maxApearTime` seconds after
// creation, and tells the unit when the entrance is over.

#include "battle/BaseUnit.h"
#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string>

class BaseApear : public engine::Component {
public:
    bool playOnStart = false;
    float actionDistance = 2.0f;
    std::string clip_name = "idle";
    engine::TemplateRef startEff;
    engine::TemplateRef endEff;
    engine::Handle<GameManager> gm;
    engine::Handle<BaseUnit> owner;
    bool bStarted = false;
    bool bStoped = false;
    engine::Handle<engine::GameObject> stopTarget;
    float maxApearTime = 5.0f;

    virtual void Play() {}
    virtual void Stop() {}
    /// Plays the appearance if it has not started yet.
    void CoFinish() {
        if (bStarted) return;
        Play();
        bStarted = true;
    }
    /// Copies of the effect's children under the unit, each gone when its clip ends.
    void PlayEffect(engine::GameObject* templ);

    static void DeclareMethods(engine::MethodTable& table) { table.Add("CoFinish", &BaseApear::CoFinish); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("playOnStart", &BaseApear::playOnStart)
            .Add("actionDistance", &BaseApear::actionDistance)
            .Add("clip_name", &BaseApear::clip_name)
            .Add("startEff", &BaseApear::startEff)
            .Add("endEff", &BaseApear::endEff)
            .Add("maxApearTime", &BaseApear::maxApearTime);
    }

protected:
    BaseApear() = default;
    BaseApear(const BaseApear&) = default;
    void OnCreate() override;
};

/// An entrance by a fall from above: hidden until a target comes within reach (or at
/// once), then the body drops from `height` over `dropTime` seconds.
class DropApear : public BaseApear {
public:
    float height = 1.0f;
    float dropTime = 0.5f;

    void Play() override;
    void Stop() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseApear::Fields(f);
        f.Add("height", &DropApear::height).Add("dropTime", &DropApear::dropTime);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    [[nodiscard]] engine::GameObject* Body() const;
    void ShowBody(bool shown);
};
