/*
 * Runs on timers: OnStart fires one shot at once, repeats Fire and schedules CoFinish, which
 * destroys the owner. Each shot joins the back of shotList and its finished tween takes one from
 * the front, so the list works as a queue and needs the same flight time for every shot. Shots and
 * effects are created under the pack's object.
 */
#include "ui/RainPack.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>
#include <numbers>

namespace {

void PlaySound(engine::Engine& engine, const std::string& clip) {
    if (!clip.empty()) engine::Audio::Of(engine).PlayOneShot(clip, GX::pd->sfxVolume);
}

} // namespace

void RainPack::OnStart() {
    Fire();
    // Fire and CoFinish are called by name here, so these strings must match the ones in
    // DeclareMethods.
    CallRepeating("Fire", 0.2f, 0.2f);
    CallLater("CoFinish", time);
}

void RainPack::OnUpdate() {
    const engine::GameObject* f = follower.Get();
    if (!f) return;
    engine::Vec3 p = GetTransform().Position();
    p.x = f->GetTransform().Position().x;
    GetTransform().SetPosition(p);
}

void RainPack::Fire() {
    // The sound comes before the template check, so a pack without a shot template is still heard.
    PlaySound(GetEngine(), snd_fire);
    const engine::GameObject* templ = prefab_shot.Get();
    if (!templ) return;
    engine::GameObject& shot = GetEngine().Instantiate(*templ, &Owner());
    const float rx = GetEngine().GetRandom().Range(-2.5f, 2.5f);
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    // With angle 135 and radius 6 the shot starts about 4.24 left of `rx` and 4.24 up. It flies
    // down to the right, and 135 - 180 = -45 degrees turns it along that path.
    shot.GetTransform().SetPosition({rx + radius_y * std::cos(rad), radius_y * std::sin(rad), -0.1f});
    shot.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle - 180.0f});
    shotList.emplace_back(&shot);
    const engine::Handle<RainPack> self(this);
    engine::Tweens::Move(shot.GetTransform(), {rx, 0.0f, 0.0f}, 0.5f)->OnComplete([self] {
        if (self) self->OnCompleteTween();
    });
}

void RainPack::OnCompleteTween() {
    // Every flight lasts as long, so the oldest is the one that landed.
    if (shotList.empty()) return;
    engine::GameObject* landed = shotList.front().Get();
    shotList.pop_front();
    if (!landed) return;
    // The position is read before the shot is destroyed, as the effect needs it.
    const engine::Vec3 p = landed->GetTransform().Position();
    PlayHitEffect(p.x, p.y, p.z);
    landed->Destroy();
}

void RainPack::PlayHitEffect(float x, float y, float z) {
    PlaySound(GetEngine(), snd_hited);
    const engine::GameObject* templ = prefab_hitEff.Get();
    if (!templ) return;
    auto place = [&](const engine::GameObject& piece) {
        engine::GameObject& copy = GetEngine().Instantiate(piece, &Owner());
        copy.GetTransform().SetPosition({x, y, -3.0f});
        copy.SetActive(true);
        if (auto* anim = copy.GetComponent<engine::FrameAnimator>()) {
            const engine::Handle<engine::GameObject> handle(&copy);
            // An animated piece removes itself when its clip ends; one without an animator stays
            // until the pack goes.
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
            anim->PlayDefault();
        }
    };
    // A template with children serves as a container: each child is placed as its own effect and
    // the parent isn't copied.
    if (templ->ChildCount() == 0) {
        place(*templ);
        return;
    }
    for (std::size_t i = 0; i < templ->ChildCount(); ++i)
        if (const engine::GameObject* child = templ->Child(i)) place(*child);
}
