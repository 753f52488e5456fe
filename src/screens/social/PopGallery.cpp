/*
 * Shows one picture of textureArray at a time, with the credit at the same position in nameArray.
 * The arrow buttons move index and redraw through SetTexture, which also undoes any zoom; OnUpdate
 * turns a two-finger pinch into zoom steps.
 */
#include "screens/social/PopGallery.h"

#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace {
float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void PopGallery::OnShow() {
    PopSubBase::OnShow();
    SetTexture();
}

void PopGallery::SetTexture() {
    const auto count = static_cast<std::int32_t>(textureArray.size());
    if (count == 0) return;
    // index is also a declared field and may hold a value from outside, so it is brought into
    // range before use: 7 with three pictures becomes 2.
    index = std::clamp(index, 0, count - 1);
    if (auto* p = picture.Get()) {
        p->texture = textureArray[static_cast<std::size_t>(index)];
        p->Owner().GetTransform().SetLocalPosition({0, 0, 0});
        p->Owner().GetTransform().SetLocalScale({1, 1, 1});
    }
    if (auto* credit = lb_credit.Get()) {
        // nameArray may be shorter than textureArray; a picture without a name gets an empty one.
        const std::string name = static_cast<std::size_t>(index) < nameArray.size()
                                     ? nameArray[static_cast<std::size_t>(index)]
                                     : std::string();
        credit->text = "Illustrated by " + name;
    }
}

void PopGallery::OnClickRight() {
    const auto count = static_cast<std::int32_t>(textureArray.size());
    if (count == 0) return;
    // Wraps around: with three pictures, 2 goes to 0, and OnClickLeft takes 0 back to 2.
    index = index + 1 >= count ? 0 : index + 1;
    SetTexture();
}

void PopGallery::OnClickLeft() {
    const auto count = static_cast<std::int32_t>(textureArray.size());
    if (count == 0) return;
    index = index - 1 < 0 ? count - 1 : index - 1;
    SetTexture();
}

// Redrawing the current picture is the whole reset, since SetTexture restores position and scale.
void PopGallery::OnClickReset() {
    if (textureArray.empty()) return;
    SetTexture();
}

void PopGallery::Zoom(float step) {
    auto* p = picture.Get();
    if (!p) return;
    auto& transform = p->Owner().GetTransform();
    engine::Vec3 scale = transform.LocalScale();
    // The floor keeps repeated pinching from shrinking the picture to nothing or mirroring it with
    // a negative scale.
    scale.x = std::max(kMinScale, scale.x + step);
    scale.y = std::max(kMinScale, scale.y + step);
    transform.SetLocalScale(scale);
}

void PopGallery::OnUpdate() {
    const auto& touches = Owner().GetEngine().GetInput().Touches();
    if (touches.size() != 2) return;
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    // The previous finger distance is rebuilt from each touch's movement, so no state is kept
    // between frames. Fingers going from 100 to 103 apart zoom in by one step; a change of 1 or
    // less is ignored as jitter.
    const float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = Distance(a.position, b.position);
    if (now - before > 1.0f)
        Zoom(addingSize);
    else if (now - before < -1.0f)
        Zoom(-addingSize);
}

void PopGallery::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickRight", &PopGallery::OnClickRight);
    m.Add("OnClickLeft", &PopGallery::OnClickLeft);
    m.Add("OnClickReset", &PopGallery::OnClickReset);
    m.Add("OnClickSkip", &PopGallery::OnClickSkip);
}
