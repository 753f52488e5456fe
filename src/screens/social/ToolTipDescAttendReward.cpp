/*
 * Fills the reward tooltip from a goods text and an amount, then moves it to the side opposite the
 * pointer.
 */
#include "screens/social/ToolTipDescAttendReward.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "screens/social/AttendanceSlots.h"
#include "ui/GenericItemSlot.h"
#include "state/GX.h"

#include <cmath>
#include <limits>

void ToolTipDescAttendReward::Open(const std::string& goods, std::int64_t amount, char separator) {
    AttendanceSlot* cell = slot.Get();
    // Runs before the early return, so an empty goods text still clears what the slot showed
    // earlier.
    if (cell) cell->ResetSlot();
    if (goods.empty() || goods == "~") return;
    Owner().SetActive(true);
    const auto count = static_cast<std::int32_t>(
        amount > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : amount);
    if (cell) static_cast<GenericItemSlot*>(cell)->SetSlot(goods, count, separator);
    const bool described =
        GX::gd->SetUIItemNameAndTypeAndDesc(lbl_name.Get(), lbl_type.Get(), lbl_desc.Get(), goods, separator, true);
    if (engine::GameObject* area = obj_desc.Get()) area->SetActive(described);
    PlaceAwayFromPointer();
}

void ToolTipDescAttendReward::PlaceAwayFromPointer() {
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    const engine::Vec2 pointer = GetEngine().GetInput().PointerPosition();
    const engine::Vec3 touched = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    engine::Transform& at = Owner().GetTransform();
    engine::Vec3 local = at.LocalPosition();
    // Taking the absolute value first makes repeated calls stable. With local x 200, a touch at
    // world x 1.5 gives -200, and a later one at -1.5 gives 200 again.
    local.x = touched.x >= 0 ? -std::fabs(local.x) : std::fabs(local.x);
    at.SetLocalPosition(local);
}
