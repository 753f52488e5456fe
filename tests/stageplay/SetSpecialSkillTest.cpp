// An equipment set's special skill as it ships: the veteran wears the first set's four
// pieces, whose second step grants "stormmind_1"; the stage and a PVP match register it
// for the hero, and the hero's critical hits run it.

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/Engine.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "skills/EquipSetSpecialSkills.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheVeteransSetGrantsItsSpecialSkillAndTheHerosCriticalHitsRunIt) {
    StartServer(nullptr, Veteran());
    EnterStage();
    Play("said clear 1\n");
    GameManager* stage = engine.FindComponent<GameManager>(true);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->IsContainSpecialSkills("stormmind_1"));
    EXPECT_EQ(stage->dicEquipSpecialSkill.size(), 1u) << "the set's fifth step is out of reach";
    const auto* skill = dynamic_cast<const ESSS_StormMind_I*>(stage->dicEquipSpecialSkill.at("stormmind_1").get());
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->value, 10.0f);
    ASSERT_NE(skill->hero.Get(), nullptr) << "no critical hit of the hero ran the skill";
    EXPECT_EQ(skill->hero.Get(), engine.FindComponent<HeroUnit>(true));
}

TEST_F(StagePlayTest, TheVeteransPvpLoadoutGrantsTheSameSkillOnItsOwnSideOfTheMatch) {
    client::InstallPvpScene(engine);
    StartServer(nullptr, Veteran());
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    const std::string_view road = client::PvpRoadScript();
    const std::string_view starts = "said pvp: the match starts\n";
    Play(road.substr(0, road.find(starts) + starts.size()));
    Play("wait 60\n");

    const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
    ASSERT_NE(match, nullptr);
    const PVPCamp* own = match->cPlayerCamp.Get();
    ASSERT_TRUE(own && own->cHero.Get());
    ASSERT_TRUE(own->dic_equip_set_special_skill.contains("stormmind_1"));
    EXPECT_TRUE(match->cOpponentCamp->dic_equip_set_special_skill.empty()) << "the opponent wears no set";
    const auto* skill = dynamic_cast<const ESSS_StormMind_I*>(own->dic_equip_set_special_skill.at("stormmind_1").get());
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill->hero.Get(), nullptr) << "no critical hit of the hero ran the skill";
    EXPECT_EQ(skill->hero.Get(), own->cHero.Get());
}

} // namespace
} // namespace stageplay
