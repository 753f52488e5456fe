#include "battle/BattleCamera.h"

BattleCamera::Extents BattleCamera::ScreenExtents() const {
    // A zoom of 0 or less would show an unbounded view; it counts as the native view.
    const float zoom = zoomFactor > 0.0f ? zoomFactor : 1.0f;
    const float halfWidth = nativeWidth * 0.5f / zoom;
    const float halfHeight = nativeHeight * 0.5f / zoom;
    return {-halfWidth, halfWidth, -halfHeight, halfHeight};
}
