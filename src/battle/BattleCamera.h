#pragma once
// The battle camera: a 2D camera with a zoom factor whose view, at zoom 1, is the
// native view size. The stage manager moves it along x and zooms it.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

/// @brief A 2D camera with a zoom factor. Its screen extents are in world units and
/// centred on the camera: at zoom 1 the view is `nativeWidth` wide and `nativeHeight`
/// high; a zoom of 2 halves both.
class BattleCamera : public engine::Component {
public:
    /// The view seen from the camera's position, in world units relative to it.
    struct Extents {
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    };

    float zoomFactor = 1.0f;
    float nativeWidth = 12.8f; ///< world units across the view at zoom 1
    float nativeHeight = 7.2f;

    [[nodiscard]] Extents ScreenExtents() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("zoomFactor", &BattleCamera::zoomFactor)
            .Add("nativeWidth", &BattleCamera::nativeWidth)
            .Add("nativeHeight", &BattleCamera::nativeHeight);
    }

private:
    /// Shows the field to the screen's touches.
    void OnShow() override;
};
