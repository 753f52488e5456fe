/*
 * Takes a hero and companions through stage starts, deaths, revivals, boosts and time limits, and
 * checks which units exist and what they received. Game tables and player data are changed first,
 * then MakeCamp builds the camp and StartStage places the party or repairs it. Party members are
 * followed by slot through LivingSlots and InSlot, while the shared applied list records which
 * skill effect reached which target. Because a later start remakes only the dead, tests clear that
 * list before the step they want to measure. Removed objects are looked for only after a further
 * engine frame.
 */
#include "PartyTestSupport.h"
#include "battle/UnitMoveOption.h"
#include "wire/StageRecords.h"
#include "skills/CShotData.h"
#include "battle/MonCamp.h"
#include "ui/LineMsg.h"
#include "battle/UIManager.h"
#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/physics/Layers.h"
#include "state/GX.h"

#include <cmath>

namespace party_test {
namespace {

using Slots = std::vector<std::int32_t>;

// Position relative to the parent layer, which can differ from the world position that the first
// test also reads for the hero.
engine::Vec3 Local(const BaseUnit& unit) {
    return unit.GetTransform().LocalPosition();
}

// On an open map the party stands in place at once. A companion's spot is pos_friends at its own
// slot index, so the one in slot 5 uses entry 5 although only three companions exist.
TEST_F(PartyTest, OpenMapPlacesTheHeroAndTheCompanionsByPartyIndex) {
    MakeCamp(false);
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(gm->cHero.Get(), hero);
    EXPECT_EQ(gm->t_camUnit.Get(), &hero->Owner());
    // The hero shares the player's data object, so a change to one is visible in the other.
    EXPECT_EQ(hero->statData.unitData, GX::pd->heroData) << "the hero works on the player's record";
    EXPECT_EQ(hero->unitType, E_UnitType::HERO);
    EXPECT_EQ(hero->camp.Get(), camp);
    EXPECT_GT(hero->statData.HealthPoint(), 0);
    EXPECT_EQ(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint());
    const engine::Vec3 h = hero->GetTransform().Position();
    EXPECT_FLOAT_EQ(h.x, 2.0f);
    EXPECT_FLOAT_EQ(h.y, -1.0f);
    EXPECT_FLOAT_EQ(Local(*hero).z, -1.0f) << "depth follows height";

    // The occupied slots have gaps, which is what makes a slot index differ from a position in the
    // list.
    ASSERT_EQ(LivingSlots(), (Slots{0, 2, 5}));
    for (std::int32_t slot : {0, 2, 5}) {
        FriendUnit* unit = InSlot(slot);
        // The x coordinate is shifted by 2, the same x at which the hero stands; y is taken over
        // and also used as depth.
        const engine::Vec2 at = camp->pos_friends[static_cast<std::size_t>(slot)];
        EXPECT_FLOAT_EQ(Local(*unit).x, at.x + 2.0f) << slot;
        EXPECT_FLOAT_EQ(Local(*unit).y, at.y) << slot;
        EXPECT_FLOAT_EQ(Local(*unit).z, at.y) << slot;
        EXPECT_EQ(unit->unitType, E_UnitType::FRIEND);
        EXPECT_EQ(unit->Owner().Parent(), layers[0]);
        EXPECT_EQ(unit->Owner().Layer(), engine::Layers::NameToLayer("UnitLayer"));
        EXPECT_GT(unit->statData.MaxHealthPoint(), 0) << "stats from the companion rules";
        // The camp's origin record must match the fresh stats, because later boosts are calculated
        // from it.
        EXPECT_EQ(camp->orgFriendDataList[static_cast<std::size_t>(slot)]->AttackPoint,
                  unit->statData.AttackPoint());
    }
}

// On a blocked map the party enters from x = -8 and cannot act until it arrives. Places are given
// by list position here: the companion of slot 5 is third in the list and goes to pos_friends[2].
TEST_F(PartyTest, BlockedMapWalksThePartyInByListPosition) {
    MakeCamp(true);
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->unable);
    EXPECT_FLOAT_EQ(Local(*hero).x, -8.0f);
    EXPECT_FLOAT_EQ(Local(*hero).y, -1.0f);
    const std::vector<FriendUnit*> party = camp->GetFriendUnits();
    ASSERT_EQ(party.size(), 3u);
    for (std::size_t k = 0; k < party.size(); ++k) {
        EXPECT_TRUE(party[k]->unable);
        EXPECT_FLOAT_EQ(Local(*party[k]).x, -8.0f);
        EXPECT_FLOAT_EQ(Local(*party[k]).y, camp->pos_friends[k].y) << "slot of list position " << k;
    }
    // Still inside the first second, so nobody has moved.
    Advance(0.9);
    EXPECT_FLOAT_EQ(Local(*hero).x, -8.0f) << "the walk waits 1 s";
    // Brings the total to 3.2 s, enough for the wait of 1 s and the walk from -8 to 2.
    Advance(2.3);
    EXPECT_FLOAT_EQ(Local(*hero).x, 2.0f);
    EXPECT_FALSE(hero->unable);
    for (std::size_t k = 0; k < party.size(); ++k) {
        EXPECT_FLOAT_EQ(Local(*party[k]).x, camp->pos_friends[k].x + 2.0f) << k;
        EXPECT_FALSE(party[k]->unable);
    }
}

// The second start must do the work of a first start for the dead companion alone. The living keep
// their objects and are healed, and they do not receive the party skills a second time.
TEST_F(PartyTest, ADeadCompanionAloneIsRemadeAndReceivesThePartySkillsAgain) {
    GiveSkill("F_A", "S_PARTY", {Effect("E_PARTY", "stat_option", "friend")});
    SkillEffectDB set = Effect("E_SET", "unit_option", "all");
    set.target_skill = "friend";
    GX::gd->skillEffectDBDic.TryAdd("E_SET", set);
    // The second id has no row in the effect table, so the start has to pass over it without
    // applying anything.
    GX::gd->listSkillEffectId_equip_set = {"E_SET", "E_NOT_IN_TABLE"};
    MakeCamp();
    StartStage();
    EXPECT_EQ(AppliedOf("stat_friend").size(), 3u) << "the party skill reaches every companion";
    // Drops the effects of the first start, so that the counts below belong to the second one.
    applied.clear();
    HeroUnit* hero = camp->cHero.Get();
    hero->statData.HealthPoint(hero->statData.MaxHealthPoint() - 7);

    FriendUnit* hurt = InSlot(0);
    // The value is a change and not a new total: the companion loses some health but stays among
    // the living.
    hurt->SetHealthPoint(-10);
    Kill(*InSlot(2));
    EXPECT_EQ(camp->GetDeadFriendList(), (Slots{2}));
    EXPECT_EQ(LivingSlots(), (Slots{0, 5}));

    StartStage();
    // The remade companion is appended to the end of the list, so the order is no longer that of
    // the slots.
    EXPECT_EQ(LivingSlots(), (Slots{0, 5, 2}));
    EXPECT_TRUE(camp->GetDeadFriendList().empty());
    EXPECT_EQ(InSlot(0), hurt) << "the living keep their units";
    EXPECT_EQ(hurt->statData.HealthPoint(), hurt->statData.MaxHealthPoint());
    FriendUnit* remade = InSlot(2);
    EXPECT_EQ(remade->statData.HealthPoint(), remade->statData.MaxHealthPoint());
    const auto again = AppliedOf("stat_friend");
    // One effect and not three: only the remade companion was missing the party skill.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].target, remade);
    const auto setEffects = AppliedOf("unit");
    ASSERT_EQ(setEffects.size(), 1u) << "the equip-set companion effect, for the re-made only";
    EXPECT_EQ(setEffects[0].target, remade);
    EXPECT_EQ(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint() - 7)
        << "a normal stage keeps the hero's";
}

// Unlike a normal start, a revival brings the hero back to full health as well and clears the
// defeat flag.
TEST_F(PartyTest, ReviveRestoresTheWholePartyAndGuardsTheHeroForASecond) {
    MakeCamp();
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    // Nearly dead, so that the return to full health can be seen.
    hero->statData.HealthPoint(1);
    Kill(*InSlot(0));
    Kill(*InSlot(5));
    GX::gd->isDefeat = true;

    camp->Revive();
    // The frame gives the replaced companion objects time to leave the layer before its children
    // are counted.
    engine.Frame();
    EXPECT_FALSE(GX::gd->isDefeat);
    EXPECT_TRUE(camp->isRevived);
    EXPECT_EQ(LivingSlots(), (Slots{0, 2, 5}));
    EXPECT_TRUE(camp->GetDeadFriendList().empty());
    EXPECT_EQ(layers[0]->ChildCount(), 4u) << "the old companion objects are gone";
    EXPECT_EQ(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint());
    // During the guard, damage of 1000 is reduced to 0. After 1.2 s the same call returns the full
    // 1000.
    EXPECT_EQ(hero->GetDivineGuardDamage(1000), 0);
    Advance(1.2);
    EXPECT_EQ(hero->GetDivineGuardDamage(1000), 1000);
}

// Each CalcLimitTime call counts 0.1 s, so a limit of 60 needs about 600 calls. A dead hero stops
// the count, and a cleared monster camp makes the expiry harmless.
TEST_F(PartyTest, TheTimeLimitEndsTheStageAfterItsTicksUnlessTheMonstersAreBeaten) {
    MakeCamp();
    StartStage();
    // Puts the game into the playing state before the limit is counted.
    gm->sceneType = GameType::E_SceneType::GAME_PLAY;
    camp->LimitTime = 60.0f;
    camp->cHero->isDead = true;
    camp->CalcLimitTime();
    EXPECT_FLOAT_EQ(camp->LimitTime_flew, 0.0f) << "no count while the hero is dead";
    camp->cHero->isDead = false;

    class ClearedCamp : public MonCamp {
        [[nodiscard]] bool IsClear() const override { return true; }
    };
    engine::GameObject& cleared = engine.CreateObject("MonCamp");
    gm->monCamp = &cleared.AddComponent<ClearedCamp>();
    // One tick from here gives 60.05, past the limit, so the expiry is met by a single call.
    camp->LimitTime_flew = 59.95f;
    camp->CalcLimitTime();
    EXPECT_TRUE(hud->cLineMsg->lastMsg.empty());
    EXPECT_FALSE(GX::gd->isDefeat) << "an expiry after the clear does nothing";
    // Without this reset the camp would still count as cleared, and the loop below would never see
    // a defeat.
    gm->monCamp = nullptr;

    camp->LimitTime_flew = 0.0f;
    int ticks = 0;
    while (!GX::gd->isDefeat) {
        camp->CalcLimitTime();
        ++ticks;
        // Stops the loop if the defeat never comes.
        ASSERT_LT(ticks, 1000);
    }
    EXPECT_NEAR(ticks, 600, 1) << "a float sum of steps of 0.1";
    // The counter starts over at the expiry.
    EXPECT_FLOAT_EQ(camp->LimitTime_flew, 0.0f);
    EXPECT_EQ(hud->cLineMsg->lastMsg, "TIME OVER");
    EXPECT_FLOAT_EQ(hud->cLineMsg->lastSeconds, 3.0f);
    // Here the stage ends only some time after the defeat flag is set, so time has to pass first.
    Advance(1.0);
    EXPECT_TRUE(GameOver()) << "the defeat ends the stage";
}

// The limit comes from the entry row whose key equals startDungeonIndex. Two seconds are 20 ticks,
// and the loop's 25 leave a little room for the float sum.
TEST_F(PartyTest, AnExtraDungeonTakesItsLimitFromTheEntryAndEndsWithoutAContinue) {
    auto& gd = *GX::gd;
    gd.stageMode = GameType::E_StageMode::EXTRA_DUNGEON;
    gd.startDungeonIndex = 4;
    StageEntryDB entry;
    entry.StageTimeLimit = 2;
    gd.dicExtraDungeonEntryDB.TryAdd(4, entry);
    MakeCamp();
    StartStage();
    gm->sceneType = GameType::E_SceneType::GAME_PLAY;
    EXPECT_FLOAT_EQ(camp->LimitTime, 2.0f);
    for (int tick = 0; tick < 25 && !gd.isDefeat; ++tick)
        camp->CalcLimitTime();
    EXPECT_TRUE(gd.isDefeat);
    // Read without advancing time, in contrast to the normal stage above.
    EXPECT_TRUE(GameOver()) << "at once, no continue offer";
}

// The first argument is a position in the list of the dead and not a slot number. With slots 2 and
// 5 dead, only 0 and 1 are valid, and 2 is rejected although it is also the number of a dead slot.
TEST_F(PartyTest, RevivalFriendChecksItsIndexAndASlotThatCannotBeMade) {
    MakeCamp();
    StartStage();
    Kill(*InSlot(2));
    Kill(*InSlot(5));
    EXPECT_EQ(camp->GetDeadFriendList(), (Slots{2, 5}));

    camp->RevivalFriend(-1, 1.0f);
    camp->RevivalFriend(2, 1.0f);
    EXPECT_EQ(camp->GetDeadFriendList(), (Slots{2, 5})) << "an index outside the list changes nothing";

    // Slot 2's companion left the page: it cannot come back, and leaves the list.
    GX::pd->equipped_slot_friend[0][2].reset();
    camp->RevivalFriend(0, 0.5f);
    // The list shrinks even though nobody came back, so a slot that cannot be filled does not
    // block those behind it.
    EXPECT_EQ(camp->GetDeadFriendList(), (Slots{5}));
    EXPECT_EQ(LivingSlots(), (Slots{0}));

    // Index 0 now means slot 5, since slot 2 has left the list.
    camp->RevivalFriend(0, 0.5f);
    FriendUnit* back = InSlot(5);
    ASSERT_NE(back, nullptr);
    // The second argument is the share of the maximum health, with the fraction dropped: a maximum
    // of 101 would give 50.
    EXPECT_EQ(back->statData.HealthPoint(),
              static_cast<std::int64_t>(static_cast<float>(back->statData.MaxHealthPoint()) * 0.5f));
    EXPECT_TRUE(camp->GetDeadFriendList().empty());
}

TEST_F(PartyTest, TheDungeonRuleBarsACompanionWithoutLeavingAGap) {
    // A daily dungeon whose rule bars rangers.
    auto& gd = *GX::gd;
    gd.stageMode = GameType::E_StageMode::EXTRA_DUNGEON;
    ExtraDungeonDB dungeon;
    // The same key has to appear in the row, in extra_dungeon_key and in the table for the dungeon
    // to be found.
    dungeon.dungeon_id = "D_1";
    dungeon.use_friend = 1;
    gd.extra_dungeon_key = "D_1";
    gd.extraDungeonDBDic.TryAdd("D_1", dungeon);
    // These checks confirm the set-up itself. Without them a missing dungeon or rule would show up
    // only as an unexpected party.
    ASSERT_TRUE(gd.IsExtraDungeon());
    ASSERT_NE(gd.GetExtraDungeonDB("D_1"), nullptr);
    gd.dungeonType = static_cast<std::int32_t>(GameType::E_DungeonType::DAILY);
    T_WEB_SERVER_DUNGEON_LIMIT rule;
    rule.f_attacktype01 = "ranger";
    gd.dungeonRule = std::make_shared<T_WEB_SERVER_DUNGEON_LIMIT>(rule);
    ASSERT_GT(gd.IsLimitDungeonRule(GameType::E_DUNGEON_RULE::F_ATTACK_TYPE01), 0);

    MakeCamp();
    StartStage();
    EXPECT_EQ(LivingSlots(), (Slots{0, 5}));
    // With slot 5 dead, the next start has someone to remake, and it must not bring in the barred
    // companion along with it.
    Kill(*InSlot(5));
    StartStage();
    EXPECT_EQ(LivingSlots(), (Slots{0, 5})) << "the barred slot never counts as dead";
}

// Evolution shows in two ways. One companion takes over another unit id along with its template;
// the other keeps its id and changes only to the template whose name ends in _Evo.
TEST_F(PartyTest, EvolvedCompanionsUseTheirEvolvedTemplates) {
    AddCompanion(1, "F_7_Bahamut", "magician", "F_7_Kelahan");
    // The evolved id needs a row of its own, so the original's row is copied under it.
    GX::gd->dicUnitFriendDB.TryAdd("F_7_Kelahan", *GX::gd->dicUnitFriendDB.Find("F_7_Bahamut"));
    AddUnitTemplate("Prefabs/Unit/Friend/F_B_Evo/F_B_Evo", "FriendUnit");
    // Only the ids in this list count as evolved.
    GX::gd->friendEvolutionList = {"F_7_Bahamut", "F_B"};
    MakeCamp();
    StartStage();
    EXPECT_EQ(InSlot(1)->Owner().Name(), "F_7_Kelahan");
    EXPECT_EQ(InSlot(1)->statData.UnitId(), "F_7_Kelahan");
    EXPECT_EQ(InSlot(2)->Owner().Name(), "F_B_Evo");
    EXPECT_EQ(InSlot(2)->statData.UnitId(), "F_B");
}

// Changing one companion's race in its table row is enough to make it the only one affected by the
// two registered skills.
TEST_F(PartyTest, UndeadCompanionsMeetTheRegisteredSpecialSkills) {
    std::vector<BaseUnit*> necklace;
    auto probe = std::make_shared<SpecialSkillProbe>();
    probe->log = &necklace;
    GX::gd->dicUnitFriendDB.Find("F_C")->use_race = "undead";
    MakeCamp();
    gm->AddSpecialSkill("devils_necklace_1", probe); // the camp's creation empties the registry
    gm->AddSpecialSkill("demon_bone_cloth_1", std::make_shared<EquipSetSpecialSkill>());
    StartStage();
    FriendUnit* undead = InSlot(5);
    EXPECT_EQ(necklace, (std::vector<BaseUnit*>{undead}));
    const std::int64_t max = undead->statData.MaxHealthPoint();
    // The second skill takes half of the maximum, with the fraction cut off the loss: a maximum of
    // 101 loses 50 and leaves 51.
    EXPECT_EQ(undead->statData.HealthPoint(),
              max - static_cast<std::int64_t>(static_cast<float>(max) * 0.5f));
    // A companion that is not undead stays at full health.
    EXPECT_EQ(InSlot(0)->statData.HealthPoint(), InSlot(0)->statData.MaxHealthPoint());
}

// With a limit of 1, one holder's skill reaches three companions and gives 3 effects. A limit of 0
// means no limit, so three holders times three companions give 9.
TEST_F(PartyTest, APartySkillTakesEffectForItsFirstLimitCountHolders) {
    // One skill held by all three companions: limited to one holder, then unlimited.
    for (const auto& [limit, expected] : {std::pair{1, 3u}, std::pair{0, 9u}}) {
        applied.clear();
        // The tables are emptied so that the skill of the previous pass, with its other limit,
        // cannot remain.
        GX::gd->newSkillDBDic = {};
        GX::gd->skillEffectDBDic = {};
        for (const Member& m : kParty) {
            // Overwrites the five skill ids of each member before the shared skill is given, so
            // both passes begin alike.
            GX::gd->dicUnitFriendDB.Find(m.id)->skill_id = {"~", "~", "~", "~", "~"};
            GiveSkill(m.id, "S_SHARED", {Effect("E_SHARED", "stat_option", "friend")}, limit);
        }
        MakeCamp();
        StartStage();
        EXPECT_EQ(AppliedOf("stat_friend").size(), expected) << "limit " << limit;
        // The old party must be gone before the next pass builds a new camp.
        for (FriendUnit* unit : camp->GetFriendUnits())
            unit->Owner().Destroy();
        camp->cHero->Owner().Destroy();
        engine.Frame();
    }
}

// One skill carries effects that differ in target and check, and each receiving side must pick out
// its own. The hero and the companions are served by separate calls, so they are measured one
// after the other.
TEST_F(PartyTest, PartySkillsReachTheHeroAndTheCompanionsByTargetAndCheck) {
    SkillEffectDB heroHit = Effect("E_HERO_HIT", "hit_option", "hero");
    heroHit.shot_index = 9;
    SkillEffectDB tankOnly = Effect("E_TANK", "unit_option", "friend");
    tankOnly.check = "attack_type";
    tankOnly.check_value_str = "tanker";
    SkillEffectDB groundUnit = Effect("E_GROUND", "unit_option", "all");
    groundUnit.check = "ground_type";
    groundUnit.check_value_str = "";
    GiveSkill("F_B", "S_MIX",
              {heroHit, Effect("E_HERO_STAT", "stat_option", "all"), tankOnly, groundUnit,
               Effect("E_SELF", "stat_option", "self")});
    MakeCamp();
    auto extra = std::make_shared<CShotData>();
    // The hero's attack list is filled by its skill set; two shots stand for it here.
    GX::pd->heroData->Level = 10;
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    // Two shots are needed to show that shot index 9 means the whole list and not a single entry.
    hero->shot_normalAttackList = {std::make_shared<CShotData>(), extra};
    // The stage start has already applied the skill once; only the explicit call below is to be
    // counted.
    applied.clear();
    camp->SetSkillFriendToHero();
    const auto hits = AppliedOf("hit");
    ASSERT_EQ(hits.size(), 2u) << "shot index 9 reaches every shot of the list";
    EXPECT_EQ(hits[1].target, extra.get());
    EXPECT_EQ(AppliedOf("stat_hero").size(), 1u);
    // E_TANK is meant for companions, so the one unit effect that can reach the hero is E_GROUND
    // with its target "all".
    ASSERT_EQ(AppliedOf("unit").size(), 1u) << "the hero takes unit options without a check";
    EXPECT_EQ(AppliedOf("unit")[0].target, hero);

    applied.clear();
    camp->SetSkillFriendToFriend(camp->friendUnitList);
    const auto units = AppliedOf("unit");
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].target, InSlot(0))
        << "only the tanker; a ground-type check never passes a unit option";
    // E_SELF is not among them: if its holder received it here as well, the count would be four.
    ASSERT_EQ(AppliedOf("stat_friend").size(), 3u) << "the 'all' stat option, every companion";
}

// A boost adds a share of the origin stats and not of the current ones. With an origin attack of
// 100 and a rate of 0.1 it adds 10, and a second call while it is active adds nothing more.
TEST_F(PartyTest, BoostsAddOneDeltaFromTheOriginStatsAndLeaveCleanly) {
    MakeCamp();
    camp->statUpAttackRate = 0.1f;
    camp->statUpDefenseRate = 0.2f;
    camp->speedUpMoveSpeedRate = 0.5f;
    camp->speedUpAttackSpeedRate = 0.25f;
    StartStage();
    engine.Frame(); // the companions' start step hangs their auras
    HeroUnit* hero = camp->cHero.Get();
    FriendUnit* tank = InSlot(0);
    // Taken before the boosts, as the values that must return exactly once they are removed.
    const std::int64_t heroAttack = hero->statData.AttackPoint();
    const std::int64_t tankDefense = tank->statData.DefensePoint();
    const float tankSpeed = tank->statData.MoveSpeed();

    camp->SetStatUp();
    camp->SetStatUp();
    camp->SetSpeedUp();
    EXPECT_TRUE(camp->isStatUp);
    EXPECT_EQ(hero->statData.AttackPoint(),
              heroAttack +
                  static_cast<std::int64_t>(static_cast<float>(camp->orgHeroData->AttackPoint) * 0.1f));
    // Whole-number stats drop the fraction of the added share; the move speed below is a float and
    // keeps it.
    EXPECT_EQ(tank->statData.DefensePoint(),
              tankDefense + static_cast<std::int64_t>(
                                static_cast<float>(camp->orgFriendDataList[0]->DefensePoint) * 0.2f));
    EXPECT_FLOAT_EQ(tank->statData.MoveSpeed(), tankSpeed + camp->orgFriendDataList[0]->MoveSpeed * 0.5f);
    ASSERT_NE(tank->cSpeedUp.Get(), nullptr);
    EXPECT_TRUE(tank->cSpeedUp->Owner().ActiveSelf());

    // Takes off the same amount that was added. A remainder left behind here would build up with
    // repeated boosts.
    camp->RestoreStatUp();
    camp->RestoreSpeedUp();
    EXPECT_EQ(hero->statData.AttackPoint(), heroAttack);
    EXPECT_EQ(tank->statData.DefensePoint(), tankDefense);
    EXPECT_FLOAT_EQ(tank->statData.MoveSpeed(), tankSpeed);
    EXPECT_FALSE(tank->cSpeedUp->Owner().ActiveSelf());
    Advance(1.0);
    // The companion's scale must also be back at 1 once a second has passed.
    EXPECT_FLOAT_EQ(tank->GetTransform().LocalScale().y, 1.0f);
}

// Stopping a stage disables the party but removes its summons, and the next start enables the
// party again.
TEST_F(PartyTest, StopPauseAndTheNextStartReachTheWholePartyAndItsSummons) {
    MakeCamp();
    StartStage();
    engine::GameObject& summoned = engine.CreateObject("Summoned");
    // Registers the object under a unit key, as a summon that the camp has to find and destroy.
    gm->summonFriendCountDic["F_SKELETON"].emplace_back(&summoned);
    camp->StopUnit();
    EXPECT_TRUE(camp->cHero->unable);
    for (FriendUnit* unit : camp->GetFriendUnits())
        EXPECT_TRUE(unit->unable);
    EXPECT_TRUE(gm->summonFriendCountDic["F_SKELETON"].empty());
    // The registry is empty at once, while the object itself is looked for only after a frame.
    engine.Frame();
    EXPECT_EQ(engine.FindObject("Summoned"), nullptr);

    // The pause carries its own duration of 2 s, so no second call is needed to end it.
    camp->PauseUnit(true, 2.0f);
    EXPECT_TRUE(InSlot(5)->forceStop);
    Advance(2.1);
    EXPECT_FALSE(InSlot(5)->forceStop);
    EXPECT_FALSE(camp->cHero->forceStop);

    // A summoned companion is removed at the next start, a listed party member is not.
    FriendUnit* summon = InSlot(2);
    // Both units are put on the removal list, but only the one marked as a summon may be
    // destroyed.
    summon->isSummonUnit = true;
    camp->destroyUnitOnNextStageList = {summon, InSlot(0)};
    // Set before the start, because the start hands this speed to the companions.
    gm->fSkuld_move_speed = 0.6f;
    StartStage();
    EXPECT_TRUE(camp->destroyUnitOnNextStageList.empty());
    EXPECT_FALSE(camp->cHero->unable) << "re-armed";
    EXPECT_FLOAT_EQ(InSlot(0)->statData.SkuldSpeed, 0.6f);
    // The removal asked for by the start shows after this frame.
    engine.Frame();
    EXPECT_EQ(InSlot(2), nullptr);
    EXPECT_NE(InSlot(0), nullptr);
}

// The table row is changed after the stage has begun, so the new values can only arrive through
// the refresh. Companions change too, because their attack is derived from the hero's.
TEST_F(PartyTest, RefreshHeroStatusRebuildsTheHeroAndTheCompanionsFromTheRules) {
    MakeCamp();
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    FriendUnit* tank = InSlot(0);
    const std::int64_t heroAttack = hero->statData.AttackPoint();
    const std::int64_t tankAttack = tank->statData.AttackPoint();
    hero->statData.HealthPoint(1);
    GX::gd->dicHeroLevelDB.Find(10)->attack_point = 300;

    camp->RefreshHeroStatus();
    EXPECT_GT(hero->statData.AttackPoint(), heroAttack);
    // The origin record has to follow the rebuild, or later boosts would be counted from the old
    // stats.
    EXPECT_EQ(camp->orgHeroData->AttackPoint, hero->statData.AttackPoint());
    EXPECT_EQ(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint()) << "at full health";
    EXPECT_GT(tank->statData.AttackPoint(), tankAttack) << "a share of the hero's new attack";
    EXPECT_EQ(camp->orgFriendDataList[0]->AttackPoint, tank->statData.AttackPoint());
}

// A successful check is not only a question: it also starts the cool-down under the effect's
// stat_uid, so asking twice in a row gives null the second time.
TEST_F(PartyTest, CheckRevivalNeedsALivingCompanionAndStartsTheCoolDown) {
    MakeCamp();
    StartStage();
    HeroUnit* hero = camp->cHero.Get();
    auto row = std::make_shared<CTimeStatData>();
    row->stat_uid = "revival";
    row->cooldown = 30;
    row->option_value_1 = 50;
    // The list is keyed by the effect's kind, "revival", while the cool-down uses the stat_uid
    // inside the row.
    hero->skill_effectList["revival"] = row;

    EXPECT_EQ(camp->CheckRevival(), row);
    EXPECT_TRUE(hero->coolTimer.Contains("revival"));
    EXPECT_EQ(camp->CheckRevival(), nullptr) << "cooling down";

    // A copy with another stat_uid is not cooling down, so the null at the end can only come from
    // the dead party.
    auto fresh = std::make_shared<CTimeStatData>(*row);
    fresh->stat_uid = "revival_2";
    hero->skill_effectList["revival"] = fresh;
    for (FriendUnit* unit : camp->GetFriendUnits())
        Kill(*unit);
    EXPECT_EQ(camp->CheckRevival(), nullptr) << "no companion alive";
}

// Fills a data record for a unit that does not come from the party page. Fractions of whole-number
// stats are cut and not rounded: 1234.9 becomes 1234 and 77.5 becomes 77.
TEST_F(PartyTest, MakeUnitDataFillsASummonFromItsCompanionRow) {
    FriendDB* row = GX::gd->dicUnitFriendDB.Find("F_C");
    row->data_name = "Skeleton";
    row->unit_grade = 3;
    row->health_point_max = 1234.9f;
    row->attack_point_max = 77.5f;
    row->move_speed = 1.5f;
    row->attack_delay_max = 2.0f;
    row->attack_type = "fire_attack_point";
    row->resist = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    MakeCamp();
    BaseUnit& summon = MakeUnit(E_UnitType::FRIEND);
    // The id must be set first, since it selects the table row.
    summon.statData.UnitId("F_C");
    const std::shared_ptr<UnitData> data = camp->MakeUnitData(&summon);
    // The returned record is the one the unit now uses, not a separate copy.
    ASSERT_EQ(data, summon.statData.unitData);
    EXPECT_EQ(data->Name, "Skeleton");
    EXPECT_EQ(data->Level, 1);
    EXPECT_EQ(data->Grade, 3);
    EXPECT_EQ(data->HealthPoint, 1234);
    EXPECT_EQ(data->MaxHealthPoint, 1234);
    EXPECT_EQ(data->AttackPoint, 77);
    EXPECT_FLOAT_EQ(data->AttackSpeed, 1.0f);
    EXPECT_FLOAT_EQ(data->AttackDelay, 2.0f);
    EXPECT_EQ(data->AttackType, GameData::GetAttackAttrType("fire_attack_point"));
    // The last of nine values, which shows that the whole resistance list was taken over.
    EXPECT_EQ(data->Resist[8], 9);
}

// The held unit is released when its target's health share is at or below moveHp. 600 of 1000 is
// 0.6 and holds; 500 of 1000 is exactly 0.5 and releases. A maximum of 0, which has no share, and
// a destroyed target both release as well.
TEST_F(PartyTest, TheHoldComponentReleasesAtTheThresholdAndToleratesItsTarget) {
    struct Case {
        const char* name;
        std::int64_t targetHp, targetMax;
        bool destroyTarget;
        bool released;
    };
    for (const Case& c : {Case{"above", 600, 1000, false, false}, Case{"at", 500, 1000, false, true},
                          Case{"max 0", 0, 0, false, true}, Case{"destroyed", 600, 1000, true, true}}) {
        BaseUnit& target = MakeUnit(E_UnitType::MONSTER, c.targetMax);
        target.statData.HealthPoint(c.targetHp);
        BaseUnit& held = MakeUnit(E_UnitType::MONSTER);
        held.statData.MoveSpeed(2.0f);
        auto& hold = held.Owner().AddComponent<UnitMoveOption>();
        // The target and the threshold are set before the first frame, in which the component
        // takes hold.
        hold.targetunit = &target;
        hold.moveHp = 0.5f;
        engine.Frame();
        // The speed of 2 is replaced by 0 and has to be given back unchanged on release.
        EXPECT_FLOAT_EQ(held.statData.MoveSpeed(), 0.0f) << "held from the start";
        if (c.destroyTarget) target.Owner().Destroy();
        // Allows a little over a second for the release, which need not follow at once.
        Advance(1.1);
        EXPECT_FLOAT_EQ(held.statData.MoveSpeed(), c.released ? 2.0f : 0.0f) << c.name;
        held.Owner().Destroy();
        // In the last case the target has already been destroyed above and must not be touched
        // again.
        if (!c.destroyTarget) target.Owner().Destroy();
        engine.Frame();
    }
}

} // namespace
} // namespace party_test
