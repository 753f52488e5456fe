#pragma once
// The monster camp. This holds only what the stage manager calls so far; the
// monster camp work fills in waves, kills and the clear.

#include "battle/BaseCamp.h"
#include "screens/relics/RelicManager.h"

#include <memory>
#include <string>
#include <vector>

class MonCamp : public BaseCamp {
public:
    MonCamp() { campType = E_CampType::MONSTER; }
    MonCamp(const MonCamp&) = default;

    void PlayGame() override {}
    void StopGame() override {}
    engine::GameObject* CreateUnit(const std::string&, E_UnitType) override { return nullptr; }
    std::shared_ptr<UnitData> MakeUnitData(BaseUnit*) override { return nullptr; }
    void UnitDead(engine::GameObject*) override {}

    bool bBossStage = false; ///< the stage's boss wave has come
    bool bBossDie = false;   ///< the stage's boss is dead
    /// Waves cleared in the stage, which the wave counter shows.
    std::int32_t clear_wave_count = 0;
    /// The kills of the run, counted against the relics.
    std::vector<MonKilled> monKilledList;

    /// Counts the run's kills against the relics.
    virtual void Check_monster_killed() {}
    /// Preloads the monsters of a zone through the camp's spawner.
    virtual void CachingMonsters(const std::string& zoneId) {}
    /// The x of the monsters' reference unit, which the camera of a blocked map frames.
    [[nodiscard]] virtual float GetCamTargetUnitPosX() const { return 0.0f; }
    /// Every wave of the stage is beaten.
    [[nodiscard]] virtual bool IsClear() const { return false; }
};
