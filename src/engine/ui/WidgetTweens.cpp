/*
 * Moves a linear factor between 0 and 1 on each update and hands its eased value to the subclass,
 * which blends from and to and writes the result to the object. Factor, direction and waited time
 * persist between updates, so Play can reverse a tween midway without a jump.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {

void WidgetTween::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    waited_ = 0;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    waited_ = 0;
    Sample(factor_);
}

void WidgetTween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply(Evaluate(ease, factor_));
}

void WidgetTween::OnUpdate() {
    const Time& time = GetEngine().GetTime();
    float dt = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        // Only time past the delay moves the factor: with delay 0.5, waited 0.4 and a frame of
        // 0.2, waited becomes 0.6 and dt 0.1.
        dt = waited_ - delay;
    }
    // A duration of zero or less takes the whole way in one step and avoids the division.
    const float step = duration > 0 ? dt / duration : 1.0f;
    float factor = factor_ + step * direction_;
    bool finished = false;
    switch (style) {
    case Style::Once:
        if (factor >= 1 || factor <= 0) {
            factor = std::clamp(factor, 0.0f, 1.0f);
            finished = true;
        }
        break;
    case Style::Loop:
        // Keeps the overshoot: 1.2 becomes 0.2.
        if (factor > 1) factor -= std::floor(factor);
        if (factor < 0) factor -= std::floor(factor);
        break;
    case Style::PingPong:
        if (factor > 1) {
            // Reflects the overshoot: 1.1 becomes 0.9, now heading back.
            factor = 2 - factor;
            direction_ = -1;
        } else if (factor < 0) {
            factor = -factor;
            direction_ = 1;
        }
        break;
    }
    Sample(factor);
    if (finished) {
        // Disabled before onFinished, so that a Play called by a handler is not undone here.
        SetEnabled(false);
        Execute(onFinished);
    }
}

void TweenPosition::Apply(float e) {
    Owner().GetTransform().SetLocalPosition(from + (to - from) * e);
}

void TweenScale::Apply(float e) {
    Owner().GetTransform().SetLocalScale(from + (to - from) * e);
}

void TweenAlpha::Apply(float e) {
    const float a = from + (to - from) * e;
    if (auto* widget = GetComponent<Widget>())
        widget->SetAlpha(a);
    else if (auto* panel = GetComponent<Panel>())
        panel->alpha = a;
}

void TweenColor::Apply(float e) {
    if (auto* widget = GetComponent<Widget>()) widget->color = from + (to - from) * e;
}

} // namespace engine
