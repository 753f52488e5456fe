// The one registration call of the stage: every kind the shipped stage templates
// carry can be made from it alone, and with it the party camp makes the real hero
// from the player state.

#include "MonsterStageSupport.h"
#include "app/wiring/StageScreensInstall.h"
#include "app/wiring/UiHooksInstall.h"
#include "battle/HeroUnit.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

#include <filesystem>

namespace monster_test {
namespace {

class FieldTemplateTypesTest : public testing_support::EngineTest {
protected:
    ~FieldTemplateTypesTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }
};

TEST_F(FieldTemplateTypesTest, EveryKindTheStageTemplatesCarryIsMadeFromTheOneCall) {
    engine::ComponentRegistry::Reset(); // only what the call registers can be made below
    app::InstallStageScreens();
    app::InstallUiHooks();
    RegisterFieldTemplateTypes();
    namespace fs = std::filesystem;
    const fs::path root = engine.GetResources().Root();
    auto& library = engine::TemplateLibrary::Of(engine);
    std::size_t loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        // The PVP scene's own templates come with the match's registration (tests/pvp).
        if (path.find("/PVP/") != std::string::npos) continue;
        // The lobby's title badges come with the lobby's registration (tests/screens).
        if (path.find("/UI/Title/") != std::string::npos) continue;
        try {
            EXPECT_NE(library.Load(path), nullptr) << path;
            ++loaded;
        } catch (const engine::TemplateError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(loaded, 0u) << "the stage templates were found";
}

TEST_F(FieldTemplateTypesTest, TheStageHeroIsThePartysOwnFromThePlayerState) {
    ResetHolders();
    RegisterTypes();
    GX::pd->heroData->UnitId = "H_1";
    GX::pd->heroData->Level = 1;
    stage_support::StageBuilder<UnitCamp, MonCamp, FlowStage> stage(engine);
    stage.MakeScene({.monsterSide = true});
    stage.WireManager();
    stage.Start();
    engine.Frame(); // the stage reset makes the party

    auto* hero = dynamic_cast<HeroUnit*>(stage.gm->cHero.Get());
    ASSERT_NE(hero, nullptr) << "the shipped knight template makes a hero unit";
    EXPECT_EQ(stage.unitCamp->cHero.Get(), hero);
    EXPECT_EQ(hero->Owner().Parent(), stage.layers[stage_support::kUnits]);
    EXPECT_EQ(hero->statData.unitData, GX::pd->heroData);

    // The real hero fights the first wave through, and the camp's pay reaches it by name.
    const engine::Handle<HeroUnit> alive(hero);
    while (stage.monCamp->clear_wave_count == 0 && engine.GetTime().Now() < 30.0)
        engine.Frame();
    EXPECT_EQ(stage.monCamp->clear_wave_count, 1);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(hero->isDead);
    EXPECT_FALSE(stage.monCamp->monKilledList.empty());
    EXPECT_GT(GX::pd->pStageClear->addheroexp, 0);
}

} // namespace
} // namespace monster_test
