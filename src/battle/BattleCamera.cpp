#include "battle/BattleCamera.h"

#include "engine/Engine.h"
#include "engine/TouchRouter.h"

BattleCamera::Extents BattleCamera::ScreenExtents() const {
    // A zoom of 0 or less would show an unbounded view; it counts as the native view.
    const float zoom = zoomFactor > 0.0f ? zoomFactor : 1.0f;
    const float halfWidth = nativeWidth * 0.5f / zoom;
    const float halfHeight = nativeHeight * 0.5f / zoom;
    return {-halfWidth, halfWidth, -halfHeight, halfHeight};
}

void BattleCamera::OnShow() {
    // The player touches the field as this camera shows it, zoom included.
    const engine::Handle<BattleCamera> self(this);
    engine::TouchRouter::Of(GetEngine()).SetWorldView([self]() -> std::optional<engine::WorldView> {
        const BattleCamera* camera = self.Get();
        if (!camera || !camera->ActiveAndEnabled()) return std::nullopt;
        const engine::Vec3 at = camera->GetTransform().Position();
        return engine::WorldView{{at.x, at.y}, camera->ScreenExtents().yMax};
    });
}
