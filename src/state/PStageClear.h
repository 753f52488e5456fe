#pragma once
// Counters of the stage being played, read by the clear requests.

#include <cstdint>

class PStageClear {
public:
    std::int32_t stageIndex = 0;
    std::int64_t playtime = 0;
    std::int64_t killcount = 0;
    std::int64_t addheroexp = 0;
    /// Gold gained in the stage, all sources.
    std::int64_t gold = 0;
    std::int32_t oracle = 0;
    std::int64_t log_gold_mystery_box = 0;
    std::int64_t log_gold_gold_goblin = 0;
    std::int64_t log_gold_steal = 0;
    /// `addheroexp` when the last zone or normal stage clear was answered.
    std::int64_t client_exp = 0;
    /// `gold` when the last zone clear was answered.
    std::int64_t client_gold = 0;
    /// `playtime` when the last zone or normal stage clear was answered.
    std::int64_t achievement_daily_playtime = 0;

    /// Restarts the counters; the three snapshots and `stageIndex` stay.
    void Init() {
        playtime = 0;
        killcount = 0;
        addheroexp = 0;
        gold = 0;
        oracle = 0;
        log_gold_mystery_box = 0;
        log_gold_gold_goblin = 0;
        log_gold_steal = 0;
    }
};
