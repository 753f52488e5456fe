#pragma once
// A burst of random explosions: every 0.3 s one to count - 1 random effect groups (the
// direct children) play their clips, and the pack goes after `time` seconds.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <vector>

class BombPack : public engine::Component {
public:
    static constexpr float kInterval = 0.3f;

    float time = 5.0f;     ///< seconds the pack plays
    std::string snd_bomb;  ///< played with every burst; none when empty
    std::vector<engine::Handle<engine::GameObject>> effList;

    void PlayRandEffect();
    void PlayEffect(engine::GameObject& group);
    void CoFinish() { Owner().Destroy(); }
    /// An explosion that ended: stopped, rewound and hidden, ready to play again.
    static void AnimationCompleted(engine::FrameAnimator& animator);

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("PlayRandEffect", &BombPack::PlayRandEffect);
        table.Add("CoFinish", &BombPack::CoFinish);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &BombPack::time).Add("snd_bomb", &BombPack::snd_bomb);
    }

private:
    void OnCreate() override;
    void OnStart() override;
};
