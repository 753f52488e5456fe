// The hero's HUD commands and active skills as a player uses them in the first zone: a
// back-step pressed while a monster is in reach steps back and ends, so the hero fights on
// and the stage clears; each class's shipped active skill, cast by its button, fires every
// shot of its pack.

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "client/DungeonScripts.h"
#include "data/ZoneTables.h"
#include "engine/Object.h"
#include "skills/CShotData.h"
#include "skills/SkillPack.h"

#include <algorithm>
#include <vector>

namespace stageplay {
namespace {

const std::string kHudBottom = "GameScene/UIManager/Dynamic_Low_Panel/Bottom/";

HeroUnit* RoadHero(engine::Engine& engine) {
    GameManager* stage = engine.FindComponent<GameManager>();
    return stage ? dynamic_cast<HeroUnit*>(stage->cHero.Get()) : nullptr;
}

std::int64_t RoadHeroDamage(engine::Engine& engine) {
    const GameManager* stage = engine.FindComponent<GameManager>();
    if (!stage) return 0;
    for (const auto& [member, amount] : stage->partyDamage.Entries())
        if (member == "hero") return amount;
    return 0;
}

/// The stage played from the HUD, watched in short steps.
class HeroRoad : public StagePlayTest {};

struct Presses {
    const char* name;
    std::vector<std::string> buttons; ///< HUD buttons pressed in turn, each once the hero can act
};

class HeroCommandRoad : public HeroRoad, public testing::WithParamInterface<Presses> {};

TEST_P(HeroCommandRoad, TheHeroStepsBackFromAMonsterInReachAndFightsOnToTheClear) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    HeroUnit* hero = RoadHero(engine);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return hero->bStop; }, 30)) << "a monster came into reach";

    const std::int64_t damageBefore = RoadHeroDamage(engine);
    for (const std::string& button : GetParam().buttons) {
        ASSERT_TRUE(PlayUntil([&] { return !hero->isDash && !hero->isSkillActive; }, 3)) << "before " << button;
        const float x = hero->GetTransform().Position().x;
        Play("click " + kHudBottom + button + "\n");
        if (button != "Backstep") continue;
        EXPECT_TRUE(hero->isDash) << "the back-step runs";
        // The back-step's 0.3 s tween takes the hero a unit back; then the hero acts again.
        ASSERT_TRUE(PlayUntil([&] { return !hero->isDash; }, 1.0)) << "the back-step ended";
        EXPECT_LT(hero->GetTransform().Position().x, x - 0.5f) << "the hero stepped back";
    }
    Play("said stage ZN_001: clear 1\n");
    EXPECT_GT(RoadHeroDamage(engine), damageBefore) << "the hero fought on after the presses";
    // Each wave after the presses ends in the time the hero's party needs, not a minute.
    double waveUp = -1;
    int waves = 0;
    for (const Said& s : said) {
        if (!s.line.starts_with("stage ZN_001: wave ")) continue;
        if (s.line.find(" down") == std::string::npos) {
            waveUp = s.at;
            continue;
        }
        ++waves;
        EXPECT_LT(s.at - waveUp, 30.0) << s.line;
    }
    EXPECT_EQ(waves, GX::gd->GetZoneDB("ZN_001")->boss_wave_count) << "every wave before the boss's went down";
}

INSTANTIATE_TEST_SUITE_P(Presses, HeroCommandRoad,
                         testing::Values(Presses{"Backstep", {"Backstep"}},
                                         Presses{"DashBackstepAttack", {"Dash", "Backstep", "Attack"}}),
                         [](const testing::TestParamInfo<Presses>& info) { return std::string(info.param.name); });

enum class Account { Fixture, Veteran, Champion };

const std::string kZonePicker = "click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid wave 1,\n";

/// The tower road's part from the lobby to the floor's clear, or from there to the next floor's clear.
std::string TowerRoadPart(bool next) {
    const std::string road(client::TowerRoadScript());
    const auto clear = road.find("said clear 1");
    const std::string part = next ? road.substr(clear, road.find("said clear 2") - clear) : road.substr(0, clear);
    return part + "said begins, hero level\nwait 1\n";
}

struct ActivePack {
    const char* name;
    const char* skill; ///< the class's shipped active skill
    Account account;
    std::string lobby; ///< what the player does in the lobby before the zone: picks and equips
    std::string weapon; ///< a weapon of the class, equipped first on the equipment screen
    std::string stage = kZonePicker; ///< the road from the lobby into the stage
    std::string next = {};           ///< played before the second cast: the road to the next stage
};

// The shot templates of a pack, in its order.
std::vector<std::string> PackShots(const SkillPack& pack) {
    std::vector<std::string> names;
    for (const CShotSet& set : pack.shot_base)
        names.push_back(set.prefab_shot.Get() ? set.prefab_shot.Get()->Name() : std::string());
    return names;
}

class ActiveSkillRoad : public HeroRoad, public testing::WithParamInterface<ActivePack> {};

TEST_P(ActiveSkillRoad, EveryShotOfTheClasssActiveSkillFliesAtEachCast) {
    std::vector<engine::Handle<ShotBase>> seen; // the active skill's shots alive, each counted once
    std::vector<std::string> flown;             // the names of the shots that flew, in order
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        std::erase_if(seen, [](const engine::Handle<ShotBase>& h) { return !h.Get(); });
        for (ShotBase* shot : engine.FindComponents<ShotBase>()) {
            if (shot->attackStyle != E_AttackStyle::ATTACK_ACTIVE) continue;
            if (std::ranges::any_of(seen, [shot](const auto& h) { return h.Get() == shot; })) continue;
            seen.emplace_back(shot);
            flown.push_back(shot->Owner().Name());
        }
    });
    const ActivePack& road = GetParam();
    StartServer(nullptr, road.account == Account::Veteran    ? Veteran()
                         : road.account == Account::Champion ? Champion()
                                                             : devserver::Options{});
    ToTheLobby();
    if (!road.weapon.empty()) {
        // The class follows the weapon: the player equips one of the class from the inventory.
        Play("click MainScene/UI/Menu/Equip\nwait 1\n");
        WearFromTheBag(road.weapon);
        if (HasFatalFailure()) return;
        Play("click MainScene/Popups/PopEquip/Close\nwait 1\n");
    }
    Play(road.lobby);
    Play(road.stage);
    HeroUnit* hero = RoadHero(engine);
    ASSERT_NE(hero, nullptr);
    const SkillPack* pack = hero->cSkillPack_active.Get();
    ASSERT_NE(pack, nullptr) << "the class's active skill is equipped";
    EXPECT_EQ(pack->Owner().Name(), road.skill);
    ASSERT_GT(pack->shot_base.size(), 1u);
    const std::vector<std::string> expected = PackShots(*pack);

    // A monster within the reach of the skill's first shot, probed from the hero's muzzle as
    // the shot probes (the hero's stop flag still stands for a frame after the companions
    // killed the monster it stopped for).
    ASSERT_FALSE(hero->shot_activeList.empty());
    const float reach = hero->shot_activeList.front()->shot_range;
    const auto monsterInReach = [&] { return hero->CheckCollisionOne(hero->GetShotPos(), reach, false) != nullptr; };
    // A blow of the hero's own normal attack still on its way may fell that monster first.
    const auto ownBlowFlying = [&] {
        return std::ranges::any_of(engine.FindComponents<ShotBase>(), [&](const ShotBase* shot) {
            return shot->owner.Get() == hero && shot->attackStyle == E_AttackStyle::ATTACK_NORMAL;
        });
    };
    for (int cast = 0; cast < 2; ++cast) {
        if (cast > 0 && !road.next.empty()) {
            Play(road.next);
            hero = RoadHero(engine);
            ASSERT_NE(hero, nullptr) << "the next stage's hero";
        }
        // Cast with a monster in reach and no blow of the hero's own flying at it, once the skill
        // is ready again and the hero can act (not casting, stepping, stunned or still walking
        // onto a tower floor).
        ASSERT_TRUE(PlayUntil([&] {
            return hero->bStop && monsterInReach() && !ownBlowFlying() && !hero->IsNotAbleToAct(false) &&
                   hero->elapsed_skill_cool_time[0] >= hero->skill_cool_time[0];
        }, 40)) << "cast " << cast;
        flown.clear();
        Play("click " + kHudBottom + "Skills/Skill0\n");
        ASSERT_TRUE(hero->isSkillActive) << "cast " << cast;
        ASSERT_TRUE(PlayUntil([&] { return !hero->isSkillActive; }, 5)) << "cast " << cast;
        Play("wait 0.2\n");
        std::vector<std::string> names;
        for (const std::string& name : flown)
            if (std::ranges::find(expected, name) != expected.end()) names.push_back(name);
        EXPECT_EQ(names, expected) << "cast " << cast << " at attack speed " << hero->statData.AttackSpeed();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ActiveSkillRoad,
    testing::Values(
        // The shipped account's magician holds its class's skill.
        ActivePack{"Magician", "HS_W_ACTIVE", Account::Fixture, "", ""},
        // The veteran warrior has learnt its class's skill and equips it on the lobby's skill screen.
        ActivePack{"Warrior", "HS_N_ACTIVE", Account::Veteran,
                   "click MainScene/UI/Menu/Skill\nwait 1\nclick MainScene/Popups/PopSkill/ClassTabs/Warrior\n"
                   "click MainScene/Popups/PopSkill/KindTabs/Active\nclick MainScene/Popups/PopSkill/Cells/Cell0\n"
                   "click MainScene/Popups/PopSkill/Close\nwait 1\n", ""},
        // The champion takes up the supernova bow from its bag, becomes a ranger and buys the
        // ranger's skill for gold on the skill screen, which equips it. Its first arrow fells a
        // monster of the first zone, and a shot without a target stays unfired: it casts at the
        // boss of its tower floor, whose monsters stand a whole pack, and at the next floor's.
        ActivePack{"Ranger", "HS_L_ACTIVE", Account::Champion,
                   "click MainScene/UI/Menu/Skill\nwait 1\nclick MainScene/Popups/PopSkill/ClassTabs/Ranger\n"
                   "click MainScene/Popups/PopSkill/KindTabs/Active\nclick MainScene/Popups/PopSkill/Cells/Cell0\n"
                   "click MainScene/Popups/PopSkill/Condition/Open\nclick MainScene/Popups/PopSkill/OpenSkill/Yes\n"
                   "wait 1\nclick MainScene/Popups/PopSkill/Close\nwait 1\n",
                   "W_1_101", TowerRoadPart(false), TowerRoadPart(true)}),
    [](const testing::TestParamInfo<ActivePack>& info) { return std::string(info.param.name); });

} // namespace
} // namespace stageplay
