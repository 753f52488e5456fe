// The monster camp: stage start, waves, kills and their pay, the wave and clear
// decisions, placed and summoned monsters, marks and the boss's death.

#include "battle/MonCamp.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/DungeonTables.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/RelicManager.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"

#include <algorithm>
#include <limits>

namespace {

// Runs the monster side of a stage from start to clear. PlayGame resets the run, loads the stat
// and reward weights, then has MakeWave run at once for the tower and after a delay otherwise.
// UnitDead counts totalMonCount down, books the kill, and leads either to NextWave, which
// schedules MakeWave again, or to SendClear. bBossStage and bTrueBossStage, set while a wave is
// built or a boss is placed, steer that choice. Placed units take their stats from the weights, so
// SetWeight has to come before them.
constexpr float kFirstWaveDelay = 2.0f;
// Used for both the party's pause in PlayGame and the tower spawn in MakeWave, so the two sides
// are held by the same value.
constexpr float kTowerHoldTime = 5.0f;
constexpr float kBossLimitDelay = 2.0f;
constexpr std::int32_t kTowerMonLevel = 1500;

// Both dungeon modes share weights, kill records and the boss clear; where only the placed layout
// differs, the code tests EXTRA_DUNGEON_PREFAB directly.
bool IsDungeonMode(GameType::E_StageMode mode) {
    return mode == GameType::E_StageMode::EXTRA_DUNGEON ||
           mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
}

const ZoneDB* CurrentZone() {
    return GX::gd->GetZoneDB(GX::pd->current_zone_id);
}

// The size is passed as an upper bound that Range must leave out: three ids have to give 0, 1 or
// 2. The result points into `ids` and lives no longer than that list; null means there was nothing
// to pick.
const std::string* RandomId(engine::Random& random, const data::TextList& ids) {
    if (ids.empty()) return nullptr;
    return &ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
}

} // namespace

// CallLater and CancelCalls find the wave method by this string, so the spelling has to match in
// all three places.
void MonCamp::DeclareMethods(engine::MethodTable& table) {
    table.Add("MakeWave", &MonCamp::MakeWave);
}

void MonCamp::OnCreate() {
    campType = E_CampType::MONSTER;
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
    gd = &GameData::GetInstance();
    pd = &PersistData::GetInstance();
    if (!spawnMgr) spawnMgr = GetComponent<MonsterSpawnMgr>();
    // Until the tables are loaded the header's defaults stay in force: 1 second between waves and
    // 0.5 for markTime.
    if (GX::gd->isLoaded) {
        waveGenTime = GX::gd->GetGlobalFloat(11);
        markTime = GX::gd->GetGlobalFloat(14);
    }
}

BaseUnit* MonCamp::Hero() const {
    const GameManager* stage = gm.Get();
    return stage ? stage->cHero.Get() : nullptr;
}

MonCamp::MonCamp() {
    campType = E_CampType::MONSTER;
}

// The header only forward-declares MonKilled, and copying or destroying a vector of it needs the
// full type, so these members are defined here.
MonCamp::MonCamp(const MonCamp&) = default;

MonCamp::~MonCamp() = default;

// Relies on GameManager converting to its StageClearFlow base, which needs the full class and so
// cannot sit in the header.
StageClearFlow* MonCamp::ClearFlow() const {
    return gm.Get();
}

void MonCamp::CachingMonsters(const std::string& zoneId) {
    if (MonsterSpawnMgr* spawner = spawnMgr.Get()) spawner->CachingMonsters(zoneId);
}

float MonCamp::GetCamTargetUnitPosX() const {
    const engine::GameObject& self = Owner();
    // Without this return an empty camp would report the largest float, the starting value of the
    // search below.
    if (self.ChildCount() == 0) return 0.0f;
    float x = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        x = std::min(x, self.Child(i)->GetTransform().Position().x);
    return x;
}

// ---- stage start ---------------------------------------------------------------------------

void MonCamp::PlayGame() {
    // The reset has to come before the placement below, which sets cBoss and bBossStage again and
    // numbers its units from creationCount.
    bExist_mystery_box = false;
    creationCount = 0;
    cBoss = nullptr;
    bBossStage = false;
    bBossDie = false;
    bIsThereAggressiveUnit = false;
    totalMonCount = 0;
    clear_wave_count = 0;
    GameData& data = GX::gd;
    PersistData& player = GX::pd;
    // Placed monsters multiply their table stats by these weights, so they must be in place before
    // the layout is unpacked.
    if (data.isLoaded) SetWeight();

    const GameType::E_StageMode mode = data.stageMode;
    if (IsDungeonMode(mode)) {
        const ExtraDungeonDB* dungeon =
            data.extra_dungeon_key ? data.GetExtraDungeonDB(*data.extra_dungeon_key) : nullptr;
        if (dungeon) player.dungeon_point = dungeon->dungeon_point;
        bBossStage = true;
        if (const StageEntryDB* entry = data.GetExtraDungeonEntry()) nMonEntryType = entry->MonEntryType;
    } else if (const ZoneDB* zone = CurrentZone()) {
        player.dungeon_point = zone->dungeon_point;
    }

    if (mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB) {
        engine::GameObject* layout = engine::TemplateLibrary::Of(GetEngine())
                                         .Instantiate("Prefabs/MonEntry/" + std::to_string(nMonEntryType));
        if (layout) {
            const auto children = static_cast<std::int32_t>(layout->ChildCount());
            // Counts the layout's direct children, units or not, and leaves group members out.
            // That is enough here, as UnitDead only needs a value above 0 in this mode and then
            // overwrites it.
            totalMonCount += children;
            // Placing a unit moves it out of the layout, so the next one becomes child 0. With A,
            // B and C, taking A leaves B first; stepping an index instead would skip B. The child
            // count is read beforehand because it shrinks on the way.
            for (std::int32_t i = 0; i < children && layout->ChildCount() > 0; ++i) {
                BaseUnit* unit = layout->Child(0)->GetComponent<BaseUnit>();
                if (!unit) {
                    // Not a unit: it leaves the layout with the monsters and goes at the next reset.
                    if (GameManager* stage = gm.Get()) layout->Child(0)->SetParent(stage->monsterLayer.Get());
                    continue;
                }
                MakePlacementUnit(unit, false);
                if (!unit->isGroup) continue;
                if (engine::GameObject* group = unit->Owner().FindChild("Group"))
                    for (std::size_t g = 0; g < group->ChildCount(); ++g)
                        if (BaseUnit* member = group->Child(g)->GetComponent<BaseUnit>()) {
                            // Members stay under their Group node and keep their names, hence the
                            // `true` passed to the placement.
                            member->bGroupedUnit = true;
                            MakePlacementUnit(member, true);
                        }
            }
            // Only after the units have moved to the monster layer, or they would be destroyed
            // with the layout.
            layout->Destroy();
        }
    }

    if (mode == GameType::E_StageMode::CHALLENGE_TOWER) {
        // The tower's wave is spawned without the first delay, so the monsters are requested
        // before the party is paused.
        MakeWave();
        GameManager* stage = gm.Get();
        if (UnitCamp* party = stage ? stage->unitCamp.Get() : nullptr) party->PauseUnit(true, kTowerHoldTime);
        if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->ShowFight();
    } else {
        // Drops a call still pending from an earlier start, so that two wave chains never run side
        // by side.
        CancelCalls("MakeWave");
        CallLater("MakeWave", kFirstWaveDelay);
    }
}

void MonCamp::SetWeight() {
    GameData& data = GX::gd;
    if (IsDungeonMode(data.stageMode)) {
        // With both weights at 0 the base amounts in SetDropRewardFromMonster come out as 0, so
        // kills in a dungeon pay neither experience nor gold.
        DropExpWeight = DropGoldWeight = 0.0f;
        if (const StageEntryDB* entry = data.GetExtraDungeonEntry()) {
            fWeight_hp = entry->HpWeight;
            fWeight_att = entry->AttWeight;
            fWeight_def = entry->DefWeight;
            nMonLevel = entry->MonLevel;
        }
        return;
    }
    // Read before the tower check on purpose: the tower takes the current zone's stat weights too
    // and differs in level and pay.
    const ZoneDB* zone = CurrentZone();
    if (zone) {
        fWeight_hp = zone->hpweight;
        fWeight_att = zone->attweight;
        fWeight_def = zone->defweight;
    }
    if (data.stageMode == GameType::E_StageMode::CHALLENGE_TOWER) {
        DropExpWeight = DropGoldWeight = 0.0f;
        nMonLevel = kTowerMonLevel;
        return;
    }
    const ZoneRewardDB* reward = data.GetZoneRewardDB(GX::pd->current_zone_id);
    // A zone with no reward row pays nothing per kill, yet its waves run as usual.
    DropGoldWeight = reward ? static_cast<float>(reward->mon_gold) : 0.0f;
    DropExpWeight = reward ? static_cast<float>(reward->mon_exp) : 0.0f;
    nMonLevel = 1;
}

void MonCamp::StopGame() {
    CancelCalls("MakeWave");
}

// ---- waves -------------------------------------------------------------------------------------

void MonCamp::MakeWave() {
    GameData& data = GX::gd;
    MonsterSpawnMgr* spawner = spawnMgr.Get();
    // Leaves without scheduling another try, so the wave chain rests until something calls
    // MakeWave again.
    if (!data.isLoaded || !Hero() || !spawner) return;
    GameManager* stage = gm.Get();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    const GameType::E_StageMode mode = data.stageMode;
    // The layout's monsters were placed in PlayGame. Returning before the count is zeroed matters:
    // at 0, UnitDead would ignore every kill, the boss's included.
    if (mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB) {
        if (hud) hud->PlayBoss(true);
        return;
    }
    totalMonCount = 0;
    monMarkedList.clear();
    const ZoneDB* zone = CurrentZone();
    if (!zone) return;
    using Weight = MonsterSpawnMgr::MonsterWeight;
    const Weight normal{zone->attweight, zone->defweight, zone->hpweight, zone->attdelayweight};
    const Weight elite{zone->elite_attweight, zone->elite_defweight, zone->elite_hpweight,
                       zone->elite_attdelayweight};
    const Weight boss{zone->boss_attweight, zone->boss_defweight, zone->boss_hpweight,
                      zone->boss_attdelayweight};
    bool trueBoss = false;

    if (mode == GameType::E_StageMode::CHALLENGE_TOWER) {
        bBossStage = true;
        if (hud) hud->PlayBoss(true);
        // Takes the first boss entry rather than a random one, so the same zone row leads to the
        // same tower fight.
        if (!zone->boss_wave.empty()) spawner->ResetEntry(zone->boss_wave.front(), elite, boss);
        // bBossStage must be set before this call, which takes it as an argument; trueBoss is read
        // back only afterwards.
        totalMonCount = spawner->SpawnMonsterNonDelay(trueBoss, bBossStage, kTowerHoldTime);
        bTrueBossStage = trueBoss;
        return;
    }

    bBossStage = false;
    engine::Random& random = GetEngine().GetRandom();
    const std::string* entry = nullptr;
    Weight weight = normal;
    engine::GameObject* limitTime = hud ? hud->obj_limitTime.Get() : nullptr;
    // Boss is tested before elite, so a wave that fits both is a boss wave. With a boss count of
    // 10 and an elite count of 5, 5 cleared waves give an elite wave and 10 give a boss wave.
    if (IsNextWaveBoss(zone->boss_wave_count)) {
        if (hud) hud->SetLimitTimeZone(kBossLimitDelay);
        entry = RandomId(random, zone->boss_wave);
        weight = elite;
        bBossStage = true;
        if (hud) hud->PlayBoss(false);
    } else if (IsNextWaveElite(zone->elite_wave_count)) {
        if (limitTime) limitTime->SetActive(false);
        entry = RandomId(random, zone->elite_wave);
        weight = elite;
    } else {
        if (limitTime) limitTime->SetActive(false);
        entry = RandomId(random, zone->normal_wave);
    }
    // An empty id list in the zone row leaves `entry` null, and the spawner is then not given a
    // new entry.
    if (entry) spawner->ResetEntry(*entry, weight, boss);
    totalMonCount = spawner->SpawnMonsterNonDelay(trueBoss, bBossStage, 0.0f);
    bTrueBossStage = trueBoss;
    SetNpcGoblinTime();
    if (GX::pd->current_zone_id != "ZN_001") GenArtifactBox();
}

bool MonCamp::IsNextWaveElite(std::int32_t count) const {
    // The first test keeps the opening wave ordinary, since 0 is a multiple of everything. The
    // second makes a count of 0 mean "never" and guards the remainder from a division by zero.
    return clear_wave_count != 0 && count != 0 && clear_wave_count % count == 0;
}

bool MonCamp::IsNextWaveBoss(std::int32_t count) const {
    return IsNextWaveElite(count);
}

void MonCamp::NextWave() {
    // Raised before the next wave is built, because MakeWave picks the kind of wave from it: after
    // the fifth clear it reads 5.
    ++clear_wave_count;
    GameManager* stage = gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->SetWaveCount();
    CancelCalls("MakeWave");
    CallLater("MakeWave", waveGenTime);
}

// ---- kills -------------------------------------------------------------------------------------

void MonCamp::UnitDead(engine::GameObject* object) {
    const BaseUnit* hero = Hero();
    // A count of 0 means the wave is already over, so late deaths cannot pay or schedule a second
    // wave. Kills after the hero's death are ignored as well.
    if ((hero && hero->isDead) || !object || totalMonCount <= 0) return;
    BaseUnit* unit = object->GetComponent<BaseUnit>();
    if (!unit) return;
    GameData& data = GX::gd;
    const GameType::E_StageMode mode = data.stageMode;
    const bool isBoss = unit->monType == E_MonType::BOSS;
    // The count is only a switch here: 1 keeps the guard above open for further kills, and the
    // boss's death sets 0 and closes it.
    if (mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB)
        totalMonCount = isBoss ? 0 : 1;
    else
        --totalMonCount;

    // Booked before the branches below, so the boss's own kill and pay are recorded by the time
    // SendClear runs.
    ProcessMonsterDead(unit);

    GameManager* stage = gm.Get();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (IsDungeonMode(mode) && isBoss && unit->isDungeonBoss) {
        if (hud) hud->MonGageDisable();
        bBossDie = true;
        SendClear();
        return;
    }
    if (mode == GameType::E_StageMode::CHALLENGE_TOWER) {
        // The tower has a single wave, so ordinary kills never lead to NextWave. If the wave has a
        // true boss, the death of any other boss does not clear it.
        if (!bBossStage || !isBoss || (bTrueBossStage && !unit->bTrueBoss)) return;
        bBossDie = true;
        if (hud) hud->MonGageDisable();
        SendClear();
        return;
    }
    // Of three monsters the first two kills leave 2 and 1 and do nothing; the third leaves 0 and
    // schedules the next wave.
    if (!bBossStage || !isBoss) {
        if (totalMonCount == 0) NextWave();
        return;
    }
    // From here a boss kill clears the stage at once, however many others are still alive.
    if (bTrueBossStage && !unit->bTrueBoss) return;
    SendClear();
}

void MonCamp::ProcessMonsterDead(BaseUnit* unit) {
    PersistData& player = GX::pd;
    GameData& data = GX::gd;
    player.AddMonsterKilledCount();
    SetDropRewardFromMonster(unit);
    // A dungeon with no entered row counts as level 0, and its kills are kept out of the relic
    // check's list.
    const bool levelZeroDungeon = IsDungeonMode(data.stageMode) &&
                                  (!data.dungeonEnteringDB || data.dungeonEnteringDB->dungeon_level == 0);
    // The cast needs both E_MonType enums to number their kinds alike.
    if (!levelZeroDungeon)
        monKilledList.push_back({unit->statData.UnitId(), static_cast<GameType::E_MonType>(unit->monType)});
    if (unit->monType == E_MonType::BOSS) player.AddGamePlayInfo_bossKilledCount();
}

void MonCamp::SetDropRewardFromMonster(BaseUnit* unit) {
    const MonDB* row = GX::gd->GetUnitMonDB(unit->statData.UnitId());
    GameManager* stage = gm.Get();
    if (!row || !stage) return;
    // The fraction is cut off before the bonus calculation, so a product of 0.9 becomes 0 and pays
    // nothing. Gold below follows the same rule.
    const auto expBase = static_cast<std::int64_t>(DropExpWeight * static_cast<float>(row->exp_weight));
    if (expBase > 0) {
        const std::int64_t exp = stage->GetExpCalc(expBase);
        if (BaseUnit* hero = Hero()) hero->CallMethod("SetExp", exp);
    }
    const auto goldBase = static_cast<std::int64_t>(DropGoldWeight * static_cast<float>(row->gold_weight));
    if (goldBase <= 0) return;
    const std::int64_t gold = stage->GetGoldCalc(goldBase);
    PersistData& player = GX::pd;
    // The gold is credited here, before the item is created; the optional pStageClear tally adds
    // up the same amount.
    player.AddGold(gold);
    if (player.pStageClear) player.pStageClear->gold += gold;
    stage->CreateItem(unit->GetTransform().Position(), gold, "gold", false, false);
}

void MonCamp::Check_monster_killed() {
    RelicManager::Instance().CheckRelicTargetClassKill_Monster(monKilledList, false);
    // Emptied after the hand-over, so the next check sees only newer kills.
    monKilledList.clear();
}

bool MonCamp::IsClear() const {
    const GameManager* stage = gm.Get();
    if (stage && stage->bClear) return true;
    // A handle that was set but no longer resolves means the boss object is gone, which counts as
    // dead. Only when no boss was placed does the bBossDie flag decide.
    if (!cBoss.Empty()) {
        const BaseUnit* boss = cBoss.Get();
        return !boss || boss->isDead;
    }
    return bBossDie;
}

// ---- marks and the boss's death ------------------------------------------------------------------

void MonCamp::SetMarked(bool marked, BaseUnit* unit) {
    if (!unit) return;
    // Keeps one entry per unit: marking twice adds nothing, and a single unmark is enough for
    // IsMarkTime to turn false again.
    const auto it = std::find(monMarkedList.begin(), monMarkedList.end(), engine::Handle<BaseUnit>(unit));
    if (marked) {
        if (it == monMarkedList.end()) monMarkedList.emplace_back(unit);
    } else if (it != monMarkedList.end()) {
        monMarkedList.erase(it);
    }
}

void MonCamp::PlayDieBoss(float /*timeScale*/) {
    BombMonList();
}

void MonCamp::PlayBossDieComplete() {
    if (GameManager* stage = gm.Get()) stage->ResetTimeScale();
}

void MonCamp::BombMonList() {
    GameManager* stage = gm.Get();
    engine::GameObject* layer = stage ? stage->monsterLayer.Get() : nullptr;
    if (!layer) return;
    // Gathered first, so that units leaving the layer as they blow up cannot upset the child
    // index. Handles let the second loop skip a unit that an earlier blast removed.
    std::vector<engine::Handle<BaseUnit>> doomed;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
        BaseUnit* unit = layer->Child(i)->GetComponent<BaseUnit>();
        if (!unit) continue;
        // In a true-boss stage only the true boss is spared, and other bosses are blown up with
        // the rest.
        const bool isTheBoss = bTrueBossStage ? unit->bTrueBoss : unit->monType == E_MonType::BOSS;
        if (!isTheBoss) doomed.emplace_back(unit);
    }
    for (const auto& handle : doomed)
        if (BaseUnit* unit = handle.Get()) unit->DieBomb();
}

void MonCamp::ShowClearReward(BaseUnit* unit) {
    GameManager* stage = gm.Get();
    PersistData& player = GX::pd;
    if (!stage || !unit) {
        // The list is emptied even when nothing can be shown, so old rewards do not turn up at a
        // later clear.
        player.list_dungeonBoxData.clear();
        return;
    }
    const engine::Vec3 at = unit->GetTransform().Position();
    std::int32_t index = 0;
    for (const auto& drop : player.list_dungeonBoxData) {
        if (drop) {
            if (drop->RewardType == GameType::E_RewardType::MONEY)
                stage->CreateItem(at, drop->value, drop->reward_id, true, true);
            else
                stage->CreateBox(at, unit->isAir, unit->groundPosY, *drop, index);
        }
        // Advances for money and null entries too, so a box keeps its place in the list: box,
        // money, box gives the boxes 0 and 2.
        ++index;
    }
    player.list_dungeonBoxData.clear();
}

// ---- placed, summoned and single monsters -------------------------------------------------------

std::shared_ptr<UnitData> MonCamp::MakeTableUnitData(BaseUnit* unit, float hpWeight, float defWeight,
                                                     float attWeight) const {
    if (!unit) return nullptr;
    const MonDB* row = GX::gd->GetUnitMonDB(unit->statData.UnitId());
    if (!row) return nullptr;
    // Writes into the data the unit already owns, which must exist, and returns that same shared
    // object. The unit id has to be set beforehand, as the row lookup uses it.
    UnitData& d = *unit->statData.unitData;
    d.Level = nMonLevel;
    d.Name = row->data_name;
    // Scaled stats lose their fraction: 101 points at weight 1.25 make 126.25, stored as 126. The
    // maximum is copied from the result, so the unit starts at full health.
    d.HealthPoint = static_cast<std::int64_t>(hpWeight * static_cast<float>(row->health_point));
    d.MaxHealthPoint = d.HealthPoint;
    d.DefensePoint = static_cast<std::int64_t>(static_cast<float>(row->defense_point) * defWeight);
    d.AttackPoint = static_cast<std::int64_t>(static_cast<float>(row->attack_point) * attWeight);
    d.AttackSpeed = 1.0f;
    d.AttackDelay = row->attack_delay;
    d.MoveSpeed = row->move_speed;
    d.PiercePoint = row->pierce_point;
    d.AvoidRate = row->avoid_rate;
    d.AttackType = row->attack_type;
    // Stops at the shorter of the two lists, so resistances the row does not have keep their old
    // value.
    for (std::size_t i = 0; i < d.Resist.size() && i < row->resist.size(); ++i)
        d.Resist[i] = row->resist[i];
    return unit->statData.unitData;
}

std::shared_ptr<UnitData> MonCamp::MakeUnitData(BaseUnit* cUnit) {
    return MakeTableUnitData(cUnit, fWeight_hp, fWeight_def, fWeight_att);
}

// Uses the entry's own boss weights in place of the camp's, while the level still comes from
// nMonLevel.
std::shared_ptr<UnitData> MonCamp::MakeDungeonBossData(BaseUnit* unit, const StageEntryDB& entry) {
    return MakeTableUnitData(unit, entry.BossKingHpWeight, entry.BossKingDefWeight, entry.BossKingAttWeight);
}

void MonCamp::MakePlacementUnit(BaseUnit* unit, bool grouped) {
    if (!unit) return;
    engine::GameObject& object = unit->Owner();
    // The object's name in the layout is its table id, so it is copied before the rename: "Slime"
    // becomes "Slime0" while the id stays "Slime".
    const std::string id = object.Name();
    GameManager* stage = gm.Get();
    if (!grouped) {
        if (engine::GameObject* layer = stage ? stage->monsterLayer.Get() : nullptr) object.SetParent(layer);
        object.SetName(id + std::to_string(creationCount));
        ++creationCount;
    }
    object.SetLayer(engine::Layers::NameToLayer("MonsterLayer"));
    unit->statData.UnitId(id);
    unit->gm = stage;
    unit->camp = this;
    unit->targetLayer = engine::Layers::Mask({"UnitLayer"});
    unit->unitType = E_UnitType::MONSTER;
    unit->monType = E_MonType::NORMAL;
    unit->direction = -1;
    unit->isDead = false;
    engine::Vec3 scale = object.GetTransform().LocalScale();
    // Turns the unit to face the other way but keeps its size: 1.2 becomes -1.2, and an already
    // mirrored unit is left alone.
    if (scale.x > 0) scale.x *= static_cast<float>(unit->direction);
    object.GetTransform().SetLocalScale(scale);
    // Follows the reset to NORMAL above, which would otherwise undo the boss type. Stats come
    // last, once the id is set.
    if (unit->isDungeonBoss) {
        cBoss = unit;
        unit->monType = E_MonType::BOSS;
        bBossStage = true;
        if (const StageEntryDB* entry = GX::gd->GetExtraDungeonEntry()) MakeDungeonBossData(unit, *entry);
    } else {
        MakeUnitData(unit);
    }
}

engine::GameObject* MonCamp::CreateUnit(const std::string& uid, E_UnitType type) {
    GameManager* stage = gm.Get();
    engine::GameObject* object = engine::TemplateLibrary::Of(GetEngine())
                                     .Instantiate("Prefabs/Unit/Monster/" + uid + "/" + uid,
                                                  stage ? stage->monsterLayer.Get() : nullptr);
    if (!object) return nullptr;
    object->SetName(uid + std::to_string(creationCount));
    ++creationCount;
    object->SetLayer(engine::Layers::NameToLayer("MonsterLayer"));
    // Sets identity and links only; the table stats are not filled in here, and MakeUnitData can
    // do that once the id is set.
    if (BaseUnit* unit = object->GetComponent<BaseUnit>()) {
        unit->statData.UnitId(uid);
        unit->gm = stage;
        unit->camp = this;
        unit->targetLayer = engine::Layers::Mask({"UnitLayer"});
        unit->unitType = type;
        unit->direction = -1;
        unit->isDead = false;
    }
    // Replaces the prefab's scale outright, unlike MakePlacementUnit, which keeps its size.
    object->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (const BaseUnit* hero = Hero()) {
        engine::Vec3 p = object->GetTransform().LocalPosition();
        // With the hero at x 10 and a waveDistance of 5 the unit gets x 16. Without a hero it
        // stays where the prefab put it.
        p.x = hero->GetTransform().Position().x + waveDistance + 1.0f;
        object->GetTransform().SetLocalPosition(p);
    }
    return object;
}
