#include "screens/dungeon/UI_ScrollMap.h"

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

void UI_ScrollMap::OnPress(bool isPressed, engine::Vec3 pointer) {
    pressed = isPressed;
    if (isPressed) prevPos = pointer;
}

void UI_ScrollMap::OnDrag(engine::Vec3 pointer, int touches) {
    if (touches > 1 || !pressed) return;
    SetMapTr({pointer.x - prevPos.x, pointer.y - prevPos.y, pointer.z - prevPos.z});
    prevPos = pointer;
}

void UI_ScrollMap::Pinch(engine::Vec2 a, engine::Vec2 deltaA, engine::Vec2 b, engine::Vec2 deltaB) {
    if (!pressed) return;
    const engine::Vec2 prevA{a.x - deltaA.x, a.y - deltaA.y};
    const engine::Vec2 prevB{b.x - deltaB.x, b.y - deltaB.y};
    const float before = Distance(prevA, prevB);
    const float now = Distance(a, b);
    currScale = std::clamp(currScale - (before - now) * camZoomSpeed, scaleRange.x, scaleRange.y);
    if (engine::GameObject* map = mapTr.Get()) map->GetTransform().SetLocalScale({currScale, currScale, 1.0f});
    SetClamp();
    SetMapTr({0.0f, 0.0f, 0.0f});
}

void UI_ScrollMap::SetClamp() {
    const float span = scaleRange.y - scaleRange.x;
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
    map->GetTransform().SetLocalPosition({-at.x, -at.y, pos.z});
    Clamp();
}

void UI_ScrollMap::SetScale(float scale) {
    currScale = scale;
    if (engine::GameObject* map = mapTr.Get()) map->GetTransform().SetLocalScale({currScale, currScale, 1.0f});
}
