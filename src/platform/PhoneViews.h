#pragma once
// More phone-service stand-ins: the second rewarded-video service, the share sheet,
// the in-app web view and the Android send intent. None reaches off this machine:
// each records what it was asked and answers from its script.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class PendingResults;

/// The second rewarded-video service: initialised with an app id and placements,
/// asked per placement whether an advert is available, played, paused and resumed;
/// it reports through four events on a later delivery.
class VideoAdService {
public:
    void Initialize(const std::string& appId, const std::vector<std::string>& placements);
    [[nodiscard]] bool IsAdvertAvailable(const std::string& placement) const;
    /// Plays an advert: started, then finished (call to action clicked, view completed).
    void Play(const std::string& placement);
    void Pause() { ++pauses; }
    void Resume() { ++resumes; }

    std::function<void(const std::string&)> onStarted;
    std::function<void(const std::string&, bool clicked, bool completed)> onFinished;
    std::function<void(const std::string&, bool)> onPlayableChanged;
    std::function<void()> onInitialized;

    // Script and record.
    bool available = false;
    bool completes = true;   ///< the next advert is watched to the end
    bool neverReports = false;
    bool initialized = false;
    std::string appId;
    std::vector<std::string> placements;
    std::vector<std::string> askedPlacements, played;
    int pauses = 0, resumes = 0;

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
};

/// The native share sheet: opens with a file and a text; can fail (throws).
class ShareSheet {
public:
    /// Throws std::runtime_error when scripted to fail.
    void Open(const std::string& file, const std::string& text);
    bool fails = false;
    struct Shared {
        std::string file, text;
    };
    std::vector<Shared> opened;
};

/// The in-app web view: one page, margins, visibility and history steps.
class WebViewService {
public:
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    void Init() { ++created; }
    void LoadURL(const std::string& address) { loaded.push_back(address); }
    void SetMargins(int left, int top, int right, int bottom) { margins = {left, top, right, bottom}; }
    void SetVisibility(bool shown) { visible = shown; }
    void GoBack() { ++backs; }
    void GoForward() { ++forwards; }
    void Destroy() {
        ++destroyed;
        visible = false;
    }

    std::vector<std::string> loaded;
    Margins margins;
    bool visible = false;
    int created = 0, destroyed = 0, backs = 0, forwards = 0;
};

/// The Android send intent (action, extras, type), recorded when started.
class SendIntent {
public:
    struct Intent {
        std::string action, stream, text, subject, type;
    };
    void Start(Intent intent) { started.push_back(std::move(intent)); }
    std::vector<Intent> started;
};

} // namespace platform
