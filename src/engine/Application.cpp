/*
 * Translates platform names, reads the deployment settings into ApplicationFacts and carries out
 * frame rate and quit requests.
 */
#include "engine/Application.h"

#include "engine/Time.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Both lookups read this table, so a new RuntimePlatform needs a row here and a larger array size.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 6> kPlatforms{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
}};
} // namespace

std::string_view ToString(RuntimePlatform platform) {
    for (const auto& [p, name] : kPlatforms)
        if (p == platform) return name;
    // Reached only by a value without a row above.
    return "Android";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    for (const auto& [p, n] : kPlatforms)
        if (n == name) return p;
    return std::nullopt;
}

ApplicationFacts ApplicationFacts::FromSettings() {
    ApplicationFacts facts;
    const auto& settings = platform::DeploymentSettings::Instance();
    if (const auto name = settings.Find("runtime_platform")) {
        if (const auto parsed = ParseRuntimePlatform(*name)) {
            facts.platform = *parsed;
        } else {
            platform::Log::Warning("runtime_platform \"" + *name + "\" is unknown; Android is assumed");
        }
    }
    // Matches exactly: "True" gives false, and a missing setting keeps the default.
    if (const auto editor = settings.Find("is_editor")) facts.isEditor = *editor == "true" || *editor == "1";
    return facts;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    // A rate of 50 gives a step of 0.02. Zero or a negative rate is stored but leaves the step
    // alone.
    if (framesPerSecond > 0) time_.SetFrameStep(1.0f / static_cast<float>(framesPerSecond));
}

void Application::Quit() {
    // The flag is set before the signal, so a handler that calls Quit again stops here.
    if (quit_) return;
    quit_ = true;
    onQuit.Emit();
}

} // namespace engine
