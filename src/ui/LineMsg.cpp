/*
 * Runs one message at a time: SetMsg2 stores the timing and height, SetData resets the flags and
 * alphas and activates the object, and OnUpdate then lifts, fades and finally hides it. startY
 * doubles as the running height, so it has to be set afresh before SetData for a message to begin
 * at its own height.
 */
#include "ui/LineMsg.h"

#include <string>

LineMsg::LineMsg() = default;
LineMsg::LineMsg(const LineMsg& other) = default;
LineMsg::~LineMsg() = default;

void LineMsg::SetMsg2(std::string_view msg, float t, float y, float h, bool bgOn) {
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

void LineMsg::SetData(std::string_view msg) {
    bFade = false;
    bStart = true;
    bShown = true;
    flewTime = 0.0f;
    if (auto* label = txt_msg.Get()) label->text = std::string(msg);
    PlaceAt(startY);
    SetFade();
    Owner().SetActive(true);
}

void LineMsg::SetFade() {
    if (auto* bg = spr_bg.Get()) bg->SetAlpha(spriteStartAlpha);
    if (auto* label = txt_msg.Get()) label->SetAlpha(txtStartAlpha);
    KillFades();
}

void LineMsg::CoFade() {
    auto& engine = GetEngine();
    if (engine::Handle<engine::Sprite> bg = spr_bg; bg) {
        // The accessors hold a handle and test it on each call, so a strip destroyed during the
        // fade is skipped.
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

void LineMsg::OnUpdate() {
    // With showingTime 1.0 and time 0.3 the fade starts once flewTime reaches 0.7; a message
    // shorter than the fade starts fading on its first update. bFade keeps the tweens from being
    // created again every frame.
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
    // Unscaled time keeps the toast rising and expiring while the game's time scale is zero.
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    startY += height * dt;
    PlaceAt(startY);
    flewTime += dt;
}

void LineMsg::OnDestroy() { KillFades(); }

void LineMsg::KillFades() {
    if (tweener1) tweener1->Kill(false);
    if (tweener2) tweener2->Kill(false);
    tweener1.reset();
    tweener2.reset();
}

void LineMsg::PlaceAt(float y) {
    auto p = GetTransform().LocalPosition();
    p.y = y;
    GetTransform().SetLocalPosition(p);
}
