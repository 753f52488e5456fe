#pragma once
// The immediate-mode GUI of developer screens: each shown screen draws its buttons and
// labels in pixel rectangles during the engine's GUI pass (after the late updates), and a
// button reads as pressed in the pass whose press point lies in its rectangle. A press is a
// touch that began in the pass's frame (the engine's input, as a tap on the screen), or one
// queued with Press and used by the next pass.

#include "engine/Component.h"
#include "engine/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace devtools {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

class DevGui {
public:
    explicit DevGui(engine::Engine& engine);
    [[nodiscard]] static DevGui& Of(engine::Engine& engine);

    /// Queues a press at the pixel (x, y) for the next GUI pass.
    void Press(float x, float y) { pending_ = std::pair{x, y}; }

    /// Draws a button; true in the pass in which it is pressed.
    bool Button(GuiRect rect, const std::string& caption);
    void Label(GuiRect rect, const std::string& text);

    struct Drawn {
        GuiRect rect;
        std::string text;
        bool button = false;
    };
    /// What the last complete pass drew.
    [[nodiscard]] const std::vector<Drawn>& LastPass() const { return last_; }
    /// The caption of the last pass's control whose rectangle holds (x, y), if any.
    [[nodiscard]] std::optional<std::string> TextAt(float x, float y) const;

private:
    friend class DevGuiScreen;
    void BeginPass();
    void EndPass();
    engine::Engine& engine_;
    engine::Connection hook_;
    std::optional<std::pair<float, float>> pending_, current_;
    std::vector<Drawn> drawing_, last_;
    long long passFrame_ = -1;
};

/// A developer screen drawn by the GUI pass while it is shown.
class DevGuiScreen : public engine::Component {
protected:
    virtual void OnGUI(DevGui& gui) = 0;
    void OnLateUpdate() override;
};

} // namespace devtools
