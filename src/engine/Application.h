#pragma once
// Application-level state of a headless run: frame rate, screen sleep, pause and
// resume, quit, opened addresses and the facts about the platform.

#include "engine/Signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Time;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor };

[[nodiscard]] std::string_view ToString(RuntimePlatform platform);
[[nodiscard]] std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

/// What the application knows about where it runs; set by the host, read by the game.
struct ApplicationFacts {
    /// The defaults, with "runtime_platform" (a RuntimePlatform name such as "Android"
    /// or "IPhonePlayer") and "is_editor" ("true" / "false") taken from the
    /// deployment settings when they are set there.
    [[nodiscard]] static ApplicationFacts FromSettings();

    RuntimePlatform platform = RuntimePlatform::Android;
    bool isEditor = false;
    std::string version = "1.0.0";
    std::string systemLanguage = "Korean";
    std::string deviceModel = "headless";
    std::string operatingSystem = "Linux";
    std::string deviceUniqueIdentifier = "headless-device";
};

/// @brief One engine's application state and events.
class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    explicit Application(Time& time) : time_(time) {}

    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    /// A positive rate also sets the frame step to 1 / rate.
    void SetTargetFrameRate(int framesPerSecond);

    [[nodiscard]] int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    /// Asks the frame loop to stop after the current frame; raises onQuit once.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quit_; }

    /// Opening an address is recorded, not performed.
    void OpenUrl(std::string url) { openedUrls_.push_back(std::move(url)); }
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    [[nodiscard]] const ApplicationFacts& Facts() const { return facts_; }
    void SetFacts(ApplicationFacts facts) { facts_ = std::move(facts); }
    [[nodiscard]] RuntimePlatform Platform() const { return facts_.platform; }
    [[nodiscard]] bool IsEditor() const { return facts_.isEditor; }

    [[nodiscard]] bool Paused() const { return paused_; }

    Signal<bool> onPause; ///< true when the application is suspended, false on resume
    Signal<> onQuit;

private:
    friend class Engine;
    Time& time_;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = kSystemSleep;
    bool quit_ = false;
    bool paused_ = false;
    std::vector<std::string> openedUrls_;
    ApplicationFacts facts_;
};

} // namespace engine
