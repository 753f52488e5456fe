/*
 * Drives the effects a shot applies on a hit, and those a unit carries into its shots, through a
 * staged battle without a real fight. A test places units, scripts the random rolls, then runs one
 * option on a unit or fires a shot made from a template. The outcome is read back from health,
 * stats, debuff slots, the shot's own fields or the stage counters. A new script replaces the old
 * one, so rolls are set right before the hit that draws them. Effects that last are checked by
 * advancing the engine's clock, and match play is reached through replaceable hooks.
 */
#include "HitOptionSupport.h"
#include "battle/PvpMatchHooks.h"
#include "data/GameData.h"
#include "data/PLogger.h"
#include "rules/RuleTypes.h"
#include "engine/audio/Audio.h"
#include "battle/FriendUnit.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PvpMatchInstall.h"
#include "skills/BuffHitOption.h"
#include "skills/CShotData.h"
#include "skills/HitBoom.h"
#include "skills/HitOptions.h"
#include "skills/Recovery_InstantShot.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"

namespace battle_test {
namespace {

class HitOptionEffectsTest : public HitOptionTest {
protected:
    // The hooks outlive a test, and some tests install lambdas that capture their locals by
    // reference. Resetting here also covers a test that a failed ASSERT ends early.
    ~HitOptionEffectsTest() override { PvpMatchHooks::Reset(); }

    /// Every shot in the shot layer.
    std::vector<ShotBase*> LayerShots() const {
        std::vector<ShotBase*> out;
        // Children without a ShotBase are skipped, so the result keeps the layer's child order but
        // can be shorter than its child count.
        for (std::size_t i = 0; i < gm->shotLayer->ChildCount(); ++i)
            if (auto* s = gm->shotLayer->Child(i)->GetComponent<ShotBase>()) out.push_back(s);
        return out;
    }
};

TEST_F(HitOptionEffectsTest, TimedHitOptionsAgeOnTheUnitsLoopAndJoinRecordFormShots) {
    BuffHitOption burn;
    burn.type = E_HitOption::BURN;
    burn.rate = 40;
    burn.duration = 3.0f;
    burn.stat1 = 10.0f;
    // Two times are involved: the burn put on a victim lasts 3 s, while the grant itself stays on
    // the hero for 10 s.
    hero->buffHitOption.AddBuffHitOption(BuffHitOption(burn, 10.0f), nullptr);
    EXPECT_TRUE(hero->buffHitOption.GetBuffHitOption().empty()) << "no unit, no grant";
    hero->buffHitOption.AddBuffHitOption(BuffHitOption(burn, 10.0f), hero);
    hero->buffHitOption.AddBuffHitOption(BuffHitOption(burn, 10.0f), hero);
    EXPECT_EQ(hero->buffHitOption.GetBuffHitOption().size(), 2u) << "grants of one kind are not merged";
    EXPECT_FLOAT_EQ(hero->buffHitOption.wait.seconds, 1.0f) << "the loop's one wait";

    Library().Add("Test/Log", engine::Json{{"name", "Log"},
                                           {"components", engine::Json::array({{{"type", "FireLog"}, {"shotType", 1}}})}});
    // The record form wraps the template's ShotBase together with a range. It has to be tested
    // apart from the plain template because the two AttackShot overloads treat the granted options
    // differently.
    auto record = std::make_shared<CShotData>();
    record->shot_base = Library().Find("Test/Log")->GetComponent<ShotBase>();
    record->shot_range = 5.0f;
    hero->StartRoutine(hero->AttackShot(record));
    hero->StartRoutine(hero->AttackShot(Library().Find("Test/Log")));
    // Both shots must be in the layer before any time has passed. They appear in launch order, so
    // index 0 is the record form and index 1 the template form.
    const auto shots = LayerShots();
    ASSERT_EQ(shots.size(), 2u);
    ASSERT_EQ(shots[0]->attrList.size(), 2u) << "the record form carries both, without effects of its own";
    EXPECT_EQ(shots[0]->attrList[0]->hitOptionType, E_HitOption::BURN);
    EXPECT_EQ(shots[0]->attrList[0]->statData->incidenceRate, 40.0f);
    EXPECT_EQ(shots[0]->attrList[0]->statData->option_value_1, 10.0f);
    EXPECT_TRUE(shots[1]->attrList.empty()) << "the template form does not";

    // The loop ticks once a second, so 10.5 s lies halfway between the tenth tick and the eleventh
    // and small frame errors cannot change the count. An option at time 0 still counts as held; it
    // goes on the tick after that.
    Advance(10.5);
    EXPECT_EQ(hero->buffHitOption.GetBuffHitOption().size(), 2u) << "ten ticks leave time 0";
    Advance(1.0);
    EXPECT_TRUE(hero->buffHitOption.GetBuffHitOption().empty()) << "the 11th tick removes them";
}

// Runs three stat options and a slow four times over, then checks which side each lands on, how it
// stacks and that expiry restores the exact starting values.
TEST_F(HitOptionEffectsTest, TimedStatOptionsStackByTheirLimitAndLeaveTheStatsAsBefore) {
    BaseUnit& u = Mon(1.0f);
    hero->statData.AttackSpeed(1.5f);
    hero->statData.CriticalRate(7.0f);
    u.statData.DefensePoint(300);
    u.statData.MoveSpeed(2.0f);
    u.statData.AttackSpeed(1.0f);
    auto speed = Attr(E_HitOption::ATTACK_SPEED_UP, 100, 2.0f, 10.0f);
    speed->statData->stat_uid = "speed_up";
    speed->statData->option_type_1 = "attack_speed_rate";
    speed->statData->maxStack = 3;
    auto crit = Attr(E_HitOption::CRITICAL_RATE_UP, 100, 2.0f, 5.0f);
    crit->statData->stat_uid = "crit_up";
    crit->statData->option_type_1 = "critical_rate";
    auto defence = Attr(E_HitOption::DEFENSE_DOWN, 100, 2.0f, -20.0f);
    defence->statData->stat_uid = "def_down";
    defence->statData->option_type_1 = "defense_rate";
    // No stat_uid is set here because running a slow writes its own key, "slow", and a stack limit
    // of 1 into the record.
    auto slow = Attr(E_HitOption::SLOW, 100, 2.0f, -50.0f, -50.0f);
    for (int i = 0; i < 4; ++i) {
        // One chance roll each for speed, critical and defence, then three for the slow: chance 0
        // passes, resist 99 fails to resist, and the timed stat's own roll of 0 passes.
        Rolls({0, 0, 0, 0, 99, 0});
        Hit(u, speed);
        Hit(u, crit);
        Hit(u, defence);
        Hit(u, slow);
    }
    ASSERT_NE(hero->statData.FindStat("speed_up"), nullptr) << "on the attacker";
    EXPECT_EQ(hero->statData.FindStat("speed_up")->stack, 3) << "four hits stack up to the limit";
    EXPECT_EQ(u.statData.FindStat("slow")->stack, 1) << "slow refreshes";
    EXPECT_GT(hero->statData.AttackSpeed(), 1.5f);
    EXPECT_GT(hero->statData.CriticalRate(), 7.0f);
    ASSERT_NE(u.statData.FindStat("def_down"), nullptr) << "on the defender";
    EXPECT_LT(u.statData.DefensePoint(), 300);
    EXPECT_LT(u.statData.MoveSpeed(), 2.0f);
    // 4 s outlasts the 2 s of each option. With three stacks of speed on the hero, getting exactly
    // 1.5 back shows that expiry undoes the whole stack and not just one layer.
    Advance(4.0);
    EXPECT_EQ(hero->statData.FindStat("speed_up"), nullptr);
    EXPECT_FLOAT_EQ(hero->statData.AttackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(hero->statData.CriticalRate(), 7.0f);
    EXPECT_EQ(u.statData.DefensePoint(), 300);
    EXPECT_FLOAT_EQ(u.statData.MoveSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(u.statData.AttackSpeed(), 1.0f);
}

// Covers options that change the shot instead of the unit: chain settings, critical bonuses and an
// attack bonus that depends on the defender.
TEST_F(HitOptionEffectsTest, ChainAndPerHitBonusesSetUpTheShot) {
    BaseUnit& u = Mon(1.0f);
    // No roll is scripted, since the rate is passed on as a setting: 40 becomes a factor of 0.4.
    // The last value is a count and loses its fraction, so 2.9 gives 2 chains.
    Hit(u, E_HitOption::CHAIN_LIGHTNING, 40, 0.0f, 60.0f, 2.9f);
    EXPECT_TRUE(shot->isChain);
    EXPECT_EQ(shot->chainPrefab.Path(), "Prefabs/HitBuf/CHAIN_LIGHTNING");
    ASSERT_TRUE(shot->chainData.has_value());
    EXPECT_FLOAT_EQ(shot->chainData->chanceFactor, 0.4f);
    EXPECT_FLOAT_EQ(shot->chainData->chainAttackRate, 60.0f);
    EXPECT_EQ(shot->chainData->maxChainCount, 2);

    // The rate of 25 is again stored as it is, and the 150.5 points are cut to the whole number
    // 150.
    Hit(u, E_HitOption::CRITICAL_HIT, 25, 0.0f, 150.5f);
    EXPECT_EQ(shot->addCriticalRate, 25);
    EXPECT_EQ(shot->addCriticalPoint, 150);

    auto frozenOnly = Attr(E_HitOption::ADD_ATTACK_RATE, 100, 0.0f, 30.0f);
    frozenOnly->statData->stat_uid = "add_attack_rate";
    // The check field ties the bonus to the defender's state, so a passing chance roll alone is
    // not enough.
    frozenOnly->statData->check = "freezing";
    Rolls({0});
    Hit(u, frozenOnly);
    EXPECT_EQ(shot->addHitAttackRate, 0) << "the defender is not frozen";
    // Freezing draws the first two rolls, chance 0 and resist 99; the last 0 is the bonus's own
    // chance.
    Rolls({0, 99, 0});
    Hit(u, E_HitOption::FREEZING, 100, 3.0f, 0.0f);
    Hit(u, frozenOnly);
    EXPECT_EQ(shot->addHitAttackRate, 30);

    // Cleared so that the 30 from the frozen hit cannot hide whether the next option added
    // anything.
    shot->addHitAttackRate = 0;
    auto healerOnly = Attr(E_HitOption::ADD_ATTACK_RATE, 100, 0.0f, 20.0f);
    healerOnly->statData->stat_uid = "add_attack_rate";
    healerOnly->statData->check = "attack_type";
    healerOnly->statData->check_value_str = "healer";
    Rolls({0});
    Hit(u, healerOnly);
    EXPECT_EQ(shot->addHitAttackRate, 0);
    // This is the one thing that changes between the refused hit and the accepted one, so type 5
    // is what satisfies the "healer" check.
    u.statData.unitData->AttackType = 5;
    Rolls({0});
    Hit(u, healerOnly);
    EXPECT_EQ(shot->addHitAttackRate, 20);
}

// The stat option is cut to a whole number, 41.9 to 41, and a roll below it resists. The hero uses
// all of it, a companion half, rounded down to 20, and a monster none.
TEST_F(HitOptionEffectsTest, RelicFreezingResistanceComesFromTheHerosStatOption) {
    GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::IMMUNE_RATE_FREEZING)] = 41.9f;
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be taken out again before the
    // test returns.
    PLogger::SetSink([&](PLogger::Channel, std::string_view text) { lines.emplace_back(text); });
    PLogger::Instance().bBufLog = true;
    BaseUnit& mate = Mon(1.0f);
    mate.unitType = E_UnitType::FRIEND;
    BaseUnit& monster = Mon(2.0f);
    Rolls({19});
    EXPECT_TRUE(ShotBase::IsResistFromRelicFreezing(&mate)) << "41 halved is 20";
    Rolls({20});
    EXPECT_FALSE(ShotBase::IsResistFromRelicFreezing(&mate));
    Rolls({40});
    EXPECT_TRUE(ShotBase::IsResistFromRelicFreezing(hero));
    EXPECT_FALSE(ShotBase::IsResistFromRelicFreezing(&monster));
    // Four calls but two lines: a log line is written when the resist succeeds, and it holds the
    // roll, the rate in force and the unit type.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "빙결면역 by 유물(19/20/FRIEND)");
    EXPECT_EQ(lines[1], "빙결면역 by 유물(40/41/HERO)");
    PLogger::SetSink({});
    PLogger::ResetInstance();
}

// A passing roll kills a normal monster outright, while elites and bosses lose 1,500 for an option
// value of 5.
TEST_F(HitOptionEffectsTest, InstantKillTakesAShareOfBossesAndElites) {
    for (E_MonType kind : {E_MonType::NORMAL, E_MonType::ELITE, E_MonType::BOSS}) {
        BaseUnit& u = Mon(1.0f);
        u.monType = kind;
        u.dieKnockDown = false;
        // With a rate of 50, 49 is the highest whole roll that still passes; the 50 used further
        // down is the lowest that fails.
        Rolls({49});
        Hit(u, E_HitOption::DIE, 50, 0.0f, 5.0f);
        EXPECT_EQ(Loss(u), kind == E_MonType::NORMAL ? kHp : 1'500) << static_cast<int>(kind);
    }
    BaseUnit& lucky = Mon(2.0f);
    Rolls({50});
    Hit(lucky, E_HitOption::DIE, 50, 0.0f, 5.0f);
    EXPECT_EQ(Loss(lucky), 0);
}

TEST_F(HitOptionEffectsTest, LifeStealSplitsOverTheShotsKeepsSixtyFourBitsAndWaitsForItsCoolDown) {
    BaseUnit& u = Mon(1.0f);
    shot->shotCount = 3;
    // Starting at 1 leaves room below the maximum, so the heal shows up in full.
    hero->statData.HealthPoint(1);
    auto blood = Attr(E_HitOption::BLOODSUCKING, 100, 0.0f, 30.0f);
    blood->statData->stat_uid = "blood_test";
    // The cool-down belongs to this record's stat_uid. The later hits use fresh records without
    // one, so the 5 s still running do not block them.
    blood->statData->cooldown = 5.0f;
    Rolls({0});
    Hit(u, blood);
    EXPECT_EQ(hero->statData.HealthPoint(), 1 + 100) << "30 % of 1,000 over 3 shots";
    Rolls({0});
    Hit(u, blood);
    EXPECT_EQ(hero->statData.HealthPoint(), 101) << "nothing while its cool-down runs";

    // The heal is divided by the shot count, so a count of zero has to end in no heal instead of a
    // division by zero.
    shot->shotCount = 0;
    Rolls({0});
    Hit(u, E_HitOption::BLOODSUCKING, 100, 0.0f, 30.0f);
    EXPECT_EQ(hero->statData.HealthPoint(), 101) << "no shots, no heal";

    shot->shotCount = 1;
    // 10 % of this is 4,000,000,000, above the signed 32-bit limit of 2,147,483,647, so a
    // narrowing anywhere in the sum would show. The maximum is raised as well to give the heal
    // room.
    constexpr std::int64_t kBig = 40'000'000'000;
    hero->statData.AttackPoint(kBig);
    hero->statData.MaxHealthPoint(2 * kBig);
    hero->statData.HealthPoint(1);
    Rolls({0});
    Hit(u, E_HitOption::BLOODSUCKING, 100, 0.0f, 10.0f);
    EXPECT_EQ(hero->statData.HealthPoint(), 1 + kBig / 10) << "a heal beyond 32 bits stays whole";
}

// One hit that pays is followed by three that must not, each with a passing roll of 0, so a
// refusal can come only from the side, the missing stage or the zero weight.
TEST_F(HitOptionEffectsTest, GoldGoesToTheStageCountersOnlyFromThePlayersSideInAZone) {
    GX::pd->pStageClear = std::make_shared<PStageClear>();
    BaseUnit& u = Mon(1.0f);
    // The gold is a percentage of this weight: 10 % of 1,000 gives 100, added both to the total
    // and to the steal log.
    monsters->DropGoldWeight = 1'000.0f;
    Rolls({49});
    Hit(u, E_HitOption::GET_GOLD, 50, 0.0f, 10.0f);
    EXPECT_EQ(GX::pd->pStageClear->gold, 100);
    EXPECT_EQ(GX::pd->pStageClear->log_gold_steal, 100);

    Rolls({0});
    shot->owner = &u; // a monster's shot
    Hit(*hero, E_HitOption::GET_GOLD, 50, 0.0f, 10.0f);
    shot->owner = hero;
    shot->gm = nullptr; // a PVP match has no stage manager
    Rolls({0});
    Hit(u, E_HitOption::GET_GOLD, 50, 0.0f, 10.0f);
    // The stage must be back before the dungeon case, or the null gm would refuse the gold first
    // and the zero weight would go untested.
    shot->gm = gm;
    monsters->DropGoldWeight = 0.0f; // a dungeon
    Rolls({0});
    Hit(u, E_HitOption::GET_GOLD, 50, 0.0f, 10.0f);
    EXPECT_EQ(GX::pd->pStageClear->gold, 100);
}

// The burst covers 4.5 to 5.5 around the shot, and bodies are one unit wide. The four monsters sit
// just inside and just outside both ends.
TEST_F(HitOptionEffectsTest, ABurstHitsEveryEnemyOnItsSegmentByTheFullAmount) {
    BaseUnit& before = Mon(3.8f);  // body 3.3 .. 4.3
    BaseUnit& left = Mon(4.2f);    // body 3.7 .. 4.7, meets 4.5
    BaseUnit& right = Mon(5.8f);   // body 5.3 .. 6.3, meets 5.5
    BaseUnit& beyond = Mon(6.1f);  // body 5.6 .. 6.6
    shot->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    engine.Frame(); // the colliders settle
    Rolls({0});
    // The burst is centred on the shot at 5.0, not on the unit that was hit at 4.2; otherwise the
    // monster at 3.8 would be caught too. Both victims lose 50 % of 1,000, with no split between
    // them.
    Hit(left, E_HitOption::BOOM, 100, 0.0f, 50.0f);
    EXPECT_EQ(Loss(before), 0);
    EXPECT_EQ(Loss(left), 500);
    EXPECT_EQ(Loss(right), 500);
    EXPECT_EQ(Loss(beyond), 0);
    ASSERT_EQ(gm->shotLayer->FindChild("BOOM") != nullptr, true);
    Advance(1.1);
    EXPECT_EQ(gm->shotLayer->FindChild("BOOM"), nullptr) << "the burst goes after a second";

    // Roll 0 passes any rate above zero, so it shows that the comparison is strict. The loss stays
    // at the 500 of the first burst.
    Rolls({0});
    Hit(left, E_HitOption::BOOM, 0, 0.0f, 50.0f);
    EXPECT_EQ(Loss(left), 500) << "rate 0 never bursts";
}

TEST_F(HitOptionEffectsTest, AnAllRecoveryHealsEveryoneTheSameAndSoundsInSleepMode) {
    Library().Add("Test/Heal",
                  engine::Json{{"name", "Heal"},
                               {"components", engine::Json::array({{{"type", "Recovery_InstantShot"},
                                                                    {"supportHitType", 3},
                                                                    {"healRate", 50},
                                                                    {"snd_hit", "heal"}}})}});
    gm->cHero = hero;
    BaseUnit& mate1 = Mon(1.0f);
    BaseUnit& mate2 = Mon(2.0f);
    // The empty slot in the middle must be stepped over without ending the loop, as the second
    // mate is healed too.
    party->friends = {&mate1, nullptr, &mate2};
    for (BaseUnit* u : {hero, &mate1, &mate2})
        u->statData.HealthPoint(1);
    // 50 % of 1,001 is 500.5, and the half point is dropped for each of the three.
    hero->statData.AttackPoint(1'001);
    GX::pd->aloneMode = 1;
    engine::GameObject* made = hero->CreateShot(Library().Find("Test/Heal"));
    // The handle turns false once the object is freed, which makes it possible to ask about the
    // object after the frame without touching a dead pointer.
    const engine::Handle<engine::GameObject> object(made);
    made->GetComponent<ShotBase>()->Fire(hero, &hero->Owner());
    for (BaseUnit* u : {hero, &mate1, &mate2})
        EXPECT_EQ(u->statData.HealthPoint(), 1 + 500);
    // One clip for each healed unit, even with aloneMode set.
    EXPECT_EQ(engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot).size(), 3u);
    engine.Frame();
    EXPECT_FALSE(object) << "freed once healed";
}

// Without a stage manager, the heal's targets and the hit sound come from the hooks, picked by the
// side the owner faces. The lambdas answer for side 1 alone.
TEST_F(HitOptionEffectsTest, InAPvpMatchTheRecoveryAndTheBurstUseTheMatchOfTheOwnersSide) {
    BaseUnit& mate = Mon(1.0f);
    BaseUnit& enemy = Mon(4.8f);
    std::vector<std::string> sounds;
    PvpMatchHooks::Current().HeroOfSide = [&](std::int32_t side) { return side == 1 ? hero : nullptr; };
    PvpMatchHooks::Current().FriendsOfSide = [&](std::int32_t side) {
        return side == 1 ? std::vector<BaseUnit*>{&mate} : std::vector<BaseUnit*>{};
    };
    PvpMatchHooks::Current().PlayHitSfx = [&](BaseUnit*, const std::string& clip) { sounds.push_back(clip); };
    hero->pvpType = E_PVPType::PVP;
    hero->gm = nullptr;
    hero->statData.HealthPoint(1);
    mate.statData.HealthPoint(1);

    auto& heal = engine.CreateObject("Heal").AddComponent<Recovery_InstantShot>();
    heal.supportHitType = E_SupportHitType::ALL;
    heal.healRate = 10;
    heal.Fire(hero, &hero->Owner());
    EXPECT_EQ(hero->statData.HealthPoint(), 101);
    EXPECT_EQ(mate.statData.HealthPoint(), 101);

    auto& boom = engine.CreateObject("Boom").AddComponent<HitBoom>();
    boom.snd_hit = "boom";
    boom.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    engine.Frame();
    // The burst deals 20 % of the owner's 1,000 attack. The mate at 1.0 is far outside its reach,
    // and the heal had no sound set, so exactly one clip is recorded.
    boom.Fire(hero, 20.0f);
    EXPECT_EQ(Loss(enemy), 200);
    EXPECT_EQ(sounds, std::vector<std::string>{"boom"});
}

// Here the roles are reversed: the hero that was hit carries the effect, and the attacker receives
// it.
TEST_F(HitOptionEffectsTest, TheHitHerosFreezingReactionRollsAgainstTheAttacker) {
    BaseUnit& attacker = Mon(1.0f);
    Resist(attacker, GameType::E_ResistType::FREEZING) = 0;
    auto freezing = std::make_shared<CTimeStatData>();
    freezing->stat_uid = "freezing";
    freezing->incidenceRate = 100;
    freezing->durationTime = 2.0f;
    hero->hited_skill_effectList.push_back(freezing);
    Resist(*hero, GameType::E_ResistType::FREEZING) = 100; // the hero itself would always resist
    // Roll 99 is below the hero's resist of 100 but not below the attacker's 0. The freeze can
    // therefore land only if the attacker's resist is the one that is read.
    Rolls({0, 99});
    shot->CheckHitedOptionEffect_Hero(hero, &attacker, 100, false);
    EXPECT_TRUE(Has(attacker, E_BufState::FREEZING)) << "no hit ran before: the shot has no defender yet";
}

TEST_F(HitOptionEffectsTest, EveryUnitAShotHitsGetsTheSameOptions) {
    Library().Add("Test/Opts",
                  engine::Json{{"name", "Opts"},
                               {"components", engine::Json::array({{{"type", "AttackShot"}},
                                                                    {{"type", "HitOptionBurn"}, {"rate", 100}},
                                                                    {{"type", "HitOptionStun"}, {"rate", 100}}})}});
    engine::GameObject* made = hero->CreateShot(Library().Find("Test/Opts"));
    auto* s = made->GetComponent<ShotBase>();
    // The shot is handed to Hited directly and never fired, so the owner is set by hand.
    s->owner = hero;
    s->AddAttr(E_HitOption::HP_DOT, 100, 3.0f, 1.0f, 0.0f);
    BaseUnit& first = Mon(1.0f);
    BaseUnit& second = Mon(2.0f);
    for (BaseUnit* u : {&first, &second}) {
        Rolls({0, 0, 99, 0, 99}); // the dot's chance, then the burn's and the stun's chance and resist
        u->Hited(made);
        EXPECT_TRUE(Has(*u, E_BufState::HP_DOT));
        EXPECT_TRUE(Has(*u, E_BufState::BURN));
        EXPECT_TRUE(Has(*u, E_BufState::STUN));
        EXPECT_EQ(RollsLeft(), 0u);
    }
    // Burn and stun come from components on the template and are applied on each hit. If they were
    // added to this list, the second unit would meet them twice and need more than its five rolls.
    ASSERT_EQ(s->attrList.size(), 1u) << "the components leave the list as it was";
    EXPECT_EQ(s->attrList[0]->hitOptionType, E_HitOption::HP_DOT);
}

// Uses the real match hooks instead of lambdas, with a manager that holds one camp for each side.
TEST_F(HitOptionEffectsTest, TheMatchManagerLendsItsShotLayerSidesAndLimitedHitSounds) {
    InstallPvpMatchHooks();
    auto& pvp = engine.CreateObject("PVPGameManager").AddComponent<PVPGameManager>();
    GX::gd->cachedPVPGamemanager = &pvp;
    pvp.trf_shot_layer = &engine.CreateObject("PvpShots");
    auto& mine = engine.CreateObject("Mine").AddComponent<FriendUnit>();
    auto& theirs = engine.CreateObject("Theirs").AddComponent<FriendUnit>();
    for (FriendUnit* f : {&mine, &theirs}) {
        f->statData.MaxHealthPoint(kHp);
        f->unitType = E_UnitType::FRIEND;
    }
    auto& mineCamp = engine.CreateObject("MineCamp").AddComponent<PVPCamp>();
    auto& theirCamp = engine.CreateObject("TheirCamp").AddComponent<PVPCamp>();
    mineCamp.list_friend_unit = {&mine};
    theirCamp.list_friend_unit = {&theirs};
    pvp.cPlayerCamp = &mineCamp;
    pvp.cOpponentCamp = &theirCamp;
    hero->pvpType = E_PVPType::PVP;
    hero->gm = nullptr;
    // Facing -1 puts the hero on the opponent's side, so the heal has to reach theirCamp and leave
    // the player's camp alone.
    hero->SetDirection(-1);

    auto& heal = engine.CreateObject("Heal").AddComponent<Recovery_InstantShot>();
    heal.supportHitType = E_SupportHitType::FRIENDS;
    heal.healRate = 10;
    theirs.statData.HealthPoint(1);
    mine.statData.HealthPoint(1);
    heal.Fire(hero, &hero->Owner());
    EXPECT_EQ(heal.shotLayer.Get(), pvp.trf_shot_layer.Get());
    EXPECT_EQ(theirs.statData.HealthPoint(), 101) << "the owner's side (-1) only";
    EXPECT_EQ(mine.statData.HealthPoint(), 1);

    auto& audio = engine::Audio::Of(engine);
    // Counted from here, so sounds made earlier in the test do not matter.
    const std::size_t before = audio.Events().size();
    for (int i = 0; i < 5; ++i)
        pvp.PlayHitSfx(&mine, "hit");
    EXPECT_EQ(audio.Events().size() - before, 3u) << "three at once for a companion";
    // After 1.1 s the limit has room again and one more call gets through, giving 3 + 1 = 4.
    Advance(1.1);
    pvp.PlayHitSfx(&mine, "hit");
    EXPECT_EQ(audio.Events().size() - before, 4u);
    // The manager belongs to this test's engine, while the cached pointer lives in global data and
    // would otherwise dangle.
    GX::gd->cachedPVPGamemanager = nullptr;
}

} // namespace
} // namespace battle_test
