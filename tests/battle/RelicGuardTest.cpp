// The automatic-guard relics fire only while the player's passive switch is on:
// "R_3501" when the hero is hit with a melee weapon, "R_3701" on a normal attack.

#include "HeroTestSupport.h"
#include "battle/UIManager.h"
#include "platform/SettingsStore.h"
#include "state/RelicManager.h"
#include "support/RelicRows.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "skills/HitOptionBase.h"
#include "engine/Component.h"

namespace battle_test {
namespace {

/// A HUD that counts the guard presses the relics make.
class GuardHud : public UIManager {
public:
    int presses = 0;
    void PressHeroGuard(bool) override { ++presses; }
};

/// An on-hit option that does nothing: a hit that leaves the hero standing.
class HarmlessOption : public HitOptionBase {
public:
    void Hited(BaseUnit*, ShotBase*) override {}
};

class RelicGuardTest : public HeroTest {
protected:
    RelicGuardTest() {
        hud = &engine.CreateObject("GuardHud").AddComponent<GuardHud>();
        hud->gm = gm;
        gm->um = hud;
        testing_support::ActivateRelic("R_3501", 100.0f);
        testing_support::ActivateRelic("R_3701", 100.0f);
    }
    /// The switches as a fresh start reads them from the settings store.
    static void StoreSwitch(const char* key, int value) {
        platform::SettingsStore::Current().SetInt(key, value);
        RelicManager::ResetInstance();
        RelicManager::Instance().Init();
    }
    GuardHud* hud = nullptr;
};

TEST_F(RelicGuardTest, AStoredSwitchOffStopsTheAutomaticGuardOfItsRelicOnly) {
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    hero.isLongTypeWeapon = false;
    hero.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
    engine::GameObject& shot = engine.CreateObject("Shot");
    shot.AddComponent<HarmlessOption>();
    struct Case {
        const char* key;
        int stored;
        int onHit;
        int onAttack;
    };
    for (const Case c : {Case{"passiveRelicR_3501", 1, 1, 1}, Case{"passiveRelicR_3501", 0, 0, 1},
                         Case{"passiveRelicR_3501", 1, 1, 1}, Case{"passiveRelicR_3701", 2, 1, 0}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        StoreSwitch(c.key, c.stored);
        hud->presses = 0;
        hero.Hited(&shot);
        EXPECT_EQ(hud->presses, c.onHit);
        hud->presses = 0;
        hero.AttackSequence();
        EXPECT_EQ(hud->presses, c.onAttack);
    }
}

} // namespace
} // namespace battle_test
