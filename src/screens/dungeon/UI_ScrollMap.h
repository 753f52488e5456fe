#pragma once
// The map view of the adventure map: pinch to zoom within limits, drag to move, and the
// position clamped by limits that follow the zoom.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class UI_ScrollMap : public engine::Component {
public:
    engine::Handle<engine::GameObject> mapTr;
    float camZoomSpeed = 0.05f;
    engine::Vec2 scaleRange{0.6f, 1.0f};
    engine::Vec2 maxClampXRange{32.0f, 448.0f};
    engine::Vec2 minClampXRange{-32.0f, -448.0f};
    engine::Vec2 maxClampYRange{128.0f, 352.0f};
    engine::Vec2 minClampYRange{-16.0f, -240.0f};
    float currScale = 1.0f;
    float maxClampX = 448.0f, minClampX = -448.0f;
    float maxClampY = 352.0f, minClampY = -240.0f;
    engine::Vec3 prevPos;
    bool pressed = false;

    /// `pointer` is the pointer's world position.
    void OnPress(bool isPressed, engine::Vec3 pointer);
    /// A drag to the pointer's world position; ignored with more than one touch or when not pressed.
    void OnDrag(engine::Vec3 pointer, int touches = 1);
    /// Two touches: their positions now and their moves since the last frame.
    void Pinch(engine::Vec2 a, engine::Vec2 deltaA, engine::Vec2 b, engine::Vec2 deltaB);
    void SetPos(const engine::GameObject& target);
    void SetScale(float scale);
    void SetClamp();
    /// Moves the map's world position by `move`, then clamps its local position.
    void SetMapTr(engine::Vec3 move);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("mapTr", &UI_ScrollMap::mapTr).Add("camZoomSpeed", &UI_ScrollMap::camZoomSpeed);
    }

private:
    void Clamp();
};
