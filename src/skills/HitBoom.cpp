/*
 * Fire stores the owner, its manager and the rate, then runs OnComplete in the same call.
 * OnComplete casts a line through the burst's position against the owner's target layer, damages
 * the units it meets and ends with the sound. The order matters, since OnComplete reads the fields
 * that Fire has just set and does nothing without a live owner.
 */
#include "skills/HitBoom.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "skills/SkillHeroLinks.h"

void HitBoom::Fire(BaseUnit* unit, float attRate) {
    attack_rate = attRate;
    gm = unit ? unit->gm : engine::Handle<GameManager>();
    owner = unit;
    OnComplete();
}

void HitBoom::OnComplete() {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    // The fraction is cut off: an attack of 251 at a rate of 50 gives 125. When the result is 0
    // the cast is skipped, but the sound still plays.
    const auto dmg = static_cast<std::int64_t>(static_cast<float>(unit->statData.AttackPoint()) *
                                               (attack_rate / 100.0f));
    const engine::Vec3 p = GetTransform().Position();
    const float d = static_cast<float>(unit->direction);
    // The line starts half a range behind the facing: at x 4 with range 2 it runs from 3 to 5 for
    // direction 1, and from 5 to 3 for direction -1.
    const engine::Vec2 start{p.x + (d * hitRange) * -0.5f, p.y};
    const engine::Vec2 end{start.x + d * hitRange, start.y};
    if (dmg != 0)
        for (const engine::RaycastHit2D& hit :
             engine::Physics2D::Of(GetEngine()).LinecastAll(start, end, unit->targetLayer))
            if (BaseUnit* target = hit.Object()->GetComponent<BaseUnit>()) {
                target->CreateLabel(LabelType::LabelHit, dmg, false);
                if (GameManager* stage = gm.Get()) stage->partyDamage.Add(*unit, *target, dmg);
                target->SetHealthPoint(-dmg);
            }
    PlayHitEffect();
}

void HitBoom::PlayHitEffect() {
    if (snd_hit.empty()) return;
    skill_links::PlayHitSfx(owner.Get(), snd_hit);
}
