/*
 * Turns touches into movement and zoom of a map object and keeps it within limits. OnUpdate sorts
 * each frame into press, release, pinch or drag. Drags and pinches both end in SetMapTr, which
 * moves the map in world space and then clamps its local position. The limits depend on currScale
 * and are recomputed by SetClamp, which must run after a scale change for them to match.
 */
#include "screens/dungeon/UI_ScrollMap.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace {
float Lerp(engine::Vec2 range, float t) {
    return range.x + (range.y - range.x) * t;
}
float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

engine::Vec3 UI_ScrollMap::PointerWorld() const {
    const engine::Vec2 screen = GetEngine().GetInput().PointerPosition();
    if (const engine::Camera* camera = cam.Get()) return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Without a camera, screen coordinates are used as they are, so drags are measured in screen
    // units.
    return {screen.x, screen.y, 0.0f};
}

void UI_ScrollMap::OnUpdate() {
    const auto& touches = GetEngine().GetInput().Touches();
    const auto began = std::any_of(touches.begin(), touches.end(),
                                   [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
    const auto down = std::count_if(touches.begin(), touches.end(),
                                    [](const engine::Touch& t) { return t.phase != engine::TouchPhase::Ended; });
    if (!pressed && began) {
        // The frame of the press only records the start point; dragging begins on a later frame.
        OnPress(true);
        return;
    }
    // Release waits until no touch is still down, so lifting one of two fingers keeps the map
    // pressed.
    if (pressed && down == 0) {
        OnPress(false);
        return;
    }
    if (!pressed) return;
    if (touches.size() == 2) {
        Pinch();
        return;
    }
    for (const engine::Touch& t : touches)
        if (t.phase == engine::TouchPhase::Moved) {
            // One moved touch is enough, because OnDrag measures from the pointer and not from
            // this delta.
            OnDrag(t.deltaPosition);
            break;
        }
}

void UI_ScrollMap::OnPress(bool isPressed) {
    pressed = isPressed;
    if (isPressed) prevPos = PointerWorld();
}

void UI_ScrollMap::OnDrag(engine::Vec2 /*delta*/) {
    if (GetEngine().GetInput().TouchCount() > 1 || !pressed) return;
    const engine::Vec3 pointer = PointerWorld();
    // The map moves by the pointer's world distance since prevPos, which then advances; otherwise
    // the same distance would be added again on the next drag.
    SetMapTr({pointer.x - prevPos.x, pointer.y - prevPos.y, pointer.z - prevPos.z});
    prevPos = pointer;
}

void UI_ScrollMap::Pinch() {
    const auto& touches = GetEngine().GetInput().Touches();
    if (touches.size() != 2 || !pressed) return;
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    // Last frame's finger distance is rebuilt by taking each touch's delta off its position.
    const float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = Distance(a.position, b.position);
    // Spreading the fingers enlarges the map: from 200 to 204 at speed 0.05 adds 0.2, so 0.6
    // becomes 0.8.
    currScale = std::clamp(currScale - (before - now) * camZoomSpeed, scaleRange.x, scaleRange.y);
    if (engine::GameObject* map = mapTr.Get()) map->GetTransform().SetLocalScale({currScale, currScale, 1.0f});
    SetClamp();
    // A zero move only runs the clamp, since zooming out narrows the limits and may leave the map
    // outside them.
    SetMapTr({0.0f, 0.0f, 0.0f});
}

void UI_ScrollMap::SetClamp() {
    const float span = scaleRange.y - scaleRange.x;
    // Scale 0.8 in the range 0.6 to 1.0 gives t = 0.5, so with the default ranges x may run from
    // -240 to 240 and y from -128 to 240. An empty scale range gives t = 1 and avoids dividing by
    // zero.
    const float t = span > 0.0f ? std::clamp((currScale - scaleRange.x) / span, 0.0f, 1.0f) : 1.0f;
    maxClampX = Lerp(maxClampXRange, t);
    minClampX = Lerp(minClampXRange, t);
    maxClampY = Lerp(maxClampYRange, t);
    minClampY = Lerp(minClampYRange, t);
}

void UI_ScrollMap::Clamp() {
    engine::GameObject* map = mapTr.Get();
    if (!map) return;
    auto pos = map->GetTransform().LocalPosition();
    // std::clamp needs the minimum not above the maximum, so the configured ranges must keep that
    // order at both ends.
    pos.x = std::clamp(pos.x, minClampX, maxClampX);
    pos.y = std::clamp(pos.y, minClampY, maxClampY);
    map->GetTransform().SetLocalPosition(pos);
}

void UI_ScrollMap::SetMapTr(engine::Vec3 move) {
    engine::GameObject* map = mapTr.Get();
    if (!map) return;
    const auto world = map->GetTransform().Position();
    map->GetTransform().SetPosition({world.x + move.x, world.y + move.y, world.z + move.z});
    Clamp();
}

void UI_ScrollMap::SetPos(const engine::GameObject& target) {
    engine::GameObject* map = mapTr.Get();
    if (!map) return;
    const auto at = target.GetTransform().LocalPosition();
    const auto pos = map->GetTransform().LocalPosition();
    // The map takes the target's negated local position: a target at (100, 50) asks for (-100,
    // -50), with z kept. The clamp may then hold the map short of this for a target near the edge.
    map->GetTransform().SetLocalPosition({-at.x, -at.y, pos.z});
    Clamp();
}

void UI_ScrollMap::SetScale(float scale) {
    // Takes the scale as given, without applying scaleRange, and leaves the position limits to
    // SetClamp.
    currScale = scale;
    if (engine::GameObject* map = mapTr.Get()) map->GetTransform().SetLocalScale({currScale, currScale, 1.0f});
}
