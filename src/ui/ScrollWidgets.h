#pragma once
// Widgets for scroll views: three objects cycling to fill an endless vertical strip, a drag
// scroll view whose content box is clamped, and the clipping of particles inside a soft-clipped
// panel.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "ui/UIReuseGrid.h"

#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

/// Three objects, top to bottom, that move ahead of the scrolled view so it never runs out.
class InfiniteScrollViewObject : public engine::Component {
public:
    engine::Handle<engine::ScrollView> scrollView;
    float objectYSize = 0;
    std::array<engine::Handle<engine::GameObject>, 3> tr_objects;
    float maxPosY = 0;
    float initPosY = 0;
    int currMovePos = 0;
    engine::Vec3 currPos;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("scrollView", &InfiniteScrollViewObject::scrollView)
            .Add("objectYSize", &InfiniteScrollViewObject::objectYSize)
            .Add("tr_objects", &InfiniteScrollViewObject::tr_objects);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A drag scroll view whose content box is measured once from its widgets and then clamped
/// along the scroll axis: its start at `scrollViewResetPos`, its end at `scrollViewMaximumPos`
/// when `bMaximumPos` is set.
class CustomUIScrollView : public UIReuseScrollView {
public:
    float scrollViewResetPos = -610;
    bool bMaximumPos = false;
    float scrollViewMaximumPos = 0;

    /// Measures the content box (once) and clamps it.
    void UpdateBounds();
    [[nodiscard]] bool Measured() const { return measured_; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        UIReuseScrollView::Fields(f);
        f.Add("scrollViewResetPos", &CustomUIScrollView::scrollViewResetPos)
            .Add("bMaximumPos", &CustomUIScrollView::bMaximumPos)
            .Add("scrollViewMaximumPos", &CustomUIScrollView::scrollViewMaximumPos);
    }

private:
    void OnStart() override { UpdateBounds(); }
    bool measured_ = false;
};

/// Clips the particles below a soft-clipped panel to the panel's area on screen.
class CustomUIClipper : public engine::Component {
public:
    static constexpr std::string_view ShaderName = "Custom/ParticlesAdditiveAreaClip";
    static constexpr float ClipInterval = 0.5f;

    int sortOrder = 5;
    engine::Handle<engine::Panel> m_targetPanel;
    const engine::Shader* m_shader = nullptr;

    /// The clip area on screen (x min, y min, x max, y max) for the panel as it is now.
    [[nodiscard]] engine::Vec4 ClipArea() const;
    /// Gives every renderer below the object the sorting order, the clip shader and the area.
    void Apply();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sortOrder", &CustomUIClipper::sortOrder);
    }

private:
    void OnShow() override;
    bool started_ = false;
};
