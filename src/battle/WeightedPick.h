#pragma once
// Weighted picks: walk a list in order with a running sum of the weights against
// one roll. The tables differ on the comparison: most pick the first entry whose
// running sum exceeds the roll, the goblin table the first whose sum reaches it.

#include <cstddef>
#include <cstdint>
#include <optional>

/// How the running sum is compared with the roll.
enum class E_PickRule : std::int32_t {
    SumAboveRoll = 0,   ///< the first entry whose running sum is above the roll
    SumAtLeastRoll = 1, ///< the first entry whose running sum is at or above the roll
};

/// The index of the entry picked by `roll`; entries of weight 0 or less are never
/// picked and add nothing. Empty when the roll is beyond every running sum.
template <class WeightOf>
[[nodiscard]] std::optional<std::size_t> PickByWeight(std::size_t count, WeightOf&& weightOf,
                                                      std::int64_t roll, E_PickRule rule) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t weight = static_cast<std::int64_t>(weightOf(i));
        if (weight <= 0) continue;
        sum += weight;
        if (rule == E_PickRule::SumAboveRoll ? sum > roll : sum >= roll) return i;
    }
    return std::nullopt;
}

/// The sum of the positive weights.
template <class WeightOf>
[[nodiscard]] std::int64_t TotalWeight(std::size_t count, WeightOf&& weightOf) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (const auto w = static_cast<std::int64_t>(weightOf(i)); w > 0) sum += w;
    return sum;
}
