/*
 * Slides the panel between its hide, wait and say positions and recolours it to match. `state`
 * changes as soon as a call is made, not when the slide ends, so it names where the panel is
 * heading.
 */
#include "ui/MiniDialogue.h"

#include "engine/tween/Tweens.h"

namespace {

void ShowSkip(const engine::Handle<engine::GameObject>& skip, bool on) {
    if (engine::GameObject* o = skip.Get()) o->SetActive(on);
}

} // namespace

void MiniDialogue::OnCreate() {
    // A panel told to speak or wait before its creation callback keeps its position and stays
    // active.
    if (state != DialogueState::Hide) return;
    engine::Vec3 p = GetTransform().LocalPosition();
    p.x = hidePosX;
    GetTransform().SetLocalPosition(p);
    Owner().SetActive(false);
}

void MiniDialogue::SlideTo(float x, float seconds, bool back) {
    auto tween = engine::Tweens::LocalMoveX(GetTransform(), x, seconds);
    if (back) tween->SetEase(engine::Ease::OutBack);
}

// An index outside the list, such as -1, turns off all the portraits.
void MiniDialogue::SetAtlas(int n) {
    for (std::size_t i = 0; i < spr.size(); ++i)
        if (engine::Sprite* s = spr[i].Get()) s->Owner().SetActive(static_cast<int>(i) == n);
}

void MiniDialogue::SetColor(engine::Color color) {
    for (const auto& s : spr)
        if (engine::Sprite* sprite = s.Get()) sprite->color = color;
    if (engine::Label* text = labelTxt.Get()) text->color = color;
}

void MiniDialogue::Say(bool skippable) {
    SetColor(engine::Color::White());
    // SetColor leaves the name label alone, so the grey that Wait gave it is undone here.
    if (engine::Label* name = labelName.Get()) name->color = nameColor;
    Owner().SetActive(true);
    ShowSkip(skipObj, skippable);
    SlideTo(sayPosX, duration, true);
    state = DialogueState::Say;
}

void MiniDialogue::Wait() {
    SlideTo(waitPosX, duration * 0.5f, false);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    SetColor(grey);
    if (engine::Label* name = labelName.Get()) name->color = grey;
    ShowSkip(skipObj, false);
    state = DialogueState::Wait;
}

void MiniDialogue::Hide() {
    engine::Handle<engine::GameObject> self = &Owner();
    engine::Tweens::LocalMoveX(GetTransform(), hidePosX, duration)->OnComplete([this, self] {
        // If Say runs during the slide out, the state is no longer Hide and this late completion
        // must not switch the panel off.
        if (self && state == DialogueState::Hide) self->SetActive(false);
    });
    ShowSkip(skipObj, false);
    state = DialogueState::Hide;
}
