#pragma once
// The camera stand-in, and the screen: its size, captures to image files, the clipboard.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

#include <filesystem>
#include <string>

namespace engine {

class Engine;

/// @brief An orthographic view of the world: the world point at the screen's centre and half the
/// view's height in world units; its width follows the screen's aspect.
struct WorldView {
    Vec2 center;
    float halfHeight = 5;

    /// The world point under a screen pixel (counted from the bottom left).
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;
    /// The screen pixel where a world point is drawn (it may lie off the screen).
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
};

/// @brief A 2D camera: its object's position and a zoom (orthographic size).
class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = 0;

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 p);
    /// The world point under a screen point (pixels from the bottom left; z is the distance in
    /// front of the camera): the view is `orthographicSize` high above and below the camera's
    /// position and as wide as the screen's aspect makes it.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// What the camera shows: its position at the screen's centre, `orthographicSize` high.
    [[nodiscard]] WorldView View() const;
    /// The first camera shown in the engine, or null.
    [[nodiscard]] static Camera* Main(Engine& engine);

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("orthographicSize", &Camera::orthographicSize).Add("depth", &Camera::depth);
    }
};

/// @brief The screen of the device: process-wide, reset between tests.
class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    static void SetResolution(int width, int height);
    /// Back to 1280 x 720.
    static void Reset();

    /// Writes a picture of the screen (a PNG of the screen's size) to `file`; false when it cannot
    /// be written.
    static bool Capture(const std::filesystem::path& file);
    [[nodiscard]] static int CaptureCount();
};

/// @brief The system clipboard.
class Clipboard {
public:
    static void SetText(std::string text);
    [[nodiscard]] static const std::string& Text();
};

} // namespace engine
