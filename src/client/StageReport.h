#pragma once
// What a player would notice of the battle, as progress lines: each wave as it comes,
// each wave's kills with the gold and experience they paid, gold goblins, the boss
// going down, a fallen hero revived, the clear with what the stage gained, and a defeat;
// the clear and the defeat name the damage each party member dealt in the stage. A frame
// hook watches the stage manager of the stage scene; one line per event, never one per frame.

#include "battle/PartyDamage.h"
#include "engine/Object.h"
#include "engine/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

namespace engine {
class Engine;
}

namespace client {

class StageReport {
public:
    /// Watches every stage scene the engine runs until destroyed.
    explicit StageReport(engine::Engine& engine);
    StageReport(const StageReport&) = delete;
    StageReport& operator=(const StageReport&) = delete;

private:
    void Watch();
    void BeginStage();
    void Say(const std::string& text) const;
    /// "K kills, +G gold, +E exp": what the running wave paid so far.
    [[nodiscard]] std::string WavePay(std::int64_t kills, std::int64_t gold, std::int64_t exp) const;
    /// "damage hero 85,350, F_001 15,210": what each party member dealt since the stage began.
    [[nodiscard]] std::string StageDamage(const GameManager& gm) const;

    engine::Engine& engine_;
    engine::Connection hook_;
    engine::Handle<GameManager> gm_;
    bool running_ = false;       ///< a stage of the watched manager is under way
    std::string zone_;           ///< the zone of that stage
    int wave_ = 0;               ///< `clear_wave_count` of the wave announced last
    bool waveOpen_ = false;      ///< that wave is under way
    std::size_t goblins_ = 0;    ///< objects under the goblin layer when last looked at
    std::int64_t bossKills_ = 0; ///< the account's boss kills when last looked at
    bool ended_ = false;         ///< the stage's clear or defeat was reported
    bool heroDown_ = false;      ///< the hero was seen fallen and not yet back
    std::int64_t waveKills_ = 0, waveGold_ = 0, waveExp_ = 0; ///< stage counters at the wave's start
    std::int64_t startGold_ = 0, startExp_ = 0;               ///< account gold, hero experience at the start
    int clears_ = 0;                                          ///< clears seen, numbered in the clear lines
    std::vector<PartyDamage::Entry> startDamage_;             ///< the manager's tally at the start
};

} // namespace client
