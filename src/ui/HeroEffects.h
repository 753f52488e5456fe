#pragma once
// The effect components that hang under the hero and the companions: the shield guard
// (also the divine guard), the speed-up aura and the level-up effect.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "state/InstanceRef.h"

#include <cstdint>
#include <string>

/// The guard shield effect: "guard_start" then "guard_idle" while a guard runs,
/// "guard_hit" on a blocked hit.
class BoneGuard : public engine::Component {
public:
    engine::Handle<engine::BoneAnimator> bone_animation;
    std::string snd_start; ///< played when the guard starts; none when empty
    /// The player state, whose sound-effect volume the start sound plays at: resolved on each use,
    /// so a guard copied from a kept template never holds a player state since replaced.
    PlayerStateRef pd{};

    /// The start sound, then the object shown with its start clip and the idle clip after it.
    void PlayGuard();
    /// Cuts the current clip: "guard_hit", then "guard_idle".
    void PlayHit();
    void StopGuard() { Owner().SetActive(false); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("bone_animation", &BoneGuard::bone_animation).Add("snd_start", &BoneGuard::snd_start);
    }

private:
    void OnCreate() override;
};

/// The speed-up aura of a unit under a speed boost: its clip restarts at each show; a
/// clip that plays once hides the aura at its end, a looping one plays until hidden.
class SpeedUpEffect : public engine::Component {
public:
    engine::Handle<engine::FrameAnimator> animatior;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animatior", &SpeedUpEffect::animatior,
              engine::Optional("a boned hero's aura has none (the unit takes the first frame animator below it "
                               "as its body); the aura then shows until it is hidden"));
    }

private:
    void OnCreate() override;
    void OnShow() override;
};

/// The hero's level-up flash with a rising level sprite; it hides itself when the flash ends, or
/// without a flash when the level sprite has faded.
class LevelUpEffect : public engine::Component {
public:
    engine::Handle<engine::FrameAnimator> anm_levelup;
    engine::Handle<engine::SpriteRenderer> spr_level;
    std::string snd_up;

    void Show() { Owner().SetActive(true); }
    void AnimationCompleted() { Owner().SetActive(false); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anm_levelup", &LevelUpEffect::anm_levelup,
              engine::Optional("a boned hero's level-up has none (the unit takes the first frame animator below "
                               "it as its body); the effect then hides when its level sprite has faded"))
            .Add("spr_level", &LevelUpEffect::spr_level)
            .Add("snd_up", &LevelUpEffect::snd_up);
    }

private:
    void OnCreate() override;
    void OnShow() override;
};
