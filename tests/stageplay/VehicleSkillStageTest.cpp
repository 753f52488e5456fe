// The horse's active skill as the new player rides it in the first zone, its HUD button tapped
// while a monster stands before the hero: the hoof strike fires from the hero's centre and must
// reach the monster the hero fights, dealing the hero's damage in the frame it lands.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "client/ClientScript.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace stageplay {
namespace {

constexpr const char* kVehicleSkill = "GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill3";

/// The hero's damage so far on the stage's party list.
std::int64_t HeroDamage(const GameManager& stage) {
    for (const auto& [member, damage] : stage.partyDamage.Entries())
        if (member == "hero") return damage;
    return 0;
}

TEST_F(StagePlayTest, TheHorsesActiveSkillTappedInTheZoneHitsTheMonsterTheHeroFights) {
    StartServer();
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    ToTheLobby();
    ASSERT_EQ(GX::pd->VehicleEquipSlot, "V_001") << "the new player rides the horse";
    Play(std::string(road.substr(zone, road.find("said clear 1") - zone)) + "said stage ZN_001: wave 1,\nwait 3\n");
    if (HasFatalFailure()) return;
    ASSERT_NE(engine.FindObject(kVehicleSkill), nullptr) << "the vehicle skill's button";

    // The strike's shot is made only for a target found within its reach, and it lands in the
    // frame it is made: its dust shows then, and the hero's damage grows in that frame. Shots
    // of the normal attack still in flight may land during the cast too; they raise no dust.
    int strikes = 0;
    std::int64_t last = -1;
    bool casting = false;
    bool dust = false;
    const engine::Connection look = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* stage = engine.FindComponent<GameManager>();
        const auto* hero = engine.FindComponent<HeroUnit>();
        if (!stage || !hero) return;
        const std::int64_t now = HeroDamage(*stage);
        const bool dustNow = engine.FindObject("charge_dust") != nullptr;
        if (casting && !dust && dustNow && last >= 0 && now > last) ++strikes;
        last = now;
        dust = dustNow;
        casting = hero->isSkillActive && hero->attackStyle == E_AttackStyle::ATTACK_VEHICLE;
    });
    // Ready, with a living monster before the hero at the distance it fights from.
    const auto castable = [this] { return SkillReadyWithAMonsterWithin(3, 1.5f); };
    for (int cast = 0; cast < 3 && strikes == 0; ++cast) {
        ASSERT_TRUE(PlayUntil(castable, 60)) << "the vehicle skill ready with a monster at hand";
        const auto* hero = engine.FindComponent<HeroUnit>();
        Play(std::string("click ") + kVehicleSkill + "\nwait 2\n");
        if (HasFatalFailure()) return;
        EXPECT_LT(hero->elapsed_skill_cool_time[3], hero->skill_cool_time[3]) << "the tap cast it";
    }
    EXPECT_GT(strikes, 0) << "the strike reached a monster";
}

} // namespace
} // namespace stageplay
