/*
 * Turns one 64-bit seed into a repeatable stream of integers and floats. Seed fills the four state
 * words, Next advances them, and the Range overloads map a draw onto the asked interval. Scripted
 * draws leave the state words untouched.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

__extension__ using U128 = unsigned __int128;

} // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed on each call and maps distinct inputs to distinct outputs,
    // so at most one word is zero. From an all-zero state Next would return 0 forever.
    for (auto& s : s_)
        s = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double Random::Unit53() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Random::Range(int min, int max) {
    if (!script_.empty()) {
        const double v = script_.front();
        // Popped before the range check, so an empty range still uses up a script value.
        script_.pop_front();
        if (max <= min) return min;
        // For Range(0, 2), a scripted 2.7 floors to 2 and is clamped to 1.
        return static_cast<int>(std::clamp(std::floor(v), double(min), double(max) - 1));
    }
    if (max <= min) return min;
    // Widened before subtracting, because max - min can exceed int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw uniform enough for spans far below 2^32.
    const auto pick = static_cast<std::uint64_t>((static_cast<U128>(Next()) * span) >> 64);
    // pick stays below span: a draw of 2^63 with span 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::Range(float min, float max) {
    if (!script_.empty()) {
        const double v = script_.front();
        script_.pop_front();
        const float lo = std::min(min, max), hi = std::max(min, max);
        return std::clamp(static_cast<float>(v), lo, hi);
    }
    // Unit53 is in [0, 1); scaling by 2^53 / (2^53 - 1) makes the top end reachable.
    const double u = std::min(1.0, Unit53() * (9007199254740992.0 / 9007199254740991.0));
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

} // namespace engine
