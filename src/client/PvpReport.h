#pragma once
// What a player would notice of a PVP visit, as progress lines: the lobby shown, the
// opponent chosen, the match's start, its result (the score before and after and the
// tier) and the lobby again after it. A frame hook watches the PVP scene's manager; one
// line per step, never one per frame.

#include "engine/Object.h"
#include "engine/Signal.h"

#include <cstdint>
#include <memory>

class OtherUserInfo;
class PVPGameManager;

namespace engine {
class Engine;
}

namespace client {

class PvpReport {
public:
    /// Watches every PVP scene the engine runs until destroyed.
    explicit PvpReport(engine::Engine& engine);
    PvpReport(const PvpReport&) = delete;
    PvpReport& operator=(const PvpReport&) = delete;

private:
    void Watch();

    engine::Engine& engine_;
    engine::Connection hook_;
    engine::Handle<PVPGameManager> manager_;
    std::int32_t state_ = -1;                 ///< the match state last seen
    bool lobbyShown_ = false;                 ///< the lobby line was said for this visit
    const OtherUserInfo* opponent_ = nullptr; ///< the chosen opponent last reported
    bool resultPending_ = false;              ///< the match ended; its result panel is still to show
    std::int32_t scoreBefore_ = 0, tierBefore_ = 0;
};

} // namespace client
