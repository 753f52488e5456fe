#pragma once
// A moment's tint of the battle scene: a coloured dim that fades in, holds and fades
// out (a skill's or a shot's), and a white flash (a true boss, a boss's death, the
// hero's defeat). Each manager drives its own dim sprite and runs one effect at a
// time, on the game clock.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tweens.h"

class ShotBase;

class BackgroundEffectMgr : public engine::Component {
public:
    BackgroundEffectMgr() = default;
    /// A copy drives its own sprite: the running effect stays with the original.
    BackgroundEffectMgr(const BackgroundEffectMgr& other)
        : engine::Component(other), spr_dim(other.spr_dim), isAnim(false) {}

    /// The full-screen sprite whose colour and alpha make the dim; hidden when idle.
    engine::Handle<engine::SpriteRenderer> spr_dim;
    /// A dim runs; a new dim is refused while it is set.
    bool isAnim = false;

    /// A whole dim: fades in to alpha `a` over `fadeStartTime`, holds `waitTime`, fades
    /// out over `fadeEndTime`. Ignored while a dim runs.
    void OneShotEffect(float r, float g, float b, float a, float fadeStartTime, float waitTime,
                       float fadeEndTime);
    /// The same with the shot's background colour and times.
    void OneShotEffect(const ShotBase& shot);
    /// A white flash: to full alpha in 0.2 s, then out in 0.3 s. It runs whatever the
    /// state and takes the sprite over from a running dim.
    void FlashEffect();
    /// Starts a dim that stays until `EndEffect`; false, and nothing done, while a dim runs.
    bool StartEffect(engine::Color colour, float fadeStartTime);
    /// Fades the dim out (after `waitTime` when given), then hides it.
    void EndEffect(float fadeEndTime, float waitTime = 0.0f);
    /// The end of every effect: the sprite hidden, the manager idle.
    void OnCompleteEndEffect();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_dim", &BackgroundEffectMgr::spr_dim);
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Gives the sprite the colour at alpha 0 and shows it.
    void ShowDim(engine::Color colour);
    /// Replaces the running effect's tweens by `next`.
    void Run(engine::SequencePtr next);
    [[nodiscard]] engine::FloatTween FadeTo(float alpha, float seconds);

    engine::SequencePtr effect_;
};
