/*
 * Plays the credits: each showing puts the column back at its start, lends the credits clip to the
 * lobby's audio source and then moves the column a little every frame. The close button and the
 * end of the scroll both go through OnClickClose, which gives the lobby its clip back. That works
 * only because OnShow saved the clip beforehand.
 */
#include "app/StaffRoll.h"

#include "app/MainScene.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"

#include <cmath>
#include "engine/ui/WidgetTweens.h"

namespace {
engine::AudioSource* MusicOf(MainScene* lobby) { return lobby ? lobby->audioSource.Get() : nullptr; }
} // namespace

void StaffRoll::OnShow() {
    PopSubBase::OnShow();
    bLoad = false;
    clickSpeed = 0;
    if (engine::GameObject* column = contents.Get()) {
        engine::Vec3 p = column->GetTransform().LocalPosition();
        p.y = kStartHeight;
        column->GetTransform().SetLocalPosition(p);
    }
    if (engine::BoneAnimator* animation = background.Get()) animation->Play("idle", true);
    if (engine::WidgetTween* fade = objTween.Get()) {
        fade->Owner().SetActive(true);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    MainScene* lobby = main.Get();
    if (engine::AudioSource* music = MusicOf(lobby)) {
        // Saved before the clip is overwritten, since OnClickClose restores the lobby music from
        // this copy.
        mainAudioClip = music->clip;
        music->Stop();
        music->clip = audioClip;
        lobby->PlayBGM(); // plays only while the music volume is above 0
    }
}

void StaffRoll::OnUpdate() {
    engine::GameObject* column = contents.Get();
    if (!column) return;
    // A fixed step per frame along the column's own up axis, in scene units.
    engine::Transform& t = column->GetTransform();
    // The length of this vector is the column's scale in the scene, so dividing by it keeps the
    // step independent of scaling. With up (0, 0.002, 0) and speed 0.0005 the step is 0.25 and the
    // column moves 0.0005. A zero scale skips the move and the division.
    const engine::Vec3 up = t.TransformPoint({0, 1, 0}) - t.Position();
    const float length = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    if (length > 0) {
        const float step = (speed + clickSpeed) / length;
        t.SetPosition(t.Position() + engine::Vec3{up.x * step, up.y * step, up.z * step});
    }
    // The latch is set before closing, so the end of the column closes the credits once per
    // showing; OnShow clears it.
    if (!bLoad && t.LocalPosition().y > kEndHeight) {
        bLoad = true;
        OnClickClose();
    }
}

void StaffRoll::OnClickClose() {
    ++closeCount;
    MainScene* lobby = main.Get();
    if (engine::AudioSource* music = MusicOf(lobby)) {
        music->Stop();
        music->clip = mainAudioClip;
        lobby->PlayBGM();
    }
    PopStack::Close();
}

void StaffRoll::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("Open", &StaffRoll::Open);
    m.Add("OnClickClose", &StaffRoll::OnClickClose);
    m.Add("OnPressedFast", &StaffRoll::OnPressedFast);
    m.Add("OnReleasedFast", &StaffRoll::OnReleasedFast);
}
