// An equipment set's special skill as it ships: the veteran wears the first set's four
// pieces, whose second step grants "stormmind_1"; the stage and a PVP match register it
// for the hero, and the hero's critical hits run it. The champion wears four pieces of the
// second set and all five of the third: every skill of their steps registers, and the
// periodic shots and the undead companion's self-destruct come into play; the second set's
// other cells add the ice, poison and electric attack to the hero's stat options, and a worn
// piece's card lists them among the lit steps; the third set's death hand dims the battlefield
// when it strikes, and its Livyatan step guards the hero and freezes the monster that hit it.
// The champion's second loadout page wears the first set's five pieces: alone before the tower's
// guardian giant, the hero's attack rises while its hit points are low (Satyros) and the first
// fall raises it again, untouchable for a while (Yggdrasil).

#include "StagePlayFixture.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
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
#include "skills/HitBufKinds.h"
#include "skills/SuicideAttackData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BuffIconManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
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

TEST_F(StagePlayTest, TheChampionsLivyatanGuardsTheHeroWhenHitAndFreezesItsAttacker) {
    StartServer(nullptr, Champion());
    // A frame in which the hero was hit, a divine guard came over it and a monster was newly
    // frozen for the step's three seconds (monsters resist nothing of freezing on the zones).
    struct Guard {
        double at = 0, ended = -1;
        std::int64_t lost = 0;
        std::int32_t share = 0;
    };
    std::optional<Guard> guard;
    std::set<const BaseUnit*> frozen;
    std::int64_t heroHp = -1;
    bool guarded = false;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero) return;
        const double now = engine.GetTime().Now();
        const std::int64_t hp = hero->statData.HealthPoint();
        const bool guardOn = static_cast<bool>(hero->cDivineGuard);
        std::set<const BaseUnit*> still;
        for (const HitBufFreez* freeze : engine.FindComponents<HitBufFreez>())
            if (const BaseUnit* unit = freeze->cUnit.Get(); unit && unit->unitType == E_UnitType::MONSTER) {
                still.insert(unit);
                if (!guard && !frozen.contains(unit) && heroHp > hp && guardOn && !guarded &&
                    freeze->remainUITime > 2.9f)
                    guard = Guard{now, -1, heroHp - hp, hero->divineGuardAttackerPer};
            }
        if (guard && guard->ended < 0 && !guardOn) guard->ended = now;
        frozen = std::move(still);
        heroHp = hp;
        guarded = guardOn;
    });
    EnterStage();
    Play("said wave 1,\n");
    const HeroUnit* hero = engine.FindComponent<HeroUnit>(true);
    ASSERT_NE(hero, nullptr);
    const auto livyatan = std::ranges::find_if(hero->hited_skill_effectList,
                                               [](const auto& e) { return e && e->stat_uid == "livyatan"; });
    ASSERT_NE(livyatan, hero->hited_skill_effectList.end()) << "the third set's fourth step";
    EXPECT_FLOAT_EQ((*livyatan)->incidenceRate, 10.0f);
    EXPECT_FLOAT_EQ((*livyatan)->durationTime, 3.0f);
    // Monsters reach the champion's magician now and then; one hit in ten brings the guard.
    ASSERT_TRUE(PlayUntil([&] { return guard && guard->ended >= 0; }, 4000)) << "no hit on the hero froze its attacker";
    EXPECT_EQ(guard->share, 100) << "the guard takes all of the damage";
    EXPECT_LE(guard->lost, 3) << "the hit that brought the guard, like every hit under it, costs one hit point";
    EXPECT_NEAR(guard->ended - guard->at, 3.0, 2.0 / 60.0) << "the guard lasts the step's three seconds";
}

TEST_F(StagePlayTest, TheChampionsSecondPageRaisesTheLowHerosAttackAndRevivesItOnceAlone) {
    StartServer(nullptr, Champion());
    // Satyros's buff coming and going, and the frame in which Yggdrasil's cool-down started.
    struct Change {
        double at = 0;
        bool on = false;
        std::int64_t hp = 0, attack = 0;
        bool icon = false;
    };
    std::vector<Change> satyros;
    struct Revival {
        double at = 0, guardEnded = -1;
        bool dead = true;
        std::int64_t hp = 0, max = 0, regen = 0, lowest = -1;
        std::int32_t share = 0;
    };
    std::optional<Revival> revival;
    int deadBefore = 0; // frames the hero lay dead before Yggdrasil ran
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero) return;
        const double now = engine.GetTime().Now();
        const StatManager& stats = hero->statData;
        const std::shared_ptr<BuffStat> buff = stats.FindStat("satyros");
        if (satyros.empty() ? buff != nullptr : satyros.back().on != (buff != nullptr)) {
            const GameManager* stage = engine.FindComponent<GameManager>();
            const BuffIconManager* icons = stage && stage->um ? stage->um->bufMgr_hero.Get() : nullptr;
            const BuffIconSlot* slot = icons ? icons->Find("satyros") : nullptr;
            satyros.push_back({now, buff != nullptr, stats.HealthPoint(), buff ? buff->AttackPoint : 0,
                               slot && slot->Shown() && slot->GetSprite() == "buff_attack"});
        }
        if (!revival && hero->coolTimer.Contains("yggdrasil")) {
            std::int64_t regen = 0;
            for (const auto& delta : stats.buffList)
                if (delta && delta->HealthRegen > 0 && delta->time > 9.9f) regen = delta->HealthRegen;
            revival = Revival{now, -1, hero->isDead, stats.HealthPoint(), stats.MaxHealthPoint(), regen, -1,
                              hero->divineGuardAttackerPer};
        }
        if (revival && revival->guardEnded < 0) {
            if (!hero->cDivineGuard) revival->guardEnded = now;
            else if (revival->lowest < 0 || stats.HealthPoint() < revival->lowest) revival->lowest = stats.HealthPoint();
        }
        if (hero->isDead && !revival) ++deadBefore;
    });
    Boot();
    Play(client::ToTheLobbyScript());
    // The second loadout page on the equipment screen, the second (empty) party page on the
    // companion screen, then the tower's third floor, whose guardian giant outlasts the floor's
    // time for a warrior alone.
    Play("click MainScene/UI/Menu/Equip\nclick MainScene/Popups/PopEquip/SlotPage/PageArrows/Next\n"
         "text MainScene/Popups/PopEquip/SlotPage/SlotNum 2\nclick MainScene/Popups/PopEquip/Close\n"
         "click MainScene/UI/Menu/Friend\nclick MainScene/Popups/PopFriend/Party/Next\nsettle\n"
         "click MainScene/Popups/PopFriend/Close\n");
    ASSERT_EQ(GX::pd->current_ui_slot_page_equip, 1);
    ASSERT_EQ(GX::pd->current_ui_slot_page_friend, 1);
    for (int slot = 0; slot < 6; ++slot) ASSERT_FALSE(GX::pd->GetEquippedFriend_current_page(slot)) << slot;
    ASSERT_EQ(GX::pd->selectClassType, 1) << "the brave's sword makes a warrior";
    Play("click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/Tower\n"
         "click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/Floors/Column/Floor2\n"
         "click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree\nscene GameScene\n"
         "said stage ZT_003: begins\nwait 1\n");

    const GameManager* stage = engine.FindComponent<GameManager>(true);
    const HeroUnit* hero = engine.FindComponent<HeroUnit>(true);
    ASSERT_TRUE(stage && hero);
    EXPECT_TRUE(engine.FindComponent<UnitCamp>()->GetFriendUnits().empty()) << "the hero fights alone";
    std::set<std::string> registered;
    for (const auto& [code, skill] : stage->dicEquipSpecialSkill) registered.insert(code);
    EXPECT_EQ(registered, (std::set<std::string>{"stormmind_1", "yggdrasil", "satyros"})) << "the first set's steps 2 and 5";
    const auto* ygg = dynamic_cast<const ESSS_Yggdrasil*>(stage->dicEquipSpecialSkill.at("yggdrasil").get());
    const auto* sat = dynamic_cast<const ESSS_Satyros*>(stage->dicEquipSpecialSkill.at("satyros").get());
    ASSERT_TRUE(ygg && sat);
    EXPECT_FLOAT_EQ(ygg->value, 10.0f);
    EXPECT_FLOAT_EQ(ygg->coolTime, 60.0f);
    // Satyros's threshold: 30 % of the hit points the hero started the floor with.
    const float checkHp = hero->checkHp;
    EXPECT_NEAR(checkHp, static_cast<float>(hero->statData.MaxHealthPoint()) * 0.3f, 1.0f);
    const std::int64_t baseAttack = hero->statData.unitData->AttackPoint;

    Play("said stage ZT_003: defeat\nscene MainScene\nsaid lobby: the door is open\n");
    ASSERT_FALSE(satyros.empty()) << "the hero's hit points never fell to 30 %";
    EXPECT_TRUE(satyros.front().on);
    EXPECT_LE(static_cast<float>(satyros.front().hp), checkHp);
    EXPECT_EQ(satyros.front().attack, static_cast<std::int64_t>(static_cast<float>(baseAttack) * 1.5f))
        << "150 % of the base attack on top";
    EXPECT_TRUE(satyros.front().icon) << "the HUD shows the buff's attack icon";
    for (std::size_t i = 1; i < satyros.size(); ++i)
        EXPECT_EQ(satyros[i].on, static_cast<float>(satyros[i].hp) <= checkHp) << "change " << i << " at " << satyros[i].at;

    ASSERT_TRUE(revival) << "the hero never fell";
    EXPECT_FALSE(revival->dead) << "Yggdrasil keeps the falling hero standing";
    EXPECT_EQ(deadBefore, 0);
    EXPECT_EQ(revival->hp, static_cast<std::int64_t>(static_cast<float>(revival->max) * 30.0f / 100.0f));
    EXPECT_EQ(revival->regen, revival->max / 10) << "ten seconds of regeneration";
    EXPECT_EQ(revival->share, 100);
    EXPECT_NEAR(revival->guardEnded - revival->at, 10.0, 2.0 / 60.0) << "ten seconds untouchable";
    EXPECT_GE(revival->lowest, revival->hp - 20) << "hits under the guard cost one hit point each";
    // The floor's time runs out on the revived hero: the defeat is the floor's, not a fall.
    EXPECT_GT(Find("stage ZT_003: defeat")->at, revival->at + 10.0);
}

} // namespace
} // namespace stageplay
