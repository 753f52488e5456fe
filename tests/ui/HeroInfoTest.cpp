// The hero level panel on labels built in code: the figures, the play-time and rate formats,
// panels without the optional widgets, and a level the table lacks.
#include "ui/HeroInfo.h"

#include "data/GameData.h"
#include "data/UnitTables.h"
#include "engine/GameObject.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>

namespace {

// Each test starts from freshly reset game data and player state with a level 7 hero and one level
// row, so the rates can be looked up for level 7 and for no other level.
class HeroInfoTest : public testing_support::EngineTest {
protected:
    HeroInfoTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        GX::pd->heroData = std::make_shared<UnitData>();
        GX::pd->heroData->Level = 7;
        HeroLevelDB row;
        row.hero_level = 7;
        row.attack_rate = 12.5f;
        row.health_rate = 3.0f;
        row.defense_rate = 0.5f;
        GX::gd->dicHeroLevelDB.TryAdd(7, row);

        engine::GameObject& panel = engine.CreateObject("HeroInfo");
        // The panel is a plain member that is never added to a game object, so the tests call
        // RefreshUI or SetUIPlayTime themselves.
        info = &record;
        using LabelField = engine::Handle<engine::Label> HeroInfo::*;
        // Pointers to members let one loop give each of the seven labels its own child object. The
        // panel's other widget handles stay empty, which the optional-widget test depends on.
        for (LabelField field : {&HeroInfo::txt_advLevel, &HeroInfo::txt_killNum, &HeroInfo::txt_playTime,
                                 &HeroInfo::txt_bossKilled, &HeroInfo::lb_levelRate_attack,
                                 &HeroInfo::lb_levelRate_health, &HeroInfo::lb_levelRate_defense})
            info->*field = &panel.AddChild("label").AddComponent<engine::Label>();
    }
    // Both singletons outlive the fixture, so they are reset again to keep this hero and row out
    // of later tests.
    ~HeroInfoTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    HeroInfo record;
    HeroInfo* info = nullptr;
};

TEST_F(HeroInfoTest, TheFiguresAndTheirFormats) {
    // The count does not fit in 32 bits, so a narrowing anywhere between the counter and the label
    // would change the text.
    GX::pd->MonsterKilledCount = 12'345'678'901;
    GX::pd->gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)] = 42;
    // 3725 s is 1 * 3600 + 2 * 60 + 5, which gives 01:02:05 with each part padded to two digits.
    GX::pd->playTime = 3725;
    info->RefreshUI();
    EXPECT_EQ(info->txt_advLevel->text, "7");
    EXPECT_EQ(info->txt_killNum->text, "12345678901");
    EXPECT_EQ(info->txt_bossKilled->text, "42");
    EXPECT_EQ(info->txt_playTime->text, "01:02:05");
    EXPECT_EQ(info->lb_levelRate_attack->text, "12.50%");
    EXPECT_EQ(info->lb_levelRate_health->text, "3.00%");
    EXPECT_EQ(info->lb_levelRate_defense->text, "0.50%");

    GX::pd->playTime = 100 * 3600;
    info->SetUIPlayTime();
    EXPECT_EQ(info->txt_playTime->text, "100:00:00") << "hours are not cut to two digits";
}

TEST_F(HeroInfoTest, APanelWithoutOptionalWidgetsAndALevelWithoutARow) {
    info->txt_bossKilled.Reset();
    info->RefreshUI(); // no boss label, no stat roots: the rest is drawn
    EXPECT_EQ(info->lb_levelRate_attack->text, "12.50%");

    // The labels still hold the level 7 rates from the refresh above, so the empty texts show that
    // a missing row clears them.
    GX::pd->heroData->Level = 8;
    info->RefreshUI();
    EXPECT_EQ(info->txt_advLevel->text, "8");
    EXPECT_EQ(info->lb_levelRate_attack->text, "") << "no level row: the rates are empty";
    EXPECT_EQ(info->lb_levelRate_defense->text, "");
}

} // namespace
