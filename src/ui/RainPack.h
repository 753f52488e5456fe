#pragma once
// A shower of slanted projectiles: one every 0.2 s from up the `angle` direction to a
// random point of the ground line, each with a hit effect where it lands; the pack and
// everything under it go after `time` seconds.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"

#include <deque>
#include <string>

class RainPack : public engine::Component {
public:
    float time = 0.0f;
    float angle = 135.0f; ///< degrees
    float radius_y = 6.0f;
    engine::TemplateRef prefab_shot;
    engine::TemplateRef prefab_hitEff;
    std::string snd_fire;
    std::string snd_hited;
    engine::Handle<engine::GameObject> follower;
    std::deque<engine::Handle<engine::GameObject>> shotList;

    void Fire();
    void OnCompleteTween();
    void PlayHitEffect(float x, float y, float z);
    void CoFinish() { Owner().Destroy(); }

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("Fire", &RainPack::Fire);
        table.Add("CoFinish", &RainPack::CoFinish);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &RainPack::time)
            .Add("angle", &RainPack::angle)
            .Add("radius_y", &RainPack::radius_y)
            .Add("prefab_shot", &RainPack::prefab_shot)
            .Add("prefab_hitEff", &RainPack::prefab_hitEff)
            .Add("snd_fire", &RainPack::snd_fire)
            .Add("snd_hited", &RainPack::snd_hited)
            .Add("follower", &RainPack::follower, engine::Optional("when given, the shower keeps its x"));
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};
