/*
 * Turns wave entries into live monsters. ResetEntry selects an entry and its stat weights, and
 * SpawnMonsterNonDelay then builds one monster per point, passing through Create, Wire and
 * MakeUnitData. Entry points are read from the template once and kept in spawnEntryDic, into which
 * spawnEntry points. CachingMonsters can run beforehand to load the templates of a whole zone.
 * Paths are built in the shared buffer sb, so a path is good only until the next one is built.
 */
#include "battle/MonsterSpawnMgr.h"
#include "engine/template/TemplateFields.h"

#include "battle/BaseUnit.h"
#include "battle/FixedObject.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"

#include <limits>

namespace {

// The range given to SetWaiting for units whose spawn point is marked as waiting.
constexpr float kWaitingRange = 10.0f;

/// The spawn points below an entry's root, depth first, with their places in the entry.
void CollectPoints(const engine::GameObject& root, const engine::GameObject& node,
                   MonsterSpawnMgr::SpawnEntry& out) {
    // Only descendants are tested, not the root itself, and a node that is a point still has its
    // own children searched. The order found here is the order in which the monsters are created
    // and numbered.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::GameObject& child = *node.Child(i);
        if (const auto* point = child.GetComponent<MonsterSpawnPoint>()) {
            MonsterSpawnMgr::SpawnPointData data;
            data.spawnUid = point->spawnUid;
            data.isTrueBoss = point->isTrueBoss;
            data.isWaiting = point->isWaiting;
            // The position is taken relative to the entry's root however deep the point is nested:
            // a point at x 2 in a group at x 3 gives 5 when nothing is rotated or scaled. The
            // scale below is the node's own, without its parents'.
            data.position = root.GetTransform().InverseTransformPoint(child.GetTransform().Position());
            data.scale = child.GetTransform().LocalScale();
            out.push_back(std::move(data));
        }
        CollectPoints(root, child, out);
    }
}

/// A float product cut to a 32-bit integer; products beyond the range are held at its
/// bounds, where a plain conversion would be undefined.
std::int32_t ToInt32(float value) {
    // The negated comparison is also true for NaN, which becomes 0; everything else caught here is
    // at or below the lower bound.
    if (!(value > -2147483648.0f)) return value != value ? 0 : std::numeric_limits<std::int32_t>::min();
    // The test uses 2147483648 because a float cannot hold 2147483647 exactly. The largest float
    // below it, 2147483520, still fits the integer.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

void RegisterSpawnTemplateTypes() {
    engine::TemplateTypes::Register<MonsterSpawnPoint>();
    engine::TemplateTypes::Register<WaveMonType>();
    engine::TemplateTypes::Register<MonsterSpawnMgr>();
}

MonsterSpawnMgr::MonsterSpawnMgr() = default;
MonsterSpawnMgr::MonsterSpawnMgr(const MonsterSpawnMgr&) = default;

void MonsterSpawnMgr::OnCreate() {
    // The handle is a template field, so the search runs only when it is not already set.
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
}

// Returns a reference to sb, which the next path overwrites, so use it at once or copy it. With
// the default folder, "m01" gives "Prefabs/Unit/Monster/m01/m01".
const std::string& MonsterSpawnMgr::MonsterTemplatePath(const std::string& uid) {
    sb.clear();
    sb.append(monsterPath).append("/").append(uid).append("/").append(uid);
    return sb;
}

const MonsterSpawnMgr::SpawnEntry* MonsterSpawnMgr::LoadEntry(const std::string& entryId) {
    // Elements of a std::map keep their address when others are added, so the returned pointer and
    // spawnEntry stay valid as the cache grows. A container that moves its elements would break
    // both.
    if (const auto it = spawnEntryDic.find(entryId); it != spawnEntryDic.end()) return &it->second;
    sb.clear();
    sb.append(zoneEntryPath).append("/").append(entryId);
    const engine::GameObject* entry = engine::TemplateLibrary::Of(GetEngine()).Load(sb);
    // A failed load is not cached, so the next request for the same entry tries again.
    if (!entry) return nullptr;
    SpawnEntry points;
    CollectPoints(*entry, *entry, points);
    return &spawnEntryDic.emplace(entryId, std::move(points)).first->second;
}

void MonsterSpawnMgr::CachingMonsters(const std::string& zoneId) {
    const ZoneDB* zone = GX::gd->GetZoneDB(zoneId);
    if (!zone) return;
    // Normal, elite and boss waves are all covered. An entry that cannot be loaded is skipped, and
    // a monster named by several points is simply requested again.
    for (const data::TextList* waves : {&zone->normal_wave, &zone->elite_wave, &zone->boss_wave})
        for (const std::string& id : *waves)
            if (const SpawnEntry* entry = LoadEntry(id))
                for (const SpawnPointData& point : *entry)
                    LoadMonster(point.spawnUid);
}

void MonsterSpawnMgr::LoadMonster(const std::string& uid) {
    (void)engine::TemplateLibrary::Of(GetEngine()).Load(MonsterTemplatePath(uid));
}

void MonsterSpawnMgr::ResetEntry(const std::string& entryId, MonsterWeight weight) {
    // When the entry cannot be loaded the previous points stay current, while the weight below
    // changes all the same.
    if (const SpawnEntry* entry = LoadEntry(entryId)) spawnEntry = entry;
    monWeight = weight;
}

// Only this form changes the boss weight; after the shorter one the earlier boss weight still
// applies.
void MonsterSpawnMgr::ResetEntry(const std::string& entryId, MonsterWeight weight, MonsterWeight bossWeight) {
    ResetEntry(entryId, weight);
    bossKingWeight = bossWeight;
}

int MonsterSpawnMgr::SpawnMonsterNonDelay(bool& isTrueBoss, bool bBossStage, float pauseDelay) {
    isTrueBoss = false;
    if (!spawnEntry) return 0;
    // The whole entry is scanned before any monster is created, because the boss test in the loop
    // below needs the final answer from its first pass on.
    for (const SpawnPointData& point : *spawnEntry)
        isTrueBoss = isTrueBoss || point.isTrueBoss;
    GameManager* stage = gm.Get();
    engine::GameObject* layer = stage ? stage->monsterLayer.Get() : nullptr;
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    const float heroX = hero ? hero->GetTransform().Position().x : 0.0f;
    const bool tower = GX::gd->IsChallengeTower();
    const int layerIndex = engine::Layers::NameToLayer(monsterLayer);
    engine::Random& random = GetEngine().GetRandom();

    int n = 0;
    for (const SpawnPointData& point : *spawnEntry) {
        BaseUnit* unit = point.isTrueBoss ? CreateBossMonster(point.spawnUid) : CreateMonster(point.spawnUid);
        if (!unit) continue;
        if (pauseDelay > 0.0f) unit->ForceStop(true, pauseDelay);
        engine::GameObject& object = unit->Owner();
        // The number sets apart monsters made from the same template. It counts created monsters
        // only, so a failed one leaves no gap.
        object.SetName(object.Name() + std::to_string(n));
        if (point.isTrueBoss) unit->bTrueBoss = true;
        if (point.isWaiting) unit->SetWaiting(kWaitingRange);
        // On a boss stage whose entry has no true boss, units of type BOSS get their stats again
        // with the boss weight. With a table health of 1000 and health weights of 2 and 5, 2000
        // becomes 5000.
        if (bBossStage && !isTrueBoss && unit->monType == E_MonType::BOSS) MakeUnitData(unit, true);

        // With the default distance of 6, a hero at x 10 and a point at x 2 put the monster at 18,
        // give or take 0.1. In the tower the distance is left out, and a blocked map counts from 0
        // instead of the hero.
        float baseX = heroX + spawnDistance;
        if (tower) baseX = stage && stage->MapBlocked() ? 0.0f : heroX;
        if (layer) object.SetParent(layer, false);
        const float x = baseX + point.position.x + random.Range(-kJitterX, kJitterX);
        const float y = point.position.y + random.Range(-kJitterY, kJitterY);
        // The height also serves as depth, so monsters at different heights get different z
        // values. The position is local, so it is set after the parent.
        object.GetTransform().SetLocalPosition({x, y, y});
        object.SetLayer(layerIndex);
        // The negative x scale mirrors the monster, matching the direction of -1 that Wire sets.
        object.GetTransform().SetLocalScale({-point.scale.x, point.scale.y, 1.0f});
        ++n;
    }
    return n;
}

BaseUnit* MonsterSpawnMgr::CreateMonster(const std::string& uid) {
    return Create(uid, false);
}

BaseUnit* MonsterSpawnMgr::CreateBossMonster(const std::string& uid) {
    return Create(uid, true);
}

BaseUnit* MonsterSpawnMgr::Create(const std::string& uid, bool bBossWeight) {
    GameManager* stage = gm.Get();
    engine::GameObject* object =
        engine::TemplateLibrary::Of(GetEngine())
            .Instantiate(MonsterTemplatePath(uid), stage ? stage->monsterLayer.Get() : nullptr);
    if (!object) return nullptr;
    auto* unit = object->GetComponent<BaseUnit>();
    if (!unit) {
        // A template without a unit is of no use to the wave, so its object is destroyed instead
        // of staying in the monster layer.
        object->Destroy();
        return nullptr;
    }
    Wire(*unit, uid, stage ? static_cast<BaseCamp*>(stage->monCamp.Get()) : nullptr, bBossWeight);
    // A body of several units fights with all of them, on the same row; the wave counts
    // the body once, so only the unit on its root reports its death to the camp.
    if (const auto* body = object->GetComponent<OneInBody>())
        for (const auto& handle : body->unitList)
            if (BaseUnit* part = handle.Get(); part && part != unit) Wire(*part, uid, nullptr, bBossWeight);
    return unit;
}

void MonsterSpawnMgr::Wire(BaseUnit& unit, const std::string& uid, BaseCamp* camp, bool bBossWeight) {
    // The id has to be set before MakeUnitData, which finds the table row by it.
    unit.statData.UnitId(uid);
    unit.gm = gm.Get();
    unit.camp = camp;
    unit.targetLayer = engine::Layers::Mask({unitLayer});
    unit.unitType = E_UnitType::MONSTER;
    unit.direction = -1;
    unit.isDead = false;
    MakeUnitData(&unit, bBossWeight);
}

void MonsterSpawnMgr::MakeUnitData(BaseUnit* unit, bool bBossWeight) {
    if (!unit) return;
    const MonDB* row = GX::gd->GetUnitMonDB(unit->statData.UnitId());
    // Without a table row the unit keeps the stats it already has.
    if (!row) return;
    // Table types from 3 upwards are treated as NORMAL.
    unit->monType = row->mon_type < 3 ? static_cast<E_MonType>(row->mon_type) : E_MonType::NORMAL;
    const MonsterWeight& w = bBossWeight ? bossKingWeight : monWeight;
    StatManager& stats = unit->statData;
    const GameManager* stage = gm.Get();
    const MonCamp* camp = stage ? stage->monCamp.Get() : nullptr;
    stats.Level(camp ? camp->nMonLevel : 0);
    stats.Name(row->data_name);
    // Health goes straight to 64 bits and loses its fraction: 1.5 * 1001 = 1501.5 becomes 1501.
    // The monster starts at full health.
    const auto hp = static_cast<std::int64_t>(w.hpWeight * static_cast<float>(row->health_point));
    stats.MaxHealthPoint(hp);
    stats.HealthPoint(hp);
    // Defence and attack pass through a 32-bit integer before widening.
    stats.DefensePoint(ToInt32(w.defWeight * static_cast<float>(row->defense_point)));
    stats.AttackPoint(ToInt32(w.atkWeight * static_cast<float>(row->attack_point)));
    stats.AttackSpeed(1.0f);
    // The wave changes the delay, not the attack speed: a weight of 0.5 on a delay of 2 gives 1.
    stats.AttackDelay(w.attDelayWeight * row->attack_delay);
    stats.MoveSpeed(row->move_speed);
    stats.PiercePoint(row->pierce_point);
    stats.AvoidRate(row->avoid_rate);
    // The unit data must already exist here, as the pointer is not tested.
    UnitData& record = *stats.unitData;
    record.AttackType = row->attack_type;
    // Copies as many resistances as both sides have; any further ones in the record keep their
    // values.
    for (std::size_t i = 0; i < record.Resist.size() && i < row->resist.size(); ++i)
        record.Resist[i] = row->resist[i];
    unit->isDungeonBoss = false;
}

void MonsterSpawnMgr::AddVaildValue(const std::vector<std::string>& ids, int attackType) {
    for (const std::string& id : ids) {
        if (id == "~") continue;
        const MonDB* row = GX::gd->GetUnitMonDB(id);
        // Matches are appended. The list is not emptied here and repeated ids stay in it, so they
        // take up several places.
        if (row && row->attack_type == attackType) rndMixingList.push_back(id);
    }
}
