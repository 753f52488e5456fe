#pragma once
// The map view of the adventure map: pinch to zoom within limits, drag to move, and the
// position clamped by limits that follow the zoom. It reads the touches itself: the first touch
// presses the map and its moves drag it, two touches pinch; the pointer is converted to world
// space through the view's camera.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

namespace engine {
class Camera;
}

class UI_ScrollMap : public engine::Component {
public:
    engine::Handle<engine::GameObject> mapTr;
    engine::Handle<engine::Camera> cam;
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

    /// The map is pressed or let go; a press takes the pointer's world position.
    void OnPress(bool isPressed);
    /// A drag: the map follows the pointer's world position; ignored with more than one touch
    /// or when not pressed.
    void OnDrag(engine::Vec2 delta);
    void SetPos(const engine::GameObject& target);
    void SetScale(float scale);
    void SetClamp();
    /// Moves the map's world position by `move`, then clamps its local position.
    void SetMapTr(engine::Vec3 move);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("mapTr", &UI_ScrollMap::mapTr)
            .Add("cam", &UI_ScrollMap::cam)
            .Add("camZoomSpeed", &UI_ScrollMap::camZoomSpeed)
            .Add("scaleRange", &UI_ScrollMap::scaleRange)
            .Add("maxClampXRange", &UI_ScrollMap::maxClampXRange)
            .Add("minClampXRange", &UI_ScrollMap::minClampXRange)
            .Add("maxClampYRange", &UI_ScrollMap::maxClampYRange)
            .Add("minClampYRange", &UI_ScrollMap::minClampYRange);
    }

protected:
    void OnUpdate() override;

private:
    /// The pointer's position in world space, through `cam`.
    [[nodiscard]] engine::Vec3 PointerWorld() const;
    void Pinch();
    void Clamp();
};
