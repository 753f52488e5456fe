/*
 * Places a batch of units for the owner and registers each with the stage's summon count. Every
 * new unit takes its side, target layer and facing from the owner before the owner's camp makes
 * its data. The shot completes at once, even when nothing could be summoned.
 */
#include "skills/Attack_Summon.h"

#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "skills/SummonSupport.h"

#include <string>

void Attack_Summon::PlayShot() {
    BaseUnit* from = owner.Get();
    GameManager* stage = gm.Get();
    // Tested once for the whole batch: with a limit of 10, a count of 9 and three usable
    // templates, the count ends at 12.
    if (from && stage && stage->summonMonCount < maxUnitNum) {
        engine::Random& random = GetEngine().GetRandom();
        const engine::Vec3 b = summon::BasePoint(*this, *from, shotRange);
        for (std::size_t i = 0; i < prefab_summonList.size(); ++i) {
            const engine::GameObject* templ = prefab_summonList[i].Get();
            if (!templ) continue;
            // The list index keeps names apart when one template is listed twice.
            engine::GameObject& made = summon::Place(GetEngine(), *templ, *from, templ->Name() + std::to_string(i));
            const float r = random.Range(-0.25f, 0.2f);
            made.GetTransform().SetPosition(summon::MonsterSpot(b, b.x, r));
            auto* unit = made.GetComponent<BaseUnit>();
            if (!unit) continue;
            summon::EnsureRecord(*unit);
            unit->statData.UnitId(templ->Name());
            unit->gm = stage;
            unit->camp = nullptr;
            unit->targetLayer = from->targetLayer;
            unit->unitType = from->unitType;
            unit->isSummonUnit = true;
            unit->direction = from->direction;
            unit->isDead = false;
            ++stage->summonMonCount;
            summon::Scale(made.GetTransform(), nullptr, unit->direction, from->direction);
            if (BaseCamp* camp = from->camp.Get()) camp->MakeUnitData(unit);
        }
    }
    OnComplete();
}
