#pragma once
// Spawning of the monster waves: wave entries are templates whose spawn points name
// one monster each; the spawn manager caches the entries, creates one monster per
// point in front of the hero and gives each its stats from the monster table times
// the weights of the wave.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <map>
#include <string>
#include <vector>

class BaseCamp;
class BaseUnit;
class GameManager;

/// One spawn point of a wave entry: the monster it names and how it starts.
class MonsterSpawnPoint : public engine::Component {
public:
    std::string spawnUid; ///< the monster's unit id and template name
    bool isTrueBoss = false;
    bool isWaiting = false;

    [[nodiscard]] const std::string& ReturnMonsterUID() const { return spawnUid; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spawnUid", &MonsterSpawnPoint::spawnUid)
            .Add("isTrueBoss", &MonsterSpawnPoint::isTrueBoss)
            .Add("isWaiting", &MonsterSpawnPoint::isWaiting);
    }
};

/// The rank a wave-entry node is drawn as in an editor; no behaviour in play.
class WaveMonType : public engine::Component {
public:
    std::int32_t monType = 0;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("monType", &WaveMonType::monType);
    }
};

class MonsterSpawnMgr : public engine::Component {
public:
    MonsterSpawnMgr();
    MonsterSpawnMgr(const MonsterSpawnMgr&);

    /// A spawned monster stands up to this far from its spawn point, each way, along x and y.
    static constexpr float kJitterX = 0.1f;
    static constexpr float kJitterY = 0.05f;

    /// Stat weights of one kind of monster of a wave.
    struct MonsterWeight {
        float atkWeight = 0.0f;
        float defWeight = 0.0f;
        float hpWeight = 0.0f;
        float attDelayWeight = 0.0f;
    };
    /// A spawn point as the entry template holds it: its monster and its place in the entry.
    struct SpawnPointData {
        std::string spawnUid;
        bool isTrueBoss = false;
        bool isWaiting = false;
        engine::Vec3 position;
        engine::Vec3 scale{1, 1, 1};
    };
    using SpawnEntry = std::vector<SpawnPointData>;

    engine::Handle<GameManager> gm;
    std::string monsterPath = "Prefabs/Unit/Monster";
    std::string zoneEntryPath = "Prefabs/ZoneEntry";
    std::string monsterLayer = "MonsterLayer";
    std::string unitLayer = "UnitLayer";
    MonsterWeight monWeight;
    MonsterWeight bossKingWeight;
    /// The points of the current entry; null until the first entry is set.
    const SpawnEntry* spawnEntry = nullptr;
    std::map<std::string, SpawnEntry, std::less<>> spawnEntryDic;
    std::vector<std::string> rndMixingList;
    float spawnDistance = 6.0f;
    std::string sb;

    /// Loads every monster template of a zone's waves ahead of use.
    void CachingMonsters(const std::string& zoneId);
    void ResetEntry(const std::string& entryId, MonsterWeight weight);
    void ResetEntry(const std::string& entryId, MonsterWeight weight, MonsterWeight bossWeight);
    /// Creates the monsters of the current entry; the number created. `isTrueBoss` tells
    /// whether the entry has a true-boss point.
    int SpawnMonsterNonDelay(bool& isTrueBoss, bool bBossStage, float pauseDelay);
    BaseUnit* CreateMonster(const std::string& uid);
    BaseUnit* CreateBossMonster(const std::string& uid);
    void LoadMonster(const std::string& uid);
    /// Stats of a wave monster from its table row and the wave's weights.
    void MakeUnitData(BaseUnit* unit, bool bBossWeight);
    void AddVaildValue(const std::vector<std::string>& ids, int attackType);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &MonsterSpawnMgr::gm).Add("spawnDistance", &MonsterSpawnMgr::spawnDistance);
    }

private:
    void OnCreate() override;
    [[nodiscard]] const std::string& MonsterTemplatePath(const std::string& uid);
    BaseUnit* Create(const std::string& uid, bool bBossWeight);
    /// Makes a created unit a wave monster of `uid` reporting to `camp`, with its row's stats.
    void Wire(BaseUnit& unit, const std::string& uid, BaseCamp* camp, bool bBossWeight);
    /// The entry's points, loaded on first use; null when its template does not exist.
    const SpawnEntry* LoadEntry(const std::string& entryId);
};

/// Registers the spawning components for templates.
void RegisterSpawnTemplateTypes();
