#pragma once
// Keyed cool-downs of one unit: a caller asks Contains before it fires an effect
// and AddTimer when it fires it.

#include "engine/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseUnit;

/// One running cool-down.
struct CoolTime {
    CoolTime(std::string key, float time) : key(std::move(key)), time(time) {}
    std::string key;
    float time; ///< seconds left
};

/// @brief The cool-downs run on a one-second loop in scaled time on the unit's
/// component; an entry of t whole seconds lasts t + 1 ticks.
class CoolTimeManager {
public:
    CoolTimeManager() = default;
    /// A copy (a unit copied from its template) starts with no cool-downs and no loop.
    CoolTimeManager(const CoolTimeManager&) {}
    CoolTimeManager& operator=(const CoolTimeManager&) = delete; // deleted on purpose: the loop keeps `this`

    /// Starts a cool-down of `time` seconds. A time of 0 or less, or a key that
    /// already runs, changes nothing (a running cool-down is never lengthened).
    void AddTimer(std::string_view key, float time, BaseUnit* unit);
    /// Whether a cool-down with this key runs.
    [[nodiscard]] bool Contains(std::string_view key) const;

    std::optional<std::vector<CoolTime>> timerList; ///< none until the first timer
    engine::RoutineHandle coolTimerCor;             ///< the one-second loop

private:
    void InitTimer() { timerList.emplace(); }
    void StartTimer(BaseUnit* unit);
    void ElapseTime(float minus);
    engine::Routine CoolTimerCor();
};
