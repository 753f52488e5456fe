/*
 * Fills and drives a developer screen that steps through map templates and zone table rows; it is
 * compiled only when VH_DEVELOPER_REQUESTS is defined. InitSlotMap gathers the map names into
 * arrMap and gives the grid a factory for its cells, while InitSlotWave gathers the zone rows and
 * hooks up the wave cells. A change of zone passes through SetWaveList, which in turn calls
 * ChangeBgMap, so arrMap has to be filled before a zone is shown. Map and wave cells report back
 * through callbacks that hold a Handle to the tool and do nothing once it is gone.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/ZoneMaker.h"

#include "battle/GameManager.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "devtools/DevNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "ui/LineMsg.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

/// The number of a map template's name: the name without its leading "M", "a" and "p". A name
/// without a number (a map of its own, such as "MapTower") sorts after every numbered map.
std::int64_t MapNumber(const std::string& name) {
    const std::size_t start = name.find_first_not_of("Map");
    const std::string_view digits = start == std::string::npos ? std::string_view() : std::string_view(name).substr(start);
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole rest of the name must be a number that fits: "Map12" gives 12, while "Map12b"
    // stops early at the "b" and sorts last, as does a number too large for 64 bits.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::numeric_limits<std::int64_t>::max();
    return n;
}

std::string Shortest(float v) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

void SetInput(const engine::Handle<engine::TextInput>& input, const std::string& text) {
    if (engine::TextInput* field = input.Get()) field->value = text;
}

} // namespace

// ---- cells ------------------------------------------------------------------------------

void ZMSlotMap::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick", &ZMSlotMap::OnClick); }
void ZMSlotMap::SetSlot(const std::string& text) {
    if (engine::Label* l = lb_mapName.Get()) l->SetText(text);
}
void ZMSlotMap::UpdateData(const ReuseCellPtr& CellData) {
    // A cell without data reports -1, which UpdateSlotMap ignores, so its label keeps the old
    // text.
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    index = entryIndex;
    if (onUpdateSlot) onUpdateSlot(entryIndex);
}
void ZMSlotMap::OnClick() {
    // The label's text doubles as the key: it goes through OnClickSlotMap to ChangeBgMap, which
    // searches arrMap for exactly this string. Decorating the label would break the selection.
    if (onClickSlot) onClickSlot(lb_mapName ? lb_mapName->text : std::string());
}

void ZMSlotMonster::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick", &ZMSlotMonster::OnClick); }
// Keeps the pointer for OnClick, so the row must outlive its stay in this cell. A null row blanks
// both labels.
void ZMSlotMonster::SetSlot(const MonDB* row) {
    monDB = row;
    if (engine::Label* l = lb_monID.Get()) l->SetText(row ? row->unit_id : std::string());
    if (engine::Label* l = lb_monName.Get()) l->SetText(row ? row->data_name : std::string());
}
void ZMSlotMonster::UpdateData(const ReuseCellPtr& CellData) {
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    index = entryIndex;
    if (onUpdateSlot) onUpdateSlot(entryIndex);
}
void ZMSlotMonster::OnClick() {
    if (onClickSlot) onClickSlot(monDB);
}

void ZMSlotWave::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick", &ZMSlotWave::OnClick); }
void ZMSlotWave::SetSlot(const std::string& text) { SetInput(input_name, text); }
void ZMSlotWave::OnClick() {
    // Sends what the field holds at the moment of the click, so a name typed over the one from
    // SetSlot is the one that gets loaded.
    if (onClickLoadEntry) onClickLoadEntry(input_name ? input_name->value : std::string());
}

// ---- the tool --------------------------------------------------------------------------

void ZoneMaker::DeclareMethods(engine::MethodTable& table) {
    // These strings are the names that Component's CallMethod, CallLater and CallRepeating look
    // up. OnClickSlotMap and OnClickLoadEntry are not listed because the cells reach them through
    // callbacks.
    table.Add("InitSlotMap", &ZoneMaker::InitSlotMap);
    table.Add("InitSlotWave", &ZoneMaker::InitSlotWave);
    table.Add("OnCamSliderValueChange", &ZoneMaker::OnCamSliderValueChange);
    table.Add("OnClickOpenSlotMap", &ZoneMaker::OnClickOpenSlotMap);
    table.Add("OnClickPrevMap", &ZoneMaker::OnClickPrevMap);
    table.Add("OnClickNextMap", &ZoneMaker::OnClickNextMap);
    table.Add("OnClickOpenWaveList", &ZoneMaker::OnClickOpenWaveList);
    table.Add("OnClickPrevWave", &ZoneMaker::OnClickPrevWave);
    table.Add("OnClickNextWave", &ZoneMaker::OnClickNextWave);
    table.Add("PlayBGM", &ZoneMaker::PlayBGM);
    table.Add("OnClickBGMPlayerOnOff", &ZoneMaker::OnClickBGMPlayerOnOff);
}

void ZoneMaker::OnStart() {
    if (!initOnStart) return;
    // The order matters: InitSlotWave ends by showing a zone, and its map is found only if
    // InitSlotMap has already filled arrMap.
    InitSlotMap();
    InitSlotWave();
}

void ZoneMaker::InitSlotMap() {
    arrMap = devtools::ListTemplates(GetEngine().GetResources(), "Prefabs/Map");
    // Each name is paired with its number so that "Map2" comes before "Map10", which a plain text
    // sort would reverse. The stable sort leaves names with equal keys, such as all those without
    // a number, in the order they were listed.
    std::vector<std::pair<std::int64_t, std::string>> keyed;
    for (const std::string& name : arrMap) keyed.emplace_back(MapNumber(name), name);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    arrMap.clear();
    for (auto& [n, name] : keyed) arrMap.push_back(std::move(name));

    UIReuseGrid* grid = grid_map.Get();
    engine::GameObject* templ = prefab_slotMap.Get();
    // arrMap is complete by now, so the previous and next buttons work even without a grid or cell
    // prefab.
    if (!grid || !templ) return;
    engine::Handle<ZoneMaker> self = this;
    engine::Handle<UIReuseGrid> gridHandle = grid;
    // The factory looks up the tool and the grid through handles each time it runs, and returns
    // null if either is gone.
    grid->InitData([self, templ, gridHandle]() -> engine::GameObject* {
        ZoneMaker* tool = self.Get();
        if (!tool || !gridHandle) return nullptr;
        engine::GameObject& clone = tool->GetEngine().Instantiate(*templ, &gridHandle->Owner());
        clone.SetActive(true);
        auto* cell = clone.GetComponent<ZMSlotMap>();
        if (!cell) return nullptr;
        cell->OnUpdateSlot([self](std::int32_t i) {
            if (self) self->UpdateSlotMap(i);
        });
        cell->OnClickSlot([self](const std::string& name) { if (self) self->OnClickSlotMap(name); });
        // The position in this list is what UpdateSlotMap computes from an index, so cells have to
        // be added in the order they are created.
        tool->listSlotMap.emplace_back(cell);
        return &clone;
    });
    // The items carry no name. There is one per map, and a cell finds its text by using its index
    // in arrMap.
    for (std::size_t i = 0; i < arrMap.size(); ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
    grid->UpdateAllCellData();
}

void ZoneMaker::UpdateSlotMap(std::int32_t index) {
    // The check for an empty list also protects the modulo below from dividing by zero. With 12
    // cells, index 30 goes to cell 6, which then shows arrMap[30].
    if (index < 0 || index >= static_cast<std::int32_t>(arrMap.size()) || listSlotMap.empty()) return;
    ZMSlotMap* cell = listSlotMap[static_cast<std::size_t>(index) % listSlotMap.size()].Get();
    if (cell) cell->SetSlot(arrMap[static_cast<std::size_t>(index)]);
}

void ZoneMaker::ShowMapList(bool show) {
    if (engine::GameObject* list = scrollView_map.Get()) list->SetActive(show);
}

// Shows the named map and makes it the current one. A name that is not in arrMap still changes the
// label and clears the layer, but currMapIdx stays, so the previous and next buttons go on from
// the last map found.
void ZoneMaker::ChangeBgMap(const std::string& mapName) {
    if (engine::Label* label = lb_currSelectedMap.Get()) label->SetText(mapName);
    engine::GameObject* layer = trBgLayer.Get();
    if (!layer) return;
    // Counting upwards relies on Destroy leaving the child list unchanged during the loop; if
    // children left at once, every second one would be skipped.
    for (std::size_t i = 0; i < layer->ChildCount(); ++i) GetEngine().Destroy(layer->Child(i));
    const auto it = std::find(arrMap.begin(), arrMap.end(), mapName);
    if (it == arrMap.end()) return;
    engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/Map/" + mapName, layer);
    // Stored here, not just in the button handlers, so that stepping continues from a map chosen
    // in the list or set by a zone.
    currMapIdx = static_cast<std::int32_t>(it - arrMap.begin());
}

void ZoneMaker::OnClickSlotMap(const std::string& mapName) {
    ShowMapList(false);
    ChangeBgMap(mapName);
}

void ZoneMaker::OnClickPrevMap() {
    ShowMapList(false);
    if (arrMap.empty()) return;
    // Wraps around: with 5 maps, going back from index 0 leads to 4, and OnClickNextMap goes from
    // 4 to 0.
    currMapIdx = currMapIdx - 1 < 0 ? static_cast<std::int32_t>(arrMap.size()) - 1 : currMapIdx - 1;
    ChangeBgMap(arrMap[static_cast<std::size_t>(currMapIdx)]);
}

void ZoneMaker::OnClickNextMap() {
    ShowMapList(false);
    if (arrMap.empty()) return;
    currMapIdx = currMapIdx + 1 >= static_cast<std::int32_t>(arrMap.size()) ? 0 : currMapIdx + 1;
    ChangeBgMap(arrMap[static_cast<std::size_t>(currMapIdx)]);
}

void ZoneMaker::OnClickOpenSlotMap() {
    if (engine::GameObject* list = scrollView_map.Get()) list->SetActive(!list->ActiveSelf());
}

void ZoneMaker::InitSlotWave() {
    listZoneDB.clear();
    // Stores addresses of the table's own rows, in the table's iteration order. They stay valid
    // only while those entries exist, so run this again after the table is reloaded.
    for (const auto& [key, zone] : GX::gd->dicZoneDB) listZoneDB.push_back(&zone);
    engine::Handle<ZoneMaker> self = this;
    // Picks up the wave cells already placed under a parent, in child order, and skips children
    // without a ZMSlotWave. A missing parent leaves its list empty.
    auto collect = [&](const engine::Handle<engine::GameObject>& parent, std::vector<engine::Handle<ZMSlotWave>>& list) {
        list.clear();
        engine::GameObject* root = parent.Get();
        if (!root) return;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* cell = root->Child(i)->GetComponent<ZMSlotWave>()) {
                cell->OnClickLoadEntry([self](const std::string& name) { if (self) self->OnClickLoadEntry(name); });
                list.emplace_back(cell);
            }
    };
    collect(normal_waveSlotContents, listNSlotWave);
    collect(elite_waveSlotContents, listESlotWave);
    collect(boss_waveSlotContents, listBSlotWave);
    SetWaveList();
}

// Copies the row at currStageIdx into the widgets. Nothing flows back: text typed into the fields
// is lost at the next call.
void ZoneMaker::SetWaveList() {
    if (listZoneDB.empty()) return;
    // Falls back to the first zone when the index no longer fits, for example after InitSlotWave
    // has built a shorter list.
    if (currStageIdx < 0 || currStageIdx >= static_cast<std::int32_t>(listZoneDB.size())) currStageIdx = 0;
    const ZoneDB& zone = *listZoneDB[static_cast<std::size_t>(currStageIdx)];
    if (engine::Label* label = lb_stageName.Get()) label->SetText(zone.zone_name);
    SetInput(input_att, Shortest(zone.attweight));
    SetInput(input_def, Shortest(zone.defweight));
    SetInput(input_hp, Shortest(zone.hpweight));
    // The number of cells decides what is visible. With 5 cells and 3 entries, the last two show
    // kNoData; with 7 entries, the last two are not shown.
    auto fill = [](std::vector<engine::Handle<ZMSlotWave>>& cells, const data::TextList& entries) {
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (ZMSlotWave* cell = cells[k].Get()) cell->SetSlot(k < entries.size() ? entries[k] : ZoneMaker::kNoData);
    };
    fill(listNSlotWave, zone.normal_wave);
    fill(listESlotWave, zone.elite_wave);
    fill(listBSlotWave, zone.boss_wave);
    SetInput(input_E_Count, std::to_string(zone.elite_wave_count));
    SetInput(input_B_Count, std::to_string(zone.boss_wave_count));
    SetInput(input_zone_id, zone.zone_id);
    SetInput(input_zone_name, zone.zone_name);
    ChangeBgMap(zone.map_name);
    SetInput(input_bgm_normal, zone.bgm_normal);
    SetInput(input_bgm_boss, zone.bgm_boss);
    SetInput(input_dungeon_point, std::to_string(zone.dungeon_point));
    SetInput(input_stage_time, Shortest(zone.boss_clear_time));
}

void ZoneMaker::OnClickPrevWave() {
    if (listZoneDB.empty()) return;
    currStageIdx = currStageIdx - 1 < 0 ? static_cast<std::int32_t>(listZoneDB.size()) - 1 : currStageIdx - 1;
    SetWaveList();
}

void ZoneMaker::OnClickNextWave() {
    if (listZoneDB.empty()) return;
    currStageIdx = currStageIdx + 1 >= static_cast<std::int32_t>(listZoneDB.size()) ? 0 : currStageIdx + 1;
    SetWaveList();
}

void ZoneMaker::OnClickOpenWaveList() {
    if (engine::GameObject* panel = obj_waveList.Get()) panel->SetActive(!panel->ActiveSelf());
}

void ZoneMaker::OnClickLoadEntry(const std::string& entryName) {
    // A typed name reaches a template path only as one safe name; any other is a missing template.
    engine::GameObject* templ = devtools::IsSafeName(entryName)
                                    ? engine::TemplateLibrary::Of(GetEngine()).Load("Prefabs/ZoneEntry/" + entryName)
                                    : nullptr;
    // Leaves before the layer is touched, so a wrong name keeps the spawn points of the previous
    // entry on screen.
    if (!templ) {
        // The message, which says that no prefab matches the name, needs a running stage with its
        // HUD; without them the load ends silently.
        if (GameManager* stage = GX::gd->GetGameManagerComponent())
            if (UIManager* hud = stage->um.Get())
                if (LineMsg* toast = hud->cLineMsg.Get()) toast->SetMsg("이름에 알맞은 프리팹이 없어요!", 1.0f, 0.0f);
        return;
    }
    engine::GameObject* layer = tr_spawnPointLayer.Get();
    if (!layer) return;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i) GetEngine().Destroy(layer->Child(i));
    // Copies the template's children one by one and leaves out its root, so the points sit
    // directly under the layer, where the loop above finds them at the next load.
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject& child = *templ->Child(i);
        engine::GameObject& clone = GetEngine().Instantiate(child, layer);
        clone.SetParent(layer, false);
        const auto* spawn = child.GetComponent<MonsterSpawnPoint>();
        // A point with spawnUid "7" becomes "sp_uid_7"; a child without a MonsterSpawnPoint is
        // named just "sp_uid_".
        clone.SetName("sp_uid_" + (spawn ? spawn->spawnUid : std::string()));
        clone.SetActive(true);
    }
}

void ZoneMaker::OnCamSliderValueChange() {
    engine::GameObject* cam = trCam.Get();
    engine::Slider* s = slider.Get();
    if (!cam || !s) return;
    // With maximumRange 25, a slider value of 0.5 puts the camera at x = 12.5, while y and z are
    // always set from startPos.
    cam->GetTransform().SetLocalPosition({maximumRange * s->value, startPos.y, startPos.z});
}

void ZoneMaker::PlayBGM() {
    isPlayingBGM = !isPlayingBGM;
    if (!isPlayingBGM) return;
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    const std::string name = input_bgm_normal ? input_bgm_normal->value : std::string();
    source->loop = true;
    const std::string path = "Sounds/BGM/" + name;
    // The name test comes first, so a name that fails it is never used to look up a resource. The
    // clip is set to the path only if both tests pass.
    source->clip = devtools::IsSafeName(name) && GetEngine().GetResources().Exists(path) ? path : std::string();
    source->Play();
}

void ZoneMaker::OnClickBGMPlayerOnOff() {
    // The flag starts as false, so the first click slides the panel to -254.8 and the second to
    // -364.54.
    isBGMPlayerHided = !isBGMPlayerHided;
    if (engine::GameObject* panel = tr_bgmPlayer.Get())
        engine::Tweens::LocalMoveY(panel->GetTransform(), isBGMPlayerHided ? -254.8f : -364.54f, 0.35f);
}
#endif
