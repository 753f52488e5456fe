// The tower's two king bosses as the veteran meets them on its tower road, the battle left to
// itself: the first floor's golem king walks at the party, takes its attacks as their
// cool-downs allow, steps away once at 30 % of its hit points and dies with its coloured flash;
// the second floor's lava king falls amid the explosion pack and throws the floor's reward
// (the coins, random equipment and jewel boxes the server fixed at the entry), its death
// lasting longer for the reward's seven entries. Each floor's clear waits out its king's death.

#include "StagePlayFixture.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BossKingUnit.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "battle/GameManager.h"
#include "battle/TeleportOption.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "ui/BombPack.h"

#include <map>
#include <optional>
#include <set>

namespace stageplay {
namespace {

constexpr double kKingFrame = 1.0 / 60.0;

/// What one floor's king did, frame by frame.
struct KingWatch {
    double seen = -1;                  ///< when it first stood on the field
    float startX = 0, leastX = 0;      ///< where it stood then, and the farthest it came
    bool walked = false;               ///< its walk clip played
    std::optional<float> firstAttackX; ///< where it stood when it chose its first attack
    bool coolDownMode = false;
    bool teleported = false;
    std::optional<double> down;        ///< the frame its hit points reached 0
    std::vector<float> lastClocks;     ///< each attack's cool-down clock the frame before
    std::vector<std::pair<double, std::size_t>> chosen; ///< attacks chosen, by clock reset
    std::vector<std::int32_t> rates;
    engine::Color flashColour{};
    bool flashed = false;              ///< the dim showed its death colour after it fell
    bool bombPack = false;             ///< the explosion pack played at its fall
};

class KingBossStageTest : public StagePlayTest {
protected:
    /// Follows the king on the field and the drops thrown once it is down.
    void Watch() {
        const std::vector<BossKingUnit*> kings = engine.FindComponents<BossKingUnit>();
        const GameManager* stage = engine.FindComponent<GameManager>();
        for (BossKingUnit* unit : kings) {
            KingWatch& w = watched[unit->statData.UnitId()];
            const float x = unit->GetTransform().Position().x;
            if (w.seen < 0) {
                w.seen = engine.GetTime().Now();
                w.startX = w.leastX = x;
                w.coolDownMode = unit->eTypeBattle == E_TypeBattle::CoolDown;
                downKing.clear();
                w.flashColour = unit->dieBgEffectColor;
                for (const RateShotSet& entry : unit->attackList) w.rates.push_back(entry.rate);
            }
            if (!unit->isDead) {
                w.leastX = std::min(w.leastX, x);
                w.walked |= unit->IsAniPlaying("move");
            }
            if (const auto* teleport = unit->GetComponent<TeleportOption>(); teleport && teleport->bTeleported)
                w.teleported = true;
            if (!w.down && unit->statData.HealthPoint() <= 0) {
                w.down = engine.GetTime().Now();
                downKing = unit->statData.UnitId();
            }
            // A chosen attack's clock starts again from 0.
            for (std::size_t i = 0; i < unit->attackList.size(); ++i) {
                const float clock = unit->attackList[i].coolDownFlew;
                if (i < w.lastClocks.size() && clock < w.lastClocks[i]) {
                    w.chosen.emplace_back(engine.GetTime().Now(), i);
                    if (!w.firstAttackX) w.firstAttackX = x;
                }
            }
            w.lastClocks.clear();
            for (const RateShotSet& entry : unit->attackList) w.lastClocks.push_back(entry.coolDownFlew);
            if (w.down && stage) {
                if (const BackgroundEffectMgr* bg = stage->secondaryBgEffMgr.Get())
                    if (const engine::SpriteRenderer* dim = bg->spr_dim.Get();
                        dim && dim->Owner().ActiveInHierarchy() && dim->color.a > 0.0f &&
                        dim->color.r == w.flashColour.r && dim->color.g == w.flashColour.g &&
                        dim->color.b == w.flashColour.b)
                        w.flashed = true;
                if (const engine::GameObject* shots = stage->shotLayer.Get())
                    if (const engine::GameObject* pack = shots->FindChild("BombPack"))
                        w.bombPack |= pack->GetComponent<BombPack>() != nullptr;
            }
        }
        // Drops as they come onto the field (a pooled one counts again when thrown again).
        for (const DropBox* box : engine.FindComponents<DropBox>(true)) {
            const bool live = box->Owner().ActiveInHierarchy() && !box->bCompleted;
            if (live && !liveDrops.contains(box) && !downKing.empty())
                ++boxes[downKing][{box->rewardType, box->box_grade}];
            if (live) liveDrops.insert(box); else liveDrops.erase(box);
        }
        for (const DropItem* item : engine.FindComponents<DropItem>(true)) {
            const bool live = item->Owner().ActiveInHierarchy() && !item->bCompleted;
            if (live && !liveDrops.contains(item) && !downKing.empty() &&
                item->itemType == GameType::E_DropType::IMMORTAL_COIN) {
                ++coins[downKing].first;
                coins[downKing].second += item->num;
            }
            if (live) liveDrops.insert(item); else liveDrops.erase(item);
        }
    }

    std::map<std::string, KingWatch> watched;
    std::string downKing; ///< the king last down, until the next one comes
    std::set<const void*> liveDrops;
    std::map<std::string, std::map<std::pair<GameType::E_RewardType, std::int32_t>, int>> boxes;
    std::map<std::string, std::pair<int, std::int64_t>> coins; ///< objects and the amount they carry
};

TEST_F(KingBossStageTest, TheTowersKingsFightAndFallAsShippedAndTheSecondThrowsTheFloorsReward) {
    StartServer(nullptr, Veteran());
    engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Watch(); });
    ToTheLobby();
    const auto before = server->Account();
    Play(client::TowerRoadScript());
    const Said* firstDown = Find("stage ZT_001: boss down");
    const Said* secondDown = Find("stage ZT_002: boss down");
    ASSERT_TRUE(firstDown && secondDown);

    // The golem king: walking, attacks on their cool-downs, the teleport, the death flash.
    ASSERT_TRUE(watched.contains("M_401")) << "the first floor's boss is the golem king";
    const KingWatch& golem = watched["M_401"];
    EXPECT_TRUE(golem.coolDownMode);
    EXPECT_TRUE(golem.walked);
    // It attacks only with the party in its reach: its first attack came where its walk took it
    // (how far that is depends on where the party's front stands then).
    ASSERT_TRUE(golem.firstAttackX.has_value());
    EXPECT_LT(*golem.firstAttackX, golem.startX - 0.1f) << "it came at the party until in reach";
    EXPECT_TRUE(golem.teleported) << "the step away at 30 %";
    ASSERT_GE(golem.chosen.size(), 3u);
    std::set<std::size_t> kinds;
    std::map<std::size_t, double> last;
    for (std::size_t i = 0; i < golem.chosen.size(); ++i) {
        const auto [at, index] = golem.chosen[i];
        kinds.insert(index);
        if (i > 0) {
            EXPECT_GE(at - golem.chosen[i - 1].first, BossKingUnit::GLOBAL_COOL_DOWN - kKingFrame / 2)
                << "a second at least between two attacks, at " << at;
        }
        if (last.contains(index)) {
            EXPECT_GE(at - last[index], golem.rates[index] - kKingFrame / 2)
                << "attack " << index << " again before its cool-down, at " << at;
        }
        last[index] = at;
    }
    EXPECT_GE(kinds.size(), 2u) << "more than one of its attacks";
    EXPECT_TRUE(golem.flashed) << "the death flash in its colour";
    EXPECT_FALSE(golem.bombPack);
    ASSERT_TRUE(golem.down);
    // Its floor's reward has two entries: the death takes its 3 s.
    EXPECT_NEAR(firstDown->at - *golem.down, 3.0, kKingFrame * 1.5);
    EXPECT_EQ((boxes["M_401"][{GameType::E_RewardType::JWRAND, 1}]), 1);

    // The lava king: the explosion pack, and the reward the server fixed for the second floor.
    ASSERT_TRUE(watched.contains("M_402")) << "the second floor's boss is the lava king";
    const KingWatch& lava = watched["M_402"];
    EXPECT_FALSE(lava.coolDownMode) << "it chooses its attacks by percent";
    EXPECT_TRUE(lava.walked);
    EXPECT_TRUE(lava.bombPack);
    EXPECT_FALSE(lava.flashed);
    const auto entries = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]["challenge_tower_id"], "ZT_002");
    const std::map<std::pair<GameType::E_RewardType, std::int32_t>, int> thrown{
        {{GameType::E_RewardType::ERAND, 2}, 4}, {{GameType::E_RewardType::JWRAND, 1}, 2}};
    EXPECT_EQ(boxes["M_402"], thrown) << "four grade-2 equipment boxes and two jewel boxes";
    EXPECT_EQ(coins["M_402"], (std::pair<int, std::int64_t>{10, 10})) << "ten coins, the first carrying 10";
    ASSERT_TRUE(lava.down);
    EXPECT_NEAR(secondDown->at - *lava.down, 4.0, kKingFrame * 1.5) << "0.5 s more for each entry above five";

    // What the floor threw, the clear paid: the coins and the boxes' equipment and jewels.
    const auto after = server->Account();
    EXPECT_EQ(after["tbl_user"].value("user_immortal_coin", 0) - before["tbl_user"].value("user_immortal_coin", 0), 15)
        << "5 and 10 of the two floors";
    EXPECT_EQ(after["tbl_user_item_list"].size() - before["tbl_user_item_list"].size(), 4u)
        << "one piece of equipment a box";
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
} // namespace stageplay
