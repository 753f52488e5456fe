// The zone editor, the monster counting, the spawn tester's browsing and the tool scenes as
// the development client opens them.

#if defined(VH_DEVELOPER_REQUESTS)
#include "app/AppRuntime.h"
#include "battle/BaseUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"
#include "data/tables/RewardTables.h"
#include "data/ZoneTables.h"
#include "devtools/DamageTestScene.h"
#include "devtools/DevtoolsInstall.h"
#include "devtools/DummyUnit.h"
#include "devtools/MonsterSpawnTester.h"
#include "devtools/TestScene.h"
#include "devtools/ZoneMaker.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "engine/anim/BoneAnimator.h"
#include "skills/CShotData.h"
#include "skills/SkillPack.h"
#include "skills/FriendTimerSKill.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "ui/LineMsg.h"
#include "support/ClientHooks.h"
#include "support/EngineTest.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// Fills only the id, the name and the three wave lists; the other columns keep what a new ZoneDB
// holds. The name is derived from the id, so Zone("Z1", ...) is named "name Z1", which is the text
// the editor test looks for on the stage label.
ZoneDB Zone(const char* id, std::vector<std::string> normal, std::vector<std::string> elite,
            std::vector<std::string> boss) {
    ZoneDB zone;
    zone.zone_id = id;
    zone.zone_name = std::string("name ") + id;
    for (auto& n : normal) zone.normal_wave.push_back(n);
    for (auto& n : elite) zone.elite_wave.push_back(n);
    for (auto& n : boss) zone.boss_wave.push_back(n);
    return zone;
}

// The type is the caller's, but the stats are the same for each row: 50 health, 7 attack and 3
// defence. The doubling test below relies on these numbers, so a change here must be carried over
// to its 100, 14 and 6.
MonDB Mon(const char* id, int type) {
    MonDB row;
    row.unit_id = id;
    row.data_name = std::string("mon ") + id;
    row.mon_type = type;
    row.health_point = 50;
    row.attack_point = 7;
    row.defense_point = 3;
    return row;
}

// The tools' rules on zones, entries and monsters of the tests' own: a list that is empty (its
// average reads NaN), an entry the library lacks, a spawn point beside an object of another kind
// and zones cycled past the editor's cells need rows no shipped zone has. The tool scenes on the
// shipped tables follow in ToolSceneTest.
class ZoneToolsTest : public testing_support::EngineTest {
protected:
    // The holders are reset before any row is added, because the rows go into GX::gd and have to
    // land in the fresh holder. The component types are registered before the templates that name
    // them by type.
    ZoneToolsTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        RegisterFieldTemplateTypes();
        devtools::RegisterDevtoolsTemplateTypes();
        // One monster for each of the types 0, 1 and 2, so the three averages the counting writes
        // for a list can be told apart.
        for (auto row : {Mon("M_A", 0), Mon("M_B", 1), Mon("M_C", 2)}) GX::gd->unitMonDBList.TryAdd(row.unit_id, row);
        auto& library = engine::TemplateLibrary::Of(engine);
        // E1 holds two spawn points for M_A and one for M_B, so a count that merely noted which
        // monsters occur would differ from one that adds up the points.
        library.Add("Prefabs/ZoneEntry/E1", testing_support::ParseJson(R"({"name": "E1", "children": [
            {"name": "P0", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_A"}]},
            {"name": "P1", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_B"}]},
            {"name": "P2", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_A"}]}]})"));
        // E2 has one real spawn point and a child "Other" without the component, which is the case
        // the counting has to report without losing M_C from the count.
        library.Add("Prefabs/ZoneEntry/E2", testing_support::ParseJson(R"({"name": "E2", "children": [
            {"name": "P0", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_C"}]},
            {"name": "Other"}]})"));
    }
    // The holders are reset again on the way out, so the rows M_A to M_C are not there for
    // whichever test runs next in the same process.
    ~ZoneToolsTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
};

// Each list gives three averages, one per monster type, over the entries of the list. Normal {E1,
// E2} holds 2 M_A, 1 M_B and 1 M_C, so over two entries it reads 1, 0.5, 0.5. Elite is empty, so
// it reads 0/0, NaN three times. Boss {E2, missing} holds a single M_C, and the missing entry
// still counts in the divisor, giving 0, 0, 0.5.
TEST_F(ZoneToolsTest, CountTableAveragesEachListAndWritesNaNForAnEmptyOne) {
    GX::gd->dicZoneDB.TryAdd("Z1", Zone("Z1", {"E1", "E2"}, {}, {"E2", "missing"}));
    auto& counting = engine.CreateObject("Count").AddComponent<MonsterCounting>();
    counting.SaveToClipBoard();
    EXPECT_EQ(engine::Clipboard::Text(), "Z1\t1\t0.5\t0.5\tNaN\tNaN\tNaN\t0\t0\t0.5\n");
    // The error carries the name of the entry, E2, whose child "Other" is not a spawn point; the
    // line of the table is written all the same.
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "잘못된 데이터 들어가있음E2"));
}

// Wires a ZoneMaker by hand with just the widgets these tests touch. Only the normal row gets wave
// cells, three of them, and no elite or boss row is set, so a test that needs those rows has to
// add them itself.
struct Editor {
    explicit Editor(engine::Engine& engine) {
        engine::GameObject& root = engine.CreateObject("ZoneMaker");
        tool = &root.AddComponent<ZoneMaker>();
        tool->lb_stageName = &root.AddChild("Name").AddComponent<engine::Label>();
        tool->trBgLayer = &root.AddChild("Bg");
        tool->tr_spawnPointLayer = &root.AddChild("Spawns");
        engine::GameObject& normal = root.AddChild("Normal");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cell = normal.AddChild("C" + std::to_string(i));
            // The slot and its input sit on the same cell object, and input_name has to be set
            // here because Cell() reads the entry name through it.
            cell.AddComponent<ZMSlotWave>().input_name = &cell.AddComponent<engine::TextInput>();
        }
        tool->normal_waveSlotContents = &normal;
        tool->input_bgm_normal = &root.AddChild("Bgm").AddComponent<engine::TextInput>();
        tool->audioSource = &root.AddChild("Audio").AddComponent<engine::AudioSource>();
    }
    // Reads the tool's own slot list, which this helper does not fill, so call it once
    // InitSlotWave has run. The index must be one of the three cells, 0 to 2.
    std::string Cell(int i) const { return tool->listNSlotWave[static_cast<std::size_t>(i)]->input_name->value; }
    // Points at a component of an object created in the test's engine; Editor does not own it and
    // must not be used after that engine is gone.
    ZoneMaker* tool;
};

TEST_F(ZoneToolsTest, EditorShowsZonesCyclicallyWithNoDataInUnusedCells) {
    GX::gd->dicZoneDB.TryAdd("Z1", Zone("Z1", {"E1"}, {}, {}));
    GX::gd->dicZoneDB.TryAdd("Z2", Zone("Z2", {"E1", "E2"}, {}, {}));
    Editor e(engine);
    // Z1 has one normal entry for three cells, so cell 0 shows E1 and cells 1 and 2 must say that
    // they hold no data.
    e.tool->InitSlotWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z1");
    EXPECT_EQ(e.Cell(0), "E1");
    EXPECT_EQ(e.Cell(1), ZoneMaker::kNoData);
    EXPECT_EQ(e.Cell(2), ZoneMaker::kNoData);
    // With two zones, stepping back from the first wraps to Z2, and cell 1 changes from no data to
    // E2. Stepping forward from Z2 then wraps to Z1 again, so both ends of the cycle are covered.
    e.tool->OnClickPrevWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z2");
    EXPECT_EQ(e.Cell(1), "E2");
    e.tool->OnClickNextWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z1");
}

// E1 has three spawn points, so a second load that added to the first would leave six children.
// The count is taken after a frame, so the first set need not be gone within the call itself.
TEST_F(ZoneToolsTest, LoadingAnEntryTwiceLeavesOneSetAndUnsafeNamesLoadNothing) {
    Editor e(engine);
    e.tool->OnClickLoadEntry("E1");
    e.tool->OnClickLoadEntry("E1");
    engine.Frame();
    engine::GameObject& layer = *e.tool->tr_spawnPointLayer.Get();
    ASSERT_EQ(layer.ChildCount(), 3u);
    // The laid out object is named after the monster and not after the template's child: P1, with
    // spawnUid M_B, becomes "sp_uid_M_B".
    EXPECT_EQ(layer.Child(1)->Name(), "sp_uid_M_B");
    // Names with path parts must neither throw nor clear the layer; the three points of E1 still
    // have to be there afterwards.
    for (const char* typed : {"../x", "a/b", ".."}) EXPECT_NO_THROW(e.tool->OnClickLoadEntry(typed));
    engine.Frame();
    EXPECT_EQ(layer.ChildCount(), 3u) << "a missing template keeps what is laid out";
}

// The button is no plain on/off switch: a press while the music plays leaves it playing, and a
// press after it has stopped starts it again.
TEST_F(ZoneToolsTest, MusicButtonPlaysKeepsPlayingAndRestarts) {
    Editor e(engine);
    e.tool->input_bgm_normal->value = "none_such";
    auto& audio = *e.tool->audioSource.Get();
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(audio.loop);
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying()) << "the second press leaves it playing";
    // The stop comes from the test and not from the button, so the third press meets a source that
    // is silent but has already been started once.
    audio.Stop();
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying()) << "the third press starts it again";
    // The source is still playing when this name is typed, so the name is pressed twice; after
    // both presses no clip may be set from a name with path parts.
    e.tool->input_bgm_normal->value = "../../x";
    e.tool->PlayBGM();
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.clip.empty());
}

TEST_F(ZoneToolsTest, BrowserWrapsBothWaysAndTypedIdsMustBeSafeNames) {
    engine::GameObject& root = engine.CreateObject("Spawner");
    auto& tester = root.AddComponent<MonsterSpawnTester>();
    tester.lbl_1by1 = &root.AddChild("Label").AddComponent<engine::Label>();
    tester.moninput = &root.AddChild("Input").AddComponent<engine::TextInput>();
    // The frame runs before the list is set, so whatever the tester's first frame does to its list
    // is replaced by the three ids below.
    engine.Frame();
    tester.listMonDB = {"M_A", "M_B", "M_C"};
    // Nothing has been shown yet, so even a step back shows the first id. From there the second
    // step back wraps to M_C, and a step forward wraps to M_A.
    tester.OnClickPrevMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_A") << "the first press shows the first";
    tester.OnClickPrevMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_C");
    tester.OnClickNextMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_A");
    // An index past the end of the three ids goes back to 0. It is not wrapped round, since 7
    // modulo 3 would give 1.
    tester.nIndex1By1 = 7;
    tester.OnClickThisMonster();
    EXPECT_EQ(tester.nIndex1By1, 0);
    // Here only the absence of a throw is checked; that a refused id leaves the spawn point as it
    // was is checked on the real scene further down.
    for (const char* typed : {"../x", "a/b"}) {
        tester.moninput->value = typed;
        EXPECT_NO_THROW(tester.SpawnMonster());
    }
}

TEST_F(ZoneToolsTest, MakeUnitDataDoublesTheTableStats) {
    engine::GameObject& unitObject = engine.CreateObject("M_B");
    unitObject.SetActive(false);
    auto& unit = unitObject.AddComponent<BaseUnit>();
    // The unit gets its own UnitData here, and the id set next names the M_B row from which
    // MakeUnitData takes the stats.
    unit.statData.unitData = std::make_shared<UnitData>();
    unit.statData.UnitId("M_B");
    auto& tester = engine.CreateObject("Spawner").AddComponent<MonsterSpawnTester>();
    tester.MakeUnitData(&unit);
    // From the row's 50, 7 and 3 come 100, 14 and 6, and the unit starts at full health. The type
    // is taken over and not doubled: 1 in the row is ELITE.
    EXPECT_EQ(unit.statData.MaxHealthPoint(), 100);
    EXPECT_EQ(unit.statData.HealthPoint(), 100);
    EXPECT_EQ(unit.statData.AttackPoint(), 14);
    EXPECT_EQ(unit.statData.DefensePoint(), 6);
    EXPECT_EQ(unit.statData.Level(), 1);
    EXPECT_EQ(unit.monType, E_MonType::ELITE);
}

/// A tool scene opened as `vhclient --scene NAME` opens it: the client's own start-up
/// installed, fresh holders, and no table loaded but by the scene's own loader.
class ToolSceneTest : public testing_support::EngineTest {
protected:
    // The holders are renewed before the client and the stage are installed, so the start-up works
    // on fresh holders and Open() can insist that no table is loaded yet.
    ToolSceneTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        app::InstallClient(engine);
        client::InstallStage(engine);
    }
    // The client's hooks are taken down first, then the holders are reset, so neither is carried
    // over into the next test.
    ~ToolSceneTest() override {
        testing_support::ResetClientHooks();
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    /// Opens the scene and runs its first frames; the root object of the scene.
    engine::GameObject& Open(const char* scene) {
        // This makes Open() usable once per test: after the first scene the tables are loaded, and
        // a second call would fail here.
        EXPECT_FALSE(GX::gd->isLoaded);
        EXPECT_TRUE(engine.GetScenes().Load(scene)) << scene;
        engine.Frames(3);
        EXPECT_TRUE(GX::gd->isLoaded) << scene << " loads the tables itself";
        // Any warning or error logged up to this point fails the test, so a scene has to start
        // without complaints and not merely end up usable.
        for (const platform::LogLine& line : log.Lines())
            if (line.type != platform::LogType::Message) ADD_FAILURE() << scene << ": " << line.text;
        // The root object is expected to carry the scene's own name.
        engine::GameObject* root = engine.FindObject(scene);
        // Throws because gtest's ASSERT macros return without a value and so cannot be used in a
        // function that returns a reference.
        if (!root) throw std::runtime_error(std::string("no root object ") + scene);
        return *root;
    }
    /// Taps the button at that path below the root, as a player's finger does.
    static void Tap(engine::GameObject& root, const std::string& path) {
        // A failed ASSERT in here leaves only Tap() and not the calling test, which goes on with
        // its next line; the path in the message tells which tap went wrong.
        engine::GameObject* object = root.Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Tap()) << path;
    }
    // A missing object or label gives a text that holds the path, so a failed comparison shows
    // what was not found where a null pointer would have stopped the run.
    static std::string Text(const engine::GameObject& root, const std::string& path) {
        const engine::GameObject* object = root.Find(path);
        const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text : "(no label at " + path + ")";
    }
};

TEST_F(ToolSceneTest, ZoneEditorShowsTheZonesOfTheTableThroughItsButtonsAndSlider) {
    engine::GameObject& root = Open("ZoneEditorScene");
    auto* tool = root.GetComponent<ZoneMaker>();
    ASSERT_NE(tool, nullptr);
    const auto& zones = GX::gd->dicZoneDB;
    // Two zones are the least for which the last differs from the first and listZoneDB.at(1)
    // exists.
    ASSERT_GE(zones.size(), 2u);
    ASSERT_EQ(tool->listZoneDB.size(), zones.size());
    const ZoneDB& first = *tool->listZoneDB.front();
    const ZoneDB& last = *tool->listZoneDB.back();
    EXPECT_EQ(tool->lb_stageName->text, first.zone_name);
    EXPECT_EQ(tool->input_zone_id->value, first.zone_id);
    EXPECT_EQ(tool->listNSlotWave.at(0)->input_name->value, first.normal_wave.at(0));
    // The cell just after the first zone's last boss entry must say that it holds no data. This
    // needs at least one boss cell more than that zone has boss entries, otherwise at() throws.
    EXPECT_EQ(tool->listBSlotWave.at(first.boss_wave.size())->input_name->value, ZoneMaker::kNoData);

    // The path is first, last, first, second: one step back wraps to the end, the first step
    // forward wraps to the start and the second reaches index 1.
    Tap(root, "PrevWave");
    EXPECT_EQ(tool->input_zone_id->value, last.zone_id) << "before the first zone comes the last";
    EXPECT_EQ(tool->input_bgm_normal->value, last.bgm_normal);
    Tap(root, "NextWave");
    Tap(root, "NextWave");
    EXPECT_EQ(tool->input_zone_id->value, tool->listZoneDB.at(1)->zone_id);

    // The maps: sorted by number (a map without one, "MapTower", last), their cells labelled, a
    // cell's tap shows its map and hides the list.
    ASSERT_GE(tool->arrMap.size(), 2u);
    // Gives the number after the three letters "Map": "Map12" gives 12, while "MapTower" leaves
    // "Tower", which starts with no digit and so gets the largest value and sorts last. The cast
    // is needed because isdigit is undefined for negative char values.
    auto number = [](const std::string& name) {
        const std::string digits = name.substr(3);
        return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits[0])) ? std::stoll(digits)
                                                                                       : std::numeric_limits<long long>::max();
    };
    // Comparing by number matters because by text "Map10" would come before "Map2".
    EXPECT_TRUE(std::is_sorted(tool->arrMap.begin(), tool->arrMap.end(),
                               [&](const std::string& a, const std::string& b) { return number(a) < number(b); }));
    EXPECT_NE(std::find(tool->arrMap.begin(), tool->arrMap.end(), "MapTower"), tool->arrMap.end());
    ASSERT_FALSE(tool->listSlotMap.empty());
    // Map i is shown in cell i modulo the number of cells. With distinct names this can hold for
    // every i only while there are at least as many cells as maps, because otherwise two maps
    // would claim one cell.
    for (std::size_t i = 0; i < tool->arrMap.size(); ++i)
        EXPECT_EQ(tool->listSlotMap[i % tool->listSlotMap.size()]->lb_mapName->text, tool->arrMap[i]);
    Tap(root, "OpenMapList");
    ASSERT_TRUE(tool->scrollView_map->ActiveSelf());
    // The last map's cell is chosen, found by the same modulo rule, so the label cannot be right
    // merely because the first map was showing.
    ZMSlotMap& cell = *tool->listSlotMap[(tool->arrMap.size() - 1) % tool->listSlotMap.size()];
    const std::string chosen = cell.lb_mapName->text;
    auto* cellButton = cell.Owner().GetComponent<engine::Button>();
    ASSERT_NE(cellButton, nullptr);
    EXPECT_TRUE(cellButton->Tap());
    EXPECT_FALSE(tool->scrollView_map->ActiveSelf()) << "choosing a map hides the list";
    EXPECT_EQ(tool->lb_currSelectedMap->text, chosen);
    // The index is put back to 0 so that the step back starts from the first map and has to wrap,
    // whatever map was chosen above.
    tool->currMapIdx = 0;
    Tap(root, "PrevMap");
    EXPECT_EQ(tool->lb_currSelectedMap->text, tool->arrMap.back()) << "before the first map comes the last";
    Tap(root, "NextMap");
    EXPECT_EQ(tool->lb_currSelectedMap->text, tool->arrMap.front());
    // Three maps have been shown by now: the chosen one, the last and the first. After a frame
    // just one background may be left under the layer.
    engine.Frame();
    EXPECT_EQ(tool->trBgLayer->ChildCount(), 1u);

    // A wave cell's button lays out that entry's spawn points.
    Tap(root, "Waves/Normal/C0/Load");
    engine.Frame();
    EXPECT_GT(tool->tr_spawnPointLayer->ChildCount(), 0u);
    // rfind with position 0 looks only at the start of the name, so a result of 0 means that the
    // name begins with "sp_uid_M_".
    EXPECT_EQ(tool->tr_spawnPointLayer->Child(0)->Name().rfind("sp_uid_M_", 0), 0u);
    Tap(root, "OpenWaveList");
    EXPECT_FALSE(tool->obj_waveList->ActiveSelf());

    // The slider moves the camera along x only: half way gives half of maximumRange, and z stays
    // at the start position.
    root.Find("Slider")->GetComponent<engine::Slider>()->SetValue(0.5f);
    EXPECT_FLOAT_EQ(tool->trCam->GetTransform().LocalPosition().x, tool->maximumRange * 0.5f);
    EXPECT_FLOAT_EQ(tool->trCam->GetTransform().LocalPosition().z, tool->startPos.z);
    Tap(root, "Bgm/Play");
    EXPECT_TRUE(tool->audioSource->IsPlaying());
    Tap(root, "BgmOnOff");
    EXPECT_TRUE(tool->isBGMPlayerHided);
}

TEST_F(ZoneToolsTest, MapCellsAreLabelledByEntryIndexModuloTheirNumber) {
    Editor e(engine);
    // Three maps for two cells is the case the shipped scene test above cannot have, as it needs a
    // cell for each map.
    e.tool->arrMap = {"Map1", "Map2", "Map3"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& cell = engine.CreateObject("Cell" + std::to_string(i));
        auto& slot = cell.AddComponent<ZMSlotMap>();
        slot.lb_mapName = &cell.AddChild("Name").AddComponent<engine::Label>();
        e.tool->listSlotMap.emplace_back(&slot);
    }
    // Entry 2 goes to cell 2 % 2 = 0, so that cell reads "Map3" while cell 1 stays empty. Entry 3
    // would go to cell 1 but lies past the last map, so cell 1 must still be empty after it.
    e.tool->UpdateSlotMap(2);
    EXPECT_EQ(e.tool->listSlotMap[0]->lb_mapName->text, "Map3");
    EXPECT_EQ(e.tool->listSlotMap[1]->lb_mapName->text, "");
    e.tool->UpdateSlotMap(3); // no such map
    EXPECT_EQ(e.tool->listSlotMap[1]->lb_mapName->text, "");
}

TEST_F(ToolSceneTest, TheDamageUnitAndSpawnTestScenesOpenByNameAndWork) {
    // The scenes are loaded directly and not through Open(), which accepts only a first load with
    // no tables. Three scenes follow one another here in the same engine.
    ASSERT_TRUE(engine.GetScenes().Load("DamageTestScene"));
    engine.Frames(2);
    auto* damage = engine.FindObject("DamageTestScene")->GetComponent<DamageTestScene>();
    ASSERT_NE(damage, nullptr);
    ASSERT_TRUE(damage->woodDummy);
    EXPECT_EQ(damage->attInput->value, "1") << "the inputs start at their defaults";
    EXPECT_EQ(damage->atkDelayInput->value, "0.3");
    // The dummy's health is set below zero, and the scene shows the amount without its sign: -250
    // reads as 250.
    damage->woodDummy->SetHealthPoint(-250);
    EXPECT_EQ(damage->dmgTxt->text, "250");
    // A vehicle name with path parts has to end in the scene's log message when it is submitted.
    damage->vehicleInput->value = "../x";
    damage->vehicleInput->Submit();
    EXPECT_TRUE(log.Contains("뭔가 잘못되었다."));

    ASSERT_TRUE(engine.GetScenes().Load("UnitTestScene"));
    engine.Frames(2);
    auto* units = engine.FindObject("UnitTestScene")->GetComponent<TestScene>();
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->isPlay) << "the lists are built from the tables";

    ASSERT_TRUE(engine.GetScenes().Load("SpawnTestScene"));
    engine.Frames(2);
    auto* spawner = engine.FindObject("SpawnTestScene")->GetComponent<MonsterSpawnTester>();
    ASSERT_NE(spawner, nullptr);
    // The list is the tester's own, filled without any help from the test, so finding M_001 shows
    // that it was built from the monster table.
    EXPECT_NE(std::ranges::find(spawner->listMonDB, "M_001"), spawner->listMonDB.end());
}

TEST_F(ToolSceneTest, TheUnitScenesReloadButtonBuildsThePickListsAgain) {
    engine::GameObject& root = Open("UnitTestScene");
    // Slot0 shows the first row in the table's own iteration order, so the expected id is read
    // from the table and not written out here.
    const MonDB& mon = GX::gd->unitMonDBList.begin()->second;
    ASSERT_EQ(Text(root, "MonPanel/List/Slot0/txt_unitId"), mon.unit_id);
    // Nothing in the scene changes a built entry, so the test writes over one to see the
    // rebuild write it again.
    for (const char* path : {"MonPanel/List/Slot0/txt_unitId", "FriendPanel/List/Slot0/txt_name"})
        engine::FindIn<engine::Label>(root, path)->text = "stale";
    Tap(root, "PlayGame");
    EXPECT_EQ(Text(root, "MonPanel/List/Slot0/txt_unitId"), mon.unit_id);
    // For the companion it is enough that the overwritten name is gone; the monster's id above is
    // compared with the table itself.
    EXPECT_NE(Text(root, "FriendPanel/List/Slot0/txt_name"), "stale");
}

TEST_F(ToolSceneTest, UnitSceneEntriesSpawnTheUnitsAndEquipTheWeaponsOfTheTables) {
    engine::GameObject& root = Open("UnitTestScene");
    auto* scene = root.GetComponent<TestScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(GX::gd->baseEquipTextures[0]) << "the hero's base textures are loaded when the scene is made";
    // These are the links the rest of the test follows without further checks, so a missing one
    // has to stop it here.
    ASSERT_TRUE(scene->gm && scene->cHero && scene->spawnMgr && scene->attack_set && scene->active_set);
    EXPECT_EQ(scene->gm->cHero.Get(), scene->cHero.Get());
    EXPECT_TRUE(scene->cHero->isIgnore);

    // The first monster of the table, tapped in its list, stands beside the hero with its table stats.
    const MonDB& mon = GX::gd->unitMonDBList.begin()->second;
    Tap(root, "MonList");
    EXPECT_EQ(Text(root, "MonPanel/List/Slot0/txt_unitId"), mon.unit_id);
    EXPECT_EQ(Text(root, "MonPanel/List/Slot0/txt_name"), mon.data_name);
    Tap(root, "MonPanel/List/Slot0");
    // The reference is kept to the end of the test, where the layer is counted again after Clear;
    // Clear empties the layer and leaves the layer object itself in place.
    engine::GameObject& monsters = *scene->gm->monsterLayer;
    ASSERT_EQ(monsters.ChildCount(), 1u);
    auto* monster = monsters.Child(0)->GetComponent<BaseUnit>();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->statData.UnitId(), mon.unit_id);
    // The scene sets no attack or defence of its own, and no stage start weighs its camp.
    ASSERT_EQ(scene->monAttackPoint, 0);
    ASSERT_EQ(scene->monDefensePoint, 0);
    ASSERT_GT(mon.health_point, 0);
    EXPECT_EQ(monster->statData.MaxHealthPoint(), mon.health_point);
    EXPECT_EQ(monster->statData.HealthPoint(), mon.health_point);
    EXPECT_EQ(monster->statData.AttackPoint(), mon.attack_point);
    EXPECT_EQ(monster->statData.DefensePoint(), mon.defense_point);
    const engine::Vec3 at = monster->GetTransform().LocalPosition();
    // The monster stands at x 2 with y anywhere within 0.2 of zero, so y is checked as a range; z
    // always has to equal y.
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_LE(std::abs(at.y), 0.2f);
    EXPECT_FLOAT_EQ(at.y, at.z);

    // A companion joins the camp's living companions at the scene's move speed.
    Tap(root, "FriendList");
    // Opening the companion list closes the monster panel, which is the parent of the monster
    // list.
    EXPECT_FALSE(scene->t_monList->Parent()->ActiveSelf());
    // The id is read from the entry that is tapped next, so the test follows whichever companion
    // the table puts first; it is used again for the log line after F1.
    const std::string friendId = Text(root, "FriendPanel/List/Slot0/txt_unitId");
    EXPECT_NE(GX::gd->GetUnitFriendDB(friendId), nullptr) << friendId;
    Tap(root, "FriendPanel/List/Slot0");
    ASSERT_EQ(scene->gm->unitCamp->friendUnitList.size(), 1u);
    FriendUnit* companion = scene->gm->unitCamp->friendUnitList.front().Get();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->Owner().Parent(), scene->gm->unitLayer.Get());
    EXPECT_FLOAT_EQ(companion->statData.MoveSpeed(), scene->friendMoveSpeed);

    // The fifth-skill weapon W_4_4, tapped in the equipment list, is equipped at level 10 with a
    // toast that names it and sets the fifth skill; the plain W_0_0 after it keeps that skill.
    Tap(root, "EquipList");
    const LineMsg* toast = scene->gm->um->cLineMsg.Get();
    ASSERT_NE(toast, nullptr);
    struct Pick {
        std::size_t index;
        const char* weapon;
    };
    // The order matters: W_4_4 has to come first, because the pass for W_0_0 expects the fifth
    // skill that W_4_4 has set.
    for (const Pick pick : {Pick{69, "W_4_4"}, Pick{0, "W_0_0"}}) {
        SCOPED_TRACE(pick.weapon);
        // The index is a position in the scene's weapon list and also the slot number, so a change
        // to the list shows up here first. One side is made a std::string to compare the text, as
        // two char pointers would be compared by address.
        ASSERT_EQ(TestScene::cEquipIdList.at(pick.index), std::string(pick.weapon));
        const std::string entry = "EquipPanel/List/Slot" + std::to_string(pick.index);
        const EquipDB* row = GX::gd->dicEquipDB.Find(pick.weapon);
        ASSERT_NE(row, nullptr) << "the test weapon is a row of the equipment table";
        EXPECT_EQ(Text(root, entry + "/txt_unitId"), pick.weapon);
        EXPECT_EQ(Text(root, entry + "/txt_name"), row->data_name);
        Tap(root, entry);
        const auto& weapon = GX::pd->equipped_slot_equip[0][0];
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->EquipId, pick.weapon);
        EXPECT_EQ(weapon->Level, 10) << "level 10 whatever the scene's item level";
        EXPECT_EQ(GX::gd->fifthSkillName, "SS_H_102");
        EXPECT_EQ(toast->lastMsg, row->data_name + " 장비를 착용하였습니다.");
        EXPECT_EQ(Text(root, "UIManager/LineMsg/Text"), toast->lastMsg) << "the toast shows it";
    }

    // The active-skill button casts the hero's active skill.
    Tap(root, "SkillActive");
    EXPECT_TRUE(scene->cHero->isSkillActive);

    // The skill-tree tabs: the pressed tab of a row is grey, the others black; a class tab is
    // the selected class.
    Tap(root, "SkillTree/ClassType/BtnSlot_2");
    EXPECT_EQ(GX::pd->selectClassType, 2);
    const engine::GameObject& classes = *scene->t_classType;
    // The buttons are numbered from 1 and the children from 0, so BtnSlot_2 is child 1. In the
    // same way BtnSlot_4 in the row below is child 3.
    for (std::size_t i = 0; i < classes.ChildCount(); ++i)
        EXPECT_EQ(classes.Child(i)->GetComponentInChildren<engine::Sprite>(true)->color.r, i == 1 ? 0.5f : 0.0f) << i;
    Tap(root, "SkillTree/Active/BtnSlot_4");
    EXPECT_EQ(scene->t_active_skill->Child(3)->GetComponentInChildren<engine::Sprite>(true)->color.r, 0.5f);

    // The companion skill tester finds the spawned companion (F1), which took its table skills,
    // and fires its first timer skill (F4): the companion plays that skill's shot.
    engine.GetInput().PressKey(engine::Key::F1);
    engine.Frame();
    EXPECT_TRUE(log.Contains("동료명 : " + friendId));
    ASSERT_FALSE(companion->friendTimerSkillList.empty()) << friendId;
    // The cast needs the first companion of the table to have a shot skill as its first timer
    // skill; reordering that table can break this step with the code unchanged.
    auto* shotSkill = dynamic_cast<FriendSkillAttackShot*>(companion->friendTimerSkillList.front().get());
    ASSERT_NE(shotSkill, nullptr);
    EXPECT_TRUE(log.Contains("FriendSkillAttackShot : "));
    // The clip name is emptied just before the key press, so the name found afterwards cannot be
    // left over from an earlier attack of the companion.
    companion->clip_name_attack.clear();
    engine.GetInput().PressKey(engine::Key::F4);
    engine.Frame();
    ASSERT_TRUE(shotSkill->shotData);
    EXPECT_EQ(companion->clip_name_attack, shotSkill->shotData->clip_name);

    Tap(root, "Clear");
    engine.Frame();
    EXPECT_EQ(monsters.ChildCount(), 0u);
}

// The scene's hero attacks at its template's speed 1, slower than any stage's hero: each clip
// of the shipped active skill still reaches its shot moment before the next clip replaces it.
// The unit scene's test weapons are rows of the equipment table, and those the game has no
// other use for (all but the basic looks, which are ordinary items) reach no player: no reward
// row's pool offers them and no other table names them (shops, packages, boxes, mail, rewards).
TEST_F(ToolSceneTest, TheTestWeaponsAreEquipmentRowsThatNoPoolOrShopHolds) {
    Open("UnitTestScene");
    // Collects the ids of the rows that serve as the basic look of some piece of equipment, by
    // asking for each row's basic weapon and leaving out rows that have none.
    std::set<std::string> basicLooks;
    for (const auto& [id, row] : GX::gd->dicEquipDB)
        if (const EquipDB* basic = GX::gd->GetBasicWeaponDB(row)) basicLooks.insert(basic->equip_id);
    std::set<std::string> toolOnly;
    for (const char* id : TestScene::cEquipIdList) {
        SCOPED_TRACE(id);
        const EquipDB* row = GX::gd->dicEquipDB.Find(id);
        ASSERT_NE(row, nullptr) << "a key of the equipment table";
        EXPECT_EQ(row->item_type, 0) << "a weapon";
        EXPECT_FALSE(row->data_name.empty());
        // The checks above hold for all weapons of the list; those from here on concern only the
        // ones no player may get, so the basic looks stop here.
        if (basicLooks.contains(id)) continue;
        toolOnly.insert(id);
        EXPECT_EQ(row->reward_category_1, "~") << "in no reward category";
    }
    // With an empty set the searches below would find nothing and pass without having checked
    // anything.
    ASSERT_FALSE(toolOnly.empty());
    for (const auto& [rewardId, reward] : GX::gd->rewardDBList) {
        const std::string offered = GX::gd->GetRewardStringData(rewardId);
        // The slash after the id ends it, so a search for W_4_4 does not hit an offer of an id
        // such as W_4_40.
        for (const std::string& id : toolOnly)
            EXPECT_EQ(offered.find("equip:" + id + "/"), std::string::npos) << rewardId << " offers " << id;
    }
    // Every text cell of the other tables, cut at the goods and list separators.
    const std::filesystem::path tables = std::filesystem::path(platform::SourceDir()) / "Data/Json";
    for (const auto& file : std::filesystem::directory_iterator(tables)) {
        // The equipment table is left out because it is the one place where these ids belong.
        if (file.path().stem() == "EquipDB") continue;
        std::ifstream in(file.path());
        const nlohmann::json rows = platform::ParseJson(in);
        for (const auto& row : rows) {
            if (!row.is_object()) continue;
            for (const auto& [column, cell] : row.items()) {
                if (!cell.is_string()) continue;
                const std::string text = cell.get<std::string>();
                std::size_t from = 0;
                // Cuts the cell into pieces and compares each one whole: "equip:W_4_4/1" gives
                // "equip", "W_4_4" and "1". When no separator is left, find_first_of gives npos,
                // min turns it into the text's length, and from then becomes length + 1 and ends
                // the loop. An empty cell gives one empty piece.
                while (from <= text.size()) {
                    const std::size_t to = std::min(text.find_first_of("/:=,|", from), text.size());
                    EXPECT_FALSE(toolOnly.contains(text.substr(from, to - from)))
                        << file.path().stem().string() << "." << column << " names " << text;
                    from = to + 1;
                }
            }
        }
    }
}

TEST_F(ToolSceneTest, UnitSceneActiveSkillReachesTheShotOfEveryClipOfItsPack) {
    engine::GameObject& root = Open("UnitTestScene");
    auto* scene = root.GetComponent<TestScene>();
    ASSERT_NE(scene, nullptr);
    HeroUnit& hero = *scene->cHero;
    // The test is about the slow case, so it stops if the hero's template is given another attack
    // speed.
    ASSERT_FLOAT_EQ(hero.statData.AttackSpeed(), 1.0f);
    const SkillPack* pack = hero.cSkillPack_active.Get();
    ASSERT_NE(pack, nullptr);
    // The expected clips come from the active skill's pack, one for each shot set in the pack's
    // order, so the names follow the data and only their number, 3, is fixed here.
    std::vector<std::string> expected;
    for (const CShotSet& set : pack->shot_base) expected.push_back(std::string(ClipAttackName(set.clip_name)));
    ASSERT_EQ(expected.size(), 3u);

    // The rig's shot events, in the order they come, passed on to the hero.
    engine::BoneAnimator* rig = hero.bone_animation.Get();
    ASSERT_NE(rig, nullptr);
    std::vector<std::string> shots;
    // The hero's handler is copied into the lambda before the assignment replaces it, and each
    // event is handed on to it; without that the hero would no longer hear of its own clips. The
    // list is held by reference, so it has to exist for as long as frames run.
    rig->onAnyEvent = [&shots, heroHandler = rig->onAnyEvent](const std::string& clip,
                                                                      const engine::ClipEvent& event) {
        if (event.name == "shot") shots.push_back(clip);
        heroHandler(clip, event);
    };
    Tap(root, "SkillActive");
    ASSERT_TRUE(hero.isSkillActive);
    // The limit of 240 frames keeps a skill that does not end from hanging the test; the check
    // after the loop then reports it.
    for (int frame = 0; frame < 240 && hero.isSkillActive; ++frame) engine.Frame();
    EXPECT_FALSE(hero.isSkillActive);
    // Order and number both count: a clip replaced before its shot would be missing from the list,
    // and a shot fired twice would appear twice.
    EXPECT_EQ(shots, expected);
}

TEST_F(ToolSceneTest, SpawnSceneSpawnsTypedIdsWithTheirTableStatsAndCountsEveryZone) {
    engine::GameObject& root = Open("SpawnTestScene");
    auto* spawner = root.GetComponent<MonsterSpawnTester>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->unitcamp);

    const MonDB* mon = GX::gd->GetUnitMonDB("M_001");
    ASSERT_NE(mon, nullptr);
    spawner->moninput->value = "M_001";
    // The same id is submitted twice to show that a new spawn joins the earlier one and does not
    // replace it.
    spawner->moninput->Submit();
    spawner->moninput->Submit();
    ASSERT_EQ(spawner->point->ChildCount(), 2u) << "two spawns leave two";
    const auto* monster = spawner->point->Child(0)->GetComponent<BaseUnit>();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->statData.MaxHealthPoint(), 2 * mon->health_point);
    EXPECT_EQ(monster->statData.AttackPoint(), 2 * mon->attack_point);
    // The last part is a real monster id, so this shows that the typed text is refused as a whole
    // and not cut down to the part that would work.
    spawner->moninput->value = "../M_001";
    spawner->moninput->Submit();
    EXPECT_EQ(spawner->point->ChildCount(), 2u);

    const FriendDB* row = GX::gd->GetUnitFriendDB("F_001");
    ASSERT_NE(row, nullptr);
    spawner->friendinput->value = "F_001";
    spawner->friendinput->Submit();
    ASSERT_EQ(spawner->unitcamp->friendUnitList.size(), 1u);
    const FriendUnit* companion = spawner->unitcamp->friendUnitList.front().Get();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->Owner().Parent(), spawner->friendpoint.Get());
    // Companions are not doubled as monsters are: they appear at level 500 with the attack in the
    // row's attack_point_max column.
    EXPECT_EQ(companion->statData.Level(), 500);
    EXPECT_EQ(companion->statData.AttackPoint(), static_cast<std::int64_t>(row->attack_point_max));

    // The count table has one line per zone of the table, in its order.
    Tap(root, "CountToClipboard");
    const std::string table = engine::Clipboard::Text();
    std::vector<std::string> ids;
    // Takes the text before the first tab of each line: in "Z1\t1\t..." the tab is at 2, so the id
    // is "Z1". The next line starts after the newline, and a last line without one ends the loop
    // at the end of the text.
    for (std::size_t at = 0; at < table.size();) {
        const std::size_t end = table.find('\n', at);
        ids.push_back(table.substr(at, table.find('\t', at) - at));
        at = end == std::string::npos ? table.size() : end + 1;
    }
    std::vector<std::string> zones;
    for (const auto& [key, zone] : GX::gd->dicZoneDB) zones.push_back(zone.zone_id);
    // Without this check an empty table and an empty clipboard would count as equal.
    EXPECT_FALSE(zones.empty());
    EXPECT_EQ(ids, zones);
}

} // namespace
#endif
