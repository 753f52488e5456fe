// The passives of the vehicles a player owns, met in the zone stage on the shipped accounts:
// the horse every account starts with (a tenth more gold on each of the new player's kills,
// the game speed while the account has seconds of it left, the potion's heal, the block the
// veteran's shield gives a chance to in the raid, and the party's speed), the silver wolf the
// coins buy and ride (ether, a heal on each kill, the boss poison that the new player's bomb
// then lays on a boss, summons that stay and the guard's defence), the griffon the champion's
// coins buy and ride (the meteor of its normal attacks, experience, the jump, defence on each
// kill and the dash's attack) and the golden griffon its VIP points buy and ride (the frost on
// monsters that hit the hero and the active skill's attack); and the companion bonuses of the
// veteran's party in its stats.

#include "StagePlayFixture.h"
#include "client/ClientScript.h"
#include "client/DungeonScripts.h"
#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/HitedLabel2.h"
#include "battle/MonCamp.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/CSkillGameSpeedData.h"
#include "data/tables/EquipTables.h"
#include "data/tables/UnitTables.h"
#include "rules/RuleTypes.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBufKinds.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "support/AccountScripts.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

/// The use options of a list by the key they were filed under.
bool Holds(const std::vector<std::shared_ptr<CTimeStatData>>& list, const std::string& uid, float value) {
    return std::ranges::any_of(list, [&](const auto& e) { return e && e->stat_uid == uid && e->option_value_1 == value; });
}

class VehiclePassivesStage : public StagePlayTest {
protected:
    HeroUnit* Hero() {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        return camp ? camp->cHero.Get() : nullptr;
    }
    GameManager* Stage() { return engine.FindComponent<GameManager>(); }

    /// From the lobby: the vehicle screen opened, the all tab's `cell` bought, ridden and the
    /// screen closed, with `id` then the ridden vehicle.
    void BuyAndRide(int cell, const std::string& name, const std::string& id) {
        Play(testing_support::BuyAndRideVehicleScript(cell, name));
        if (HasFatalFailure()) return;
        ASSERT_EQ(GX::pd->VehicleEquipSlot, id);
    }
    /// From the lobby into the stage of the zone picker.
    void ToTheZone() {
        Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid wave 1,\n");
    }
    /// Whether the hero's live options hold a unit option under `uid`.
    bool HeroHolds(const std::string& uid) {
        const HeroUnit* hero = Hero();
        return hero && hero->skill_effectList.contains(uid) && hero->skill_effectList.at(uid);
    }
    /// Plays on until the hero holds the timed stat `uid`; false after `seconds`.
    bool UntilTheHeroHoldsTheStat(const std::string& uid, double seconds) {
        return PlayUntil([&] { return Hero() && Hero()->statData.FindStat(uid) != nullptr; }, seconds);
    }
};

TEST_F(VehiclePassivesStage, TheBeginnersUnspentHalfMinuteOfTheHorsesSpeedRunsItsStageFasterUntilItIsUp) {
    StartServer(nullptr, Beginner());
    ToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_FLOAT_EQ(GX::pd->vehicleGameSpeedTime, 30.0f) << "the seconds the server keeps for the account";
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_001");
    // The real times of the stage's first frame at the horse's speed (the normal 1 and its 1.5)
    // and of the first frame after it back at the normal speed, and whether a later frame ran
    // faster again.
    double began = -1, ended = -1;
    bool fastAgain = false;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        if (!Stage()) return;
        const double now = engine.GetTime().UnscaledNow();
        const float scale = engine.GetTime().TimeScale();
        if (began < 0 && scale == 2.5f) began = now;
        if (ended >= 0 && scale > 1.0f) fastAgain = true;
        if (began >= 0 && ended < 0 && scale == 1.0f) ended = now;
    });
    ToTheZone();
    if (HasFatalFailure()) return;
    GameManager* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->isVehicleGameSpeed);
    ASSERT_TRUE(PlayUntil([&] { return began >= 0; }, 1)) << "the stage never ran at the horse's speed";
    ASSERT_TRUE(PlayUntil([&] { return ended >= 0; }, 40)) << "the horse's speed never ended";
    EXPECT_NEAR(ended - began, 30.0, 0.5) << "the half minute counts real time";
    EXPECT_FALSE(stage->isVehicleGameSpeed);
    EXPECT_EQ(GX::pd->vehicleGameSpeedTime, 0.0f);
    // The stage plays on at the normal speed.
    Play("wait 20\n");
    EXPECT_FALSE(fastAgain);
}

TEST_F(VehiclePassivesStage, TheNewPlayersKillsOnTheHorsePayATenthMoreGold) {
    // The monsters fallen since the stage's first frame and the account's gold then.
    std::vector<std::string> fallen;
    std::set<const BaseUnit*> alive;
    std::int64_t firstGold = -1;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        if (!Hero()) return;
        if (firstGold < 0) firstGold = GX::pd->GetOwnMoney("gold");
        std::set<const BaseUnit*> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->unitType != E_UnitType::MONSTER) continue;
            if (!unit->isDead) now.insert(unit);
            else if (alive.contains(unit)) fallen.push_back(unit->statData.UnitId());
        }
        alive = std::move(now);
    });
    StartServer();
    EnterStage();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_001");
    const GameManager* stage = Stage();
    ASSERT_NE(stage, nullptr);
    const MonCamp* camp = stage->monCamp.Get();
    ASSERT_NE(camp, nullptr);
    // Besides the horse's tenth, only the server's gold hot time adds to the new player's kills.
    ASSERT_EQ(stage->relicRateR18, 0);
    ASSERT_EQ(stage->relic_goldRate, 0);
    ASSERT_EQ(GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::GOLD_AMOUNT)], 0.0f);
    const float hotTime = static_cast<float>(MgrTime::Instance().GetAddRate_hot_time_event("gold")) / 100.0f;
    // Every kill of the first two waves is paid when the second is down.
    Play("said wave 2 down\n");
    if (HasFatalFailure()) return;
    const std::int64_t gained = GX::pd->GetOwnMoney("gold") - firstGold;
    ASSERT_FALSE(fallen.empty());
    // Each kill's pay by the shipped rows: its base from the monster's weight, the hot time's
    // share, and the horse's tenth of the base.
    std::int64_t withoutTheHorse = 0, tenths = 0;
    for (const std::string& unitId : fallen) {
        const MonDB* row = GX::gd->GetUnitMonDB(unitId);
        ASSERT_NE(row, nullptr) << unitId;
        const auto base = static_cast<std::int64_t>(camp->DropGoldWeight * static_cast<float>(row->gold_weight));
        withoutTheHorse += base + static_cast<std::int64_t>(static_cast<float>(base) * hotTime);
        tenths += base * 10 / 100;
    }
    ASSERT_GT(tenths, 0) << "no kill paid enough for its tenth to show";
    EXPECT_EQ(gained, withoutTheHorse + tenths) << fallen.size() << " kills pay " << withoutTheHorse << " and the horse's " << tenths;
}

TEST_F(VehiclePassivesStage, TheVeteranRidesTheWolfItsCoinsBuyBesideTheHorse) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\n");
    BuyAndRide(1, "은빛 늑대", "V_002");
    if (HasFatalFailure()) return;
    ToTheZone();
    HeroUnit* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroType, E_HeroType::VEHICLE) << "the hero rides the wolf";
    const GameData& gd = GX::gd;

    // The horse: a tenth more gold on every kill, the game-speed record of the stage, the heal of
    // a potion and the block of the hero.
    ASSERT_NE(gd.goods_skill_effectList.Find("gold_amount"), nullptr);
    EXPECT_EQ(*gd.goods_skill_effectList.Find("gold_amount"), 10);
    ASSERT_NE(gd.gameSpeedSkillData, nullptr);
    EXPECT_FLOAT_EQ(gd.gameSpeedSkillData->option_value, 1.5f);
    EXPECT_FLOAT_EQ(gd.gameSpeedSkillData->duration, 30.0f);
    EXPECT_TRUE(Holds(gd.use_potion_effectList, "health_up", 10)) << "the potion's heal";
    EXPECT_TRUE(hero->isBlock);
    EXPECT_TRUE(std::ranges::any_of(hero->hited_skill_effectList, [](const auto& e) { return e && e->stat_uid == "block"; }));

    // The wolf: a tenth more ether, summons that never leave, the boss poison and the guard.
    ASSERT_NE(gd.goods_skill_effectList.Find("soul_amount"), nullptr);
    EXPECT_EQ(*gd.goods_skill_effectList.Find("soul_amount"), 10);
    EXPECT_TRUE(HeroHolds("summon_time_unlimit"));
    ASSERT_TRUE(HeroHolds("boss_poisoning_rate_up"));
    EXPECT_FLOAT_EQ(hero->skill_effectList.at("boss_poisoning_rate_up")->option_value_1, 20.0f);
    EXPECT_TRUE(Holds(gd.use_guard_effectList, "defense_up", 10)) << "the guard's defence";
    // Each kill heals the hero for three seconds.
    ASSERT_TRUE(UntilTheHeroHoldsTheStat("kill_mon_recovery", 60)) << "no kill healed the hero";
    EXPECT_GT(hero->statData.FindStat("kill_mon_recovery")->HealthRegen, 0);
}

TEST_F(VehiclePassivesStage, TheNewPlayerOnTheWolfItsCoinsBuyPoisonsTheBossWithItsBomb) {
    StartServer();
    ToTheLobby();
    BuyAndRide(1, "은빛 늑대", "V_002");
    if (HasFatalFailure()) return;

    // The bosses the hero's own hits poisoned, and the poison rate the hero then held for one.
    std::set<std::string> poisonedBosses;
    float bossRate = 0;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const HeroUnit* hero = Hero();
        if (!hero) return;
        for (const HitBufPoisoning* poison : engine.FindComponents<HitBufPoisoning>(true))
            if (const BaseUnit* unit = poison->cUnit.Get();
                unit && !poison->isFinished && unit->monType == E_MonType::BOSS && poison->source.Get() == hero) {
                poisonedBosses.insert(unit->statData.UnitId());
                if (const auto it = hero->skill_effectList.find("boss_poisoning_rate_up");
                    it != hero->skill_effectList.end() && it->second)
                    bossRate = it->second->option_value_1;
            }
    });
    // The wand's bomb leaves a poison pad; the hero casts it on its own.
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) +
         "wait 2\nclick GameScene/UIManager/Dynamic_Low_Panel/Bottom/SkillAuto\n");
    if (HasFatalFailure()) return;
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->heroType, E_HeroType::VEHICLE) << "the hero rides the wolf";
    EXPECT_TRUE(PlayUntil([&] { return !poisonedBosses.empty(); }, 900)) << "the hero's bomb poisoned no boss";
    EXPECT_FLOAT_EQ(bossRate, 20.0f) << "the wolf's twenty points on the bomb's poison chance against a boss";
}

TEST_F(VehiclePassivesStage, TheChampionRidesTheGriffonItsCoinsBuyAndItsMeteorFalls) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    BuyAndRide(2, "그리폰", "V_003");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server->Account()["tbl_user"].value("user_immortal_coin", -1), 0) << "the griffon's 3000 coins";

    // The meteors of the hero's normal attacks, and whether a dash of the hero is under way.
    std::set<const ShotBase*> meteors;
    bool dashing = false;
    bool dashAttack = false; ///< the dash's attack stat seen while it lasted
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const HeroUnit* hero = Hero();
        if (!hero) return;
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            if (shot->owner.Get() == hero && shot->Owner().Name().starts_with("Meteor")) meteors.insert(shot);
        if (dashing && hero->statData.FindStat("attack_rate_up")) dashAttack = true;
    });

    ToTheZone();
    HeroUnit* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroType, E_HeroType::VEHICLE) << "the hero rides the griffon";
    GameManager* stage = Stage();
    ASSERT_NE(stage, nullptr);
    const GameData& gd = GX::gd;
    EXPECT_TRUE(stage->arti_vehicle_meteor);
    EXPECT_EQ(stage->rate_vehicle_meteor, 50);
    ASSERT_NE(gd.goods_skill_effectList.Find("exp_amount"), nullptr);
    EXPECT_EQ(*gd.goods_skill_effectList.Find("exp_amount"), 10);
    EXPECT_TRUE(HeroHolds("jump"));

    // A kill raises the hero's defence for five seconds.
    ASSERT_TRUE(UntilTheHeroHoldsTheStat("kill_mon_defense_rate_up", 60)) << "no kill raised the defence";
    EXPECT_GT(hero->statData.FindStat("kill_mon_defense_rate_up")->DefensePoint, 0);
    EXPECT_TRUE(PlayUntil([&] { return !meteors.empty(); }, 60)) << "no meteor of the hero fell";
    EXPECT_FALSE(stage->arti_meteor) << "the meteors are the griffon's, not a mystery box's";

    // The worn supernova shoes dash into the monster ahead; a dash that hits raises the attack.
    ASSERT_TRUE(DashIntoMonsters(20, [&] { return dashAttack; }, dashing)) << "no monster came ahead of the hero";
    EXPECT_TRUE(dashAttack) << "no dash of the hero raised its attack";
}

TEST_F(VehiclePassivesStage, TheChampionRidesTheGoldenGriffonWhichFreezesTheMonstersThatHitTheHero) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    BuyAndRide(3, "황금 그리폰", "V_004");
    if (HasFatalFailure()) return;

    // A monster newly frozen for the frost's two seconds in a frame in which the hero was hit
    // (the champion's set guards for three seconds when it freezes an attacker).
    std::set<const BaseUnit*> frozen, frostBitten;
    std::int64_t heroHp = -1;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const HeroUnit* hero = Hero();
        if (!hero) return;
        const std::int64_t hp = hero->statData.HealthPoint();
        std::set<const BaseUnit*> now;
        for (const HitBufFreez* freeze : engine.FindComponents<HitBufFreez>())
            if (const BaseUnit* unit = freeze->cUnit.Get(); unit && unit->unitType == E_UnitType::MONSTER) {
                now.insert(unit);
                if (heroHp > hp && !frozen.contains(unit) && freeze->remainUITime <= 2.0f) frostBitten.insert(unit);
            }
        frozen = std::move(now);
        heroHp = hp;
    });

    ToTheZone();
    HeroUnit* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroType, E_HeroType::VEHICLE) << "the hero rides the golden griffon";
    EXPECT_TRUE(Holds(GX::gd->use_skill_effectList, "attack_up", 10)) << "the active skill's attack";
    EXPECT_TRUE(std::ranges::any_of(hero->hited_skill_effectList, [](const auto& e) { return e && e->stat_uid == "freezing"; }));
    EXPECT_TRUE(PlayUntil([&] { return !frostBitten.empty(); }, 1500)) << "no monster that hit the hero froze";
}

TEST_F(VehiclePassivesStage, TheVeteransShieldBlocksTheRaidMonstersHitsOnTheHorse) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_001");

    // Per frame of the raid: the hit points the hero lost, filed as blocked when a block label
    // newly popped while the hero had no divine guard (whose hits show the same label); and the
    // hero's mount and block whenever it was hit.
    std::set<const HitedLabel2*> shownBlocks;
    std::int64_t heroHp = -1;
    std::vector<std::int64_t> blocked, unblocked;
    std::set<E_HeroType> mounts;
    std::set<float> blockRates;
    bool couldBlock = true;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const HeroUnit* hero = Hero();
        if (!hero) return;
        bool newBlock = false;
        std::set<const HitedLabel2*> now;
        for (const HitedLabel2* label : engine.FindComponents<HitedLabel2>())
            if (label->Owner().Name().starts_with("LabelBlock") && label->motion != HitedLabel2::Motion::None) {
                now.insert(label);
                newBlock = newBlock || !shownBlocks.contains(label);
            }
        shownBlocks = std::move(now);
        const std::int64_t hp = hero->statData.HealthPoint();
        if (heroHp > hp) {
            (newBlock && !hero->cDivineGuard ? blocked : unblocked).push_back(heroHp - hp);
            mounts.insert(hero->heroType);
            blockRates.insert(hero->statData.BlockRate());
            couldBlock = couldBlock && hero->isBlock;
        }
        heroHp = hp;
    });
    Play(client::DungeonRoadScript());
    if (HasFatalFailure()) return;
    EXPECT_EQ(mounts, std::set<E_HeroType>{E_HeroType::VEHICLE}) << "the hero rides the horse";
    EXPECT_TRUE(couldBlock) << "the horse lets the hero block";
    EXPECT_EQ(blockRates, std::set<float>{20.0f}) << "the shield's block chance";
    // A blocked hit takes 70 % off the monster's hit: each blocked loss is what is left of a hit
    // the hero took unblocked from the same monsters.
    ASSERT_FALSE(blocked.empty()) << "no monster's hit on the hero was blocked";
    for (const std::int64_t loss : blocked)
        EXPECT_TRUE(std::ranges::any_of(unblocked, [&](std::int64_t hit) {
            return hit > loss && loss == hit - static_cast<std::int64_t>(static_cast<float>(hit) * 0.7f);
        })) << "a blocked hit cost " << loss;
}

TEST_F(VehiclePassivesStage, TheVeteransPartyAndHorseRaiseItsStats) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\n");
    ToTheZone();
    const UnitCamp* camp = engine.FindComponent<UnitCamp>();
    ASSERT_NE(camp, nullptr);
    const GameData& gd = GX::gd;
    // The healer F_006's command skill: the hero's attack, and the defence of everyone.
    ASSERT_NE(gd.dicFriendHeroStatData.Find("attack_up"), nullptr);
    EXPECT_EQ(*gd.dicFriendHeroStatData.Find("attack_up"), 5);
    ASSERT_NE(gd.dicFriendAllStatData.Find("defense_up"), nullptr);
    EXPECT_GT(*gd.dicFriendAllStatData.Find("defense_up"), 0);
    // The horse's 5 speeds the whole party: the hero runs at its weapon's speed plus 5, each
    // companion at its table speed plus 5.
    const auto weapon = GX::pd->GetEquippedEquip_current_page(0);
    ASSERT_NE(weapon, nullptr);
    const EquipDB* weaponRow = gd.GetEquipDB(weapon->EquipId);
    ASSERT_NE(weaponRow, nullptr);
    ASSERT_NE(camp->cHero.Get(), nullptr);
    EXPECT_FLOAT_EQ(camp->cHero->statData.unitData->MoveSpeed, weaponRow->move_speed + 5.0f) << weapon->EquipId;
    std::size_t companions = 0;
    for (const auto& handle : camp->friendUnitList) {
        const FriendUnit* unit = handle.Get();
        if (!unit) continue;
        const FriendDB* row = gd.GetUnitFriendDB(unit->statData.unitData->UnitId);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(unit->statData.unitData->MoveSpeed, row->move_speed + 5.0f) << row->unit_id;
        ++companions;
    }
    EXPECT_EQ(companions, 6u);
}

} // namespace
} // namespace stageplay
