/*
 * Plays the opening clip on creation; the idle loop follows after `idle_time`, whether or not that
 * clip has ended.
 */
#include "ui/BackgroundPlay.h"

void BackgroundPlay::OnCreate() {
    if (auto* body = bone_animation.Get()) {
        body->defaultClip.clear(); // only the clips played here
        body->Play(clip_start, false);
    }
    CallLater("PlayIdle", idle_time);
}

void BackgroundPlay::PlayIdle() {
    if (auto* body = bone_animation.Get()) body->Play(clip_idle, true);
}
