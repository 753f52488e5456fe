// Chains: links that jump from a unit a shot hit to units ahead of it, each landing
// with the chain's damage and starting links of its own. The shot lives until its
// flight and every link are over.

#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"

#include <cmath>
#include <string>

namespace {

/// What a link's completion needs: the link, the unit it goes to and the shot.
struct ChainLink {
    engine::Handle<engine::GameObject> go;
    engine::Handle<engine::GameObject> nextTargetUnit;
    engine::Handle<ShotBase> shot;

    void Land() const {
        if (ShotBase* s = shot.Get()) s->OnChainComplete(go.Get(), nextTargetUnit.Get());
    }
};

/// Degrees about the view axis from one point towards another, straight up or down for dx 0.
float LinkAngle(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (dx != 0.0f) return std::atan(dy / dx) * 57.29578f;
    return dy > 0.0f ? 90.0f : 270.0f;
}

} // namespace

bool ShotBase::SetChainData() {
    if (engine::GameObject* templ = chainPrefab.Get())
        if (const auto* prefab = templ->GetComponent<ChainPrefab>()) chainData = prefab->chainData;
    return chainData.has_value();
}

void ShotBase::Chain(engine::GameObject* targetUnit) {
    if (!chainData) {
        isChainEnd = true;
        Free();
        return;
    }
    if (!targetUnit) {
        if (currChainCount != 0) return;
        isChainEnd = true;
        Free();
        return;
    }
    const ChainData& data = *chainData;
    engine::Engine& engine = GetEngine();
    engine::Random& random = engine.GetRandom();
    const std::int32_t n = random.Range(0, data.maxChainCount + 1);
    const BaseUnit* unit = owner.Get();
    const float d = unit ? static_cast<float>(unit->direction) : 1.0f;
    const engine::Vec3 from = targetUnit->GetTransform().Position();
    const std::vector<engine::RaycastHit2D> candidates = engine::Physics2D::Of(engine).LinecastAll(
        {from.x, from.y}, {from.x + d * data.hitRange, from.y}, targetLayer);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(n, 0)), candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (random.Range(0.0f, 1.0f) >= data.chanceFactor) continue;
        engine::GameObject* model = data.prefab_chainObject.Get();
        if (!model) continue;
        engine::GameObject* next = candidates[i].Object();
        ++currChainCount;
        // A link in flight keeps the shot, even when an earlier call ended the chain.
        isChainEnd = false;
        engine::GameObject& link = engine.Instantiate(*model, &Owner());
        link.GetTransform().SetPosition({from.x, from.y, from.z - 1.0f});
        link.SetActive(true);
        const engine::Vec3 goal = next->GetTransform().Position();
        link.GetTransform().SetLocalEulerAngles({0, 0, LinkAngle(link.GetTransform().Position(), goal)});
        const ChainLink landing{&link, next, this};
        if (data.isProjectile) {
            engine::Tweens::Move(link.GetTransform(), goal, data.projectileDuration)
                ->SetEase(engine::Ease::Linear)
                .OnComplete([landing] { landing.Land(); });
            continue;
        }
        const engine::Vec3 at = link.GetTransform().Position();
        const float length = std::hypot(goal.x - at.x, goal.y - at.y);
        float stretch = 1.0f;
        if (data.hitRange > 0.0f) {
            stretch = length / data.hitRange;
        } else {
            platform::Log::Warning("chain beam of shot " + Owner().Name() + " has no hit range; scale 1");
        }
        const engine::Vec3 scale = link.GetTransform().LocalScale();
        link.GetTransform().SetLocalScale({stretch, 1.0f, scale.z});
        auto* anim = link.GetComponentInChildren<engine::FrameAnimator>(true);
        if (anim) anim->PlayDefault();
        const engine::AnimationClip* clip = anim ? anim->CurrentClip() : nullptr;
        if (clip && !clip->loop) {
            anim->onCompleted = [landing](engine::FrameAnimator&, const engine::AnimationClip&) { landing.Land(); };
        } else {
            CallLater("OnChainComplete", data.projectileDuration, [landing] { landing.Land(); });
        }
    }
    if (currChainCount <= 0) {
        isChainEnd = true;
        Free();
    }
}

void ShotBase::OnChainComplete(engine::GameObject* chainObject, engine::GameObject* targetUnit) {
    --currChainCount;
    if (chainData && chainObject) {
        const engine::TemplateRef& hit = chainData->prefab_hitEffect.Get() ? chainData->prefab_hitEffect
                                                                           : prefab_hitEffect;
        const std::string& sound = chainData->snd_hit.empty() ? snd_hit : chainData->snd_hit;
        PlayHitEffect(chainObject->GetTransform().Position(), 1.0f, hit, sound);
    }
    if (targetUnit && chainData)
        if (BaseUnit* reached = targetUnit->GetComponent<BaseUnit>()) {
            // A fixed object counts hits, not damage: a link that reaches one is one more hit.
            if (reached->unitType2 == E_UnitType2::FIXED_OBJECT)
                reached->Hited(&Owner());
            else
                OptionDamage(reached, owner.Get(), chainData->chainAttackRate, chainData->chainPierceRate);
        }
    Chain(targetUnit);
    if (chainObject) chainObject->Destroy();
    if (currChainCount <= 0) {
        isChainEnd = true;
        Free();
    }
}
