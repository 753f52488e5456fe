/*
 * Maps a normalised time to eased progress and converts easing kinds to and from their names.
 * Evaluate settles both ends first and then picks a formula by kind, with the bounce kinds sharing
 * OutBounce. Both name functions search one table, so a new kind needs an entry there as well as a
 * case in Evaluate.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back kinds overshoot: at t = 0.5 InBack gives about -0.088 and OutBack about
// 1.088.
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point, meet at the value 1. The
// first gets there at t = 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
// The last ends on 1 at t = 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

constexpr std::array<std::pair<Ease, std::string_view>, 21> kNames{{
    {Ease::Default, "Default"},       {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
}};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned directly because some formulas only come close: InExpo would give
    // 2^-10, about 0.001, at t = 0. Times outside the range are clamped by the same tests.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::Default:
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InBack:
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack: {
        // u runs from 0 to 1 in the first half and from -1 to 0 in the second, so each half is a
        // Back curve at half height, and the two meet at 0.5.
        const float s = kBack * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic: {
        constexpr float period = 0.3f;
        const float u = t - 1.0f;
        // The quarter-period shift puts the sine at -1 when u is 0, so the curve arrives at 1.
        return -std::pow(2.0f, 10.0f * u) * std::sin((u - period / 4.0f) * (2.0f * kPi) / period);
    }
    case Ease::OutElastic: {
        constexpr float period = 0.3f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
    }
    case Ease::InBounce:
        // Mirrors OutBounce in both time and value, so the small bounces come at the start.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [kind, text] : kNames)
        if (kind == ease) return text;
    return "Default";
}

} // namespace engine
