#pragma once
// Small widget helpers shared by the dungeon and tower screens' sources.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <string>

namespace dungeon_ui {

inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

inline void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

inline void SetText(const engine::Handle<engine::Label>& label, std::string text, engine::Color colour) {
    if (engine::Label* l = label.Get()) {
        l->text = std::move(text);
        l->color = colour;
    }
}

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class W>
void SetShown(const engine::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->Owner().SetActive(shown);
}

inline bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

inline void SetSprite(const engine::Handle<engine::Sprite>& sprite, std::string name) {
    if (engine::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

inline void HideChildren(const engine::Handle<engine::GameObject>& root) {
    if (engine::GameObject* r = root.Get())
        for (std::size_t i = 0; i < r->ChildCount(); ++i)
            r->Child(i)->SetActive(false);
}

/// The toast of the lobby (else of the battle HUD), shown for 1 s.
void Toast(const std::string& text);

/// Tweens a panel's alpha to `to` over `seconds`; the tween ends with the panel.
engine::FloatTween FadePanel(engine::Panel& panel, float to, float seconds);
/// Tweens a widget's alpha to `to` over `seconds` after `delay`; the tween ends with the widget.
engine::FloatTween FadeWidget(engine::Widget& widget, float to, float seconds, float delay = 0.0f);

} // namespace dungeon_ui
