// The zones as a new player reaches them, on the shipped account and waves: the goblin chiefs
// of the elite waves swing their three blows in turn; the third zone's bomber orcs charge
// in behind a dust trail and blow themselves up, its shamans rush in and summon;
// the fourth zone's treasure crates take one point a hit and count as kills of their
// waves and throw their coins and a normal box, and its turret weakens the party from where it stands; and the hero's active
// skill, equipped on the account, casts from its button on the stage's HUD, and the hero's
// frost bolts freeze and its skill's pads poison the monsters they hit. In the fifth
// zone, reached by the veteran, the two-part worm fights with its head and its tail and
// counts once among its wave's kills.

#include "StagePlayFixture.h"
#include "battle/BaseApear.h"
#include "battle/BaseUnit.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "battle/EliteUnit.h"
#include "battle/PartsUnit.h"
#include "battle/FixedObject.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "skills/SuicideAttackData.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace stageplay {
namespace {

/// The number in `line` right before `unit` (" kills", " monsters").
std::int64_t CountBefore(const std::string& line, const std::string& unit) {
    const auto end = line.find(unit);
    if (end == std::string::npos) return -1;
    const auto start = line.rfind(' ', end - 1);
    return std::strtoll(line.c_str() + start + 1, nullptr, 10);
}

TEST_F(StagePlayTest, TheGoblinChiefSwingsItsThreeBlowsInTurn) {
    // Each attack clip a chief starts, with the time and the wait its equipment asks after it.
    struct Swing {
        std::string clip;
        double at = 0;
        double wait = 0;
    };
    std::vector<std::vector<Swing>> swings; // by chief, in the order they came
    std::map<const EliteUnit*, std::pair<std::size_t, std::string>> live; ///< each chief's list and clip
    bool unequipped = false; ///< a chief came without its equipment
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        std::map<const EliteUnit*, std::pair<std::size_t, std::string>> now;
        for (const EliteUnit* chief : engine.FindComponents<EliteUnit>()) {
            if (chief->statData.UnitId() != "M_101" || !chief->animator) continue;
            const auto seen = live.find(chief);
            auto& [list, playing] = now[chief];
            if (seen == live.end()) {
                list = swings.size();
                swings.emplace_back();
            } else {
                std::tie(list, playing) = seen->second;
            }
            unequipped = unequipped || !chief->useBoneEquip;
            const engine::AnimationClip* clip = chief->animator->CurrentClip();
            const std::string name = clip ? clip->name : std::string();
            if (name != playing && name.starts_with("attack")) {
                const float wait = std::clamp(clip->length + chief->statData.AttackDelay(), chief->minAttackDelay,
                                              chief->maxAttackDelay);
                swings[list].push_back({name, engine.GetTime().Now(), wait});
            }
            playing = name;
        }
        live = std::move(now);
    });
    const auto mostSwings = [&] {
        std::size_t most = 0;
        for (const std::vector<Swing>& list : swings) most = std::max(most, list.size());
        return most;
    };
    // The first two zones' elite waves, as the new player plays them; a chief the party fells
    // before its turn comes round again leaves it to the next zones' chiefs.
    StartServer();
    EnterStage();
    Play("said clear 1\nsaid clear 2\n");
    for (const char* next : {"said clear 3\n", "said stage ZN_004: wave 4,\n", "said stage ZN_004: wave 6 (boss)\n"})
        if (mostSwings() < 4) Play(next);

    ASSERT_GE(swings.size(), 4u) << "a chief in each elite wave";
    EXPECT_FALSE(unequipped) << "the chief's template carries its equipment";
    std::size_t most = 0;
    const std::vector<std::string> order = {"attack_a", "attack_b", "attack_c"};
    for (const std::vector<Swing>& list : swings) {
        most = std::max(most, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].clip, order[i % order.size()]) << "swing " << i;
            // The next blow waits for this one's clip and the attack delay.
            if (i > 0) {
                EXPECT_GE(list[i].at - list[i - 1].at, list[i - 1].wait - 1.0 / 120) << "swing " << i;
            }
        }
    }
    EXPECT_GE(most, 4u) << "the turn comes round to the first blow again";
}

TEST_F(StagePlayTest, BombersBlowUpShamansSummonCratesCountAndTheHeroCastsFromItsButton) {
    // What the fight shows, frame by frame; nothing here acts on the stage.
    std::set<std::string> blasts;                                   ///< units whose self-destruct blast flew
    std::set<std::string> summoned;                                 ///< summoned monsters
    std::map<const FixedObject*, std::vector<std::int64_t>> crates; ///< each crate's points, as they change
    std::set<std::string> weakened; ///< party units under the turret's weakening
    int activeShots = 0;            ///< frames with a shot of the hero's active skill in flight
    std::set<std::string> charging; ///< units with their charge's dust trail shown
    std::set<std::string> rushing;  ///< units under their entry rush's speed
    int entryEffects = 0;           ///< frames with an entry effect piece on a unit
    std::map<std::string, std::string> crateBoxes; ///< the boxes thrown on the field: reward id, body's icon
    std::set<std::int64_t> coinAmounts;            ///< the amounts coins on the field show
    std::set<E_BufState> afflicted; ///< the status effects seen on monsters
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->unitType == E_UnitType::MONSTER)
                for (int slot = 0; slot < static_cast<int>(E_BufState::LEN); ++slot)
                    if (unit->GetDebuf(static_cast<E_BufState>(slot))) afflicted.insert(static_cast<E_BufState>(slot));
            if (const auto* charge = unit->GetComponent<NewMoveAppear>())
                if (charge->appearObject && charge->appearObject->ActiveInHierarchy())
                    charging.insert(unit->Owner().Name());
            if (unit->GetComponent<MoveApear>() && unit->statData.FindStat("MoveAppear"))
                rushing.insert(unit->Owner().Name());
            if (unit->Owner().FindChild("appear_dust") || unit->Owner().FindChild("appear_land")) ++entryEffects;
            if (unit->isSummonUnit && unit->unitType == E_UnitType::MONSTER)
                summoned.insert(unit->Owner().Name());
            if (unit->unitType != E_UnitType::MONSTER && unit->statData.FindStat("mon_weaken"))
                weakened.insert(unit->Owner().Name());
        }
        for (const DropBox* box : engine.FindComponents<DropBox>())
            if (box->Owner().ActiveInHierarchy() && !box->reward_id.empty() && !box->equipBoxList.empty())
                if (const auto* sprite = box->equipBoxList.front()->GetComponentInChildren<engine::Sprite>(true))
                    crateBoxes[box->reward_id] = sprite->spriteName;
        for (const DropItem* coin : engine.FindComponents<DropItem>())
            if (coin->Owner().ActiveInHierarchy() && coin->itemType == GameType::E_DropType::GOLD) coinAmounts.insert(coin->num);
        for (const FixedObject* crate : engine.FindComponents<FixedObject>()) {
            auto& points = crates[crate];
            const std::int64_t hp = crate->statData.HealthPoint();
            if (points.empty() || points.back() != hp) points.push_back(hp);
        }
        for (const ShotBase* shot : engine.FindComponents<ShotBase>()) {
            if (shot->attackStyle == E_AttackStyle::ATTACK_ACTIVE) ++activeShots;
            const BaseUnit* from = shot->owner.Get();
            const engine::GameObject* blast = from && from->hasSuicide && from->suicideData
                                                  ? from->suicideData->suicideShot.Get()
                                                  : nullptr;
            if (blast && shot->Owner().Name() == blast->Name()) blasts.insert(from->Owner().Name());
        }
    });
    StartServer();
    EnterStage();
    // The new player's road through the second zone, whose boss the hero fights with its
    // active skill; the third zone's count of the skill's shots starts as that zone does.
    const std::string_view newPlayer = client::NewPlayerScript();
    const std::size_t after = newPlayer.find("said clear 1");
    Play(newPlayer.substr(after, newPlayer.find("said clear 3") - after));
    Play("said stage ZN_003: begins\n");
    activeShots = 0;
    Play("said stage ZN_003: wave 1,\nwait 3\n");

    // The account's active skill is loaded, ready, and cast by a tap on its button.
    const auto* hero = engine.FindComponent<HeroUnit>();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->bOpened_skill[0]);
    ASSERT_FALSE(hero->shot_activeList.empty());
    EXPECT_GE(hero->elapsed_skill_cool_time[0], hero->skill_cool_time[0]) << "ready, never cast";
    EXPECT_EQ(activeShots, 0) << "nothing casts it but the button";
    Play("click GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill0\nwait 2\n");
    EXPECT_LT(hero->elapsed_skill_cool_time[0], hero->skill_cool_time[0]) << "the tap started its cool-down";
    EXPECT_GT(activeShots, 0) << "and its shots flew";

    Play("said clear 3\nsaid stage ZN_004: wave 4 down\n");
    EXPECT_FALSE(blasts.empty()) << "a self-destruct";
    EXPECT_FALSE(summoned.empty()) << "a summon";
    EXPECT_FALSE(charging.empty()) << "a bomber's charge";
    EXPECT_FALSE(rushing.empty()) << "a shaman's entry rush";
    EXPECT_GT(entryEffects, 0) << "the entries' effect pieces";
    // The magician's frost bolts freeze and its skill's pads poison the monsters they hit.
    EXPECT_TRUE(afflicted.contains(E_BufState::FREEZING));
    EXPECT_TRUE(afflicted.contains(E_BufState::POISONING));
    EXPECT_FALSE(weakened.empty()) << "the turret's weakening lands on the party";
    ASSERT_FALSE(crates.empty());
    for (const auto& [crate, points] : crates) {
        (void)crate;
        // The spawner's stat record comes first; the crate's own three hits replace it.
        ASSERT_GE(points.size(), 4u);
        EXPECT_EQ(std::vector<std::int64_t>(points.end() - 4, points.end()),
                  (std::vector<std::int64_t>{3, 2, 1, 0}))
            << "one point a hit, whatever the damage";
    }
    // A crate throws a coin of 10 at each hit, two of 100 and a normal box when it breaks.
    EXPECT_TRUE(coinAmounts.contains(10) && coinAmounts.contains(100));
    ASSERT_TRUE(crateBoxes.contains("RW_BOX_N01")) << "the crate's box";
    EXPECT_EQ(crateBoxes["RW_BOX_N01"], "icon_box_normal");
    EXPECT_EQ(crateBoxes.size(), 1u) << "no box of a reward the table lacks";
    // Each wave of the fourth zone counts its crate among its kills.
    for (int wave = 1; wave <= 4; ++wave) {
        const std::string name = "stage ZN_004: wave " + std::to_string(wave);
        const Said* up = Find(name + ",");
        if (!up) up = Find(name + " (elite),");
        const Said* down = Find(name + " down");
        ASSERT_TRUE(up && down) << name;
        EXPECT_EQ(CountBefore(down->line, " kills"), CountBefore(up->line, " monsters")) << name;
    }
}

TEST_F(StagePlayTest, TheFifthZonesWormFightsWithHeadAndTailAndItsWaveCountsTheBodyOnce) {
    // What the fight shows, frame by frame; nothing here acts on the stage.
    std::set<std::string> tailShots; ///< shots the worm's tails fired
    std::set<std::string> worms;     ///< the worms spawned
    std::set<const BaseUnit*> wormUnits;
    std::set<std::string> leaping;   ///< units in the air in their entry leap
    std::set<std::string> dropping;  ///< units falling in from above
    std::set<std::string> clubbed;   ///< units whose body part plays the body's clip
    std::string wormWave;            ///< the wave line under which the first worm came
    double wormAt = -1;
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (const ShotBase* shot : engine.FindComponents<ShotBase>()) {
            const BaseUnit* from = shot->owner.Get();
            if (from && from->Owner().Name() == "Tail" && from->statData.UnitId() == "M_602")
                tailShots.insert(shot->Owner().Name());
        }
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            const std::string& name = unit->Owner().Name();
            if (unit->GetComponent<JumpApear>() && unit->isApear && unit->isAir) leaping.insert(name);
            if (unit->GetComponent<DropApear>() && unit->isApear) dropping.insert(name);
            if (const PartsUnit* parts = unit->partsUnit.Get(); parts && unit->animator && unit->animator->CurrentClip())
                for (const auto& part : parts->parts_animatorList)
                    if (part && part->IsPlaying(unit->animator->CurrentClip()->name)) clubbed.insert(name);
            if (unit->statData.UnitId() != "M_602" || name == "Tail") continue;
            if (!wormUnits.insert(unit).second || wormAt >= 0) continue;
            worms.insert(name);
            for (auto line = said.rbegin(); line != said.rend(); ++line)
                if (line->line.starts_with("stage ZN_005: wave ")) {
                    if (line->line.find("(boss)") != std::string::npos) break; // a summoned one
                    if (line->line.find(" down") != std::string::npos) {
                        wormUnits.erase(unit); // spawned before its wave's line: looked at again next frame
                        break;
                    }
                    wormWave = line->line.substr(0, line->line.find(','));
                    wormAt = line->at;
                    break;
                }
        }
    });
    // The veteran's party plays on from the first zone by itself, a zone a clear.
    StartServer(nullptr, Veteran());
    EnterStage();
    for (const char* line : {"said stage ZN_002: begins\n", "said stage ZN_003: begins\n", "said stage ZN_004: begins\n",
                             "said stage ZN_005: begins\n"})
        Play(line);
    // The zone's normal waves come in a drawn order; the stage plays on until the worm's wave is
    // down and the tail has fired, and the orcs' and the slimes' waves have come.
    for (int i = 0; i < 120 && !(wormAt >= 0 && Find(wormWave + " down", wormAt) && !tailShots.empty() &&
                                 !leaping.empty() && !dropping.empty() && !clubbed.empty());
         ++i)
        Play("wait 5\n");
    ASSERT_GE(wormAt, 0) << "a worm in a normal wave";
    EXPECT_FALSE(tailShots.empty()) << "the tail fights beside the head";
    const Said* up = Find(wormWave + ",", wormAt);
    const Said* down = Find(wormWave + " down", wormAt);
    ASSERT_TRUE(up && down) << wormWave;
    EXPECT_EQ(CountBefore(down->line, " kills"), CountBefore(up->line, " monsters")) << "the body counts once";
    // The zone's orc fighters leap in and swing their clubs with their bodies, and its big slimes
    // drop in.
    EXPECT_FALSE(leaping.empty()) << "an orc's leap";
    EXPECT_FALSE(dropping.empty()) << "a slime's fall";
    EXPECT_FALSE(clubbed.empty()) << "a club playing its orc's clip";
}

} // namespace
} // namespace stageplay
