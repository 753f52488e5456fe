#pragma once
// The live stats of one unit: its base record plus the sum of its stat deltas,
// with the one-second loop that counts the timed deltas down and pays their
// regeneration.

#include "battle/BuffStat.h"
#include "state/UnitData.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseUnit;
class CTimeStatData;

/// @brief A unit's live stats. A read is the base field plus the same field of the
/// sum (`totalStat`); a write sets the base only, so deltas stay on top of a new base.
/// Current hit points live only in the base record.
class StatManager {
public:
    StatManager();
    ~StatManager();
    /// A copy (a unit copied from its template) gets its own copy of the base record
    /// and no deltas, loop or owner.
    StatManager(const StatManager& other);
    StatManager& operator=(const StatManager&) = delete; // deleted on purpose: the loop keeps `this`

    std::vector<std::shared_ptr<BuffStat>> buffList; ///< active deltas in the order they were added
    BuffStat totalStat;                              ///< the sum of the deltas
    std::shared_ptr<UnitData> unitData;              ///< the base record, shared with its maker
    engine::Handle<BaseUnit> owner;                  ///< the unit the one-second loop runs for
    float SkuldSpeed = 0.0f;                         ///< extra move speed of an equip-set skill
    engine::RoutineHandle statTimerCor;              ///< the one-second loop while it runs

    // ---- live values (reads) and base writes -----------------------------------------
    [[nodiscard]] const std::string& UnitId() const { return unitData->UnitId; }
    void UnitId(std::string v) { unitData->UnitId = std::move(v); }
    [[nodiscard]] const std::string& Name() const { return unitData->Name; }
    void Name(std::string v) { unitData->Name = std::move(v); }
    [[nodiscard]] std::int64_t HealthPoint() const { return unitData->HealthPoint; }
    void HealthPoint(std::int64_t v) { unitData->HealthPoint = v; }
    [[nodiscard]] std::int64_t MaxHealthPoint() const {
        return unitData->MaxHealthPoint + totalStat.MaxHealthPoint;
    }
    void MaxHealthPoint(std::int64_t v) { unitData->MaxHealthPoint = v; }
    [[nodiscard]] std::int64_t AttackPoint() const { return unitData->AttackPoint + totalStat.AttackPoint; }
    void AttackPoint(std::int64_t v) { unitData->AttackPoint = v; }
    [[nodiscard]] std::int64_t DefensePoint() const {
        return unitData->DefensePoint + totalStat.DefensePoint;
    }
    void DefensePoint(std::int64_t v) { unitData->DefensePoint = v; }
    [[nodiscard]] float AttackSpeed() const { return unitData->AttackSpeed + totalStat.AttackSpeed; }
    void AttackSpeed(float v) { unitData->AttackSpeed = v; }
    [[nodiscard]] float MoveSpeed() const { return unitData->MoveSpeed + totalStat.MoveSpeed + SkuldSpeed; }
    void MoveSpeed(float v) { unitData->MoveSpeed = v; }
    [[nodiscard]] float AttackDelay() const { return unitData->AttackDelay - totalStat.AttackDelay; }
    void AttackDelay(float v) { unitData->AttackDelay = v; }
    [[nodiscard]] float CriticalRate() const;
    void CriticalRate(float v) { unitData->CriticalRate = v; }
    [[nodiscard]] float CriticalPoint() const { return unitData->CriticalPoint + totalStat.CriticalPoint; }
    void CriticalPoint(float v) { unitData->CriticalPoint = v; }
    [[nodiscard]] float AvoidRate() const;
    void AvoidRate(float v) { unitData->AvoidRate = v; }
    [[nodiscard]] std::int32_t Level() const { return unitData->Level; }
    void Level(std::int32_t v) { unitData->Level = v; }
    [[nodiscard]] std::int64_t Exp() const { return unitData->Exp; }
    void Exp(std::int64_t v) { unitData->SetExp(v); }
    [[nodiscard]] std::int32_t PiercePoint() const { return unitData->PiercePoint + totalStat.PiercePoint; }
    void PiercePoint(std::int32_t v) { unitData->SetPiercePoint(v); }
    [[nodiscard]] float BlockRate() const { return unitData->BlockRate + totalStat.BlockRate; }
    void BlockRate(float v) { unitData->BlockRate = v; }
    [[nodiscard]] float BlockDamageBaseRate() const {
        return unitData->BlockDamageBaseRate + totalStat.BlockDamageBaseRate;
    }
    void BlockDamageBaseRate(float v) { unitData->BlockDamageBaseRate = v; }
    [[nodiscard]] float SkillPoint() const { return unitData->SkillPoint + totalStat.SkillPoint; }
    void SkillPoint(float v) { unitData->SkillPoint = v; }
    [[nodiscard]] float SkillCoolDown() const { return unitData->SkillCoolDown; }
    void SkillCoolDown(float v) { unitData->SkillCoolDown = v; }
    [[nodiscard]] float FriendAttackPoint() const { return unitData->FriendAttackPoint; }
    void FriendAttackPoint(float v) { unitData->FriendAttackPoint = v; }
    [[nodiscard]] float FriendDefenscPoint() const { return unitData->FriendDefensePoint; }
    void FriendDefenscPoint(float v) { unitData->FriendDefensePoint = v; }
    [[nodiscard]] float FriendHealthPoint() const { return unitData->FriendHealthPoint; }
    void FriendHealthPoint(float v) { unitData->FriendHealthPoint = v; }
    /// The base only: deltas of it are summed but not read.
    [[nodiscard]] float EliteBossAttackPoint() const { return unitData->EliteBossAttackPoint; }
    void EliteBossAttackPoint(float v) { unitData->EliteBossAttackPoint = v; }
    /// Deltas only; there is no base value.
    [[nodiscard]] std::int32_t SuperResist() const { return totalStat.SuperResist; }

    // ---- deltas ------------------------------------------------------------------------
    /// Adds a permanent delta.
    void AddStat(std::shared_ptr<BuffStat> buffStat);
    /// Adds a timed delta and starts the one-second loop on `unit` when none runs.
    /// Nothing happens when unit is null.
    void AddTimeStat(std::shared_ptr<BuffStat> buffStat, BaseUnit* unit);
    /// Turns fractions of the base values into a timed delta, adds it (when unit is
    /// not null) and returns it.
    std::shared_ptr<BuffStat> AddTimeStat(const BuffStatPercentage& percentStat, BaseUnit* unit);
    /// Applies a timed-stat row of the skill data: incidence roll, new delta or
    /// stack and refresh of the running one, buff icon.
    void AddTimeStat(const CTimeStatData& statData, BaseUnit* unit);

    /// The first delta with this uid, or null.
    [[nodiscard]] std::shared_ptr<BuffStat> FindStat(std::string_view uid) const;
    /// Removes every delta with this uid, running each one's completion action.
    void RemoveStat(std::string_view uid);
    /// The same removal as RemoveStat.
    void RemoveAllStat(std::string_view uid) { RemoveStat(uid); }
    /// Empties the list; no completion action runs and the sum stays as it was.
    void ClearStat() { buffList.clear(); }

    /// Starts the one-second loop on `unit` when none runs (nothing when unit is null).
    void StartTimer(BaseUnit* unit);
    /// True when a uniform roll in [0, 100) is below `rate`.
    [[nodiscard]] static bool IsApplyRate(int rate);

    /// Shows a buff icon: on the HUD's hero row for the hero, else on the unit's own
    /// row. Nothing without a stage manager (a PVP match).
    static void SetUIBuff(BaseUnit* unit, float time, std::string_view id, std::string_view spriteName,
                          int stack);
    static void RemoveUIBuff(BaseUnit* unit, std::string_view id);

private:
    void CalcTotalStat();
    void CalcRegenStat();
    void ElapseTime(float minus);
    void MakeNewBuff(const CTimeStatData& statData, BaseUnit* unit);
    static void AddStatSub(BuffStat& buffStat, BaseUnit* unit, std::string_view strType, float val);
    /// Takes the deltas that match out of the list, runs their completion actions in
    /// list order, then rebuilds the sum.
    template <class Pred>
    void RemoveWhere(Pred&& pred);
    engine::Routine StatTimerCor();
};
