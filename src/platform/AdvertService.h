#pragma once
// Stand-in for the phone's rewarded-advert service. A test (or the client's phone
// script) says whether an advert is loaded and how the next one ends: finished,
// skipped, failed, or never reported. The end arrives on a later delivery of the
// phone services' result queue, as a phone reports it on its main loop.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class PendingResults;

class AdvertService {
public:
    enum class Outcome { Finished, Skipped, Failed, NeverReports };
    using Callback = std::function<void(Outcome)>;

    /// An advert of the placement is loaded and can be shown now (the placement is recorded).
    [[nodiscard]] bool IsReady(const std::string& placement) {
        askedPlacements.push_back(placement);
        return loaded;
    }
    /// Shows the loaded advert of the placement; its end is delivered later through `onEnd`
    /// (not at all for NeverReports). Without a loaded advert it reports Failed.
    void Show(const std::string& placement, Callback onEnd);

    /// The service runs on this device; initialised with the game's id.
    [[nodiscard]] bool IsSupported() const { return supported; }
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    void Initialize(const std::string& id) {
        initialized = true;
        gameId = id;
    }

    // Script and record.
    bool supported = true;
    bool initialized = false;
    std::string gameId;
    bool loaded = false;
    Outcome outcome = Outcome::Finished;
    int shown = 0;
    std::vector<std::string> askedPlacements; ///< every placement asked about, in order
    std::string shownPlacement;               ///< the placement of the last show

private:
    friend class PhoneServices;
    PendingResults* results_ = nullptr;
};

} // namespace platform
