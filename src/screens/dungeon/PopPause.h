#pragma once
// The pause popup of the stage: while shown the stage is paused and, after 0.5 s, stopped
// in time; it shows the box use and a loading tip, closes itself after 30 s of real time,
// and lets the player continue or leave the run for the lobby. It is not on the popup stack.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

class GameData;
class GameManager;

class PopPause : public PopSubBase {
public:
    static constexpr float MAX_COUNT = 30.0f;
    static constexpr float kStopDelay = 0.5f;

    engine::Handle<GameManager> gm;
    GameData* gd = nullptr;
    engine::Handle<engine::GameObject> contents;
    engine::Handle<engine::Label> txt_box, lb_msg, lb_countdown;
    bool bGoMain = false;
    float currentCount = 0.0f;
    bool isCountDown = false;

    void OnClickContinue() { Close(); }
    void OnClickGoMain();
    /// Slides the battle interface back in and hides the popup.
    void Close() override;
    /// Stops time and shows the body.
    void AnimationFinished();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopPause::gm)
            .Add("contents", &PopPause::contents)
            .Add("txt_box", &PopPause::txt_box)
            .Add("lb_msg", &PopPause::lb_msg)
            .Add("lb_countdown", &PopPause::lb_countdown);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    void DrawCountdown();
};
