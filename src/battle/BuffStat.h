#pragma once
// Stat deltas of a fighter: a flat delta (BuffStat) and a delta given as fractions
// of the base values (BuffStatPercentage).

#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <string>

/// @brief One stat delta with its bookkeeping. Permanent deltas stay until removed
/// by uid; timed ones are counted down by the owning StatManager's one-second loop.
/// Each adder returns the delta, so a new one is built by one chain of calls.
class BuffStat {
public:
    std::function<void()> OnCompleteBuff; ///< runs once when the delta expires or is removed by uid
    std::string uid;
    std::int32_t stack = 1;
    bool isTimer = false;
    float time = 0.0f; ///< seconds left of a timed delta

    std::int64_t MaxHealthPoint = 0;
    std::int64_t HealthRegen = 0; ///< healed at every tick of the one-second loop
    std::int64_t AttackPoint = 0;
    std::int64_t DefensePoint = 0;
    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float AttackDelay = 0.0f; ///< subtracted from the base delay
    float CriticalRate = 0.0f;
    float CriticalPoint = 0.0f;
    float AvoidRate = 0.0f;
    std::int32_t PiercePoint = 0;
    float BlockRate = 0.0f;
    float BlockDamageBaseRate = 0.0f;
    float SkillPoint = 0.0f;
    float EliteBossAttackPoint = 0.0f;
    std::int32_t SuperResist = 0; ///< extra resist chance against every status effect

    BuffStat& AddMaxHealthPoint(std::int64_t v) {
        MaxHealthPoint += v;
        return *this;
    }
    BuffStat& AddHealthRegen(std::int64_t v) {
        HealthRegen += v;
        return *this;
    }
    BuffStat& AddAttackPoint(std::int64_t v) {
        AttackPoint += v;
        return *this;
    }
    BuffStat& AddDefensePoint(std::int64_t v) {
        DefensePoint += v;
        return *this;
    }
    BuffStat& AddAttackSpeed(float v) {
        AttackSpeed += v;
        return *this;
    }
    BuffStat& AddMoveSpeed(float v) {
        MoveSpeed += v;
        return *this;
    }
    BuffStat& AddAttackDelay(float v) {
        AttackDelay += v;
        return *this;
    }
    BuffStat& AddCriticalRate(float v) {
        CriticalRate += v;
        return *this;
    }
    BuffStat& AddCriticalPoint(float v) {
        CriticalPoint += v;
        return *this;
    }
    BuffStat& AddAvoidRate(float v) {
        AvoidRate += v;
        return *this;
    }
    BuffStat& AddPiercePoint(std::int32_t v) {
        PiercePoint += v;
        return *this;
    }
    BuffStat& AddBlockRate(std::int32_t v) {
        BlockRate += static_cast<float>(v);
        return *this;
    }
    BuffStat& AddBlockDamageBaseRate(std::int32_t v) {
        BlockDamageBaseRate += static_cast<float>(v);
        return *this;
    }
    BuffStat& AddSkillPoint(std::int32_t v) {
        SkillPoint += static_cast<float>(v);
        return *this;
    }
    BuffStat& AddEliteBossAttackPoint(std::int32_t v) {
        EliteBossAttackPoint += static_cast<float>(v);
        return *this;
    }
    BuffStat& AddSuperResist(std::int32_t v) {
        SuperResist += v;
        return *this;
    }

    BuffStat& SetUid(std::string value) {
        uid = std::move(value);
        return *this;
    }
    BuffStat& SetBuffTime(float seconds) {
        time = seconds;
        return *this;
    }
    /// Chains `callBack` behind the completion actions already held.
    BuffStat& OnComplete(std::function<void()> callBack);

    /// The duration and the sixteen values, as a template writes them.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &BuffStat::time)
            .Add("MaxHealthPoint", &BuffStat::MaxHealthPoint)
            .Add("HealthRegen", &BuffStat::HealthRegen)
            .Add("AttackPoint", &BuffStat::AttackPoint)
            .Add("DefensePoint", &BuffStat::DefensePoint)
            .Add("AttackSpeed", &BuffStat::AttackSpeed)
            .Add("MoveSpeed", &BuffStat::MoveSpeed)
            .Add("AttackDelay", &BuffStat::AttackDelay)
            .Add("CriticalRate", &BuffStat::CriticalRate)
            .Add("CriticalPoint", &BuffStat::CriticalPoint)
            .Add("AvoidRate", &BuffStat::AvoidRate)
            .Add("PiercePoint", &BuffStat::PiercePoint)
            .Add("BlockRate", &BuffStat::BlockRate)
            .Add("BlockDamageBaseRate", &BuffStat::BlockDamageBaseRate)
            .Add("SkillPoint", &BuffStat::SkillPoint)
            .Add("EliteBossAttackPoint", &BuffStat::EliteBossAttackPoint)
            .Add("SuperResist", &BuffStat::SuperResist);
    }

    /// Sets the sixteen stat values to 0; the bookkeeping stays.
    void Reset();
    /// Negates all sixteen stat values (a debuff made from a buff).
    void ReverseAllStat();
    BuffStat& AddAllStat(const BuffStat& add);
    /// Adds `stack` times each of add's values.
    BuffStat& AddAllStat(const BuffStat& add, std::int32_t stack);

private:
    template <class Fn>
    void ForEachStat(const BuffStat& other, Fn&& fn);
};

/// @brief A delta as fractions of a unit's base values (0.1 = 10 %), turned into a
/// BuffStat when applied.
class BuffStatPercentage {
public:
    float time = 0.0f;
    float MaxHealthPoint = 0.0f;
    float HealthRegen = 0.0f;
    float AttackPoint = 0.0f;
    float DefensePoint = 0.0f;
    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float AttackDelay = 0.0f;
    float CriticalRate = 0.0f;
    float CriticalPoint = 0.0f;
    float AvoidRate = 0.0f;
    float PiercePoint = 0.0f;
    float BlockRate = 0.0f;
    float BlockDamageBaseRate = 0.0f;
    float SkillPoint = 0.0f;
    float EliteBossAttackPoint = 0.0f;
    float SuperResist = 0.0f;

    /// Negates every percentage except HealthRegen, which keeps its sign.
    void ReverseAllStat();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &BuffStatPercentage::time)
            .Add("MaxHealthPoint", &BuffStatPercentage::MaxHealthPoint)
            .Add("HealthRegen", &BuffStatPercentage::HealthRegen)
            .Add("AttackPoint", &BuffStatPercentage::AttackPoint)
            .Add("DefensePoint", &BuffStatPercentage::DefensePoint)
            .Add("AttackSpeed", &BuffStatPercentage::AttackSpeed)
            .Add("MoveSpeed", &BuffStatPercentage::MoveSpeed)
            .Add("AttackDelay", &BuffStatPercentage::AttackDelay)
            .Add("CriticalRate", &BuffStatPercentage::CriticalRate)
            .Add("CriticalPoint", &BuffStatPercentage::CriticalPoint)
            .Add("AvoidRate", &BuffStatPercentage::AvoidRate)
            .Add("PiercePoint", &BuffStatPercentage::PiercePoint)
            .Add("BlockRate", &BuffStatPercentage::BlockRate)
            .Add("BlockDamageBaseRate", &BuffStatPercentage::BlockDamageBaseRate)
            .Add("SkillPoint", &BuffStatPercentage::SkillPoint)
            .Add("EliteBossAttackPoint", &BuffStatPercentage::EliteBossAttackPoint)
            .Add("SuperResist", &BuffStatPercentage::SuperResist);
    }
};
