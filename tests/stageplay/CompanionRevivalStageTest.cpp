// The champion's tower run as it ships, its hero skills on auto: on the third floor the
// tower's guardian giant drops its meteors on the front of the party, and companions there
// fall while the hero, sturdier, fights on and wins. F_005's revival, carried by F_005 and
// given to the party, calls the fallen back on its cool-down, and the tower's blessing, cast
// by the hero once the player has switched the skills to auto after the first fall, calls
// back those fallen since. Each one called
// back stands again at half its hit points (F_005's undead body at a quarter) and fights on.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/FriendTimerSKill.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

constexpr std::size_t kBlessingSlot = 2; // the hero skill slot of the tower's blessing

/// A companion standing again after it fell, and the revival that called it back.
struct Return {
    std::string id, by;
    const FriendUnit* unit = nullptr;
    double at = 0, share = 0; ///< when, and its hit points over its maximum as it came back
    bool fought = false, standing = true; ///< it fired a shot; it has not fallen again since
};

TEST_F(StagePlayTest, OnTheTowersThirdFloorFallenCompanionsComeBackByF005AndByTheHerosBlessing) {
    StartServer(nullptr, Champion());
    std::map<std::string, const FriendUnit*> standing; // party members by id at the last frame's end
    std::set<std::string> fallen;
    std::vector<std::string> falls;
    double heroCast = -1, partyCast = -1;               // when each revival last fired
    std::map<const FriendTimerSKill*, float> clock;     // each revival skill's clock at the last frame's end
    float blessingClock = 0;
    std::vector<Return> returns;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero || !Find("stage ZT_003: begins")) return;
        const double now = engine.GetTime().Now();
        std::map<std::string, const FriendUnit*> live;
        for (const FriendUnit* unit : camp->GetFriendUnits()) {
            if (unit->isSummonUnit || unit->isDead) continue;
            live[unit->statData.UnitId()] = unit;
            for (const auto& skill : unit->friendTimerSkillList) {
                if (!dynamic_cast<const FriendRevivalSkill*>(skill.get())) continue;
                const auto last = clock.find(skill.get());
                if (last != clock.end() && skill->currTime < last->second) partyCast = now;
                clock[skill.get()] = skill->currTime;
            }
        }
        // The blessing: its slot's clock goes back, and its party revival shot flies.
        if (hero->elapsed_skill_cool_time[kBlessingSlot] < blessingClock) heroCast = now;
        blessingClock = hero->elapsed_skill_cool_time[kBlessingSlot];
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            if (shot->GetShotType() == E_ShotType::REVIVAL_FRIEND && shot->owner.Get() == hero) heroCast = now;
        for (const auto& [id, unit] : live) {
            if (!fallen.contains(id)) continue;
            const char* by = now - heroCast < 0.5 ? "hero" : now - partyCast < 0.5 ? "party" : "none";
            returns.push_back({id, by, unit, now,
                               static_cast<double>(unit->statData.HealthPoint()) /
                                   static_cast<double>(unit->statData.MaxHealthPoint())});
        }
        for (const auto& [id, unit] : standing)
            if (!live.contains(id)) {
                fallen.insert(id);
                falls.push_back(id + " at " + std::to_string(now));
                for (Return& r : returns)
                    if (r.id == id) r.standing = false;
            }
        for (const auto& [id, unit] : live) fallen.erase(id);
        standing = std::move(live);
        // One called back fights: a shot of its own leaves it before it falls again.
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            for (Return& r : returns)
                if (r.standing && shot->owner.Get() == r.unit) r.fought = true;
    });
    Boot();
    Play(client::ToTheLobbyScript());
    // The tower road to the third floor, where the player switches the hero's skills to auto
    // once the first companion has fallen; the road goes on to the floor's end. The champion
    // has climbed the whole tower, so its screen opens on the top floor: the player picks the
    // second floor first.
    std::string road(client::TowerRoadScript());
    const std::string join = "click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree\n";
    road.insert(road.find(join), "click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/Floors/Column/Floor1\n");
    const auto secondFloor = road.find("said clear 2");
    Play(road.substr(0, secondFloor) + "said stage ZT_003: begins\n");
    ASSERT_TRUE(PlayUntil([&] { return !falls.empty(); }, 120)) << "no companion fell on the third floor";
    Play("click GameScene/UIManager/Dynamic_Low_Panel/Bottom/SkillAuto\n");
    Play(road.substr(secondFloor));

    ASSERT_EQ(Received("VHChallengeTower/ClearChallengeTower").size(), 2u) << "both floors are won";
    std::set<std::string> byHero, byParty;
    for (const Return& r : returns) {
        EXPECT_NE(r.by, "none") << r.id << " came back at " << r.at << " without a revival";
        // The champion's bone cloth takes half of an undead companion's hit points as it is made.
        EXPECT_NEAR(r.share, r.id == "F_005" ? 0.25 : 0.5, 0.01) << r.id << " stands again at a share of its hit points";
        if (r.fought) (r.by == "hero" ? byHero : byParty).insert(r.id);
    }
    EXPECT_FALSE(byHero.empty()) << "the tower's blessing calls a fallen companion back, and it fights; falls "
                                 << testing::PrintToString(falls);
    EXPECT_FALSE(byParty.empty()) << "F_005's revival calls a fallen companion back, and it fights; falls "
                                  << testing::PrintToString(falls);
}

} // namespace
} // namespace stageplay
