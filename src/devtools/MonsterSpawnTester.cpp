/*
 * Two tools share this code. The first places units for testing: typed ids and browsed list
 * entries both end in one spawn method, which creates the monster through the camp, fills its
 * stats from the data tables and puts it at a marker. Browsing replaces what stands there and
 * remembers the unit for the kill button, while typing only adds. The second tool walks the zone
 * table, loads the wave entries and writes averages as tab-separated text for the clipboard.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/MonsterSpawnTester.h"

#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "devtools/DevNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/UnitData.h"
#include "ui/LineMsg.h"

#include <array>
#include <sstream>

void MonsterSpawnTester::DeclareMethods(engine::MethodTable& table) {
    table.Add("SpawnMonster", &MonsterSpawnTester::SpawnMonster);
    table.Add("SpawnFriend", &MonsterSpawnTester::SpawnFriend);
    table.Add("OnClickPrevMonster", &MonsterSpawnTester::OnClickPrevMonster);
    table.Add("OnClickNextMonster", &MonsterSpawnTester::OnClickNextMonster);
    table.Add("OnClickThisMonster", &MonsterSpawnTester::OnClickThisMonster);
    table.Add("OnClickShowOneByOne", &MonsterSpawnTester::OnClickShowOneByOne);
    table.Add("OnClickKillMonster", &MonsterSpawnTester::OnClickKillMonster);
    table.Add("ClearMonsterPoint", &MonsterSpawnTester::ClearMonsterPoint);
}

void MonsterSpawnTester::OnStart() {
    // The folder names double as monster ids: browsing hands them to the spawn method unchanged.
    for (const std::string& name : devtools::ListSubFolders(GetEngine().GetResources(), "Prefabs/Unit/Monster"))
        listMonDB.push_back(name);
}

void MonsterSpawnTester::OnUpdate() {
    engine::GameObject* panel = obj_1by1.Get();
    // The arrow keys act only while the browsing panel is visible.
    if (!panel || !panel->ActiveInHierarchy()) return;
    const engine::Input& input = GetEngine().GetInput();
    if (input.KeyDown(engine::Key::Left)) OnClickPrevMonster();
    else if (input.KeyDown(engine::Key::Right)) OnClickNextMonster();
    else if (input.KeyDown(engine::Key::Up)) OnClickThisMonster();
}

// Returns null when a link is missing, the id is refused or the unit cannot be created, so callers
// may store the result as it is.
BaseUnit* MonsterSpawnTester::Spawn(const std::string& id) {
    MonCamp* camp = moncamp.Get();
    engine::GameObject* at = point.Get();
    // A typed id becomes a template path only when it is one safe name.
    if (!camp || !at || !devtools::IsSafeName(id)) return nullptr;
    engine::GameObject* made = nullptr;
    // An exception from the camp, for example over an id that cannot be built, ends as "no unit"
    // and does not reach the input handler.
    try {
        made = camp->CreateUnit(id, E_UnitType::MONSTER);
    } catch (const std::exception&) {
        return nullptr;
    }
    BaseUnit* unit = made ? made->GetComponent<BaseUnit>() : nullptr;
    if (!unit) return nullptr;
    unit->direction = -1;
    unit->isDead = false;
    MakeUnitData(unit);
    made->SetParent(at, false);
    // Placed after parenting, so the marker's position is the last one applied.
    made->GetTransform().SetPosition(at->GetTransform().Position());
    return unit;
}

void MonsterSpawnTester::OnClickSlot(const std::string& value) {
    // Clearing must come first, as it destroys all children of the marker and would take the new
    // monster too. If the spawn fails, cUnit becomes empty and the kill button does nothing.
    ClearMonsterPoint();
    cUnit = Spawn(value);
}

void MonsterSpawnTester::SpawnMonster() {
    // The result is not stored in cUnit and nothing is cleared: typed monsters gather at the
    // marker, and the kill button keeps its browsed target.
    if (engine::TextInput* input = moninput.Get()) Spawn(input->value);
}

void MonsterSpawnTester::MakeUnitData(BaseUnit* unit) {
    if (!unit) return;
    // The data object must exist before the setters below are used. An id that is empty falls back
    // to the object's name for the table lookup; without a row the stats are left as they are.
    if (!unit->statData.unitData) unit->statData.unitData = std::make_shared<UnitData>();
    const MonDB* row = GX::gd->GetUnitMonDB(unit->statData.UnitId().empty() ? std::string_view(unit->Owner().Name())
                                                                             : std::string_view(unit->statData.UnitId()));
    if (!row) return;
    StatManager& s = unit->statData;
    s.Level(1);
    s.Name(row->data_name);
    // Health, defence and attack are doubled from the row: 500 health gives a maximum of 1000. The
    // current value is then read back from the maximum, so the order of these two lines matters.
    s.MaxHealthPoint(2LL * row->health_point);
    s.HealthPoint(s.MaxHealthPoint());
    s.DefensePoint(2LL * row->defense_point);
    s.AttackPoint(2LL * row->attack_point);
    s.AttackSpeed(1.0f);
    s.AttackDelay(row->attack_delay);
    s.MoveSpeed(row->move_speed);
    s.PiercePoint(row->pierce_point);
    // Only 0, 1 and 2 are cast to the enum; a row with 3 or -1 is treated as NORMAL.
    unit->monType = row->mon_type < 3 && row->mon_type >= 0 ? static_cast<E_MonType>(row->mon_type) : E_MonType::NORMAL;
    // Bounded by the shorter of the two lists; resistances without a counterpart in the row keep
    // their value.
    for (std::size_t i = 0; i < s.unitData->Resist.size() && i < row->resist.size(); ++i)
        s.unitData->Resist[i] = row->resist[i];
}

void MonsterSpawnTester::ClearMonsterPoint() {
    engine::GameObject* at = point.Get();
    if (!at) return;
    // Walking forward by index reaches every child only as long as Destroy leaves the child list
    // unchanged during the loop.
    for (std::size_t i = 0; i < at->ChildCount(); ++i) GetEngine().Destroy(at->Child(i));
}

// Expects nIndex1By1 to be set and in range, which the three browsing handlers see to. The empty
// list is caught here, since they settle on 0 even then.
void MonsterSpawnTester::ShowBrowsed() {
    if (listMonDB.empty()) return;
    const std::string& id = listMonDB[static_cast<std::size_t>(nIndex1By1)];
    if (engine::Label* label = lbl_1by1.Get()) label->SetText(id);
    OnClickSlot(id);
}

void MonsterSpawnTester::OnClickNextMonster() {
    const auto count = static_cast<std::int32_t>(listMonDB.size());
    // -99 marks that nothing has been browsed yet, so the first press shows entry 0 instead of
    // stepping. After that it wraps: with three entries, 2 goes to 0.
    if (nIndex1By1 == -99) nIndex1By1 = 0;
    else nIndex1By1 = nIndex1By1 + 1 >= count ? 0 : nIndex1By1 + 1;
    ShowBrowsed();
}

void MonsterSpawnTester::OnClickPrevMonster() {
    const auto count = static_cast<std::int32_t>(listMonDB.size());
    // The first press also shows entry 0. Afterwards 0 wraps to the last entry, 2 of three; with
    // an empty list the index stays 0 and never becomes -1.
    if (nIndex1By1 == -99) nIndex1By1 = 0;
    else nIndex1By1 = nIndex1By1 - 1 < 0 ? (count > 0 ? count - 1 : 0) : nIndex1By1 - 1;
    ShowBrowsed();
}

void MonsterSpawnTester::OnClickThisMonster() {
    // Spawns the current entry again, or entry 0 if none was chosen or the index lies past the
    // end.
    if (nIndex1By1 == -99 || nIndex1By1 >= static_cast<std::int32_t>(listMonDB.size())) nIndex1By1 = 0;
    ShowBrowsed();
}

void MonsterSpawnTester::OnClickShowOneByOne() {
    if (engine::GameObject* panel = obj_1by1.Get()) panel->SetActive(!panel->ActiveSelf());
}

void MonsterSpawnTester::OnClickKillMonster() {
    if (BaseUnit* unit = cUnit.Get()) unit->SetDieKnockdown(0.5f, 1.0f, 0.5f);
}

void MonsterSpawnTester::SpawnFriend() {
    UnitCamp* camp = unitcamp.Get();
    engine::GameObject* at = friendpoint.Get();
    engine::TextInput* input = friendinput.Get();
    if (!camp || !at || !input || !devtools::IsSafeName(input->value)) return;
    // The table row is required before anything is created, unlike for monsters, which may stand
    // without one.
    const FriendDB* row = GX::gd->GetUnitFriendDB(input->value);
    if (!row) return;
    engine::GameObject* made = nullptr;
    try {
        made = camp->CreateUnit(input->value, E_UnitType::FRIEND);
    } catch (const std::exception&) {
        return;
    }
    BaseUnit* unit = made ? made->GetComponent<BaseUnit>() : nullptr;
    if (!unit) return;
    // Builds a complete new data object and assigns it in one go, replacing whatever the created
    // unit carried. The attack, health, defence and delay values come from the row's "max"
    // columns.
    auto data = std::make_shared<UnitData>();
    data->UnitId = row->unit_id;
    data->Level = 500;
    data->AttackPoint = static_cast<std::int64_t>(row->attack_point_max);
    data->MaxHealthPoint = static_cast<std::int64_t>(row->health_point_max);
    // Copied from the maximum, so it must follow that line for the companion to start at full
    // health.
    data->HealthPoint = data->MaxHealthPoint;
    data->DefensePoint = static_cast<std::int64_t>(row->defense_point_max);
    data->CriticalPoint = static_cast<float>(row->critical_point);
    data->CriticalRate = row->critical_rate;
    data->AvoidRate = row->avoid_rate;
    data->MoveSpeed = row->move_speed;
    data->SetPiercePoint(row->pierce_point);
    data->AttackSpeed = 1.0f;
    data->AttackDelay = row->attack_delay_max;
    unit->statData.unitData = data;
    made->SetParent(at, false);
    made->GetTransform().SetPosition(at->GetTransform().Position());
    // Only a real FriendUnit joins the camp's list; a different unit type still stands on the
    // field.
    if (auto* companion = dynamic_cast<FriendUnit*>(unit)) camp->friendUnitList.emplace_back(companion);
}

// ---- monster counting ------------------------------------------------------------------

void MonsterCounting::DeclareMethods(engine::MethodTable& table) {
    table.Add("SaveToClipBoard", &MonsterCounting::SaveToClipBoard);
}

std::string MonsterCounting::CountTable() {
    engine::TemplateLibrary& library = engine::TemplateLibrary::Of(GetEngine());
    std::ostringstream out;
    for (const auto& [key, zone] : GX::gd->dicZoneDB) {
        out << zone.zone_id;
        // This order fixes the columns: normal, elite, then boss waves, each with three averages
        // for monster types 0, 1 and 2.
        const data::TextList* lists[] = {&zone.normal_wave, &zone.elite_wave, &zone.boss_wave};
        for (int l = 0; l < 3; ++l) {
            std::array<float, 3> counts{};
            for (const std::string& name : *lists[l]) {
                // A refused name or an entry that does not load adds no monsters, yet still counts
                // in the divisor below.
                engine::GameObject* entry = devtools::IsSafeName(name) ? library.Load("Prefabs/ZoneEntry/" + name) : nullptr;
                if (!entry) continue;
                for (std::size_t c = 0; c < entry->ChildCount(); ++c) {
                    const auto* spawn = entry->Child(c)->GetComponent<MonsterSpawnPoint>();
                    if (!spawn) {
                        // Children without a spawn point are reported for the normal waves only;
                        // in the other two lists they are passed over silently.
                        if (l == 0) platform::Log::Error("잘못된 데이터 들어가있음" + name);
                        continue;
                    }
                    const MonDB* mon = GX::gd->GetUnitMonDB(spawn->spawnUid);
                    if (!mon) continue;
                    if (l == 0) {
                        // Normal waves drop types outside 0 to 2, whereas the other lists put
                        // everything but 0 and 1 in the third column. A type 5 is therefore
                        // ignored here and counted as third there.
                        if (mon->mon_type >= 0 && mon->mon_type <= 2) counts[static_cast<std::size_t>(mon->mon_type)] += 1;
                    } else {
                        counts[mon->mon_type == 0 ? 0 : mon->mon_type == 1 ? 1 : 2] += 1;
                    }
                }
            }
            // Averages are per listed name, not per monster: 6 monsters of one type over 4 names
            // give 1.5.
            const float n = static_cast<float>(lists[l]->size());
            for (float count : counts) {
                const float average = count / n; // 0 / 0 for an empty list: NaN, as the table shows it
                out << '\t';
                // NaN is the only value unequal to itself. Writing the word out keeps the spelling
                // independent of the stream's own formatting.
                if (average != average) out << "NaN";
                else out << average;
            }
        }
        out << '\n';
    }
    return out.str();
}

void MonsterCounting::SaveToClipBoard() {
    // Copied before the stage and HUD are looked up, so the table reaches the clipboard even where
    // no message can be shown.
    engine::Clipboard::SetText(CountTable());
    if (GameManager* stage = GX::gd->GetGameManagerComponent())
        if (UIManager* hud = stage->um.Get())
            if (LineMsg* toast = hud->cLineMsg.Get()) toast->SetMsg("클립보드에 저장 했다요!", 1.0f, 0.0f);
}
#endif
