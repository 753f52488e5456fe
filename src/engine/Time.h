#pragma once
// The engine's clocks. One place applies the time scale: every frame's scaled
// step is the frame step times the scale, and everything scaled reads it here.

#include <cstdint>

namespace engine {

class Engine;

/// @brief Frame clocks of one engine. Times are in seconds.
class Time {
public:
    /// Scaled duration of the current frame (0 while the scale is 0).
    [[nodiscard]] float DeltaTime() const noexcept { return delta_; }
    /// Unscaled duration of the current frame.
    [[nodiscard]] float UnscaledDeltaTime() const noexcept { return unscaledDelta_; }
    /// Scaled time since the first frame began.
    [[nodiscard]] double Now() const noexcept { return now_; }
    /// Unscaled time since the first frame began (stops while suspended).
    [[nodiscard]] double UnscaledNow() const noexcept { return unscaledNow_; }
    /// Real time since start-up; keeps running while the application is suspended.
    [[nodiscard]] double Realtime() const noexcept { return realtime_; }
    /// Frames begun so far (1 during the first frame).
    [[nodiscard]] std::int64_t FrameCount() const noexcept { return frame_; }

    [[nodiscard]] float TimeScale() const noexcept { return scale_; }
    /// Negative scales count as 0.
    void SetTimeScale(float scale) noexcept { scale_ = scale > 0 ? scale : 0; }

    /// The fixed duration of one frame (default 1/60 s).
    [[nodiscard]] float FrameStep() const noexcept { return step_; }
    /// Steps of 0 or less are ignored.
    void SetFrameStep(float seconds) noexcept {
        if (seconds > 0) step_ = seconds;
    }

private:
    friend class Engine;
    void BeginFrame(float step, double realElapsed) noexcept {
        ++frame_;
        unscaledDelta_ = step;
        delta_ = step * scale_;
        now_ += delta_;
        unscaledNow_ += unscaledDelta_;
        realtime_ += realElapsed;
    }
    void Suspend(double seconds) noexcept { realtime_ += seconds; }

    float step_ = 1.0f / 60.0f;
    float scale_ = 1.0f;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double now_ = 0;
    double unscaledNow_ = 0;
    double realtime_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace engine
