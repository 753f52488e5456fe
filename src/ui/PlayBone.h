/*
 * Stops the bone player and settles the clip name at creation, then starts that clip on every
 * show. With finishDisable set, each show also schedules FinishAnimation, whose delay comes from
 * `time` and not from the clip's length.
 */
#pragma once
// Plays one bone clip each time its object is shown, and can hide the object `time`
// seconds after each show.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/FieldDecl.h"

#include <string>

class PlayBone : public engine::Component {
public:
    engine::Handle<engine::BoneAnimator> bone_animation;
    std::string clipName; ///< empty: the player's default clip
    // Delay in seconds before hiding; read only when finishDisable is set.
    float time = 0.0f;
    bool finishDisable = false;

    void FinishAnimation() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& table) {
        // CallLater in OnShow refers to the method by this string, so the two must stay the same.
        table.Add("FinishAnimation", &PlayBone::FinishAnimation);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("bone_animation", &PlayBone::bone_animation)
            .Add("clipName", &PlayBone::clipName)
            .Add("time", &PlayBone::time)
            .Add("finishDisable", &PlayBone::finishDisable);
    }

private:
    void OnCreate() override {
        engine::BoneAnimator* bone = bone_animation.Get();
        if (!bone) return;
        bone->Stop();
        // Resolved once here; a later change of the player's default clip is not picked up.
        if (clipName.empty()) clipName = bone->defaultClip;
    }
    void OnShow() override {
        if (engine::BoneAnimator* bone = bone_animation.Get()) bone->Play(clipName, bone->defaultLoop);
        if (finishDisable) CallLater("FinishAnimation", time);
    }
};
