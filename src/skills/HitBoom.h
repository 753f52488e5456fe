#pragma once
// The area burst: every enemy on a short horizontal segment centred on the burst
// loses a percent of its owner's attack, with no damage formula.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string>

class BaseUnit;
class GameManager;

class HitBoom : public engine::Component {
public:
    float hitRange = 1.0f; ///< length of the segment, centred on the burst
    std::string snd_hit;
    float attack_rate = 0.0f; ///< percent of the owner's attack
    engine::Handle<GameManager> gm;
    engine::Handle<BaseUnit> owner;

    /// Takes the owner and the rate and bursts at once.
    void Fire(BaseUnit* unit, float attRate);
    void OnComplete();
    /// The hit sound through the owner's manager, within its hit-sound limits.
    void PlayHitEffect();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("hitRange", &HitBoom::hitRange).Add("snd_hit", &HitBoom::snd_hit);
    }
};
