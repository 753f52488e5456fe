/*
 * Moves the label left by a fixed distance every few frames; once it has passed the left limit,
 * ShowNext writes the next text and puts it back at the right.
 */
#include "ui/LabelSlider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void LabelSlider::Init(std::vector<std::string> texts) {
    labels = std::move(texts);
    nIndex = 0;
    nCurrFrame = 0;
    if (!labels.empty()) ShowNext();
}

void LabelSlider::ShowNext() {
    engine::Label* label = lb_banner.Get();
    if (!label || labels.empty()) return;
    if (nIndex < 0 || nIndex >= static_cast<int>(labels.size())) nIndex = 0;
    label->SetText(labels[static_cast<std::size_t>(nIndex)]);
    // Already points at the text to come; with three labels it runs 0, 1, 2, 0.
    nIndex = (nIndex + 1) % static_cast<int>(labels.size());
    engine::Transform& t = label->GetTransform();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({viewSize + label->width, p.y, p.z});
}

void LabelSlider::OnUpdate() {
    engine::Label* label = lb_banner.Get();
    if (!label || labels.empty()) return;
    ++nCurrFrame;
    // With framePerMove 10 the label moves on frames 10, 20 and 30; zero or less holds it still
    // and avoids a modulo by zero.
    if (framePerMove <= 0 || nCurrFrame % framePerMove != 0) return;
    engine::Transform& t = label->GetTransform();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x - xMoveValue, p.y, p.z});
    if (p.x - xMoveValue < -viewSize) ShowNext();
}
