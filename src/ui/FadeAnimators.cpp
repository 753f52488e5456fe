/*
 * Changes alpha, colour and position over time by two routes. The one-shot fades put the start
 * value on the target and hand the rest to a tween, mostly through FadeColor, while the ping-pongs
 * recompute their value from PingPongValue at each update and keep no progress of their own.
 * FadingObject stands between the two: it counts its own time and writes the sprite itself. Tween
 * callbacks run later, so they hold handles and test them before use.
 */
#include "ui/FadeAnimators.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace {

// Mixes all four channels, alpha included. t is not clamped: 0 gives a, 1 gives b, and a value
// outside that range would overshoot.
engine::Color Blend(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// An alpha tween of a component's colour, ended with its object.
template <class T>
engine::FloatTween FadeColor(engine::Engine& engine, T& target, float to, float duration) {
    // The callbacks outlive this call, so they capture a handle instead of the reference. With the
    // target gone, the getter answers white and the setter does nothing.
    const engine::Handle<T> handle(&target);
    auto tween = engine::Tweens::Fade(
        engine, [handle] { return handle ? handle->color : engine::Color::White(); },
        [handle](engine::Color c) {
            if (handle) handle->color = c;
        },
        to, duration);
    engine::Tweens::Link(*tween, target.Owner());
    return tween;
}

} // namespace

float PingPongValue(engine::Engine& engine, float speed) {
    const float t = static_cast<float>(engine.GetTime().Now()) * speed;
    // Folds time into a triangle wave. At speed 0.2 and 7 s, t is 1.4, so the phase is past 1 and
    // the result is 2 - 1.4 = 0.6.
    const float phase = std::fmod(t, 2.0f);
    return phase <= 1.0f ? phase : 2.0f - phase;
}

// ---- one-shot fades ------------------------------------------------------------------------------------

void UiFadeAlpha::OnCreate() {
    if (!toCurrent) return;
    currentList.clear();
    // The alphas must be read before Play overwrites them with `from`. An empty handle still adds
    // an entry, which keeps both lists aligned by index.
    for (auto& w : widgetList) currentList.push_back(w ? w->Alpha() : 1.0f);
}

void UiFadeAlpha::Play() {
    for (std::size_t i = 0; i < widgetList.size(); ++i) {
        engine::Widget* w = widgetList[i].Get();
        if (!w) continue;
        w->SetAlpha(from);
        // A widget added to the list after OnCreate has no stored alpha and falls back to `to`.
        const float target = toCurrent && i < currentList.size() ? currentList[i] : to;
        FadeColor(GetEngine(), *w, target, time);
    }
    // The object hides 2 s after the play, whatever the fade's time.
    CancelCalls("OnComplete");
    // Cancelling first means a replay restarts the wait: plays at 0 s and 1.5 s hide the object at
    // 3.5 s, not at 2 s. The call goes by the name registered in DeclareMethods.
    CallLater("OnComplete", 2.0f);
}

void TwAlpha::OnStart() {
    engine::SpriteRenderer* sprite = spr.Get();
    if (!sprite) return;
    sprite->color.a = from;
    auto tween = FadeColor(GetEngine(), *sprite, to, time);
    // A negative loopCount asks for endless loops; zero or more leaves the tween as FadeColor
    // built it.
    if (loopCount < 0) tween->SetLoops(engine::Tween::kInfinite, loopType);
}

void FadeInOut::Fade(engine::Color start, float alpha, float delay) {
    engine::Sprite* cover = spr_bg.Get();
    if (!cover) return;
    // The start colour goes on before the delay, so the cover already shows it while the tween
    // waits. Without a cover the method has returned by now, and OnComplete is not scheduled.
    cover->color = start;
    auto tween = FadeColor(GetEngine(), *cover, alpha, time);
    tween->SetDelay(delay);
    const engine::Handle<FadeInOut> self(this);
    tween->OnComplete([self] {
        if (self) self->OnComplete();
    });
}

void FadeInOut::OnFadeOut() {
    Fade({0, 0, 0, 0}, 1.0f, 0.0f);
}

void FadeInOut::OnFadeIn() {
    // Holds opaque black for 1 s, then clears it over `time`; with time 1 the object hides about 2
    // s after the call.
    Fade({0, 0, 0, 1}, 0.0f, 1.0f);
}

void FadingObject::OnUpdate() {
    engine::Sprite* s = sprite.Get();
    currTime += GetEngine().GetTime().DeltaTime();
    // The time test also keeps a goalTime of 0 away from the division below.
    if (!s || currTime >= goalTime) return;
    // fadeIn lowers the alpha, as if lifting a cover. With goalTime 1 and currTime 0.25, x is
    // 0.75, which truncates to 191 of 255.
    const float x = fadeIn ? goalTime - currTime : currTime;
    const float alphaByte = std::trunc(x / goalTime * 255.0f);
    s->color = {color.r, color.g, color.b, alphaByte / 255.0f};
}

void FadingObject::OnHide() {
    if (engine::Sprite* s = sprite.Get()) s->color = color.WithAlpha(0.0f);
    // The next show starts its ramp from zero again.
    currTime = 0.0f;
}

// Uses the sprite without a null test, so the caller has to check it first, as Set does.
engine::TweenPtr FadingObjectPlus::Alpha(float from, float to, float duration) {
    engine::Sprite* s = sprite.Get();
    s->color.a = from;
    return FadeColor(GetEngine(), *s, to, duration);
}

void FadingObjectPlus::Set(engine::Color colour, float duration, bool fadeIn) {
    if (!sprite) return;
    sprite->color = colour;
    Owner().SetActive(true);
    // As in FadingObject, fadeIn runs from opaque to clear. Alpha overwrites whatever alpha came
    // with the colour.
    auto tween = fadeIn ? Alpha(1.0f, 0.0f, duration) : Alpha(0.0f, 1.0f, duration);
    const engine::Handle<engine::GameObject> self(&Owner());
    tween->OnComplete([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

void FadingObjectPlus::SetPingPong(engine::Color colour, float duration) {
    engine::Sprite* s = sprite.Get();
    if (!s) return;
    s->color = colour;
    Owner().SetActive(true);
    // Has to follow the colour assignment, which brings its own alpha.
    s->color.a = 0.0f;
    const engine::Handle<engine::Sprite> handle(s);
    auto get = [handle] { return handle ? handle->color.a : 0.0f; };
    auto set = [handle](float a) {
        if (handle) handle->color.a = a;
    };
    auto sequence = engine::Tweens::NewSequence(GetEngine());
    // Each leg takes the full duration, so 0.5 s up and 0.5 s down hide the object after 1 s.
    sequence->Append(engine::Tweens::To(GetEngine(), get, set, 1.0f, duration));
    sequence->Append(engine::Tweens::To(GetEngine(), get, set, 0.0f, duration));
    engine::Tweens::Link(*sequence, Owner());
    const engine::Handle<engine::GameObject> self(&Owner());
    sequence->OnComplete([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

void PFadeInOff::OnClickInner() {
    // Drops the call queued by OnStart; otherwise it could hide the object again if it were shown
    // within the 2 s.
    CancelCalls("StopFadeInAnimation");
    StopFadeInAnimation();
}

// ---- ping-pongs ------------------------------------------------------------------------------------------

void PingPongUiColor::OnUpdate() {
    if (engine::Sprite* s = spr.Get()) s->color = Blend(fromColor, toColor, PingPongValue(GetEngine(), speed));
}

void PingPongUiTextColor::OnUpdate() {
    if (engine::Label* l = lbl.Get()) l->color = Blend(fromColor, toColor, PingPongValue(GetEngine(), speed));
}

void SpritePingPongAlpha::Update_Fading() {
    const float a = minValue + (maxValue - minValue) * PingPongValue(GetEngine(), speed);
    for (auto& s : frameSprites)
        if (s) s->color = {1, 1, 1, a};
}

void PingPongObj::OnCreate() {
    fromVector = GetTransform().LocalPosition();
    // Without a target of its own the component moves the object it sits on.
    if (!target) target = &Owner();
}

void PingPongObj::OnUpdate() {
    engine::GameObject* t = target.Get();
    if (!t) return;
    const float p = PingPongValue(GetEngine(), speed);
    // toVector is an end position, not an offset: from x 10 to x 30 at p 0.25 gives x 15.
    t->GetTransform().SetLocalPosition(fromVector + (toVector - fromVector) * p);
}
