// The zone editor, the monster counting and the spawn tester's browsing.

#if defined(VH_DEVELOPER_REQUESTS)
#include "app/StageScreensInstall.h"
#include "battle/BaseUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "devtools/DamageTestScene.h"
#include "devtools/DevtoolsInstall.h"
#include "devtools/DummyUnit.h"
#include "devtools/MonsterSpawnTester.h"
#include "devtools/TestScene.h"
#include "devtools/ZoneMaker.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "support/ClientHooks.h"
#include "support/EngineTest.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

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

class ZoneToolsTest : public testing_support::EngineTest {
protected:
    ZoneToolsTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        RegisterFieldTemplateTypes();
        devtools::RegisterDevtoolsTemplateTypes();
        for (auto row : {Mon("M_A", 0), Mon("M_B", 1), Mon("M_C", 2)}) GX::gd->unitMonDBList.TryAdd(row.unit_id, row);
        auto& library = engine::TemplateLibrary::Of(engine);
        library.Add("Prefabs/ZoneEntry/E1", testing_support::ParseJson(R"({"name": "E1", "children": [
            {"name": "P0", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_A"}]},
            {"name": "P1", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_B"}]},
            {"name": "P2", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_A"}]}]})"));
        library.Add("Prefabs/ZoneEntry/E2", testing_support::ParseJson(R"({"name": "E2", "children": [
            {"name": "P0", "components": [{"type": "MonsterSpawnPoint", "spawnUid": "M_C"}]},
            {"name": "Other"}]})"));
    }
    ~ZoneToolsTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
};

TEST_F(ZoneToolsTest, CountTableAveragesEachListAndWritesNaNForAnEmptyOne) {
    GX::gd->dicZoneDB.TryAdd("Z1", Zone("Z1", {"E1", "E2"}, {}, {"E2", "missing"}));
    auto& counting = engine.CreateObject("Count").AddComponent<MonsterCounting>();
    counting.SaveToClipBoard();
    EXPECT_EQ(engine::Clipboard::Text(), "Z1\t1\t0.5\t0.5\tNaN\tNaN\tNaN\t0\t0\t0.5\n");
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "잘못된 데이터 들어가있음E2"));
}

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
            cell.AddComponent<ZMSlotWave>().input_name = &cell.AddComponent<engine::TextInput>();
        }
        tool->normal_waveSlotContents = &normal;
        tool->input_bgm_normal = &root.AddChild("Bgm").AddComponent<engine::TextInput>();
        tool->audioSource = &root.AddChild("Audio").AddComponent<engine::AudioSource>();
    }
    std::string Cell(int i) const { return tool->listNSlotWave[static_cast<std::size_t>(i)]->input_name->value; }
    ZoneMaker* tool;
};

TEST_F(ZoneToolsTest, EditorShowsZonesCyclicallyWithNoDataInUnusedCells) {
    GX::gd->dicZoneDB.TryAdd("Z1", Zone("Z1", {"E1"}, {}, {}));
    GX::gd->dicZoneDB.TryAdd("Z2", Zone("Z2", {"E1", "E2"}, {}, {}));
    Editor e(engine);
    e.tool->InitSlotWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z1");
    EXPECT_EQ(e.Cell(0), "E1");
    EXPECT_EQ(e.Cell(1), ZoneMaker::kNoData);
    EXPECT_EQ(e.Cell(2), ZoneMaker::kNoData);
    e.tool->OnClickPrevWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z2");
    EXPECT_EQ(e.Cell(1), "E2");
    e.tool->OnClickNextWave();
    EXPECT_EQ(e.tool->lb_stageName->text, "name Z1");
}

TEST_F(ZoneToolsTest, LoadingAnEntryTwiceLeavesOneSetAndUnsafeNamesLoadNothing) {
    Editor e(engine);
    e.tool->OnClickLoadEntry("E1");
    e.tool->OnClickLoadEntry("E1");
    engine.Frame();
    engine::GameObject& layer = *e.tool->tr_spawnPointLayer.Get();
    ASSERT_EQ(layer.ChildCount(), 3u);
    EXPECT_EQ(layer.Child(1)->Name(), "sp_uid_M_B");
    for (const char* typed : {"../x", "a/b", ".."}) EXPECT_NO_THROW(e.tool->OnClickLoadEntry(typed));
    engine.Frame();
    EXPECT_EQ(layer.ChildCount(), 3u) << "a missing template keeps what is laid out";
}

TEST_F(ZoneToolsTest, MusicButtonPlaysKeepsPlayingAndRestarts) {
    Editor e(engine);
    e.tool->input_bgm_normal->value = "none_such";
    auto& audio = *e.tool->audioSource.Get();
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(audio.loop);
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying()) << "the second press leaves it playing";
    audio.Stop();
    e.tool->PlayBGM();
    EXPECT_TRUE(audio.IsPlaying()) << "the third press starts it again";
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
    engine.Frame();
    tester.listMonDB = {"M_A", "M_B", "M_C"};
    tester.OnClickPrevMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_A") << "the first press shows the first";
    tester.OnClickPrevMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_C");
    tester.OnClickNextMonster();
    EXPECT_EQ(tester.lbl_1by1->text, "M_A");
    tester.nIndex1By1 = 7;
    tester.OnClickThisMonster();
    EXPECT_EQ(tester.nIndex1By1, 0);
    for (const char* typed : {"../x", "a/b"}) {
        tester.moninput->value = typed;
        EXPECT_NO_THROW(tester.SpawnMonster());
    }
}

TEST_F(ZoneToolsTest, MakeUnitDataDoublesTheTableStats) {
    engine::GameObject& unitObject = engine.CreateObject("M_B");
    unitObject.SetActive(false);
    auto& unit = unitObject.AddComponent<BaseUnit>();
    unit.statData.unitData = std::make_shared<UnitData>();
    unit.statData.UnitId("M_B");
    auto& tester = engine.CreateObject("Spawner").AddComponent<MonsterSpawnTester>();
    tester.MakeUnitData(&unit);
    EXPECT_EQ(unit.statData.MaxHealthPoint(), 100);
    EXPECT_EQ(unit.statData.HealthPoint(), 100);
    EXPECT_EQ(unit.statData.AttackPoint(), 14);
    EXPECT_EQ(unit.statData.DefensePoint(), 6);
    EXPECT_EQ(unit.statData.Level(), 1);
    EXPECT_EQ(unit.monType, E_MonType::ELITE);
}

TEST_F(ZoneToolsTest, TestWeaponsSetTheFifthSkillAndLevelTen) {
    for (const char* id : {"W_4_4", "W_0_0"}) {
        EquipDB row;
        row.equip_id = id;
        row.data_name = std::string("weapon ") + id;
        GX::gd->dicEquipDB.TryAdd(id, row);
    }
    engine::GameObject& root = engine.CreateObject("Test");
    root.SetActive(false);
    auto& scene = root.AddComponent<TestScene>();
    scene.equipLevel = 3;
    scene.EquipTestWeapon("W_4_4");
    EXPECT_EQ(GX::gd->fifthSkillName, "SS_H_102");
    scene.EquipTestWeapon("W_0_0");
    EXPECT_EQ(GX::gd->fifthSkillName, "SS_H_102");
    const auto& weapon = GX::pd->equipped_slot_equip[0][0];
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->EquipId, "W_0_0");
    EXPECT_EQ(weapon->Level, 10);
    EXPECT_EQ(TestScene::cEquipIdList.back(), std::string("W_4_5"));
}

TEST_F(ZoneToolsTest, EditorSceneListsTheMapsByNumberAndStepsThroughThem) {
    GX::gd->dicZoneDB.TryAdd("Z1", Zone("Z1", {"E1"}, {}, {}));
    GX::gd->isLoaded = true; // the rows above stand in for the tables the scene would load
    ASSERT_GE(devtools::RegisterToolScenes(engine), 2);
    ASSERT_TRUE(engine.GetScenes().Load("ZoneEditorScene"));
    engine.Frames(2);
    auto* tool = engine.FindObject("ZoneEditorScene")->GetComponent<ZoneMaker>();
    ASSERT_GE(tool->arrMap.size(), 2u);
    EXPECT_TRUE(std::is_sorted(tool->arrMap.begin(), tool->arrMap.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(3)) < std::stoi(b.substr(3));
    }));
    EXPECT_EQ(tool->lb_stageName->text, "name Z1");
    tool->currMapIdx = 0;
    tool->OnClickPrevMap();
    EXPECT_EQ(tool->currMapIdx, static_cast<std::int32_t>(tool->arrMap.size()) - 1);
    EXPECT_EQ(tool->lb_currSelectedMap->text, tool->arrMap.back());
    tool->OnClickNextMap();
    EXPECT_EQ(tool->currMapIdx, 0);
    engine.Frame();
    EXPECT_EQ(tool->trBgLayer->ChildCount(), 1u);
    tool->listSlotMap.front()->OnClick();
    EXPECT_FALSE(tool->scrollView_map->ActiveSelf()) << "choosing a map hides the list";
}

TEST_F(ZoneToolsTest, TheDamageUnitAndSpawnTestScenesOpenByNameAndWork) {
    app::InstallStageScreens(); // the damage scene's HUD registers with the stage screens, as at start-up
    RegisterFieldTemplateTypes();
    ASSERT_GE(devtools::RegisterToolScenes(engine), 5);
    GX::gd->isLoaded = true; // the fixture's rows stand in for the tables the scenes would load

    ASSERT_TRUE(engine.GetScenes().Load("DamageTestScene"));
    engine.Frames(2);
    auto* damage = engine.FindObject("DamageTestScene")->GetComponent<DamageTestScene>();
    ASSERT_NE(damage, nullptr);
    ASSERT_TRUE(damage->woodDummy);
    EXPECT_EQ(damage->attInput->value, "1") << "the inputs start at their defaults";
    EXPECT_EQ(damage->atkDelayInput->value, "0.3");
    damage->woodDummy->SetHealthPoint(-250);
    EXPECT_EQ(damage->dmgTxt->text, "250");
    damage->vehicleInput->value = "../x";
    damage->vehicleInput->Submit();
    EXPECT_TRUE(log.Contains("뭔가 잘못되었다."));

    ASSERT_TRUE(engine.GetScenes().Load("UnitTestScene"));
    engine.Frame();
    GX::gd->isLoaded = true;
    engine.Frames(2);
    auto* units = engine.FindObject("UnitTestScene")->GetComponent<TestScene>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->t_monList->Child(0)->FindChild("txt_unitId")->GetComponent<engine::Label>()->text, "M_A");
    units->OnClickMonList();
    EXPECT_TRUE(units->t_monList->Parent()->ActiveSelf());
    units->OnClickEquipList();
    EXPECT_FALSE(units->t_monList->Parent()->ActiveSelf());
    EXPECT_TRUE(units->t_equipList->Parent()->ActiveSelf());
    GX::gd->isLoaded = false;

    ASSERT_TRUE(engine.GetScenes().Load("SpawnTestScene"));
    engine.Frames(2);
    auto* spawner = engine.FindObject("SpawnTestScene")->GetComponent<MonsterSpawnTester>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_NE(std::ranges::find(spawner->listMonDB, "M_001"), spawner->listMonDB.end());
    spawner->moninput->value = "M_001";
    spawner->SpawnMonster();
    spawner->SpawnMonster();
    EXPECT_EQ(spawner->point->ChildCount(), 2u) << "two spawns leave two";
    spawner->moninput->value = "../M_001";
    EXPECT_NO_THROW(spawner->SpawnMonster());
    EXPECT_EQ(spawner->point->ChildCount(), 2u);
    testing_support::ResetClientHooks();
}

} // namespace
#endif
