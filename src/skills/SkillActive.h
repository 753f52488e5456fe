#pragma once
// Hero skill objects with a timed effect: the base plays the start sound and
// effect; SkillS_H_203 guards the hero, SkillS_H_204 lets it shoot skills freely.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class HeroUnit;
class PersistData;

class SkillActive : public engine::Component {
public:
    /// Takes the process-wide player state.
    SkillActive();
    SkillActive(const SkillActive&) = default;

    std::string snd_start;         ///< played when the effect starts
    engine::TemplateRef start_eff; ///< shown when the effect starts
    PersistData* pd = nullptr;

    /// The start sound at the effect volume and a one-second copy of the start
    /// effect under the skill object; nothing in sleep mode or without an effect.
    void PlayEffect();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("snd_start", &SkillActive::snd_start).Add("start_eff", &SkillActive::start_eff);
    }
};

/// The hero takes no damage for `duration` seconds.
class SkillS_H_203 : public SkillActive {
public:
    SkillS_H_203() = default;
    SkillS_H_203(const SkillS_H_203&) = default;

    std::int32_t duration = 0; ///< seconds

    void Run(HeroUnit* unit, bool showEff);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        SkillActive::Fields(f);
        f.Add("duration", &SkillS_H_203::duration);
    }
};

/// The hero's free-skill-shot flag is on for `duration` seconds, and off again as
/// soon as the object is disabled or destroyed.
class SkillS_H_204 : public SkillActive {
public:
    SkillS_H_204() = default;
    SkillS_H_204(const SkillS_H_204&) = default;

    std::int32_t duration = 0; ///< seconds
    engine::Handle<HeroUnit> cUnit;

    void Run(HeroUnit* unit, bool showEff);
    void Reset();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        SkillActive::Fields(f);
        f.Add("duration", &SkillS_H_204::duration);
    }

private:
    void OnHide() override { Reset(); }
};
