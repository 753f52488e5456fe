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
    engine::TemplateRef prefab_startEffect;
    engine::TemplateRef prefab_endEffect;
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
            .Add("prefab_startEffect", &BaseApear::prefab_startEffect)
            .Add("prefab_endEffect", &BaseApear::prefab_endEffect)
            .Add("maxApearTime", &BaseApear::maxApearTime);
    }

protected:
    BaseApear();
    BaseApear(const BaseApear&);
    void OnCreate() override;
    /// The target check ahead of the unit: a hit is kept in `stopTarget`; true on a hit.
    bool TargetInReach();
    /// The unit's visible body (its sprite or bone player's object), or null.
    [[nodiscard]] engine::GameObject* Body() const;
};

/// An entrance by a jump: the unit stands hidden until a target comes within reach (or
/// at once), then jumps `distance` forward; contact with a target ends the jump early.
class JumpApear : public BaseApear {
public:
    float height = 0.5f;
    float distance = 0.0f;
    float time = 0.5f;
    engine::Vec3 pos_shadow;

    void Play() override;
    void Stop() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseApear::Fields(f);
        f.Add("height", &JumpApear::height).Add("distance", &JumpApear::distance).Add("time", &JumpApear::time);
    }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowUnit(bool shown);
};

/// An entrance by a rush: the unit's move speed grows by `speed_rate` times for `time` seconds.
class MoveApear : public BaseApear {
public:
    static constexpr const char* kUid = "MoveAppear";
    float time = 0.5f;
    float speed_rate = 3.0f;

    void Play() override;
    void Stop() override;

    static void DeclareMethods(engine::MethodTable& table) {
        BaseApear::DeclareMethods(table);
        table.Add("Stop", &MoveApear::Stop);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseApear::Fields(f);
        f.Add("time", &MoveApear::time).Add("speed_rate", &MoveApear::speed_rate);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// An entrance that changes nothing: only the base's fallback marks it started.
class BurrowApear : public BaseApear {
public:
    void Play() override {}
    void Stop() override {}
};

/// A timed speed boost at creation, with an object shown while it lasts.
class NewMoveAppear : public engine::Component {
public:
    float time = 1.0f;
    float speed_rate = 4.0f;
    engine::Handle<engine::GameObject> appearObject;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &NewMoveAppear::time)
            .Add("speed_rate", &NewMoveAppear::speed_rate)
            .Add("appearObject", &NewMoveAppear::appearObject);
    }

private:
    void OnStart() override;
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
    void ShowBody(bool shown);
};
