/*
 * Heals units on the owner's side as soon as the shot is fired, with no flight in between. Fire
 * stores the links, and PlayShot notes the target's position and runs the base class's completion
 * step at once. OnComplete moves the shot to that position, works out a single heal amount from
 * the owner's attack, gives it to each unit found and frees the shot.
 */
#include "skills/Recovery_InstantShot.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "skills/SkillHeroLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"

void Recovery_InstantShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    PlayShot();
}

void Recovery_InstantShot::PlayShot() {
    if (engine::GameObject* target = targetUnit.Get()) targetUnitPos = target->GetTransform().Position();
    OnCompleteTween();
}

// A second call returns at once, so a shot heals only once. With the owner gone nobody is healed,
// but the shot is still freed.
void Recovery_InstantShot::OnComplete() {
    if (freed_) return;
    GetTransform().SetPosition(targetUnitPos);
    BaseUnit* unit = owner.Get();
    if (unit) {
        // An attack of 1001 with healRate 50 gives 500.5, which the cast cuts to 500.
        const auto heal = static_cast<std::int64_t>(static_cast<float>(unit->statData.AttackPoint()) *
                                                    (static_cast<float>(healRate) / 100.0f));
        std::vector<BaseUnit*> healed;
        if (supportHitType == E_SupportHitType::SELF) {
            healed.push_back(unit);
        } else {
            // The hero and companions of the owner's side: the stage's, or in a PVP match
            // the side's own.
            if (supportHitType != E_SupportHitType::FRIENDS)
                healed.push_back(skill_links::HeroUnitOfSide(unit));
            if (supportHitType != E_SupportHitType::HERO)
                for (BaseUnit* mate : skill_links::FriendsOfSide(unit))
                    healed.push_back(mate);
        }
        for (BaseUnit* target : healed) {
            if (!target) continue;
            PlayHitEffectSimple(target);
            target->RecoveryHited(heal);
        }
    }
    freed_ = true;
    Free();
}

void Recovery_InstantShot::PlayHitEffectSimple(BaseUnit* unit) {
    if (!unit) return;
    if (!snd_hit.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_hit, GX::pd->sfxVolume);
    engine::GameObject* effect = prefab_hitEffect.Get();
    if (GX::pd->IsSleepMode() || !effect) return;
    const engine::GameObject* centre = unit->pos_center.Get();
    const engine::Vec3 c = centre ? centre->GetTransform().Position() : unit->GetTransform().Position();
    engine::GameObject& copy = GetEngine().Instantiate(*effect, &unit->Owner(), {c.x, c.y, -3.0f});
    copy.SetActive(true);
    if (isHitEffectRotate) SetRandomRotate(copy.GetTransform());
    // The effect may be gone before the second is over, so the delayed call keeps a handle and
    // checks it instead of holding a raw pointer.
    const engine::Handle<engine::GameObject> made(&copy);
    engine::Tweens::DelayedCall(GetEngine(), 1.0f, [made] {
        if (engine::GameObject* object = made.Get()) object->Destroy();
    });
}
