#pragma once
// Small drawing helpers the social screens share.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>
#include <type_traits>

class PopAnimCtrl;
class PopStackBase;

namespace social {

/// Shows or hides the object of a handle (nothing for an empty one).
template <class T>
void Show(const engine::Handle<T>& handle, bool shown) {
    if (T* held = handle.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            held->SetActive(shown);
        else
            held->Owner().SetActive(shown);
    }
}

/// Sets a label's text (nothing without a label).
inline void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->text = std::move(text);
}

/// Shows a sprite with that name (nothing without a sprite).
inline void ShowSprite(const engine::Handle<engine::Sprite>& sprite, const std::string& name) {
    if (auto* s = sprite.Get()) {
        s->spriteName = name;
        s->Owner().SetActive(true);
    }
}

/// Plays the opening tween when there is one.
void OpenTween(PopAnimCtrl* anim);
/// Plays the closing tween, which takes the popup off the stack; without a tween the
/// popup leaves the stack and hides at once.
void CloseTween(PopAnimCtrl* anim, PopStackBase& pop);

/// "{0:n0}" of a number: thousands separated by ",".
[[nodiscard]] std::string Grouped(std::int64_t n);

} // namespace social
