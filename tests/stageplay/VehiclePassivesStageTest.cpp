// The passives of the vehicles a player owns, met in the zone stage on the shipped accounts:
// the horse every account starts with (gold, the game speed while the account has seconds of
// it left, the potion's heal, the block and the party's speed), the silver wolf the veteran's coins buy and rides (ether,
// a heal on each kill, the boss poison, summons that stay and the guard's defence), the
// griffon the champion's coins buy and rides (the meteor of its normal attacks, experience,
// the jump, defence on each kill and the dash's attack) and the golden griffon its VIP points
// buy and ride (the frost on monsters that hit the hero and the active skill's attack); and
// the companion bonuses of the veteran's party in its stats.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/CSkillGameSpeedData.h"
#include "data/tables/EquipTables.h"
#include "data/tables/UnitTables.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBufKinds.h"
#include "state/EquipData.h"
#include "state/GX.h"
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

    void Buy(int cell, const std::string& name) { Play(testing_support::BuyVehicleOnTheAllTabScript(cell, name)); }
    /// The vehicle shown on the screen ridden, the screen closed.
    void RideAndClose() {
        Play("click MainScene/Popups/PopVehicle/Info/Equip\nsettle\nshown MainScene/Popups/PopVehicle/Info/UnEquip\n"
             "click MainScene/Popups/PopVehicle/Close\nwait 1\n");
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

TEST_F(VehiclePassivesStage, TheVeteranRidesTheWolfItsCoinsBuyBesideTheHorse) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\n"
         "click MainScene/UI/Menu/Vehicle\n");
    Buy(1, "은빛 늑대");
    RideAndClose();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_002");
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

TEST_F(VehiclePassivesStage, TheChampionRidesTheGriffonItsCoinsBuyAndItsMeteorFalls) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    Play("click MainScene/UI/Menu/Vehicle\n");
    Buy(2, "그리폰");
    RideAndClose();
    if (HasFatalFailure()) return;
    EXPECT_EQ(server->Account()["tbl_user"].value("user_immortal_coin", -1), 0) << "the griffon's 3000 coins";
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_003");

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
    Play("click MainScene/UI/Menu/Vehicle\n");
    Buy(3, "황금 그리폰");
    RideAndClose();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_004");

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
