/*
 * Does arithmetic on flat stat deltas by passing each pair of values through one visitor, so
 * clearing, negating and summing differ only in the small lambda they hand over. A stat left out
 * of that visitor would be skipped by all of them. Completion callbacks are chained separately and
 * take no part in the arithmetic.
 */
#include "battle/BuffStat.h"

BuffStat& BuffStat::OnComplete(std::function<void()> callBack) {
    if (!callBack) return *this;
    if (!OnCompleteBuff) {
        OnCompleteBuff = std::move(callBack);
    } else {
        // Both actions move into one new function, the older first: adding A, B and C in turn runs
        // them as A, B, C.
        OnCompleteBuff = [first = std::move(OnCompleteBuff), next = std::move(callBack)] {
            first();
            next();
        };
    }
    return *this;
}

// Visits the sixteen stat values of this delta beside the same values of `other`.
template <class Fn>
void BuffStat::ForEachStat(const BuffStat& other, Fn&& fn) {
    fn(MaxHealthPoint, other.MaxHealthPoint);
    fn(HealthRegen, other.HealthRegen);
    fn(AttackPoint, other.AttackPoint);
    fn(DefensePoint, other.DefensePoint);
    fn(AttackSpeed, other.AttackSpeed);
    fn(MoveSpeed, other.MoveSpeed);
    fn(AttackDelay, other.AttackDelay);
    fn(CriticalRate, other.CriticalRate);
    fn(CriticalPoint, other.CriticalPoint);
    fn(AvoidRate, other.AvoidRate);
    fn(PiercePoint, other.PiercePoint);
    fn(BlockRate, other.BlockRate);
    fn(BlockDamageBaseRate, other.BlockDamageBaseRate);
    fn(SkillPoint, other.SkillPoint);
    fn(EliteBossAttackPoint, other.EliteBossAttackPoint);
    fn(SuperResist, other.SuperResist);
}

void BuffStat::Reset() {
    // Passes itself as `other` just to satisfy the visitor; the second argument goes unused.
    ForEachStat(*this, [](auto& mine, const auto&) { mine = 0; });
}

void BuffStat::ReverseAllStat() {
    ForEachStat(*this, [](auto& mine, const auto&) { mine = -mine; });
}

BuffStat& BuffStat::AddAllStat(const BuffStat& add) {
    ForEachStat(add, [](auto& mine, const auto& theirs) { mine += theirs; });
    return *this;
}

BuffStat& BuffStat::AddAllStat(const BuffStat& add, std::int32_t stack) {
    // 64-bit products for the 64-bit fields, float for floats, int for the int32 fields.
    ForEachStat(add, [stack](auto& mine, const auto& theirs) {
        using T = std::remove_reference_t<decltype(mine)>;
        // A negative stack takes a delta back out: 50 attack with stack -2 adds -100.
        mine += theirs * static_cast<T>(stack);
    });
    return *this;
}

void BuffStatPercentage::ReverseAllStat() {
    // `time` is left out as well, so a reversed delta keeps its duration.
    for (float* p : {&MaxHealthPoint, &AttackPoint, &DefensePoint, &AttackSpeed, &MoveSpeed, &AttackDelay,
                     &CriticalRate, &CriticalPoint, &AvoidRate, &PiercePoint, &BlockRate,
                     &BlockDamageBaseRate, &SkillPoint, &EliteBossAttackPoint, &SuperResist})
        *p = -*p;
}
