#include "engine/Application.h"

#include "engine/Time.h"

namespace engine {

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    if (framesPerSecond > 0) time_.SetFrameStep(1.0f / static_cast<float>(framesPerSecond));
}

void Application::Quit() {
    if (quit_) return;
    quit_ = true;
    onQuit.Emit();
}

} // namespace engine
