/*
 * Holds the table of lobby hooks and the toast and fade helpers the dungeon screens share. The
 * fades capture handles, not references, so a tween that outlives its target reads 0 and writes
 * nothing.
 */
#include "screens/dungeon/DungeonLinks.h"

DungeonLinks& DungeonLinks::Current() {
    // Built on the first call, so callers do not depend on the order of static initialisation.
    static DungeonLinks links;
    return links;
}

#include "data/SceneLinks.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "screens/dungeon/DungeonWidgets.h"

void dungeon_ui::Toast(const std::string& text) {
    if (const auto& toast = data::Scenes().toast) toast(text, 1.0f);
}

engine::FloatTween dungeon_ui::FadePanel(engine::Panel& panel, float to, float seconds) {
    const engine::Handle<engine::Panel> p(&panel);
    auto tween = engine::Tweens::To(
        panel.GetEngine(), [p] { return p ? p->alpha : 0.0f; },
        [p](float a) {
            if (p) p->alpha = a;
        },
        to, seconds);
    // The link ties the tween's life to the panel: once the handle is empty, the tween ends.
    tween->SetLink([p] { return static_cast<bool>(p); });
    return tween;
}

engine::FloatTween dungeon_ui::FadeWidget(engine::Widget& widget, float to, float seconds, float delay) {
    const engine::Handle<engine::Widget> w(&widget);
    auto tween = engine::Tweens::To(
        widget.GetEngine(), [w] { return w ? w->Alpha() : 0.0f; },
        [w](float a) {
            if (w) w->SetAlpha(a);
        },
        to, seconds);
    tween->SetDelay(delay);
    tween->SetLink([w] { return static_cast<bool>(w); });
    return tween;
}
