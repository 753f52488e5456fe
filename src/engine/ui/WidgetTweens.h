#pragma once
// The widget toolkit's own tweens: components that move a widget's position, scale, alpha or colour
// between two values. They share the easing table of the tween library and the engine's clock.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Controls.h"

namespace engine {

/// @brief Base of the widget tweens. Enabled means playing: PlayForward and PlayReverse enable it,
/// and a tween that plays once disables itself at its end and runs onFinished. The factor runs
/// from 0 (from) to 1 (to); PingPong turns at both ends, Loop starts over.
class WidgetTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    EventList onFinished;

    /// Plays towards `to` from where it is.
    void PlayForward() { Play(true); }
    /// Plays back towards `from` from where it is.
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Back to the start of the current direction (from, or to when reversed), shown at once.
    void ResetToBeginning();
    /// Shows the state at a factor.
    void Sample(float factor);
    [[nodiscard]] float Factor() const { return factor_; }
    [[nodiscard]] bool Forward() const { return direction_ > 0; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("duration", &WidgetTween::duration)
            .Add("delay", &WidgetTween::delay)
            .Add("style", &WidgetTween::style)
            .Add("ease", &WidgetTween::ease)
            .Add("ignoreTimeScale", &WidgetTween::ignoreTimeScale)
            .Add("onFinished", &WidgetTween::onFinished);
    }

protected:
    virtual void Apply(float eased) = 0;

private:
    void OnUpdate() override;

    float factor_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};

/// Local position.
class TweenPosition : public WidgetTween {
public:
    Vec3 from, to;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        WidgetTween::Fields(f);
        f.Add("from", &TweenPosition::from).Add("to", &TweenPosition::to);
    }

protected:
    void Apply(float eased) override;
};

/// Local scale.
class TweenScale : public WidgetTween {
public:
    Vec3 from = Vec3::One(), to = Vec3::One();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        WidgetTween::Fields(f);
        f.Add("from", &TweenScale::from).Add("to", &TweenScale::to);
    }

protected:
    void Apply(float eased) override;
};

/// The alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public WidgetTween {
public:
    float from = 1, to = 1;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        WidgetTween::Fields(f);
        f.Add("from", &TweenAlpha::from).Add("to", &TweenAlpha::to);
    }

protected:
    void Apply(float eased) override;
};

/// The colour of the object's widget.
class TweenColor : public WidgetTween {
public:
    Color from = Color::White(), to = Color::White();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        WidgetTween::Fields(f);
        f.Add("from", &TweenColor::from).Add("to", &TweenColor::to);
    }

protected:
    void Apply(float eased) override;
};

} // namespace engine
