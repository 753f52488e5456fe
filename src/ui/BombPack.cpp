/*
 * Collects the pack's child groups on creation and hides their animators, then sets off random
 * bursts until the pack destroys itself. Each animator is shown when played and hidden again by
 * its completion callback, so the same few objects serve every burst.
 */
#include "ui/BombPack.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

void Play(engine::FrameAnimator& animator) {
    animator.Owner().SetActive(true);
    animator.PlayDefault();
}

} // namespace

void BombPack::AnimationCompleted(engine::FrameAnimator& animator) {
    animator.Stop();
    animator.Rewind();
    animator.Owner().SetActive(false);
}

void BombPack::OnCreate() {
    effList.clear();
    for (std::size_t g = 0; g < Owner().ChildCount(); ++g) {
        engine::GameObject& group = *Owner().Child(g);
        for (std::size_t i = 0; i < group.ChildCount(); ++i)
            if (auto* anim = group.Child(i)->GetComponent<engine::FrameAnimator>()) {
                anim->onCompleted = [](engine::FrameAnimator& a, const engine::AnimationClip&) {
                    AnimationCompleted(a);
                };
                anim->Owner().SetActive(false);
            }
        effList.emplace_back(&group);
    }
}

void BombPack::OnStart() {
    // The first burst is immediate, because the repeating call waits one interval before its own
    // first one. Both scheduled names must match those in DeclareMethods.
    PlayRandEffect();
    CallRepeating("PlayRandEffect", kInterval, kInterval);
    CallLater("CoFinish", time);
}

void BombPack::PlayRandEffect() {
    if (!snd_bomb.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_bomb, GX::pd->sfxVolume);
    // A pack without groups has nothing to burst.
    if (effList.empty()) return;
    engine::Random& random = GetEngine().GetRandom();
    const int count = static_cast<int>(effList.size());
    // The upper bound is exclusive: five groups give 1 to 4 picks with indexes 0 to 4. Picks are
    // independent, so one group can be drawn twice in a burst.
    const int picks = random.Range(1, count);
    for (int i = 0; i < picks; ++i)
        if (engine::GameObject* group = effList[static_cast<std::size_t>(random.Range(0, count))].Get())
            PlayEffect(*group);
}

void BombPack::PlayEffect(engine::GameObject& group) {
    // A group without children is itself the effect, so its own animator plays.
    if (group.ChildCount() == 0) {
        if (auto* anim = group.GetComponent<engine::FrameAnimator>()) Play(*anim);
        return;
    }
    for (std::size_t i = 0; i < group.ChildCount(); ++i)
        if (auto* anim = group.Child(i)->GetComponent<engine::FrameAnimator>()) Play(*anim);
}
