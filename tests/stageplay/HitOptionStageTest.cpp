// Options of hero skills and monsters as a player meets them on the shipped accounts, the
// battle running on its own. The warrior's basic skill, which the veteran puts on by a tap on
// the skill screen: in the zones its blows burst among the monsters, set up lightning chains
// and take gold for the stage; on the tower's first floor, whose boss outlasts a blow, they
// wear it down over time. The magician's basic skill, which the new player learns by a tap,
// chains fire, poison and frost and cuts defence; the warrior's special skill, bought at once
// by the veteran, whirls as a black hole and lays a longer pad. The second zone's boss, the
// fire dragon, stuns the new player's party with its quake.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "client/DungeonScripts.h"
#include "skills/AttackShot.h"
#include "skills/CShotData.h"
#include "skills/HitBoom.h"
#include "skills/HitBufKinds.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"

#include <algorithm>
#include <map>
#include <set>

namespace stageplay {
namespace {

/// What the on-hit options did, seen at each frame's end; nothing here acts.
class OnHitRoadTest : public StagePlayTest {
protected:
    OnHitRoadTest() {
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); });
    }

    void Look() {
        if (const auto* hero = engine.FindComponent<HeroUnit>();
            hero && !hero->shot_normalAttackList.empty()) {
            firstBlow.clear();
            for (const auto& attr : hero->shot_normalAttackList.front()->attrList)
                firstBlow.insert(attr->hitOptionType);
        }
        for (const HitBoom* boom : engine.FindComponents<HitBoom>())
            if (const BaseUnit* from = boom->owner.Get(); from && from->unitType == E_UnitType::HERO)
                bursts.insert(boom);
        // A shot whose chain has a link in flight outlives the frame of its hit.
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            if (const BaseUnit* from = shot->owner.Get();
                from && from->unitType == E_UnitType::HERO && shot->isChain)
                chains[shot->chainPrefab.Path().substr(shot->chainPrefab.Path().rfind('/') + 1)].insert(shot);
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>())
            if (unit->unitType == E_UnitType::MONSTER && unit->statData.FindStat("defense_down"))
                weakened.insert(unit);
        // A frame in which a monster under the hero's wearing lost exactly one tick.
        std::map<const HitBufHpDot*, std::int64_t> now;
        for (const HitBufHpDot* dot : engine.FindComponents<HitBufHpDot>()) {
            const BaseUnit* unit = dot->cUnit.Get();
            if (!unit || dot->isFinished || unit->unitType != E_UnitType::MONSTER) continue;
            const std::int64_t hp = unit->statData.HealthPoint();
            const auto tick = static_cast<std::int64_t>(static_cast<float>(unit->statData.MaxHealthPoint()) *
                                                        dot->hpPer / 100.0f);
            if (const auto it = lastHp.find(dot); it != lastHp.end() && tick > 0 && it->second - hp == tick)
                ++dotTicks;
            now[dot] = hp;
        }
        lastHp = std::move(now);
        // The effect sits on the unit's object, which a rider's vehicle may hold.
        for (const HitBufStun* stun : engine.FindComponents<HitBufStun>(true))
            if (const BaseUnit* unit = stun->cUnit.Get();
                unit && !stun->isFinished && unit->unitType != E_UnitType::MONSTER)
                stunnedParty.insert(unit->Owner().Name());
        if (GX::pd->pStageClear) stolen = std::max(stolen, GX::pd->pStageClear->log_gold_steal);
    }

    /// On the lobby's skill screen: the class's tab, the kind's tab, the first cell, then each
    /// of `taps` a second apart, and the close that saves the loadout.
    void OnTheSkillScreen(const std::string& heroClass, const std::string& kind,
                          const std::vector<std::string>& taps) {
        const std::string pop = "MainScene/Popups/PopSkill/";
        std::string script = "click MainScene/UI/Menu/Skill\nwait 1\nclick " + pop + "ClassTabs/" +
                             heroClass + "\nclick " + pop + "KindTabs/" + kind + "\nclick " + pop +
                             "Cells/Cell0\n";
        for (const std::string& tap : taps)
            script += "click " + pop + tap + "\nwait 1\n";
        Play(script + "click " + pop + "Close\nwait 1\n");
    }

    /// The veteran, in the lobby, puts the warrior's basic skill it owns on.
    void PutOnTheBasicSkill() {
        OnTheSkillScreen("Warrior", "Basic", {});
        ASSERT_EQ(Received("VHUserOption/SetUserSkill").size(), 1u);
        ASSERT_EQ(GX::pd->equippedHeroSkills[0][0], "HS_N_BASIC");
    }

    /// The hero's first blow carried the sword's options on the stage.
    void ExpectTheSwordsOptions() const {
        EXPECT_EQ(firstBlow, (std::set<E_HitOption>{E_HitOption::BOOM, E_HitOption::HP_DOT,
                                                    E_HitOption::CHAIN_LIGHTNING, E_HitOption::GET_GOLD}));
    }

    engine::Connection watch;
    std::set<E_HitOption> firstBlow; ///< the on-hit kinds of the hero's first blow
    std::set<const HitBoom*> bursts;
    std::map<std::string, std::set<const ShotBase*>> chains; ///< the hero's chaining shots by chain
    std::set<const BaseUnit*> weakened;                      ///< monsters under a defence cut
    std::map<const HitBufHpDot*, std::int64_t> lastHp;
    int dotTicks = 0;
    std::set<std::string> stunnedParty; ///< party units a monster's blow stunned
    std::int64_t stolen = 0;            ///< the most gold the stage counted as taken by blows
};

TEST_F(OnHitRoadTest, InTheZonesTheBlowsBurstChainAndTakeGold) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    PutOnTheBasicSkill();
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    Play(road.substr(zone, road.find("said clear 1") - zone));
    Play("said clear 1\nsaid clear 2\nsaid clear 3\n");
    ExpectTheSwordsOptions();
    EXPECT_FALSE(bursts.empty()) << "no burst of the hero's blows";
    EXPECT_TRUE(chains.contains("CHAIN_LIGHTNING")) << "no lightning chain set up by the hero's blows";
    EXPECT_GT(stolen, 0) << "no gold taken by the hero's blows";
}

TEST_F(OnHitRoadTest, OnTheTowerTheBossWearsDownBetweenBlows) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    PutOnTheBasicSkill();
    Play(client::TowerRoadScript());
    ExpectTheSwordsOptions();
    EXPECT_GT(dotTicks, 0) << "no tick of the hero's damage over time";
    EXPECT_EQ(stolen, 0) << "the tower pays no gold for blows";
}

TEST_F(OnHitRoadTest, TheSecondZonesBossStunsTheNewPlayersPartyWithItsQuake) {
    StartServer();
    ToTheLobby();
    // The second zone, open since the first one's clears, picked on the lobby's zone picker.
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Next\nclick MainScene/Popups/PopZone/Join\n"
         "scene GameScene\nsaid stage ZN_002: boss down\n");
    // The fire dragon rolls each of its attacks, its quake the rarest of three, and may fall
    // before it rolled one: while it has stunned no one, the player leaves the third zone for the
    // lobby by the pause menu and picks the second zone again to meet the dragon once more.
    for (int run = 0; run < 6 && stunnedParty.empty(); ++run)
        Play("said stage ZN_003: wave 1,\nclick GameScene/UIManager/Static_High_Panel/Top/Pause\n"
             "shown GameScene/UIManager/PopPause\nclick GameScene/UIManager/PopPause/GoMain\nscene MainScene\n"
             "said lobby: the door is open\nclick MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Prev\n"
             "click MainScene/Popups/PopZone/Join\nscene GameScene\nsaid stage ZN_002: boss down\n");
    EXPECT_FALSE(stunnedParty.empty()) << "the boss's quake stunned no one";
}

TEST_F(OnHitRoadTest, TheNewPlayerLearnsTheMagiciansBasicSkillByATapAndItsSpellsChainAndWeaken) {
    StartServer();
    ToTheLobby();
    OnTheSkillScreen("Magician", "Basic", {"Condition/Open"});
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    ASSERT_EQ(GX::pd->equippedHeroSkills[2][0], "HS_W_BASIC");
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    Play(road.substr(zone, road.find("said clear 1") - zone));
    Play("said clear 1\n");
    for (const char* chain : {"CHAIN_FIRE", "CHAIN_POISONING", "CHAIN_FREEZING"})
        EXPECT_TRUE(chains.contains(chain)) << "no " << chain << " set up by the hero's spells";
    EXPECT_FALSE(weakened.empty()) << "no monster's defence cut by the hero's spells";
}

TEST_F(OnHitRoadTest, TheVeteransBoughtSpecialSkillWhirlsAsABlackHoleAndItsPadLastsLonger) {
    std::set<const AttackShot*> pulling, pads; ///< the special skill's black-hole whirls, its pads
    float padTime = 0;
    const engine::Connection look = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (const AttackShot* shot : engine.FindComponents<AttackShot>()) {
            if (shot->attackStyle != E_AttackStyle::ATTACK_SPECIAL) continue;
            if (shot->isBlackHole) pulling.insert(shot);
            if (shot->shotType == E_ShotType::ATTACK_PAD && pads.insert(shot).second) padTime = shot->padTime;
        }
    });
    StartServer(nullptr, Veteran());
    ToTheLobby();
    // The veteran, short of the special skill's stage goal, learns it at once for immortal coins.
    OnTheSkillScreen("Warrior", "Special", {"Instant", "OpenSkill/Yes"});
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    Play(road.substr(zone, road.find("said clear 1") - zone));
    Play("said stage ZN_001: wave 1,\nwait 3\nclick "
         "GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill1\nwait 5\n");
    EXPECT_FALSE(pulling.empty()) << "the whirl of the special skill is no black hole";
    ASSERT_FALSE(pads.empty()) << "the special skill laid no pad";
    EXPECT_FLOAT_EQ(padTime, 4.0f) << "the pad's own two seconds and the skill row's two more";
}

} // namespace
} // namespace stageplay
