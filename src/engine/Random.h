#pragma once
// The uniform random source: seedable for reproducible runs, scriptable in tests.

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

/// @brief Deterministic uniform source (xoshiro256** seeded through splitmix64),
/// the same sequence on every platform for a given seed.
///
/// Scripted values come first: while the script is not empty, each draw takes the
/// next scripted value as its result (clamped into the asked range).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// An integer in [min, max); `min` when the range is empty.
    [[nodiscard]] int Range(int min, int max);
    /// A float in [min, max] (both ends included).
    [[nodiscard]] float Range(float min, float max);
    /// A float in [0, 1].
    [[nodiscard]] float Value() { return Range(0.0f, 1.0f); }

    /// Queues results for the next draws, in order.
    void Script(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
    void ClearScript() { script_.clear(); }
    [[nodiscard]] std::size_t ScriptLeft() const { return script_.size(); }

private:
    [[nodiscard]] std::uint64_t Next();
    [[nodiscard]] double Unit53(); // [0, 1)

    std::uint64_t s_[4] = {};
    std::deque<double> script_;
};

} // namespace engine
