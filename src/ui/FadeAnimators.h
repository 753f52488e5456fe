#pragma once
// The small one-shot fades and the endless ping-pongs that templates put on widgets,
// sprites and objects. Fades run on game time; a ping-pong's value follows game time
// alone, so every ping-pong of one speed swings in step.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <vector>

/// Fades UI widgets to `to` (or back to each one's own alpha), then hides its object 2 s
/// after each play.
class UiFadeAlpha : public engine::Component {
public:
    float time = 1.0f;
    float from = 0.0f;
    float to = 1.0f;
    bool toCurrent = false;
    std::vector<engine::Handle<engine::Widget>> widgetList;
    std::vector<float> currentList;

    void Play();
    void OnComplete() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& table) { table.Add("OnComplete", &UiFadeAlpha::OnComplete); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &UiFadeAlpha::time)
            .Add("from", &UiFadeAlpha::from)
            .Add("to", &UiFadeAlpha::to)
            .Add("toCurrent", &UiFadeAlpha::toCurrent)
            .Add("widgetList", &UiFadeAlpha::widgetList);
    }

private:
    void OnCreate() override;
    void OnShow() override { Play(); }
};

/// One sprite's alpha from `from` to `to`, once or looping for ever.
class TwAlpha : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spr;
    float from = 1.0f;
    float to = 0.0f;
    float time = 1.0f;
    std::int32_t loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Restart;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr", &TwAlpha::spr)
            .Add("from", &TwAlpha::from)
            .Add("to", &TwAlpha::to)
            .Add("time", &TwAlpha::time)
            .Add("loopCount", &TwAlpha::loopCount)
            .Add("loopType", &TwAlpha::loopType);
    }

private:
    void OnStart() override;
};

/// A full-screen cover that fades to opaque, or from opaque black, then hides its object.
class FadeInOut : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_bg;
    float time = 1.0f;

    void OnFadeOut();
    void OnFadeIn();
    void OnComplete() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("OnFadeOut", &FadeInOut::OnFadeOut);
        table.Add("OnFadeIn", &FadeInOut::OnFadeIn);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_bg", &FadeInOut::spr_bg).Add("time", &FadeInOut::time);
    }

private:
    void Fade(engine::Color start, float alpha, float delay);
};

/// A per-frame alpha ramp of one UI sprite over `goalTime`, restarted at each show.
class FadingObject : public engine::Component {
public:
    engine::Handle<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
    bool fadeIn = false;
    float currTime = 0.0f;
    float goalTime = 1.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprite", &FadingObject::sprite)
            .Add("color", &FadingObject::color)
            .Add("fadeIn", &FadingObject::fadeIn)
            .Add("goalTime", &FadingObject::goalTime);
    }

private:
    void OnUpdate() override;
    void OnHide() override;
};

/// A UI sprite faded in, out, or in and out, then hidden.
class FadingObjectPlus : public engine::Component {
public:
    engine::Handle<engine::Sprite> sprite;

    void Set(engine::Color colour, float duration, bool fadeIn);
    void SetPingPong(engine::Color colour, float duration);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprite", &FadingObjectPlus::sprite);
    }

private:
    engine::TweenPtr Alpha(float from, float to, float duration);
};

/// Hides its object 2 s after it first runs, or at once on a click inside it.
class PFadeInOff : public engine::Component {
public:
    void StopFadeInAnimation() { Owner().SetActive(false); }
    void OnClickInner();

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("StopFadeInAnimation", &PFadeInOff::StopFadeInAnimation);
        table.Add("OnClickInner", &PFadeInOff::OnClickInner);
    }

private:
    void OnStart() override { CallLater("StopFadeInAnimation", 2.0f); }
};

/// The ping-pong value of a speed: 0 up to 1 and back, one cycle every 2 / speed seconds
/// of game time.
[[nodiscard]] float PingPongValue(engine::Engine& engine, float speed);

class PingPongUiColor : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr;
    engine::Color fromColor;
    engine::Color toColor;
    float speed = 0.2f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr", &PingPongUiColor::spr)
            .Add("fromColor", &PingPongUiColor::fromColor)
            .Add("toColor", &PingPongUiColor::toColor)
            .Add("speed", &PingPongUiColor::speed);
    }

private:
    void OnUpdate() override;
};

class PingPongUiTextColor : public engine::Component {
public:
    engine::Handle<engine::Label> lbl;
    engine::Color fromColor;
    engine::Color toColor;
    float speed = 0.2f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lbl", &PingPongUiTextColor::lbl)
            .Add("fromColor", &PingPongUiTextColor::fromColor)
            .Add("toColor", &PingPongUiTextColor::toColor)
            .Add("speed", &PingPongUiTextColor::speed);
    }

private:
    void OnUpdate() override;
};

class SpritePingPongAlpha : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> frameSprites;
    float speed = 1.0f;
    float maxValue = 1.0f;
    float minValue = 0.0f;

    /// One frame: every sprite white at the swinging alpha.
    void Update_Fading();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("frameSprites", &SpritePingPongAlpha::frameSprites)
            .Add("speed", &SpritePingPongAlpha::speed)
            .Add("maxValue", &SpritePingPongAlpha::maxValue)
            .Add("minValue", &SpritePingPongAlpha::minValue);
    }

private:
    void OnUpdate() override { Update_Fading(); }
};

class PingPongObj : public engine::Component {
public:
    engine::Handle<engine::GameObject> target; ///< own object when unset
    engine::Vec3 toVector;
    engine::Vec3 fromVector;
    float speed = 1.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("target", &PingPongObj::target).Add("toVector", &PingPongObj::toVector).Add("speed", &PingPongObj::speed);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};
