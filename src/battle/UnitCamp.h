#pragma once
// The party camp. This holds only what the stage manager calls so far; the party
// camp work fills in the hero, the companions and their deaths.

#include "battle/BaseCamp.h"
#include "battle/UnitData.h"
#include "engine/GameObject.h"
#include "skills/CTimeStatData.h"

#include <memory>
#include <string>

class HeroUnit;

class UnitCamp : public BaseCamp {
public:
    UnitCamp() { campType = E_CampType::UNIT; }
    UnitCamp(const UnitCamp&) = default;

    /// Where the hero stands at the start of a stage.
    engine::Handle<engine::GameObject> pos_hero;

    // ---- what the hero reads and calls --------------------------------------------------
    engine::Handle<HeroUnit> cHero;
    /// Origin copy of the hero's base stats.
    std::shared_ptr<UnitData> orgHeroData = std::make_shared<UnitData>();
    bool isSpeedUp = false;
    bool isStatUp = false;
    /// The hero's revival effect when it holds one that is not cooling down (its cool-down starts).
    virtual std::shared_ptr<CTimeStatData> CheckRevival() { return nullptr; }
    virtual void SetSpeedUp() {}
    virtual void SetStatUp() {}

    void PlayGame() override {}
    void StopGame() override {}
    engine::GameObject* CreateUnit(const std::string&, E_UnitType) override { return nullptr; }
    std::shared_ptr<UnitData> MakeUnitData(BaseUnit*) override { return nullptr; }
    void UnitDead(engine::GameObject*) override {}

    /// Set by the defeat overlay's end: the next stage starts after a defeat.
    bool isRevived = false;
    /// The stage's time limit and its elapsed time, counted by CalcLimitTime.
    float LimitTime = 0.0f;
    float LimitTime_flew = 0.0f;

    /// Holds every unit of the party where it stands.
    virtual void StopUnit() {}
    /// Refreshes the hero's stats and bars from the player state.
    virtual void RefreshHeroStatus() {}
    /// One 0.1 s step of the stage's time limit.
    virtual void CalcLimitTime() {}
    /// Re-creates every dead companion with hit points scaled by healRate.
    virtual void RevivalAllFriend(float healRate) {}
    /// Puts the party at its start positions.
    virtual void ResetToStartPos() {}
    /// The x of the party's reference unit, which the camera of a blocked map frames.
    [[nodiscard]] virtual float GetCamTargetUnitPosX() const { return 0.0f; }
    /// Holds the hero and companions still (`value`), released after `releaseTime` seconds.
    virtual void PauseUnit(bool /*value*/, float /*releaseTime*/) {}

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseCamp::Fields(f);
        f.Add("pos_hero", &UnitCamp::pos_hero);
    }
};
