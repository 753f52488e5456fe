/*
 * Three helpers for scrolled content. The first reuses a few objects for an endless vertical list
 * by moving the one that falls behind to the other end. The second measures its content once and
 * then pins the ends of the scroll axis to configured positions. The third turns a panel's clip
 * rectangle into world coordinates and hands it to the materials below it, so that renderers are
 * cut off along with the panel.
 */
#include "ui/ScrollWidgets.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

// ---- InfiniteScrollViewObject ---------------------------------------------------------------

void InfiniteScrollViewObject::OnCreate() {
    // The starting height is the zero point from which OnUpdate counts steps.
    if (engine::ScrollView* view = scrollView.Get()) {
        currPos = view->GetTransform().LocalPosition();
        initPosY = currPos.y;
    }
}

void InfiniteScrollViewObject::OnUpdate() {
    engine::ScrollView* view = scrollView.Get();
    // A size of zero would divide by zero below.
    if (!view || objectYSize <= 0) return;
    const engine::Vec3 pos = view->GetTransform().LocalPosition();
    if (pos == currPos) return;
    // Whole object heights moved since the start. With a size of 100, 250 up gives step 2, and 30
    // down gives -1; floor matters there, as truncation would give 0.
    const int step = static_cast<int>(std::floor((pos.y - initPosY) / objectYSize));
    const auto shift = [&](engine::GameObject* o, float dy) {
        if (!o) return;
        engine::Transform& t = o->GetTransform();
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, p.y + dy, p.z});
    };
    // Only one of the two loops runs, once per step, so a jump over several objects in one frame
    // is caught up in full.
    for (int i = step; i < currMovePos; ++i) {
        // The bottom object goes on top.
        shift(tr_objects[2].Get(), 3 * objectYSize);
        // Keeps the array in top-to-bottom order after the move: [A, B, C] becomes [C, A, B]. The
        // loop below turns it into [B, C, A].
        std::rotate(tr_objects.begin(), tr_objects.begin() + 2, tr_objects.end());
    }
    for (int i = currMovePos; i < step; ++i) {
        // The top object goes to the bottom.
        shift(tr_objects[0].Get(), -3 * objectYSize);
        std::rotate(tr_objects.begin(), tr_objects.begin() + 1, tr_objects.end());
    }
    currMovePos = step;
    currPos = pos;
}

// ---- CustomUIScrollView -----------------------------------------------------------------------

void CustomUIScrollView::UpdateBounds() {
    engine::Box2 box = bounds();
    // The widgets are walked only until `measured_` is set; later calls start from the current
    // bounds and just apply the fixed ends.
    if (!measured_) {
        const engine::Affine toView = GetTransform().World().Inverse();
        bool any = false;
        Owner().Visit(false, [&](const engine::GameObject& o) {
            if (&o == &Owner()) return true;
            for (const auto& c : o.Components()) {
                const auto* widget = dynamic_cast<const engine::Widget*>(c.get());
                if (!widget || !widget->Enabled()) continue;
                const engine::Affine toWorld = o.GetTransform().World();
                const float hw = widget->width / 2, hh = widget->height / 2;
                // Corners are taken around the widget's centre: 100 by 40 gives (-50, -20) and
                // (50, 20). They go to world space and then into the view's own space, where the
                // bounds are kept.
                for (engine::Vec3 corner : {engine::Vec3{-hw, -hh, 0}, engine::Vec3{hw, hh, 0}}) {
                    const engine::Vec3 p = toView.Apply(toWorld.Apply(corner));
                    // The first corner replaces the old box instead of widening it; with no
                    // enabled widget the old bounds stay.
                    if (!any) {
                        box = {{p.x, p.y}, {p.x, p.y}};
                        any = true;
                    }
                    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
                    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
                }
            }
            return true;
        });
        measured_ = true;
    }
    if (movement == Movement::Horizontal) {
        // The near end is fixed in every case, the far end only with `bMaximumPos`; the other axis
        // keeps its measured extent.
        box.min.x = scrollViewResetPos;
        if (bMaximumPos) box.max.x = scrollViewMaximumPos;
    } else {
        box.min.y = scrollViewResetPos;
        if (bMaximumPos) box.max.y = scrollViewMaximumPos;
    }
    SetBounds(box);
}

// ---- CustomUIClipper --------------------------------------------------------------------------

void CustomUIClipper::OnShow() {
    if (started_) return;
    // Set before the checks, so a panel that fails them is reported once and not tried again on
    // the next show.
    started_ = true;
    engine::Panel* panel = GetComponent<engine::Panel>();
    if (!panel) {
        platform::Log::Error("Cann't find the right UIPanel");
        return;
    }
    if (panel->clipping != engine::Panel::Clipping::SoftClip) {
        platform::Log::Error("Don't need to clip");
        return;
    }
    // Assigned only after both checks pass; while it is empty, Apply does nothing.
    m_targetPanel = engine::Handle<engine::Panel>(panel);
    m_shader = engine::Shader::Find(ShaderName);
    Apply();
}

engine::Vec4 CustomUIClipper::ClipArea() const {
    const engine::Panel* panel = m_targetPanel.Get();
    if (!panel) return {};
    const engine::Vec2 centre = panel->clipCenter + panel->clipOffset;
    const engine::Vec2 size = panel->clipSize;
    const float a = static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
    float W = 720, H = 1280;
    if (const auto* root = panel->Owner().GetComponentInParent<engine::UiRoot>()) {
        W = static_cast<float>(root->manualWidth);
        H = static_cast<float>(root->manualHeight);
    }
    // World units per UI unit, with the visible height taken as 2. For a 720 by 1280 root on a
    // 1080 by 1920 screen both are 0.0015625, so a centred full-size clip at the origin spans
    // -0.5625 to 0.5625 across and -1 to 1 upwards.
    const float sx = 2 * a / W, sy = 2 / H;
    const float s = a < W / H ? std::min(sx, sy) : std::max(sx, sy);
    const engine::Vec3 at = panel->GetTransform().Position();
    // The order is left, bottom, right, top.
    return {(centre.x - size.x / 2) * s + at.x, (centre.y - size.y / 2) * s + at.y, (centre.x + size.x / 2) * s + at.x,
            (centre.y + size.y / 2) * s + at.y};
}

void CustomUIClipper::Apply() {
    if (!m_targetPanel) return;
    const engine::Vec4 area = ClipArea();
    Owner().Visit(true, [&](const engine::GameObject& o) {
        for (const auto& c : o.Components()) {
            auto* renderer = dynamic_cast<engine::Renderer*>(c.get());
            if (!renderer) continue;
            renderer->sortingOrder = sortOrder;
            engine::Material& material = renderer->GetMaterial();
            // Without the clip shader the material keeps its own, but still receives the area.
            if (m_shader && material.GetShader() != m_shader) material.SetShader(m_shader);
            material.SetVector("_Area", area);
        }
        return true;
    });
}
