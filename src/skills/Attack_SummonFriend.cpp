/*
 * Creates one companion beside its owner and gives it stats derived from the owner's. Identity,
 * side and facing are set before MakeSummonData fills the stats. The shot completes in the same
 * call, so the companion outlives it.
 */
#include "skills/Attack_SummonFriend.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "skills/SummonSupport.h"

void Attack_SummonFriend::PlayShot() {
    BaseUnit* from = owner.Get();
    const engine::GameObject* templ = prefab_summon.Get();
    if (from && templ) {
        engine::Random& random = GetEngine().GetRandom();
        const engine::Vec3 b = summon::BasePoint(*this, *from, shotRange);
        engine::GameObject& made = summon::Place(GetEngine(), *templ, *from, templ->Name());
        const float r = random.Range(-0.25f, 0.2f);
        // One random value serves as both height and depth, so the two stay in step.
        made.GetTransform().SetPosition({b.x, r, r});
        if (auto* unit = made.GetComponent<BaseUnit>()) {
            summon::EnsureRecord(*unit);
            unit->statData.UnitId(templ->Name());
            unit->gm = gm.Get();
            unit->camp = nullptr;
            unit->targetLayer = from->targetLayer;
            unit->unitType = from->unitType;
            unit->isSummonUnit = true;
            unit->isResistDebuf = isResistDebuf;
            unit->direction = from->direction;
            unit->isDead = false;
            summon::Scale(made.GetTransform(), nullptr, unit->direction, from->direction);
            MakeSummonData(unit);
        }
        // The delayed destroy belongs to the engine and does not need the shot to stay alive. A
        // time of 0 or less leaves the companion without this limit.
        if (disappearTime > 0.0f) GetEngine().Destroy(&made, disappearTime);
    }
    OnComplete();
}

void Attack_SummonFriend::MakeSummonData(BaseUnit* unit) {
    const BaseUnit* from = owner.Get();
    if (!unit || !from) return;
    summon::FillSummonData(*unit, *from, attackRate, defenseRate, healthRate, moveSpeed, attackDelay);
}
