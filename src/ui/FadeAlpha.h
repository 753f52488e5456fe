#pragma once
// The general fader: UI widgets, sprites and bone bodies fade from `from` to `to` over
// `time`, and `time` + 0.5 s later the receiver object gets the message
// "FadeAlphaComplete". It plays each time its object is shown when `playEnable` is set.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

class FadeAlpha : public engine::Component {
public:
    float time = 1.0f;
    float from = 0.0f;
    float to = 1.0f;
    bool playEnable = true;
    bool isUIWidget = false;
    bool isFrameSprite = false;
    bool isBoneAnimation = false;
    bool autoFindList = false;
    engine::Handle<engine::GameObject> FadeAlphaComplete; ///< the receiver of the completion message
    std::vector<engine::Handle<engine::Widget>> widgetList;
    std::vector<engine::Handle<engine::SpriteRenderer>> frameSpriteList;
    std::vector<engine::Handle<engine::BoneAnimator>> boneList;

    /// Fades every handled target; earlier fades and messages are not cancelled.
    void Play();
    void Play(float fromAlpha, float toAlpha, float seconds);
    /// Sends "FadeAlphaComplete" to the receiver, when there is one.
    void OnComplete();

    static void DeclareMethods(engine::MethodTable& table) { table.Add("OnComplete", &FadeAlpha::OnComplete); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &FadeAlpha::time)
            .Add("from", &FadeAlpha::from)
            .Add("to", &FadeAlpha::to)
            .Add("playEnable", &FadeAlpha::playEnable)
            .Add("isUIWidget", &FadeAlpha::isUIWidget)
            .Add("isFrameSprite", &FadeAlpha::isFrameSprite)
            .Add("isBoneAnimation", &FadeAlpha::isBoneAnimation)
            .Add("autoFindList", &FadeAlpha::autoFindList)
            .Add("FadeAlphaComplete", &FadeAlpha::FadeAlphaComplete)
            .Add("widgetList", &FadeAlpha::widgetList,
                 engine::Optional("filled from the object's children at start when its kind's flag is set"))
            .Add("frameSpriteList", &FadeAlpha::frameSpriteList,
                 engine::Optional("filled from the object's children at start when its kind's flag is set"))
            .Add("boneList", &FadeAlpha::boneList,
                 engine::Optional("filled from the object's children at start when its kind's flag is set"));
    }

private:
    void OnCreate() override;
    void OnShow() override;
};
