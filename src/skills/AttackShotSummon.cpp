// The summon kinds of the all-in-one attack shot: monsters calling monsters on the
// owner's side, and companions whose stats are shares of the owner's own.

#include "battle/BaseCamp.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "skills/AttackShot.h"
#include "skills/CTimeStatData.h"
#include "skills/SetSkillSide.h"
#include "skills/SummonSupport.h"
#include "state/GX.h"
#include "state/UnitData.h"

#include <algorithm>
#include <string>

namespace summon {

// Mixes two sources: x starts at the shot and goes range units the way the owner faces, while y
// and z are the owner's. A shot at x 2 with range 1.5 and an owner facing left gives x 0.5.
engine::Vec3 BasePoint(const ShotBase& shot, const BaseUnit& owner, float range) {
    engine::Vec3 b = owner.GetTransform().Position();
    b.x = shot.GetTransform().Position().x + static_cast<float>(owner.direction) * range;
    return b;
}

// The same offset goes into y and z, so depth shifts together with height.
engine::Vec3 MonsterSpot(const engine::Vec3& base, float x, float r) {
    return {x, base.y + r, base.z + r};
}

// The new object becomes a sibling of the owner and takes its layer. Position, scale and stats are
// left to the caller.
engine::GameObject& Place(engine::Engine& engine, const engine::GameObject& templ, const BaseUnit& owner,
                          const std::string& name) {
    engine::GameObject& made = engine.Instantiate(templ, owner.Owner().Parent());
    made.SetName(name);
    made.SetLayer(owner.Owner().Layer());
    return made;
}

// A direction of -1 mirrors the body through its x scale. The random size is applied after that,
// and only for a shot that asks for it; shot may be null.
void Scale(engine::Transform& t, const ShotBase* shot, std::int32_t direction, std::int32_t ownerDirection) {
    t.SetLocalScale({static_cast<float>(direction), 1, 1});
    if (shot && shot->isBodyScale)
        ShotBase::SetRandomScale(t, shot->minBodyScale, shot->maxBodyScale, ownerDirection, shot->isBodyRegularScale);
}

// Called before the unit id is written, so that a template without a stat record has one to hold
// it. An existing record is kept.
void EnsureRecord(BaseUnit& unit) {
    if (!unit.statData.unitData) unit.statData.unitData = std::make_shared<UnitData>();
}

// Builds a fresh record and swaps it in at the end. Health, attack and defense are percentages of
// the owner's values with the fraction dropped: 33 percent of 250 gives 82. Pierce is taken over
// whole, and health starts at its maximum.
void FillSummonData(BaseUnit& unit, const BaseUnit& owner, std::int32_t attackRate, std::int32_t defenseRate,
                    std::int32_t healthRate, float moveSpeed, float attackDelay) {
    const StatManager& from = owner.statData;
    auto data = std::make_shared<UnitData>();
    // The id is carried over from the record about to be replaced, so the caller has to set it
    // first.
    data->UnitId = unit.statData.unitData ? unit.statData.UnitId() : std::string();
    data->Name = "Summon";
    data->Level = 1;
    data->HealthPoint =
        static_cast<std::int64_t>(static_cast<float>(from.MaxHealthPoint()) * static_cast<float>(healthRate) / 100.0f);
    data->MaxHealthPoint = data->HealthPoint;
    data->AttackPoint =
        static_cast<std::int64_t>(static_cast<float>(from.AttackPoint()) * static_cast<float>(attackRate) / 100.0f);
    data->DefensePoint = static_cast<std::int64_t>(static_cast<float>(from.DefensePoint()) *
                                                   static_cast<float>(defenseRate) / 100.0f);
    data->PiercePoint = from.PiercePoint();
    data->MoveSpeed = moveSpeed;
    data->AttackSpeed = 1.0f;
    data->AttackDelay = attackDelay;
    if (from.unitData) data->Resist = from.unitData->Resist;
    unit.statData.unitData = std::move(data);
    unit.unitType = E_UnitType::FRIEND;
}

} // namespace summon

void AttackShot::PlayShot_Summon() {
    BaseUnit* from = owner.Get();
    GameManager* stage = gm.Get();
    // The cap is tested once per cast and not per unit: with a cap of 10 and 9 monsters standing,
    // a list of three still goes out in full.
    if (!from || !stage || stage->summonMonCount >= maxUnitNum) {
        FreeShot();
        return;
    }
    engine::Random& random = GetEngine().GetRandom();
    const engine::Vec3 b = summon::BasePoint(*this, *from, summonRange);
    for (std::size_t i = 0; i < prefab_summonList.size(); ++i) {
        const engine::GameObject* templ = prefab_summonList[i].Get();
        if (!templ) continue;
        // The index keeps the names apart when one template is listed twice.
        engine::GameObject& made = summon::Place(GetEngine(), *templ, *from, templ->Name() + std::to_string(i));
        const float x = b.x + random.Range(-randX, randX);
        const float r = random.Range(-randY, randY);
        const engine::Vec3 spot = summon::MonsterSpot(b, x, r);
        made.GetTransform().SetPosition(spot);
        PlayHitEffect(spot, 1.0f);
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
        // Counted here, past the component check, so an object without a BaseUnit does not use up
        // the cap.
        ++stage->summonMonCount;
        summon::Scale(made.GetTransform(), this, unit->direction, from->direction);
        // Left to the end so that the camp gets a unit whose id, side, type and target layer are
        // already filled in.
        if (BaseCamp* camp = from->camp.Get()) camp->MakeUnitData(unit);
    }
    FreeShot();
}

void AttackShot::PlayShot_SummonFriend() {
    BaseUnit* from = owner.Get();
    if (!from) {
        FreeShot();
        return;
    }
    GameManager* stage = gm.Get();
    const std::int32_t side = from->direction;
    // Extra lifetime in seconds, where -1 marks a companion that gets no despawn timer. The
    // unlimited effect is looked up first and wins over a timed bonus.
    float bonus = 0.0f;
    if (!dontUseOption) {
        if (from->skill_effectList.contains("summon_time_unlimit"))
            bonus = -1.0f;
        else if (const auto it = from->skill_effectList.find("summon_time"); it != from->skill_effectList.end() && it->second)
            bonus = it->second->option_value_1;
        if (from->unitType == E_UnitType::HERO && special_skill::IsContain(stage, side, "rakmash")) {
            // Both fields go up together, so the extra companion also has room under the cap: 1 of
            // 10 becomes 2 of 11.
            ++summonCount;
            ++maxUnitNum;
        }
    }
    // Companions are listed by template name, in the stage's registry or, without a stage, in the
    // one the match hooks supply. It may stay null, and then nothing is capped or recorded.
    PvpMatchHooks::SummonRegistry* registry = nullptr;
    if (stage)
        registry = &stage->summonFriendCountDic;
    else if (const auto& dic = PvpMatchHooks::Current().SummonFriendCountDic)
        registry = dic();

    const engine::GameObject* summonTempl = prefab_summon.Get();
    if (summonTempl && registry) {
        if (const auto it = registry->find(summonTempl->Name()); it != registry->end()) {
            auto& list = it->second;
            // Only live companions count toward the cap and are replaced.
            std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) { return !h.Get(); });
            // Makes room before spawning. New entries are added at the back, so the front holds
            // the oldest. With 10 alive, a cap of 10 and summonCount 2, the first two are
            // destroyed and the two new ones bring the list back to 10. The count is held between
            // 0 and the list size, so the erase stays in range.
            if (std::cmp_greater_equal(list.size(), maxUnitNum)) {
                const std::size_t n = std::cmp_less(summonCount, list.size())
                                          ? static_cast<std::size_t>(std::max(summonCount, 0))
                                          : list.size();
                for (std::size_t k = 0; k < n; ++k)
                    if (engine::GameObject* old = list[k].Get()) old->Destroy();
                list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
            }
        }
    }

    engine::Random& random = GetEngine().GetRandom();
    const engine::Vec3 b = summon::BasePoint(*this, *from, summonRange);
    for (std::int32_t i = 0; i < summonCount; ++i) {
        std::string id;
        const engine::GameObject* templ = nullptr;
        // A companion that copies itself finds its template through its own unit id, not through
        // prefab_summon.
        if (duplicateEgo && from->unitType == E_UnitType::FRIEND) {
            id = from->statData.unitData ? from->statData.UnitId() : std::string();
            templ = engine::TemplateRef("Prefabs/Unit/Friend/" + id + "/" + id).Get();
            // A missing template ends the loop, as the next round would look up the same one. The
            // shot is still freed below.
            if (!templ) break;
        } else {
            if (!summonTempl) break;
            templ = summonTempl;
            id = templ->Name();
        }
        engine::GameObject& made = summon::Place(GetEngine(), *templ, *from, id);
        const float x = b.x + random.Range(-randX, randX);
        const float r = random.Range(-randY, randY);
        made.GetTransform().SetLocalPosition({x, r, r});
        // The position was set relative to the parent, so the effect reads the world position
        // back.
        PlayHitEffect(made.GetTransform().Position(), 1.0f);
        auto* f = made.GetComponent<FriendUnit>();
        if (f) {
            summon::EnsureRecord(*f);
            f->statData.UnitId(id);
            // A stage companion is tied to the game manager; without a stage it loads its shot and
            // is set up through pvpgm instead.
            if (stage) {
                f->gm = stage;
            } else {
                f->PVPLoadShot(1);
                f->SetPVPUnit(pvpgm.Get());
            }
            f->camp = nullptr;
            f->targetLayer = from->targetLayer;
            f->isResistDebuf = isResistDebuf;
            f->isSummonUnit = true;
            f->direction = from->direction;
            f->isDead = false;
            f->unitType = E_UnitType::FRIEND;
            f->pvpType = from->pvpType;
            summon::Scale(made.GetTransform(), this, f->direction, from->direction);
            // Has to follow the id assignment above, because the record built here takes its id
            // from the one it replaces.
            MakeSummonData(f);
        }
        // The key is the name of prefab_summon even when the companion was copied from the owner,
        // matching the lookup made for the cap.
        if (summonTempl && registry) (*registry)[summonTempl->Name()].emplace_back(&made);
        // A disappearTime of 0 or less also means no timer. Otherwise the two add up: a bonus of 5
        // on a time of 10 gives 15 seconds. An object without a FriendUnit is destroyed directly,
        // since it has no DespawnFriend.
        if (bonus > -1.0f && disappearTime > 0.0f) {
            const float life = bonus + disappearTime;
            if (f)
                f->CallLater("DespawnFriend", life, [f] { f->DespawnFriend(); });
            else
                GetEngine().Destroy(&made, life);
        }
        if (!f) continue;
        const FriendDB* row = GX::gd->GetUnitFriendDB(f->statData.UnitId());
        // The race comes from the table row of the new unit's id; an id with no row does not count
        // as undead.
        const bool undead = row && row->use_race == "undead";
        if (stage) {
            if (destroyOnNextStage)
                if (UnitCamp* party = stage->unitCamp.Get()) party->destroyUnitOnNextStageList.emplace_back(f);
        }
        if (undead && special_skill::IsContain(stage, side, "devils_necklace_1"))
            special_skill::Active(stage, side, "devils_necklace_1", f);
        // Half of the maximum is taken from the record MakeSummonData has just filled, so this
        // must come after it.
        if (undead && special_skill::IsContain(stage, side, "demon_bone_cloth_1"))
            f->SetHealthPoint(-static_cast<std::int64_t>(static_cast<float>(f->statData.MaxHealthPoint()) * 0.5f));
    }
    FreeShot();
}

// Speed is half of moveSpeed times the owner's speed: moveSpeed 1 and an owner at 3 give 1.5. An
// owner with speed 0 or no record leaves the factor out and gives 0.5, so a still owner does not
// make a still companion.
void AttackShot::MakeSummonData(BaseUnit* unit) {
    const BaseUnit* from = owner.Get();
    if (!unit || !from) return;
    const float ownSpeed = from->statData.unitData ? from->statData.MoveSpeed() : 0.0f;
    const float speed = ownSpeed == 0.0f ? moveSpeed * 0.5f : moveSpeed * 0.5f * ownSpeed;
    summon::FillSummonData(*unit, *from, attackRate, defenseRate, healthRate, speed, attackDelay);
}
