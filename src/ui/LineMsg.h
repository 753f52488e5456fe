#pragma once
// The one-line toast: a short text on a translucent strip that shows at a given
// height, rises at a steady speed in real time, fades during its last moments and
// hides itself. A new message replaces the one on screen at once.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"

#include <string>
#include <string_view>

class LineMsg : public engine::Component {
public:
    /// Shows `msg` with its strip for `t` seconds, starting at local height `y`.
    void SetMsg(std::string_view msg, float t, float y) { SetMsg2(msg, t, y, 40.0f, true); }

    /// Like SetMsg, with the strip shown or hidden by `bgOn` and a rise speed of `h`.
    void SetMsg2(std::string_view msg, float t, float y, float h, bool bgOn) {
        lastMsg = msg;
        lastSeconds = t;
        lastHeight = y;
        ++shownCount;
        if (auto* bg = spr_bg.Get()) bg->Owner().SetActive(bgOn);
        height = h;
        startY = y;
        showingTime = t;
        SetData(msg);
    }

    /// Starts a message from its start height and alphas, restarting any running one.
    void SetData(std::string_view msg) {
        bFade = false;
        bStart = true;
        bShown = true;
        flewTime = 0.0f;
        if (auto* label = txt_msg.Get()) label->text = std::string(msg);
        PlaceAt(startY);
        SetFade();
        Owner().SetActive(true);
    }

    /// Puts both alphas at their start values and stops the fades.
    void SetFade() {
        if (auto* bg = spr_bg.Get()) bg->SetAlpha(spriteStartAlpha);
        if (auto* label = txt_msg.Get()) label->SetAlpha(txtStartAlpha);
        KillFades();
    }

    /// Fades the strip and the text to their end alphas over `time`.
    void CoFade() {
        auto& engine = GetEngine();
        if (engine::Handle<engine::Sprite> bg = spr_bg; bg) {
            tweener1 = engine::Tweens::Fade(
                engine, [bg] { return bg ? bg->color : engine::Color::White(); },
                [bg](engine::Color c) {
                    if (bg) bg->color = c;
                },
                spriteEndAlpha, time);
        }
        if (engine::Handle<engine::Label> label = txt_msg; label) {
            tweener2 = engine::Tweens::Fade(
                engine, [label] { return label ? label->color : engine::Color::White(); },
                [label](engine::Color c) {
                    if (label) label->color = c;
                },
                txtEndAlpha, time);
        }
    }

    /// True from SetData until the frame that hides the toast.
    [[nodiscard]] bool IsShowing() const { return bStart; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_bg", &LineMsg::spr_bg)
            .Add("txt_msg", &LineMsg::txt_msg)
            .Add("showingTime", &LineMsg::showingTime)
            .Add("time", &LineMsg::time)
            .Add("txtStartAlpha", &LineMsg::txtStartAlpha)
            .Add("txtEndAlpha", &LineMsg::txtEndAlpha)
            .Add("spriteStartAlpha", &LineMsg::spriteStartAlpha)
            .Add("spriteEndAlpha", &LineMsg::spriteEndAlpha)
            .Add("height", &LineMsg::height);
    }

    engine::Handle<engine::Sprite> spr_bg; ///< the strip behind the text
    engine::Handle<engine::Label> txt_msg;
    float showingTime = 1.0f;    ///< total time on screen, seconds
    float flewTime = 0.0f;       ///< real time since the message was set
    engine::FloatTween tweener1; ///< fade of the strip
    engine::FloatTween tweener2; ///< fade of the text
    bool bStart = false;         ///< a message is running
    float startY = 0.0f;         ///< current local height
    bool bFade = false;          ///< the fade has started for this message
    float time = 0.3f;           ///< length of the fade, seconds
    float txtStartAlpha = 0.7f;
    float txtEndAlpha = 0.0f;
    float spriteStartAlpha = 0.7f;
    float spriteEndAlpha = 0.0f;
    float height = 40.0f; ///< rise speed, local units per second

    // What was last asked of the toast, kept for whoever checks it.
    std::string lastMsg;
    float lastSeconds = 0.0f;
    float lastHeight = 0.0f;
    int shownCount = 0;
    bool bShown = false; ///< mirrors bStart

private:
    void OnUpdate() override {
        if (!bFade && flewTime >= showingTime - time) {
            bFade = true;
            CoFade();
        }
        if (!bStart) return;
        if (flewTime >= showingTime) {
            bStart = false;
            bShown = false;
            Owner().SetActive(false);
            return;
        }
        const float dt = GetEngine().GetTime().UnscaledDeltaTime();
        startY += height * dt;
        PlaceAt(startY);
        flewTime += dt;
    }

    void OnDestroy() override { KillFades(); }

    void KillFades() {
        if (tweener1) tweener1->Kill(false);
        if (tweener2) tweener2->Kill(false);
        tweener1.reset();
        tweener2.reset();
    }

    void PlaceAt(float y) {
        auto p = GetTransform().LocalPosition();
        p.y = y;
        GetTransform().SetLocalPosition(p);
    }
};
