/*
 * Switches a timed effect on for a hero and ends the skill object itself after the given duration.
 * Each Run applies the effect, queues the destruction of its own object and then, if asked, plays
 * the shared start sound and visual. SkillS_H_203 hands the duration to the hero, while
 * SkillS_H_204 raises a flag that stays up until Reset, so the removal of the object is what ends
 * that effect.
 */
#include "skills/SkillActive.h"

#include "battle/HeroUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "state/GX.h"
#include "state/PersistData.h"

SkillActive::SkillActive() : pd(&PersistData::GetInstance()) {}

void SkillActive::PlayEffect() {
    if (!pd || pd->aloneMode != 0) return;
    engine::GameObject* effect = start_eff.Get();
    if (!effect) return;
    engine::Engine& engine = GetEngine();
    if (!snd_start.empty()) engine::Audio::Of(engine).PlayOneShot(snd_start, pd->sfxVolume);
    engine::GameObject& copy = engine.Instantiate(*effect, &Owner());
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    copy.GetTransform().SetLocalScale({1, 1, 1});
    copy.SetActive(true);
    for (std::size_t i = 0; i < copy.ChildCount(); ++i) {
        engine::GameObject* child = copy.Child(i);
        auto* animator = child->GetComponent<engine::FrameAnimator>();
        if (!animator) continue;
        if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = 1;
        animator->PlayDefault();
    }
    engine.Destroy(&copy, 1.0f);
}

void SkillS_H_203::Run(HeroUnit* unit, bool showEff) {
    if (unit) unit->SetDivine(static_cast<float>(duration), 100, false, 1.0f);
    GetEngine().Destroy(&Owner(), static_cast<float>(duration));
    if (showEff) PlayEffect();
}

void SkillS_H_204::Run(HeroUnit* unit, bool showEff) {
    // Kept for Reset, which finds the hero through the handle and does nothing if it no longer
    // exists.
    cUnit = unit;
    if (unit) unit->isFreeSkillShot = true;
    GetEngine().Destroy(&Owner(), static_cast<float>(duration));
    if (showEff) PlayEffect();
}

void SkillS_H_204::Reset() {
    if (HeroUnit* unit = cUnit.Get()) unit->isFreeSkillShot = false;
}
