#pragma once
// The monster camp: the monster side of a stage. It builds the waves through the
// spawn manager, counts the monsters of the running wave, pays every kill, decides
// when a wave is over and when the stage is cleared, sends the clear report of the
// stage mode and applies its reply, keeps the kills for the relic kill check, and
// schedules the gold goblins and the mystery-box offer of zone stages.

#include "battle/BaseCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/StageClearFlow.h"

#include <memory>
#include <string>
#include <vector>

class BaseUnit;
struct MonKilled;
struct NewGoldGoblinDB;
struct StageEntryDB;
struct T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER;
struct T_WEB_STAGE_DUNGEON_CLEAR;
struct T_WEB_ZONE_CLEAR_ZONE;

class MonCamp : public BaseCamp {
public:
    MonCamp();
    MonCamp(const MonCamp&);
    ~MonCamp() override;

    // ---- data, in declared order ---------------------------------------------------------
    float waveGenTime = 1.0f; ///< seconds from the end of a wave to the next
    float markTime = 0.5f;
    std::int32_t creationCount = 0; ///< appended to the names of units the camp creates or places
    std::int32_t clear_wave_count = 0;
    bool bBossStage = false;
    bool bTrueBossStage = false;
    float waveDistance = 5.0f;
    std::int32_t totalMonCount = 0; ///< live monsters of the current wave
    float fWeight_hp = 0.0f;
    float fWeight_att = 0.0f;
    float fWeight_def = 0.0f;
    float DropExpWeight = 0.0f;
    float DropGoldWeight = 0.0f;
    std::int32_t nMonEntryType = 0;
    std::int32_t nMonLevel = 0;
    engine::Handle<BaseUnit> cBoss; ///< the placed boss of a layout dungeon
    bool bBossDie = false;
    std::vector<engine::Handle<BaseUnit>> monMarkedList;
    bool bExist_mystery_box = false;
    std::vector<MonKilled> monKilledList;
    engine::Handle<MonsterSpawnMgr> spawnMgr;
    float forceClearTime = 15.0f;
    float currForceClearTimer = 0.0f;
    bool isForceTimer = false;
    float fWillShowGolbGoblin_time = 0.0f; ///< real seconds until the next goblins; 0 or less: none

    // ---- camp slots ----------------------------------------------------------------------
    void PlayGame() override;
    void StopGame() override;
    engine::GameObject* CreateUnit(const std::string& uid, E_UnitType type) override;
    std::shared_ptr<UnitData> MakeUnitData(BaseUnit* cUnit) override;
    void UnitDead(engine::GameObject* unit) override;

    /// Preloads the monsters of a zone through the camp's spawner.
    virtual void CachingMonsters(const std::string& zoneId);
    /// The smallest x among the camp object's children; 0 when it has none.
    [[nodiscard]] virtual float GetCamTargetUnitPosX() const;

    // ---- waves and the clear -------------------------------------------------------------
    void MakeWave();
    void NextWave();
    void SendClear();
    void Callback_zone_clear(const T_WEB_ZONE_CLEAR_ZONE& reply);
    void Callback_dungeon_clear(const T_WEB_STAGE_DUNGEON_CLEAR& reply);
    void Callback_ChallengeTower_clear(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply);
    /// True when `clear_wave_count` is not 0 and is a multiple of `count`.
    [[nodiscard]] bool IsNextWaveElite(std::int32_t count) const;
    [[nodiscard]] bool IsNextWaveBoss(std::int32_t count) const;
    [[nodiscard]] virtual bool IsClear() const;
    /// Hands the kills to the relic kill check and empties the list.
    virtual void Check_monster_killed();

    // ---- marks and the boss's death -----------------------------------------------------
    void SetMarked(bool marked, BaseUnit* unit);
    [[nodiscard]] bool IsMarkTime() const { return !monMarkedList.empty(); }
    void PlayDieBoss(float timeScale);
    void PlayBossDieComplete();
    void BombMonList();
    void ShowClearReward(BaseUnit* unit);

    // ---- extras of zone stages ------------------------------------------------------------
    void GenArtifactBox();
    void SetNpcGoblinTime();
    void GenerateNpcGoblin();
    [[nodiscard]] const NewGoldGoblinDB* GetGoldGoblinDB() const;
    engine::GameObject* CreateGoblin(const std::string& npcId);

    // ---- placed and summoned monsters ---------------------------------------------------
    void MakePlacementUnit(BaseUnit* unit, bool grouped);
    std::shared_ptr<UnitData> MakeDungeonBossData(BaseUnit* unit, const StageEntryDB& entry);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseCamp::Fields(f);
        f.Add("spawnMgr", &MonCamp::spawnMgr).Add("waveDistance", &MonCamp::waveDistance);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetWeight();
    void ProcessMonsterDead(BaseUnit* unit);
    void SetDropRewardFromMonster(BaseUnit* unit);
    [[nodiscard]] BaseUnit* Hero() const;
    [[nodiscard]] StageClearFlow* ClearFlow() const;
    /// The stats of a table monster with the given weights (hit points, defence, attack).
    std::shared_ptr<UnitData> MakeTableUnitData(BaseUnit* unit, float hpWeight, float defWeight,
                                                float attWeight) const;
};
