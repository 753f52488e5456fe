// An equipment set's special skill as it ships: the veteran wears the first set's four
// pieces, whose second step grants "stormmind_1"; the stage and a PVP match register it
// for the hero, and the hero's critical hits run it. The champion wears four pieces of the
// second set and all five of the third: every skill of their steps registers, and the
// periodic shots and the undead companion's self-destruct come into play; the second set's
// other cells add the ice, poison and electric attack to the hero's stat options, and a worn
// piece's card lists them among the lit steps; the third set's death hand dims the battlefield
// when it strikes.

#include "StagePlayFixture.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "rules/RuleTypes.h"
#include "skills/CShotData.h"
#include "skills/EquipSetSkills.h"
#include "skills/SuicideAttackData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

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
    EXPECT_FALSE(match->cOpponentCamp->dic_equip_set_special_skill.contains("stormmind_1"))
        << "the first opponent's sets grant no storm mind";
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


TEST_F(StagePlayTest, TheChampionsSecondAndThirdSetsRegisterEveryStepsSkillAndFireThem) {
    StartServer(nullptr, Champion());
    // Each frame's end: the periodic set skills whose cool-down the hero's standing check
    // started (they start it when they fire), and the undead companion's armed self-destruct.
    std::set<std::string> fired;
    const SuicideAttackData* necklace = nullptr;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero) return;
        for (const char* code : {"zeros", "phenixeye", "dragoncall"})
            if (hero->coolTimer.Contains(code)) fired.insert(code);
        for (const FriendUnit* unit : camp->GetFriendUnits())
            if (unit->statData.UnitId() == "F_005" && unit->hasSuicide) necklace = unit->suicideData.get();
    });
    Boot();
    Play(client::ToTheLobbyScript());
    // The equipment screen shows the magician's page (the hero takes the class of its weapon),
    // then the zone picker's stage, which runs on its own.
    Play("click MainScene/UI/Menu/Equip\nwait 1\n");
    ASSERT_EQ(GX::pd->selectClassType, 3) << "the immortal wand makes a magician";
    // The worn supernova helm's card lists the second set's steps, the four worn ones lit.
    const std::vector<std::string> litSteps = LitSetStepsOfWorn("H_1_101");
    ASSERT_FALSE(litSteps.empty()) << "the helm's card lights its worn steps";
    for (const char* text : {"영웅 냉기 공격력 +[00ff00]10[-]", "영웅 독 공격력 +[00ff00]10[-]", "영웅 번개 공격력 +[00ff00]10[-]"})
        EXPECT_TRUE(std::ranges::any_of(litSteps, [&](const std::string& t) { return t.find(text) != std::string::npos; }))
            << text << " among the lit steps: " << testing::PrintToString(litSteps);
    Play("click MainScene/Popups/PopEquip/Close\n");
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) + "wait 20\n");

    const GameManager* stage = engine.FindComponent<GameManager>(true);
    ASSERT_NE(stage, nullptr);
    std::set<std::string> registered;
    for (const auto& [code, skill] : stage->dicEquipSpecialSkill) registered.insert(code);
    const std::set<std::string> expected{// the second set's steps 1 to 4
                                         "zeros", "skuld_1", "skuld_2", "destruction_1",
                                         // the third set's steps 1 to 5
                                         "necromancer_power_1", "devils_necklace_1", "demon_bone_cloth_1", "deathhand",
                                         "dragoncall", "phenixeye", "livyatan", "rakmash", "voidforce_1", "voidforce_2"};
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(fired, (std::set<std::string>{"zeros", "phenixeye", "dragoncall"})) << "the hero's periodic set shots";
    // Steps 1, 3 and 4 of the second set: 10 ice, poison and electric attack each.
    using GameType::E_StatOption;
    for (const E_StatOption option :
         {E_StatOption::ICE_ATTACK_POINT, E_StatOption::POISON_ATTACK_POINT, E_StatOption::ELECTRIC_ATTACK_POINT})
        EXPECT_FLOAT_EQ(GX::gd->array_stat_option[static_cast<std::size_t>(option)], 10.0f)
            << "stat option " << static_cast<int>(option);
    ASSERT_NE(necklace, nullptr) << "the undead F_005 carries the necklace's self-destruct";
    EXPECT_FLOAT_EQ(necklace->attackRate, 200.0f);
    EXPECT_FLOAT_EQ(necklace->suicideHp, 0.1f);
    // The magician's first normal shot fires once more ("destruction_1").
    const HeroUnit* hero = engine.FindComponent<HeroUnit>(true);
    ASSERT_TRUE(hero && !hero->shot_normalAttackList.empty());
    EXPECT_TRUE(hero->shot_normalAttackList.front()->hasEffect);
    EXPECT_EQ(hero->shot_normalAttackList.front()->shot_count, 1);
}

TEST_F(StagePlayTest, TheChampionsDeathHandDimsTheBattlefieldInItsPurpleForItsTimes) {
    StartServer(nullptr, Champion());
    // Each showing of the skill dim: from the frame it showed to the frame it was hidden.
    struct Dim {
        engine::Color colour;
        float peak = 0;
        double from = 0, to = -1;
    };
    std::vector<Dim> dims;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const GameManager* stage = engine.FindComponent<GameManager>();
        const BackgroundEffectMgr* bg = stage ? stage->bgEffMgr.Get() : nullptr;
        if (!bg || !bg->spr_dim.Get()) return;
        const engine::SpriteRenderer& dim = *bg->spr_dim.Get();
        const bool shown = dim.Owner().ActiveInHierarchy();
        const double now = engine.GetTime().Now();
        if (shown && (dims.empty() || dims.back().to >= 0)) dims.push_back({dim.color, 0.0f, now});
        if (shown) dims.back().peak = std::max(dims.back().peak, dim.color.a);
        if (!shown && !dims.empty() && dims.back().to < 0) dims.back().to = now;
    });
    const auto purple = [](const Dim& d) {
        return d.to >= 0 && std::abs(d.colour.r - 0.25f) < 1e-3f && std::abs(d.colour.g) < 1e-3f &&
               std::abs(d.colour.b - 0.3f) < 1e-3f;
    };
    Boot();
    Play(client::ToTheLobbyScript());
    // The zones on their own: the magician's chains poison the monsters, and now and then a
    // hit on a poisoned one that the hero aimed at brings the death hand down (one in ten).
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)));
    for (int i = 0; i < 200 && std::ranges::none_of(dims, purple); ++i) Play("wait 10\n");

    const auto seen = std::ranges::find_if(dims, purple);
    ASSERT_NE(seen, dims.end()) << "the death hand dims the battlefield in its purple";
    EXPECT_NEAR(seen->peak, 0.5f, 0.01f);
    EXPECT_NEAR(seen->to - seen->from, 0.2 + 0.5 + 0.5, 2.0 / 60.0) << "its fade-in, hold and fade-out";
}

} // namespace
} // namespace stageplay
