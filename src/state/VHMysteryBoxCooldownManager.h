#pragma once
// The mystery-box advert cool-downs. Its start-up and which boxes were set cooling so
// far; the advert cool-down work fills in the lengths and their count-down.

#include "data/ProcessSingleton.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "state/GX.h"

#include <cstdint>
#include <set>

class VHMysteryBoxCooldownManager : public ProcessSingleton<VHMysteryBoxCooldownManager> {
public:
    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;
    /// The advert cool-down of a mystery box is running.
    [[nodiscard]] bool IsCooldown(std::int32_t mysteryBoxId) const {
        return coolingBoxes.contains(mysteryBoxId);
    }
    /// Mystery boxes whose cool-down runs.
    std::set<std::int32_t> coolingBoxes;
    /// Starts the cool-down of a box whose row has a positive `cooltime`; nothing otherwise.
    void SetCooldown(std::int32_t mysteryBoxId) {
        const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(mysteryBoxId);
        if (row && row->cooltime > 0) coolingBoxes.insert(mysteryBoxId);
    }
};
