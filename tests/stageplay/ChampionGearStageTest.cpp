// Gear the champion gets by taps in the lobby, met in the zone stage: the golden griffon,
// bought on the vehicle screen with VIP points, makes the dash of the hero's shoes stun the
// monster it hits and burst among the monsters; the hell sword, helm and armour from the
// bag, worn together, give the set's third step, which throws a share of each blow on the
// hero back at the monsters.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "skills/HitBoom.h"
#include "skills/HitBufKinds.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

class ChampionGearRoad : public StagePlayTest {
protected:
    HeroUnit* Hero() {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        return camp ? camp->cHero.Get() : nullptr;
    }

    /// From the lobby into the stage of the zone picker.
    void ToTheZone() {
        Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid wave 1,\n");
    }
};

TEST_F(ChampionGearRoad, TheGoldenGriffonsDashStunsTheMonsterItHitsAndBursts) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    // The golden griffon, fourth on the all tab, for the champion's 5000 VIP points.
    Play(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/Tabs/Tab2
click MainScene/Popups/PopVehicle/List/Cells/Cell3
text MainScene/Popups/PopVehicle/Info/Name 황금 그리폰
click MainScene/Popups/PopVehicle/Info/Buy
click MainScene/Popups/PopConfirm/Yes
settle
shown MainScene/Popups/PopVehicle/Info/Equip
click MainScene/Popups/PopVehicle/Close
wait 1
)");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GX::pd->IsOwnVehicle("V_004"));
    EXPECT_EQ(server->Account()["tbl_user"].value("vip_use_point", -1), 0);

    // Stuns the dash started on monsters and bursts of the dash's rate, each counted once.
    std::set<const HitBufStun*> stunning, dashStuns;
    std::set<const HitBoom*> dashBursts;
    bool dashing = false; ///< a dash was pressed and its 0.5 s have not passed
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        std::set<const HitBufStun*> now;
        for (const HitBufStun* stun : engine.FindComponents<HitBufStun>(true))
            if (const BaseUnit* unit = stun->cUnit.Get();
                unit && !stun->isFinished && unit->unitType == E_UnitType::MONSTER) {
                now.insert(stun);
                if (dashing && !stunning.contains(stun)) dashStuns.insert(stun);
            }
        stunning = std::move(now);
        for (const HitBoom* boom : engine.FindComponents<HitBoom>())
            if (const BaseUnit* from = boom->owner.Get();
                dashing && from && from->unitType == E_UnitType::HERO && boom->attack_rate == 100.0f)
                dashBursts.insert(boom);
    });

    ToTheZone();
    ASSERT_NE(Hero(), nullptr);
    // The worn supernova shoes dash into the monster ahead.
    ASSERT_TRUE(DashIntoMonsters(30, [&] { return !dashStuns.empty() && !dashBursts.empty(); }, dashing))
        << "no monster came ahead of the hero";
    EXPECT_FALSE(dashStuns.empty()) << "no dash of the hero stunned a monster";
    EXPECT_FALSE(dashBursts.empty()) << "no dash of the hero burst";
}

TEST_F(ChampionGearRoad, TheHellSetsThirdStepThrowsPartOfEachBlowBackAtTheMonster) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    // The hell sword, helm and armour, each put on from the bag on the equipment screen.
    Play("click MainScene/UI/Menu/Equip\nwait 1\n");
    for (const char* piece : {"W_0_201", "H_2_101", "A_2_101"}) {
        WearFromTheBag(piece);
        if (HasFatalFailure()) return;
    }
    // The worn hell helm's card lists the set's third step lit, the share in its text.
    const std::vector<std::string> litSteps = LitSetStepsOfWorn("H_2_101");
    ASSERT_FALSE(litSteps.empty()) << "the helm's card lights its worn steps";
    EXPECT_TRUE(std::ranges::any_of(litSteps, [](const std::string& t) { return t.find("받은 피해 10% 반사") != std::string::npos; }))
        << testing::PrintToString(litSteps);
    Play("click MainScene/Popups/PopEquip/Close\nwait 1\n");
    if (HasFatalFailure()) return;
    const auto reflection = static_cast<std::size_t>(GameType::E_StatOption::REFLECTION_DAMAGE_RATE);
    EXPECT_FLOAT_EQ(GX::gd->array_stat_option[reflection], 10.0f) << "the hell set's third step";

    // The champion's armour holds most blows to a point, and a tenth of a point is thrown
    // back as the least, 1: the frames in which the hero lost hit points and a monster lost
    // some too. The rider F_003's shield throws back a blow at its own 20 % chance; the set
    // throws back every one.
    ToTheZone();
    const HeroUnit* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(GX::gd->array_stat_option[reflection], 10.0f) << "in the stage";
    int hits = 0, thrownBack = 0;
    std::int64_t heroHp = -1;
    std::map<const BaseUnit*, std::int64_t> monsterHp;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const std::int64_t hp = hero->statData.HealthPoint();
        bool monsterLost = false;
        std::map<const BaseUnit*, std::int64_t> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>(true)) {
            if (unit->unitType != E_UnitType::MONSTER) continue;
            now[unit] = unit->statData.HealthPoint();
            if (const auto it = monsterHp.find(unit); it != monsterHp.end() && it->second > now[unit]) monsterLost = true;
        }
        if (heroHp > hp) {
            ++hits;
            thrownBack += monsterLost;
        }
        heroHp = hp;
        monsterHp = std::move(now);
    });
    Play("said clear 1\nsaid clear 2\nsaid clear 3\nsaid clear 4\nsaid clear 5\nsaid clear 6\n");
    ASSERT_GE(hits, 10) << "the monsters reached the hero";
    EXPECT_GT(thrownBack * 2, hits) << thrownBack << " of " << hits << " blows met a monster's loss";
}

} // namespace
} // namespace stageplay
