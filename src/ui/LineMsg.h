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
    // Defined in the source, so that the units that add or copy a toast call them.
    LineMsg();
    LineMsg(const LineMsg& other);
    ~LineMsg() override;

    /// Shows `msg` with its strip for `t` seconds, starting at local height `y`.
    void SetMsg(std::string_view msg, float t, float y) { SetMsg2(msg, t, y, 40.0f, true); }

    /// Like SetMsg, with the strip shown or hidden by `bgOn` and a rise speed of `h`.
    void SetMsg2(std::string_view msg, float t, float y, float h, bool bgOn);

    /// Starts a message from its start height and alphas, restarting any running one.
    void SetData(std::string_view msg);

    /// Puts both alphas at their start values and stops the fades.
    void SetFade();

    /// Fades the strip and the text to their end alphas over `time`.
    void CoFade();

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
    void OnUpdate() override;
    void OnDestroy() override;
    void KillFades();
    void PlaceAt(float y);
};
