#pragma once
// A stage for hero tests: a recording HUD, a party camp that offers a revival row
// and counts its calls, a monster camp that can be cleared, and a hero template with
// bone clips, effect children and markers.

#include "UnitTestSupport.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "data/GameType.h"
#include "skills/EquipSetSkill.h"
#include "skills/SkillEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTimeStatData;
class HeroUnit;
class SkillPack;

namespace engine {
class Label;
}

namespace battle_test {

/// A party camp that hands out its revival row and counts the hero's calls.
class RecordingParty : public CountingCamp<UnitCamp> {
public:
    std::shared_ptr<CTimeStatData> revival;
    int refreshes = 0;
    std::shared_ptr<CTimeStatData> CheckRevival() override { return revival; }
    void RefreshHeroStatus() override { ++refreshes; }
};

class ClearableMonsters : public CountingCamp<MonCamp> {
public:
    bool clear = false;
    [[nodiscard]] bool IsClear() const override { return clear; }
};

/// An equip-set special skill that counts its ticks and can be ready.
class TickingSkill : public EquipSetSpecialSkill {
public:
    std::vector<int> ticks; ///< frame counts at each tick
    bool ready = false;
    int activations = 0;
    std::function<int()> frame;
    bool IsOn(BaseUnit*) override { return ready; }
    void Active(BaseUnit*) override {
        ++activations;
        if (frame) ticks.push_back(frame());
    }
};

class HeroTest : public UnitTest {
protected:
    HeroTest();
    ~HeroTest() override;

    /// A hidden object of the HUD (a popup or an overlay) that shows when opened.
    engine::GameObject& HudPiece(const std::string& name);
    /// The game-over flow has begun: the defeat overlay is shown.
    [[nodiscard]] bool GameOver() const { return defeatOverlay->ActiveSelf(); }
    /// Hides the HUD's popups and drops its pending steps, for the next case.
    void ResetHud();

    static engine::Json Clip(const std::string& name, double length, bool loop, bool shotEvent = false);

    /// A hero body: a 1 x 1 box, the unit, a bone rig with the hero's clips, markers and effects.
    static engine::Json HeroJson(const std::string& unitType);

    void AddShotTemplate(const std::string& path, float range);

    /// A skill pack of one shot set per clip ("attack_a" with "Test/Shot0", ...), made in code.
    SkillPack& MakePack(CShotFireType fire, int sets, bool noneClip = false, float coolTime = 0.0f,
                        float setDelay = 0.0f);

    HeroUnit& SpawnHero(float x = 0.0f, const std::string& path = "Test/Hero");

    /// A monster that stands still at x.
    BaseUnit& Monster(float x);

    /// Puts an item in a slot of every loadout page.
    void EquipItem(GameType::E_EquipType slot, const std::string& id);

    UIManager* heroHud = nullptr;
    engine::GameObject* popContinue = nullptr;
    engine::GameObject* defeatOverlay = nullptr;
    engine::Label* levelLabel = nullptr;
    RecordingParty* heroParty = nullptr;
    ClearableMonsters* heroMonsters = nullptr;
};

} // namespace battle_test
