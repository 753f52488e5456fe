/*
 * Keeps the stat deltas laid over a unit's base values and their sum, totalStat, which is rebuilt
 * whenever deltas are added or removed. Timed deltas come in ready made, as fractions of the base
 * values or as table rows, and one routine on the unit ticks them every second, drops the expired
 * ones and then applies regeneration. Removals go through RemoveWhere, which also runs the
 * completion actions; a table row's action takes its icon down.
 */
#include "battle/StatManager.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "skills/CTimeStatData.h"
#include "ui/BuffIconManager.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"

#include <algorithm>
#include <utility>

StatManager::StatManager() : unitData(std::make_shared<UnitData>()) {}

// Copies the base values into a new UnitData, so the two managers don't share them. Deltas, their
// sum, the timer and the owner are not carried over.
StatManager::StatManager(const StatManager& other)
    : unitData(std::make_shared<UnitData>(*other.unitData)), SkuldSpeed(other.SkuldSpeed) {}

StatManager::~StatManager() = default;

// Base and deltas are summed before the clamp: 95 with a delta of 20 gives 100, not 115.
float StatManager::CriticalRate() const {
    return std::clamp(unitData->CriticalRate + totalStat.CriticalRate, 0.0f, 100.0f);
}

float StatManager::AvoidRate() const {
    return std::clamp(unitData->AvoidRate + totalStat.AvoidRate, 0.0f, 100.0f);
}

void StatManager::CalcTotalStat() {
    // Starting from zero means a removed delta leaves no rounding residue in the float fields.
    totalStat.Reset();
    for (const auto& delta : buffList) {
        if (delta->stack > 1) {
            totalStat.AddAllStat(*delta, delta->stack);
        } else {
            totalStat.AddAllStat(*delta);
        }
    }
}

void StatManager::AddStat(std::shared_ptr<BuffStat> buffStat) {
    if (!buffStat) return;
    buffList.push_back(std::move(buffStat));
    CalcTotalStat();
}

void StatManager::AddTimeStat(std::shared_ptr<BuffStat> buffStat, BaseUnit* unit) {
    if (!unit || !buffStat) return;
    // ElapseTime passes over deltas without this mark, so they stay until removed by uid or by the
    // unit's death.
    buffStat->isTimer = true;
    buffList.push_back(std::move(buffStat));
    CalcTotalStat();
    StartTimer(unit);
}

// The rates are fractions of the base values, not of the buffed ones: 0.5 of a base attack of 25
// is 12.5, stored as 12. A rate of 0 leaves its field at the default.
std::shared_ptr<BuffStat> StatManager::AddTimeStat(const BuffStatPercentage& p, BaseUnit* unit) {
    auto delta = std::make_shared<BuffStat>();
    delta->time = p.time;
    const UnitData& base = *unitData;
    // Integer fields: the product in float, cut toward zero.
    auto cut64 = [](std::int64_t value, float rate) {
        return static_cast<std::int64_t>(static_cast<float>(value) * rate);
    };
    if (p.MaxHealthPoint != 0.0f) delta->MaxHealthPoint = cut64(base.MaxHealthPoint, p.MaxHealthPoint);
    // Regeneration is a share of maximum health, not of a base regeneration value.
    if (p.HealthRegen != 0.0f) delta->HealthRegen = cut64(base.MaxHealthPoint, p.HealthRegen);
    if (p.AttackPoint != 0.0f) delta->AttackPoint = cut64(base.AttackPoint, p.AttackPoint);
    if (p.DefensePoint != 0.0f) delta->DefensePoint = cut64(base.DefensePoint, p.DefensePoint);
    if (p.AttackSpeed != 0.0f) delta->AttackSpeed = p.AttackSpeed * base.AttackSpeed;
    if (p.MoveSpeed != 0.0f) delta->MoveSpeed = p.MoveSpeed * base.MoveSpeed;
    if (p.AttackDelay != 0.0f) delta->AttackDelay = p.AttackDelay * base.AttackDelay;
    if (p.CriticalRate != 0.0f) delta->CriticalRate = p.CriticalRate * base.CriticalRate;
    if (p.CriticalPoint != 0.0f) delta->CriticalPoint = p.CriticalPoint * base.CriticalPoint;
    if (p.AvoidRate != 0.0f) delta->AvoidRate = p.AvoidRate * base.AvoidRate;
    if (p.PiercePoint != 0.0f)
        delta->PiercePoint = static_cast<std::int32_t>(static_cast<float>(base.PiercePoint) * p.PiercePoint);
    if (p.BlockRate != 0.0f)
        delta->BlockRate = static_cast<float>(static_cast<std::int32_t>(p.BlockRate * base.BlockRate));
    if (p.BlockDamageBaseRate != 0.0f)
        delta->BlockDamageBaseRate = p.BlockDamageBaseRate * base.BlockDamageBaseRate;
    if (p.SkillPoint != 0.0f) delta->SkillPoint = p.SkillPoint * base.SkillPoint;
    if (p.EliteBossAttackPoint != 0.0f)
        delta->EliteBossAttackPoint = p.EliteBossAttackPoint * base.EliteBossAttackPoint;
    // Not a share of a base value: the fraction becomes whole points, 0.25 giving 25.
    if (p.SuperResist != 0.0f) delta->SuperResist = static_cast<std::int32_t>(p.SuperResist * 100.0f);
    // With a null unit nothing is listed, yet the caller still gets the computed delta.
    AddTimeStat(delta, unit);
    return delta;
}

// The lookup goes through unit->statData while new deltas join this object's list, so a repeat
// finds its delta only if this is that unit's own manager.
void StatManager::AddTimeStat(const CTimeStatData& row, BaseUnit* unit) {
    if (!IsApplyRate(static_cast<int>(row.incidenceRate))) return;
    if (!unit) return;
    int iconStack = 0;
    // Without a stack limit every application lists a separate delta, even under a uid already
    // present.
    if (row.maxStack < 1) {
        MakeNewBuff(row, unit);
    } else if (auto found = unit->statData.FindStat(row.stat_uid)) {
        if (found->stack < row.maxStack) ++found->stack;
        // A repeat restarts the duration instead of extending it, also at full stack. The delta's
        // own values stay as first computed.
        found->time = row.durationTime;
        iconStack = row.maxStack >= 2 ? found->stack : 0;
    } else {
        MakeNewBuff(row, unit);
        iconStack = row.maxStack >= 2 ? 1 : 0;
    }
    SetUIBuff(unit, row.durationTime, row.stat_uid, row.buff_icon, iconStack);
}

void StatManager::MakeNewBuff(const CTimeStatData& row, BaseUnit* unit) {
    auto delta = std::make_shared<BuffStat>();
    // The time must be set before the options are added, because health_rate divides by it.
    delta->SetUid(row.stat_uid).SetBuffTime(row.durationTime);
    // This mark in the first option skips both; the delta is still listed and timed.
    if (row.option_type_1 != "~") {
        AddStatSub(*delta, unit, row.option_type_1, row.option_value_1);
        AddStatSub(*delta, unit, row.option_type_2, row.option_value_2);
    }
    engine::Handle<BaseUnit> target = unit;
    // The action holds a handle rather than a pointer; RemoveUIBuff accepts the null it may yield.
    delta->OnComplete([target, uid = delta->uid] { RemoveUIBuff(target.Get(), uid); });
    AddTimeStat(delta, unit);
}

// Keys ending in _rate for attack, defense, speed and health take v as a percentage of the unit's
// current value, fixed at this moment: 20 on an attack of 150 adds 30. The other keys add v
// itself. For health_rate, 20 on 1000 health over 10 seconds gives 20 per tick. Unknown keys add
// nothing.
void StatManager::AddStatSub(BuffStat& delta, BaseUnit* unit, std::string_view key, float v) {
    const StatManager& live = unit->statData;
    auto share = [v](auto value) { return static_cast<float>(value) * v / 100.0f; };
    if (key == "attack_point") {
        delta.AttackPoint += static_cast<std::int64_t>(v);
    } else if (key == "defense_point") {
        delta.DefensePoint += static_cast<std::int64_t>(v);
    } else if (key == "attack_speed") {
        delta.AttackSpeed += v;
    } else if (key == "move_speed") {
        delta.MoveSpeed += v;
    } else if (key == "attack_rate") {
        delta.AttackPoint += static_cast<std::int64_t>(share(live.AttackPoint()));
    } else if (key == "defense_rate") {
        delta.DefensePoint += static_cast<std::int64_t>(share(live.DefensePoint()));
    } else if (key == "attack_speed_rate") {
        delta.AttackSpeed += share(live.AttackSpeed());
    } else if (key == "move_speed_rate") {
        delta.MoveSpeed += share(live.MoveSpeed());
    } else if (key == "health_rate") {
        // Spread over the duration; without a positive duration there is nothing to
        // spread over, and dividing would give an infinite or sign-flipped heal.
        if (delta.time > 0.0f)
            delta.HealthRegen += static_cast<std::int64_t>(share(live.MaxHealthPoint()) / delta.time);
    } else if (key == "critical_point") {
        delta.CriticalPoint += v;
    } else if (key == "critical_rate") {
        delta.CriticalRate += v;
    } else if (key == "pierce_rate") {
        delta.PiercePoint += static_cast<std::int32_t>(v);
    }
}

// Returns the first match, shared with the list, so changes made through it reach the listed
// delta; null if none matches.
std::shared_ptr<BuffStat> StatManager::FindStat(std::string_view uid) const {
    auto it = std::find_if(buffList.begin(), buffList.end(), [&](const auto& d) { return d->uid == uid; });
    return it == buffList.end() ? nullptr : *it;
}

template <class Pred>
void StatManager::RemoveWhere(Pred&& pred) {
    std::vector<std::shared_ptr<BuffStat>> removed;
    auto keep =
        std::stable_partition(buffList.begin(), buffList.end(), [&](const auto& d) { return !pred(*d); });
    std::move(keep, buffList.end(), std::back_inserter(removed));
    buffList.erase(keep, buffList.end());
    // The list is settled before any action runs, so an action may change it safely.
    for (const auto& delta : removed) {
        // The action is taken out before the call, so it can't run twice for one delta.
        if (auto action = std::exchange(delta->OnCompleteBuff, nullptr)) action();
    }
    // Comes after the actions, so it also counts what they added or removed.
    CalcTotalStat();
}

void StatManager::RemoveStat(std::string_view uid) {
    RemoveWhere([uid](const BuffStat& d) { return d.uid == uid; });
}

void StatManager::StartTimer(BaseUnit* unit) {
    if (!unit) return;
    // A loop that died with its object (deactivation stops routines) is started again.
    if (!statTimerCor.Running()) statTimerCor = unit->StartRoutine(StatTimerCor());
    owner = unit;
}

bool StatManager::IsApplyRate(int rate) {
    // A rate of 30 passes on draws 0 to 29; a rate of 0 or less never passes.
    return engine::Engine::Current().GetRandom().Range(0, 100) < rate;
}

void StatManager::ElapseTime(float minus) {
    for (const auto& delta : buffList)
        if (delta->isTimer) delta->time -= minus;
    // The test is strict: 3 seconds go to 2, 1, 0 and end on the fourth tick. The sum is rebuilt
    // even when nothing expires, which brings in stacks raised since the last tick.
    RemoveWhere([](const BuffStat& d) { return d.isTimer && d.time < 0.0f; });
}

void StatManager::CalcRegenStat() {
    BaseUnit* unit = owner.Get();
    if (totalStat.HealthRegen != 0 && unitData->HealthPoint < unitData->MaxHealthPoint && unit)
        unit->SetHealthPoint(totalStat.HealthRegen);
}

engine::Routine StatManager::StatTimerCor() {
    while (unitData->HealthPoint > 0) {
        co_await engine::WaitSeconds(1.0f);
        // Expiry comes first, so a delta that ends on this tick no longer adds to the
        // regeneration.
        ElapseTime(1.0f);
        CalcRegenStat();
    }
    // A unit at 0 hit points loses its deltas as a removal does: completion actions
    // run (their icons go) and the sum is rebuilt.
    statTimerCor = {};
    // Cleared before the removal, so that a new timer started by a completion action keeps its
    // owner.
    owner = nullptr;
    RemoveWhere([](const BuffStat&) { return true; });
}

void StatManager::SetUIBuff(BaseUnit* unit, float time, std::string_view id, std::string_view spriteName,
                            int stack) {
    if (!unit || !unit->gm) return;
    if (unit->unitType == E_UnitType::HERO) {
        if (stack < 0) return;
        BuffIconManager* row = unit->gm->um ? unit->gm->um->bufMgr_hero.Get() : nullptr;
        if (!row) return;
        const std::string stackText = stack == 0 ? std::string() : std::to_string(stack);
        // Exactly -1 selects the icon without a running time.
        if (time == -1.0f) {
            row->AddBuffIcon(id, spriteName, stackText);
        } else {
            row->AddBuffIcon(id, spriteName, time, spriteName, stackText);
        }
    } else if (BuffIconManager* row = unit->buffMgr.Get()) {
        // Other units show neither time nor stack count.
        row->AddBuffIcon(id, spriteName, "");
    }
}

void StatManager::RemoveUIBuff(BaseUnit* unit, std::string_view id) {
    if (!unit || !unit->gm) return;
    BuffIconManager* row = nullptr;
    if (unit->unitType == E_UnitType::HERO) {
        row = unit->gm->um ? unit->gm->um->bufMgr_hero.Get() : nullptr;
    } else {
        row = unit->buffMgr.Get();
    }
    if (row) row->RemoveBuffIcon(id);
}
