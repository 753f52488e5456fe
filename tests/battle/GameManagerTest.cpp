/*
 * Drives the stage manager through whole engine frames and direct calls, and checks stage resets,
 * time scale, play time, suspension, memory clean-up and the special skill registry. Tests that
 * need special data write it to the shared globals GX::gd and GX::pd before MakeStage, because
 * creation and the first frame read it. In a play scene the first Frame runs the reset, while in
 * the TEST scene a reset happens only when a test calls ResetGame. Results are read from the
 * manager's fields, the scene layers, Scale() and notes, the ordered list of calls made on the
 * way.
 */
#include "StageFixture.h"
#include "battle/BaseUnit.h"
#include "wire/StageRecords.h"
#include "platform/SettingsStore.h"
#include "data/CSkillGameSpeedData.h"
#include "skills/HitOptionDamage.h"
#include "skills/EquipSetSkill.h"
#include "support/RelicRows.h"
#include <nlohmann/json.hpp>
#include "app/PopReboot.h"
#include "battle/GameManager.h"
#include "data/VHDEFINE.h"
#include "data/BoxTables.h"
#include "data/GlobalTables.h"
#include "engine/template/TemplateLibrary.h"

#include <gtest/gtest.h>

using namespace stage_test;

namespace stage_test {

/// A coin on the reward layer: the stage reset returns it through its Clear.
class DropItem : public engine::Component {
public:
    int clears = 0;
    void Clear() { ++clears; }
    // Clear is not virtual, so this entry under its string name is what lets code that does not
    // know the type reach it.
    static void DeclareMethods(engine::MethodTable& t) { t.Add("Clear", &DropItem::Clear); }
};
// Counts like DropItem but is a separate type, so the test sees that the reset reaches both kinds
// on the layer.
class DropBox : public engine::Component {
public:
    int clears = 0;
    void Clear() { ++clears; }
    static void DeclareMethods(engine::MethodTable& t) { t.Add("Clear", &DropBox::Clear); }
};

// A special skill with fixed readiness that counts its activations. Both overrides ignore the
// unit, which is why the registry test may pass nullptr.
class Skill : public EquipSetSpecialSkill {
public:
    explicit Skill(bool on) : on(on) {}
    bool on;
    int fired = 0;
    bool IsOn(BaseUnit*) override { return on; }
    void Active(BaseUnit*) override { ++fired; }
};

} // namespace stage_test

TEST_F(StageTest, ResetGameRunsItsStepsInTheirOrder) {
    AddMap("MapA", false);
    AddZone("ZN_900", "MapA", "~");
    auto& coin = layers[6]->AddChild("Coin").AddComponent<stage_test::DropItem>();
    auto& box = layers[6]->AddChild("Box").AddComponent<stage_test::DropBox>();
    // These children have no Clear. The reset must destroy them, unlike the coin and the box on
    // layer 6.
    for (int layer : {2, 4, 5})
        layers[layer]->AddChild("Leftover");
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // reset, when a plain reference would dangle.
    engine::Handle<engine::GameObject> leftover = layers[2]->Child(0);

    MakeStage();
    // Each value here differs from what the reset leaves behind, so the checks cannot pass on
    // defaults. The scale of 0.25 also marks the time before the reset sets its own scale.
    gm->sfxCountByHero = 4;
    gm->revive_count = 2;
    gm->bPause = true;
    gm->bClear = true;
    engine.GetTime().SetTimeScale(0.25f);
    // State at the moment a camp is called. The end state alone could not show the order of the
    // steps.
    struct Seen {
        bool paused, cleared, mapSet;
        float scale;
        std::int32_t sfx;
    };
    std::vector<Seen> seen;
    // Runs inside engine.Frame and captures by reference, so seen has to outlive that call. One
    // function serves three hooks: index 0 is unitCamp.PlayGame, 1 is ResetToStartPos and 2 is
    // monCamp.PlayGame.
    auto look = [&] {
        seen.push_back({gm->bPause, gm->bClear, static_cast<bool>(gm->curMap), Scale(), gm->sfxCountByHero});
    };
    unitCamp->onPlayGame = look;
    unitCamp->onResetToStartPos = look;
    monCamp->onPlayGame = look;
    notes.clear();
    engine.Frame(); // the first frame's start step resets the stage

    // Comparing the whole list checks the order and also that no further call was noted.
    EXPECT_EQ(notes, (Notes{"CachingMonsters ZN_900", "unitCamp.PlayGame", "unitCamp.ResetToStartPos",
                            "monCamp.PlayGame"}));
    // Must stop the test on failure, since the lines below index seen up to 2.
    ASSERT_EQ(seen.size(), 3u);
    // The party is built after the counters and flags are reset, before the map.
    EXPECT_FALSE(seen[0].paused);
    EXPECT_FALSE(seen[0].cleared);
    EXPECT_EQ(seen[0].sfx, 0);
    EXPECT_FALSE(seen[0].mapSet);
    // Start positions follow the map; the time scale comes after them, before the monsters.
    EXPECT_TRUE(seen[1].mapSet);
    EXPECT_EQ(seen[1].scale, 0.25f);
    EXPECT_EQ(seen[2].scale, 1.0f);
    EXPECT_EQ(gm->revive_count, 0);
    EXPECT_EQ(coin.clears, 1);
    EXPECT_EQ(box.clears, 1);
    EXPECT_FALSE(leftover) << "the monster layer is emptied";
    EXPECT_EQ(layers[2]->ChildCount(), 0u);
    EXPECT_EQ(layers[4]->ChildCount(), 0u);
    EXPECT_EQ(layers[5]->ChildCount(), 0u);
    EXPECT_EQ(layers[6]->ChildCount(), 2u) << "coins and boxes go back to their pools, not destroyed";
}

TEST_F(StageTest, ATestSceneNeverResetsAStageNorCountsPlayTimeButItsCameraFollows) {
    MakeStage(GameType::E_SceneType::TEST);
    EXPECT_EQ(GX::gd->curScene, GameType::E_SceneType::TEST);
    EXPECT_TRUE(gm->isFirstZoom);
    EXPECT_EQ(gm->t_cam.Get(), cameraObject);
    auto& hero = engine.CreateObject("Hero");
    hero.GetTransform().SetPosition({4, 0, 0});
    gm->SetCamUnit(&hero);
    gm->SetCamUnit(nullptr); // ignored
    gm->isFollowCamera = true;
    // In a play scene one such frame adds a second of play time, so the 0 checked below comes from
    // the scene type and not from too short a wait.
    engine.LongFrame(2.5f);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(GX::pd->playTime, 0);
    // The camera can move only if the hero is still its target, so this also shows that the null
    // call did not replace him.
    EXPECT_GT(CamX(), 0.0f);
}

TEST_F(StageTest, CreationReadsTheZoomTheRelicsAndTheMysteryBoxRates) {
    platform::SettingsStore::Current().SetFloat("camZoom", 0.3f);
    testing_support::ActivateRelic("R_1014", 12.9f);
    testing_support::ActivateRelic("R_1801", 3.0f);
    auto& library = engine::TemplateLibrary::Of(engine);
    // HitOptionDamage sits on a child and not on the root, so creation has to look below the root
    // to write the rate.
    auto shot = [](const char* name) {
        return engine::Json{
            {"name", name},
            {"children", {{{"name", "Hit"}, {"components", {{{"type", "HitOptionDamage"}}}}}}}};
    };
    library.Add("Prefabs/Shot/Lightning", shot("Lightning"));
    library.Add("Prefabs/Shot/Meteor", shot("Meteor"));
    MysteryBoxDB lightning;
    lightning.mystery_id = 5;
    lightning.param_02 = 175;
    GX::gd->dicMysteryBoxDB.TryAdd(5, lightning); // row 6 is absent

    auto& object = engine.CreateObject("GameManager");
    // Adding the component to an inactive object leaves time to set both template references.
    // Activation then does the reading that is checked below.
    object.SetActive(false);
    auto& stage = object.AddComponent<GameManager>();
    stage.template_lighting = engine::TemplateRef("Prefabs/Shot/Lightning");
    stage.template_meteor = engine::TemplateRef("Prefabs/Shot/Meteor");
    object.SetActive(true);

    // A stored zoom of 0.3 comes out as 1 + 0.3.
    EXPECT_FLOAT_EQ(stage.zoomValue, 1.3f);
    // The relic's 12.9 is cut to 12, not rounded to 13. No relic was activated for relicRateR17,
    // so it stays 0.
    EXPECT_EQ(stage.relic_goldRate, 12);
    EXPECT_EQ(stage.relicRateR17, 0);
    EXPECT_EQ(stage.relicRateR18, 3);
    // Reads the template in the library itself, because creation writes the rate there and not
    // into a copy. The -1 for a missing component matches neither expectation, so the check fails
    // without touching a null pointer.
    auto rate = [&](const char* path) {
        const auto* option = library.Find(path)->Child(0)->GetComponent<HitOptionDamage>();
        return option ? option->attackRate : -1.0f;
    };
    EXPECT_EQ(rate("Prefabs/Shot/Lightning"), 175.0f);
    EXPECT_EQ(rate("Prefabs/Shot/Meteor"), 300.0f) << "the shipped value stands in for a missing row";
    EXPECT_TRUE(log.Contains("MysteryBoxDB row 6"));
}

TEST_F(StageTest, TimeScaleAddsTheVehicleBonusAndTheAdvertBoostUntilTheVehicleSecondsRunOut) {
    GX::pd->VehicleEquipSlot = "V_1";
    // A null entry is enough: the key alone makes the equipped vehicle count as owned, as
    // isVehicle shows below.
    GX::pd->vehicleInvenData["V_1"] = nullptr;
    GX::pd->vehicleGameSpeedTime = 2.0f;
    GX::gd->gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
    GX::gd->gameSpeedSkillData->option_value = 0.5f;
    // Removed first so that TryAdd meets no older row with key 100.
    GX::gd->specGlobalData.Remove(100);
    GX::gd->specGlobalData.TryAdd(100, SPEC_GLOBALDATA{100, "1"});
    MakeStage();
    // Set after creation but before the first frame, whose reset works out the scale.
    GX::pd->nAdsGamespeed_on = 1;
    engine.Frame();
    EXPECT_TRUE(gm->isVehicle);
    // The base of 1, plus 0.5 from the vehicle skill, plus 1 from the advert boost.
    EXPECT_FLOAT_EQ(Scale(), 2.5f);

    // A hitch of 2.5 s adds one second of play time and spends none of the vehicle seconds.
    const auto playTime = GX::pd->playTime;
    engine.LongFrame(2.5f);
    EXPECT_EQ(GX::pd->playTime, playTime + 1);
    EXPECT_EQ(GX::pd->pStageClear->playtime, 1);
    EXPECT_FLOAT_EQ(Scale(), 2.5f);

    // The 2.0 vehicle seconds are passed in two steps: 1.9 stops just short of the end and 0.2
    // more crosses it, so neither check depends on a frame landing exactly on the limit.
    engine.AdvanceSeconds(1.9);
    EXPECT_FLOAT_EQ(Scale(), 2.5f);
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(gm->isVehicleGameSpeed);
    // The rest is set to exactly 0 and does not go negative. The scale then loses only the
    // vehicle's 0.5.
    EXPECT_EQ(GX::pd->vehicleGameSpeedTime, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);

    // Outside a play scene the rule gives 1.
    GX::gd->curScene = GameType::E_SceneType::MAIN;
    gm->ResetTimeScale();
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(StageTest, AVehicleSkillWithoutTimeLimitTurnsTheBonusOnAtEveryReset) {
    GX::pd->VehicleEquipSlot = "V_1";
    GX::pd->vehicleInvenData["V_1"] = nullptr;
    GX::gd->gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
    GX::gd->gameSpeedSkillData->option_value = 0.3f;
    // A duration of -1 stands for no time limit, so the reset in the first frame turns the bonus
    // on although no vehicle seconds are stored. The scale becomes 1 + 0.3.
    GX::gd->gameSpeedSkillData->duration = -1.0f;
    MakeStage();
    EXPECT_FALSE(gm->isVehicleGameSpeed) << "no seconds left at creation";
    engine.Frame();
    EXPECT_TRUE(gm->isVehicleGameSpeed);
    EXPECT_FLOAT_EQ(Scale(), 1.3f);
}

TEST_F(StageTest, PlayTimeCountsUnscaledUnpausedSeconds) {
    MakeStage();
    engine.Frame();
    const auto start = GX::pd->playTime;
    // Has to follow the first frame, because the reset in that frame would put the scale back to
    // 1.
    engine.GetTime().SetTimeScale(0.0f);
    // Slightly more than a second, so that rounding in the summed frame times cannot leave the
    // whole-second counter one short.
    engine.AdvanceSeconds(1.01);
    EXPECT_EQ(GX::pd->playTime, start + 1) << "a time scale of 0 does not stop play time";
    gm->SetPause(true);
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(GX::pd->playTime, start + 1) << "a paused stage does not count";
}

TEST_F(StageTest, ALongSuspensionPausesTheStageAndOpensTheTitlePopup) {
    // The suspension check works only once this flag is set; the next test leaves it alone.
    GX::gd->isLoaded = true;
    GX::gd->specGlobalData.Remove(97);
    // The limit in seconds, stored as text. 1799 stays below it and exactly 1800 already triggers,
    // so the comparison is inclusive.
    GX::gd->specGlobalData.TryAdd(97, SPEC_GLOBALDATA{97, "1800"});
    MakeStage();
    engine.Frame();
    engine.Suspend(1799.0);
    EXPECT_FALSE(gm->bPause);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_EQ(Scale(), 1.0f);

    engine.Suspend(1800.0);
    EXPECT_TRUE(gm->bPause);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.");
    EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
}

TEST_F(StageTest, BeforeTheTablesLoadASuspensionChangesNothing) {
    MakeStage();
    engine.Frame();
    // Far longer than the 1800 above, so the length cannot be the reason that nothing happens.
    engine.Suspend(100000.0);
    EXPECT_FALSE(gm->bPause);
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(StageTest, MemoryCleanUpRunsOnEverySecondReset) {
    struct Case {
        const char* name;
        GameType::E_StageMode mode;
        bool autoZone;
        int releases;
        bool caches;
    };
    // Expected results of four resets. Collections come to 2 in each case, while assets are
    // released and monsters cached only in a normal zone without auto play. Releases follow the
    // collections, but caching runs on all four resets.
    const Case cases[] = {
        {"dungeon", GameType::E_StageMode::EXTRA_DUNGEON, false, 0, false},
        {"zone", GameType::E_StageMode::NORMAL, false, 2, true},
        {"auto zone", GameType::E_StageMode::NORMAL, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GX::gd->stageMode = c.mode;
        GX::pd->AutoZonePlay(c.autoZone);
        // Auto zone holds only in a zone cleared before (the HUD switches it off otherwise).
        auto zone = std::make_shared<T_WEB_USER_ZONE>();
        zone->total_clear_count = 1;
        GX::pd->dicHeroZones["ZN_001"] = zone;
        GameManager& stage = MakeStage(GameType::E_SceneType::TEST); // resets only when asked
        notes.clear();
        for (int i = 0; i < 4; ++i)
            stage.ResetGame();
        EXPECT_EQ(stage.gc_count, 4);
        EXPECT_EQ(stage.gcCollections, 2);
        EXPECT_EQ(stage.assetReleases, c.releases);
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "CachingMonsters ZN_001"), c.caches ? 4 : 0);
        // Removes this manager before the next case makes its own; the frame lets the destruction
        // finish.
        stage.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(StageTest, SpecialSkillRegistryKeepsTheFirstSkillOfAKey) {
    MakeStage(GameType::E_SceneType::TEST);
    // One skill is ready and the other is not, so the answer of IsReadySpecialSkills tells which
    // of them was kept.
    auto first = std::make_shared<Skill>(true);
    auto second = std::make_shared<Skill>(false);
    gm->AddSpecialSkill("set_01", first);
    gm->AddSpecialSkill("set_01", second);
    // The refused duplicate leaves a log entry with its key.
    EXPECT_TRUE(log.Contains("set_01"));
    EXPECT_TRUE(gm->IsContainSpecialSkills("set_01"));
    EXPECT_TRUE(gm->IsReadySpecialSkills("set_01", nullptr)) << "the first skill stays";
    EXPECT_FALSE(gm->IsReadySpecialSkills("set_02", nullptr));
    gm->ActiveSpecialSkill("set_01", nullptr);
    gm->ActiveSpecialSkill("set_02", nullptr); // not registered: nothing
    EXPECT_EQ(first->fired, 1);
    EXPECT_EQ(second->fired, 0);
    gm->ClearEquipSpecialSkill();
    EXPECT_FALSE(gm->IsContainSpecialSkills("set_01"));
}

TEST_F(StageTest, IsPauseCoversThePauseAndTheWayToTheLobby) {
    MakeStage(GameType::E_SceneType::TEST);
    EXPECT_FALSE(gm->IsPause());
    // Raised while bPause is still false, so each of the two causes is checked alone.
    gm->isGoMain = true;
    EXPECT_TRUE(gm->IsPause());
    gm->isGoMain = false;
    gm->SetPause(true);
    EXPECT_TRUE(gm->IsPause());
}
