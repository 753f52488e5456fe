// An equipment set's special skill as it ships: the veteran wears the first set's four
// pieces, whose second step grants "stormmind_1"; the stage and a PVP match register it
// for the hero, and the hero's critical hits run it.

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "skills/EquipSetSpecialSkills.h"

#include <string>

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
    // Each frame's end: whether a critical hit of the own hero has run the skill in a match.
    bool ranByOwnHero = false;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
        const PVPCamp* own = match ? match->cPlayerCamp.Get() : nullptr;
        if (!own || !own->cHero.Get()) return;
        const auto found = own->dic_equip_set_special_skill.find("stormmind_1");
        if (found == own->dic_equip_set_special_skill.end()) return;
        const auto* skill = dynamic_cast<const ESSS_StormMind_I*>(found->second.get());
        if (skill && skill->hero.Get() && skill->hero.Get() == own->cHero.Get()) ranByOwnHero = true;
    });
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    const std::string_view road = client::PvpRoadScript();
    const std::string_view starts = "said pvp: the match starts\n";
    Play(road.substr(0, road.find(starts) + starts.size()));
    Play("wait 1\n");

    const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
    ASSERT_NE(match, nullptr);
    const PVPCamp* own = match->cPlayerCamp.Get();
    ASSERT_TRUE(own && own->cHero.Get());
    ASSERT_TRUE(own->dic_equip_set_special_skill.contains("stormmind_1"));
    EXPECT_TRUE(match->cOpponentCamp->dic_equip_set_special_skill.empty()) << "the opponent wears no set";
    ASSERT_NE(dynamic_cast<const ESSS_StormMind_I*>(own->dic_equip_set_special_skill.at("stormmind_1").get()), nullptr);

    // The first match to its result and back to the PVP lobby, as the road plays it.
    const std::string_view back = "said pvp: back in the lobby\n";
    const std::size_t played = road.find(starts) + starts.size();
    Play(road.substr(played, road.find(back) + back.size() - played));
    // A critical hit lands on about one hit in eleven, so a short match may see none: the
    // player plays further matches from the PVP lobby, a few at most, until one does.
    const auto waitFor = [&](const std::string& prefix, double from) {
        for (int second = 0; second < 400 && !Find(prefix, from); ++second) Play("wait 1\n");
        ASSERT_NE(Find(prefix, from), nullptr) << prefix;
    };
    // An opponent already fought shows its result instead of its button; the player takes
    // on the ones the list still offers.
    const std::string battle = "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/";
    const auto nextOpponent = [&]() -> std::string {
        const engine::GameObject* list = engine.FindObject(battle + "OpponentList/contents");
        for (std::size_t i = 0; list && i < list->ChildCount(); ++i) {
            const engine::GameObject* slot = list->Child(i);
            const engine::GameObject* select = slot->FindChild("BtnSelect");
            if (slot->ActiveSelf() && select && select->ActiveSelf())
                return battle + "OpponentList/contents/" + slot->Name() + "/BtnSelect";
        }
        return {};
    };
    for (int more = 0; more < 4 && !ranByOwnHero; ++more) {
        const std::string opponent = nextOpponent();
        if (opponent.empty()) break;
        const double from = engine.GetTime().Now();
        Play("click " + opponent + "\nwait 1\nclick PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/BtnStartBattle\n");
        ASSERT_NO_FATAL_FAILURE(waitFor("pvp: result", from));
        Play("click PVPGameManager/UI Root/UIManager/PVPBattleUI/PvpResult/BtnOK\n");
        ASSERT_NO_FATAL_FAILURE(waitFor("pvp: back in the lobby", from));
    }
    EXPECT_TRUE(ranByOwnHero) << "no critical hit of the own hero ran the skill";
}

} // namespace
} // namespace stageplay
