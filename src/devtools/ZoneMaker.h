/*
 * Binds widgets assigned by name through Fields to a tool component and its list cells. The map
 * and monster cells belong to a reusing scroll view, which hands them a new index through
 * UpdateData, while wave cells are plain components that keep their place. Table rows are held as
 * raw const pointers and are not owned here.
 */
#pragma once
// The zone editor: shows a zone of the zone table (its numbers, wave entries, map and music),
// lays out the spawn points of one wave entry and pans the camera along the map. It edits
// nothing.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
// Declaring these names is enough for handles and pointers; code that uses the objects includes
// their headers.
class GameObject;
class Label;
class TextInput;
class Slider;
class AudioSource;
} // namespace engine
struct ZoneDB;
struct MonDB;

// One row of the map list. It is reused for different maps, so it stores only its current index
// and asks for its text through onUpdateSlot.
class ZMSlotMap : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Label> lb_mapName;
    // Receives the index of the data the cell now stands for, or -1 for none. It may be left
    // unset.
    std::function<void(std::int32_t)> onUpdateSlot;
    std::function<void(const std::string&)> onClickSlot;
    void OnUpdateSlot(std::function<void(std::int32_t)> action) { onUpdateSlot = std::move(action); }
    void OnClickSlot(std::function<void(const std::string&)> action) { onClickSlot = std::move(action); }
    void SetSlot(const std::string& text);
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    std::int32_t index = -1;
    void OnClick();
    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_mapName", &ZMSlotMap::lb_mapName);
    }
};

// Shows a monster's id and name, and passes the whole row, not its text, to the click callback.
class ZMSlotMonster : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Label> lb_monID, lb_monName;
    // Borrowed from whoever calls SetSlot; null until then, and OnClick passes that null on.
    const MonDB* monDB = nullptr;
    std::function<void(std::int32_t)> onUpdateSlot;
    std::function<void(const MonDB*)> onClickSlot;
    void OnUpdateSlot(std::function<void(std::int32_t)> action) { onUpdateSlot = std::move(action); }
    void OnClickSlot(std::function<void(const MonDB*)> action) { onClickSlot = std::move(action); }
    void SetSlot(const MonDB* row);
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    std::int32_t index = -1;
    void OnClick();
    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_monID", &ZMSlotMonster::lb_monID).Add("lb_monName", &ZMSlotMonster::lb_monName);
    }
};

// One wave entry in an editable field. It has no index because it is not reused for other data:
// its place in the list decides which entry it shows.
class ZMSlotWave : public engine::Component {
public:
    engine::Handle<engine::TextInput> input_name;
    std::function<void(const std::string&)> onClickLoadEntry;
    void OnClickLoadEntry(std::function<void(const std::string&)> action) { onClickLoadEntry = std::move(action); }
    void SetSlot(const std::string& text);
    void OnClick();
    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("input_name", &ZMSlotWave::input_name);
    }
};

class ZoneMaker : public engine::Component {
public:
    // Fills wave cells that have no entry. It is put in the input field like a real name, so a
    // click on such a cell sends this text to OnClickLoadEntry.
    static constexpr const char* kNoData = "!!NO DATA!!";

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::GameObject> trCam;
    engine::Vec3 startPos;
    // The camera's local x when the slider's value is 1.
    float maximumRange = 25.0f;
    engine::Handle<engine::TextInput> input_att, input_def, input_hp, input_dungeon_point, input_stage_time;
    // Its children are all destroyed at each map change, so nothing permanent belongs under it.
    engine::Handle<engine::GameObject> trBgLayer;
    engine::Handle<engine::Label> lb_currSelectedMap;
    engine::Handle<engine::GameObject> prefab_slotMap;
    engine::Handle<engine::GameObject> scrollView_map;
    engine::Handle<UIReuseGrid> grid_map;
    // Map names in numeric order. Grid items and currMapIdx refer to positions in it, so a reorder
    // has to be followed by a grid update.
    std::vector<std::string> arrMap;
    std::int32_t currMapIdx = 0;
    // The grid's cells in creation order, usually not one per map; UpdateSlotMap relies on that
    // order.
    std::vector<engine::Handle<ZMSlotMap>> listSlotMap;
    engine::Handle<engine::Label> lb_stageName;
    engine::Handle<engine::GameObject> normal_waveSlotContents, elite_waveSlotContents, boss_waveSlotContents;
    // tr_spawnPointLayer is emptied whenever an entry loads, so it should hold nothing but spawn
    // points.
    engine::Handle<engine::GameObject> tr_spawnPointLayer, obj_waveList;
    engine::Handle<engine::TextInput> input_E_Count, input_B_Count, input_zone_id, input_zone_name;
    std::vector<engine::Handle<ZMSlotWave>> listNSlotWave, listESlotWave, listBSlotWave;
    // Points into GX::gd->dicZoneDB; InitSlotWave rebuilds it.
    std::vector<const ZoneDB*> listZoneDB;
    // Position in listZoneDB; SetWaveList resets it to 0 when out of range.
    std::int32_t currStageIdx = 0;
    engine::Handle<engine::GameObject> tr_bgmPlayer;
    engine::Handle<engine::TextInput> input_bgm_normal, input_bgm_boss;
    engine::Handle<engine::AudioSource> audioSource;
    bool isPlayingBGM = false;
    bool isBGMPlayerHided = false;
    /// Runs InitSlotMap and InitSlotWave when the tool starts (set by the tool's scene).
    bool initOnStart = false;

    void InitSlotMap();
    void InitSlotWave();
    void OnCamSliderValueChange();
    void OnClickOpenSlotMap();
    void OnClickPrevMap();
    void OnClickNextMap();
    void OnClickOpenWaveList();
    void OnClickPrevWave();
    void OnClickNextWave();
    void PlayBGM();
    void OnClickBGMPlayerOnOff();
    /// Labels the created cell at position index modulo their number with the name of map index.
    void UpdateSlotMap(std::int32_t index);
    void OnClickSlotMap(const std::string& mapName);
    void ChangeBgMap(const std::string& mapName);
    void SetWaveList();
    void OnClickLoadEntry(const std::string& entryName);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f);

private:
    void OnStart() override;
    void ShowMapList(bool show);
};

template <class T>
void ZoneMaker::Fields(engine::FieldTable<T>& f) {
    // Only values set from outside are registered. Lists, indices and toggles are left out because
    // the tool builds them at run time.
    f.Add("slider", &ZoneMaker::slider)
        .Add("trCam", &ZoneMaker::trCam)
        .Add("startPos", &ZoneMaker::startPos)
        .Add("maximumRange", &ZoneMaker::maximumRange)
        .Add("input_att", &ZoneMaker::input_att)
        .Add("input_def", &ZoneMaker::input_def)
        .Add("input_hp", &ZoneMaker::input_hp)
        .Add("input_dungeon_point", &ZoneMaker::input_dungeon_point)
        .Add("input_stage_time", &ZoneMaker::input_stage_time)
        .Add("trBgLayer", &ZoneMaker::trBgLayer)
        .Add("lb_currSelectedMap", &ZoneMaker::lb_currSelectedMap)
        .Add("prefab_slotMap", &ZoneMaker::prefab_slotMap)
        .Add("scrollView_map", &ZoneMaker::scrollView_map)
        .Add("grid_map", &ZoneMaker::grid_map)
        .Add("lb_stageName", &ZoneMaker::lb_stageName)
        .Add("normal_waveSlotContents", &ZoneMaker::normal_waveSlotContents)
        .Add("elite_waveSlotContents", &ZoneMaker::elite_waveSlotContents)
        .Add("boss_waveSlotContents", &ZoneMaker::boss_waveSlotContents)
        .Add("tr_spawnPointLayer", &ZoneMaker::tr_spawnPointLayer)
        .Add("obj_waveList", &ZoneMaker::obj_waveList)
        .Add("input_E_Count", &ZoneMaker::input_E_Count)
        .Add("input_B_Count", &ZoneMaker::input_B_Count)
        .Add("input_zone_id", &ZoneMaker::input_zone_id)
        .Add("input_zone_name", &ZoneMaker::input_zone_name)
        .Add("tr_bgmPlayer", &ZoneMaker::tr_bgmPlayer)
        .Add("input_bgm_normal", &ZoneMaker::input_bgm_normal)
        .Add("input_bgm_boss", &ZoneMaker::input_bgm_boss)
        .Add("audioSource", &ZoneMaker::audioSource)
        .Add("initOnStart", &ZoneMaker::initOnStart);
}
