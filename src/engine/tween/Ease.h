#pragma once
// Easing curves: one table maps a normalised time in [0, 1] to eased progress.

#include <optional>
#include <string_view>

namespace engine {

/// @brief Easing kinds. `Default` is the library-wide default (out-quad).
enum class Ease {
    Default,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

/// Eased progress for t in [0, 1]. Exact at both ends (0 at 0, 1 at 1) for every kind,
/// so a tween always lands on its end value; overshooting kinds leave [0, 1] in between.
[[nodiscard]] float Evaluate(Ease ease, float t);

/// The kind of a name as templates write it ("OutBack", "Linear"); empty for an unknown name.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);
[[nodiscard]] std::string_view EaseName(Ease ease);

} // namespace engine
