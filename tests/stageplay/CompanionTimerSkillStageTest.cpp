// The veteran's party in a zone stage, its timer skills as they ship: each fires in place of
// a normal attack on its own cool-down. F_003's guard shields the whole party and the hero,
// F_005 advances its other skills and calls the fallen back, F_006 summons copies of itself
// that go after their lifetime, and F_001 and F_004 fire their strike shot.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/CShotData.h"
#include "skills/FriendTimerSKill.h"
#include "battle/ShotBase.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

/// A timer skill that fired this frame: its clock went back.
struct Fired {
    const FriendUnit* unit = nullptr;
    const FriendTimerSKill* skill = nullptr;
};

TEST_F(StagePlayTest, EveryTimerSkillKindOfTheVeteransPartyFiresInAZoneStage) {
    StartServer(nullptr, Veteran());
    std::map<const FriendTimerSKill*, float> clock;   // each timer skill's clock at the last frame's end
    std::set<std::string> shieldedAll, advanced, revivalFrom, strikeFrom;
    std::map<const FriendUnit*, double> copies;       // F_006's live copies and when they appeared
    std::vector<double> copyLifetimes;
    std::vector<std::string> faults;
    std::map<std::string, double> strikeDue;          // a strike skill fired: its shot is due by then
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        const double now = engine.GetTime().Now();
        if (!hero) return;
        const std::vector<FriendUnit*> party = camp->GetFriendUnits();
        std::vector<Fired> fired;
        std::map<const FriendTimerSKill*, float> before = clock;
        for (const FriendUnit* unit : party)
            for (const auto& skill : unit->friendTimerSkillList) {
                const auto last = before.find(skill.get());
                if (last != before.end() && skill->currTime < last->second) fired.push_back({unit, skill.get()});
                clock[skill.get()] = skill->currTime;
            }
        for (const Fired& f : fired) {
            const std::string id = f.unit->statData.UnitId();
            if (const auto* shield = dynamic_cast<const FriendShieldSkill*>(f.skill)) {
                // "all": every companion of the party and the hero hold the guard at its share.
                bool all = hero->cDivineGuard && hero->divineGuardAttackerPer >= shield->shieldRate;
                for (const FriendUnit* unit : party)
                    all = all && unit->cDivineGuard && unit->divineGuardAttackerPer >= shield->shieldRate;
                if (shield->targetType == E_SupportHitType::ALL && shield->shieldRate > 0 && all) shieldedAll.insert(id);
            } else if (const auto* reset = dynamic_cast<const FriendResetCoolDownSkill*>(f.skill)) {
                // Its own other skills moved on by their cool-down times the rate, beyond the frame.
                bool moved = reset->coolDownRate > 0;
                for (const auto& other : f.unit->friendTimerSkillList) {
                    if (other.get() == f.skill || !std::isfinite(other->activeTime) || !before.contains(other.get())) continue;
                    const float step = other->currTime - before[other.get()];
                    if (step < other->activeTime * reset->coolDownRate - 0.001f) moved = false;
                }
                if (moved) advanced.insert(id);
            } else if (dynamic_cast<const FriendRevivalSkill*>(f.skill)) {
                revivalFrom.insert(id);
            } else if (const auto* attack = dynamic_cast<const FriendSkillAttackShot*>(f.skill)) {
                if (attack->shotData && attack->shotData->adv_option == E_AdvanceOption::NONE)
                    strikeDue[id] = now + 3.0;
            }
        }
        // A strike skill's shot leaves its companion within its attack clip.
        for (const ShotBase* shot : engine.FindComponents<ShotBase>()) {
            const BaseUnit* from = shot->owner.Get();
            if (!from || !shot->Owner().Name().starts_with("shot_fs_atk_01")) continue;
            const std::string id = from->statData.UnitId();
            if (const auto due = strikeDue.find(id); due != strikeDue.end() && now <= due->second) strikeFrom.insert(id);
        }
        // F_006's copies: a tenth of its hit points each, gone ten seconds after they came.
        std::set<const FriendUnit*> seen;
        const FriendUnit* owner = nullptr;
        for (const FriendUnit* unit : party)
            if (unit->statData.UnitId() == "F_006" && !unit->isSummonUnit) owner = unit;
        for (const FriendUnit* unit : engine.FindComponents<FriendUnit>()) {
            if (!unit->isSummonUnit || unit->statData.UnitId() != "F_006") continue;
            seen.insert(unit);
            if (copies.emplace(unit, now).second && owner) {
                const double share = static_cast<double>(unit->statData.MaxHealthPoint()) /
                                     static_cast<double>(owner->statData.MaxHealthPoint());
                if (std::abs(share - 0.1) > 0.01) faults.push_back("a copy holds " + std::to_string(share) + " of F_006's hit points");
            }
        }
        for (auto it = copies.begin(); it != copies.end();) {
            if (seen.contains(it->first)) {
                ++it;
                continue;
            }
            copyLifetimes.push_back(now - it->second);
            it = copies.erase(it);
        }
    });
    Boot();
    Play(client::ToTheLobbyScript());
    // Into the veteran's zone from the lobby's zone picker; the party fights on its own.
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) + "wait 200\n");

    EXPECT_TRUE(shieldedAll.contains("F_003")) << "F_003's guard covers the party and the hero";
    EXPECT_TRUE(advanced.contains("F_005")) << "F_005's time skill moves its other skills on";
    EXPECT_TRUE(revivalFrom.contains("F_005")) << "F_005's revival fires";
    EXPECT_TRUE(strikeFrom.contains("F_001") || strikeFrom.contains("F_004")) << "a strike skill fires its shot";
    ASSERT_FALSE(copyLifetimes.empty()) << "F_006 summons copies of itself, which go again";
    for (const double life : copyLifetimes) EXPECT_NEAR(life, 10.0, 0.1) << "a copy's lifetime";
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

} // namespace
} // namespace stageplay
