#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DevGui.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"

namespace devtools {

// The pass ends after every screen has drawn; the press is used up with it.
DevGui::DevGui(engine::Engine& engine)
    : engine_(engine), hook_(engine.AddFrameHook(engine::FramePhase::AfterLateUpdate, [this] { EndPass(); })) {}

DevGui& DevGui::Of(engine::Engine& engine) { return engine.Service<DevGui>(); }

void DevGui::BeginPass() {
    const long long frame = engine_.GetTime().FrameCount();
    if (passFrame_ == frame) return;
    passFrame_ = frame;
    drawing_.clear();
    current_ = pending_;
    pending_.reset();
    // A touch that began this frame presses as well; the GUI counts pixels from the top left,
    // the touches from the bottom left.
    if (!current_)
        for (const engine::Touch& touch : engine_.GetInput().Touches())
            if (touch.phase == engine::TouchPhase::Began) {
                current_ = std::pair{touch.position.x, static_cast<float>(engine::Screen::Height()) - touch.position.y};
                break;
            }
}

void DevGui::EndPass() {
    if (passFrame_ != engine_.GetTime().FrameCount()) return;
    last_ = drawing_;
    current_.reset();
}

bool DevGui::Button(GuiRect rect, const std::string& caption) {
    BeginPass();
    drawing_.push_back({rect, caption, true});
    if (current_ && rect.Contains(current_->first, current_->second)) {
        current_.reset(); // one press presses one button
        return true;
    }
    return false;
}

void DevGui::Label(GuiRect rect, const std::string& text) {
    BeginPass();
    drawing_.push_back({rect, text, false});
}

std::optional<std::string> DevGui::TextAt(float x, float y) const {
    for (const Drawn& d : last_)
        if (d.rect.Contains(x, y)) return d.text;
    return std::nullopt;
}

void DevGuiScreen::OnLateUpdate() {
    DevGui& gui = DevGui::Of(GetEngine());
    gui.BeginPass();
    OnGUI(gui);
}

} // namespace devtools
#endif
