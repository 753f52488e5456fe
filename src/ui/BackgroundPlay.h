#pragma once
// Starts a looping backdrop animation: its opening clip once, then, after a delay,
// the idle clip in a loop.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/FieldDecl.h"

#include <string>

class BackgroundPlay : public engine::Component {
public:
    engine::Handle<engine::BoneAnimator> bone_animation;
    std::string clip_start = "main_start";
    std::string clip_idle = "main_loop";
    float idle_time = 1.0f;

    /// Switches to the idle clip (the delayed call "PlayIdle").
    void PlayIdle();

    static void DeclareMethods(engine::MethodTable& m) { m.Add("PlayIdle", &BackgroundPlay::PlayIdle); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("bone_animation", &BackgroundPlay::bone_animation)
            .Add("clip_start", &BackgroundPlay::clip_start)
            .Add("clip_idle", &BackgroundPlay::clip_idle)
            .Add("idle_time", &BackgroundPlay::idle_time);
    }

private:
    void OnCreate() override;
};
