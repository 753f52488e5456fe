// Companions bring the unit options of their skills into the stages on their own:
// the veteran's party lends itself the griffon rider's venom for its buff's time, the healer
// makes the party giant and the dwarf rushes at the monsters; the new player's
// fighter, worn down, blows itself up among the monsters.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "client/ClientScript.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/SuicideAttackData.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

/// What the frame hook saw of one member of the party.
struct Seen {
    double shortestHeld = 1e9;  ///< the shortest and longest a lent poison was held
    double longestHeld = 0;
    float largestScale = 0;
    bool giantEnded = false; ///< back to scale 1 after having grown
    bool rushed = false;
    bool armed = false;     ///< carries the self-destruct of its skill
    bool countdown = false; ///< its self-destruct counted down
    bool blast = false;     ///< its self-destruct blast is in the field
    bool goneAfterBlast = false; ///< no longer among the living the frame after the blast
};

std::size_t LentPoisons(const BaseUnit& unit) {
    return static_cast<std::size_t>(std::ranges::count_if(
        unit.buffHitOption.buffHitOptionList, [](const BuffHitOption& o) { return o.type == E_HitOption::POISONING; }));
}

/// Watches every member of the player camp at each frame's end.
class PartyWatch {
public:
    explicit PartyWatch(engine::Engine& engine)
        : engine_(engine), hook_(engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); })) {}

    std::map<std::string, Seen> seen;

private:
    void Look() {
        const UnitCamp* camp = engine_.FindComponent<UnitCamp>();
        if (!camp) return;
        const double now = engine_.GetTime().Now();
        std::set<std::string> living;
        // The grant times of the poisons each living unit holds, oldest first; a unit
        // gone (fallen, or left with its stage) takes its entries with it.
        std::map<const BaseUnit*, std::deque<double>> lent;
        std::vector<BaseUnit*> party;
        for (FriendUnit* unit : camp->GetFriendUnits()) party.push_back(unit);
        if (HeroUnit* hero = camp->cHero.Get()) party.push_back(hero);
        for (BaseUnit* unit : party) {
            if (!unit->statData.unitData) continue;
            Seen& s = seen[unit->unitType == E_UnitType::HERO ? "hero" : unit->statData.UnitId()];
            if (unit->isDead) continue;
            living.insert(unit->statData.UnitId());
            // Every grant lasts as long, so the oldest entry is the one that drops.
            std::deque<double>& lentAt = lent[unit];
            if (const auto was = lentAt_.find(unit); was != lentAt_.end()) lentAt = was->second;
            const std::size_t held = LentPoisons(*unit);
            while (lentAt.size() < held) lentAt.push_back(now);
            while (lentAt.size() > held) {
                s.shortestHeld = std::min(s.shortestHeld, now - lentAt.front());
                s.longestHeld = std::max(s.longestHeld, now - lentAt.front());
                lentAt.pop_front();
            }
            const float scale = unit->GetTransform().LocalScale().y;
            s.largestScale = std::max(s.largestScale, scale);
            if (s.largestScale > 1.25f && scale == 1.0f) s.giantEnded = true;
            if (unit->statData.FindStat("MyRush")) s.rushed = true;
            // The self-destruct row: 300 % of the attack below 30 % of the hit points.
            if (unit->hasSuicide && unit->suicideData && unit->suicideData->attackRate == 300.0f &&
                unit->suicideData->suicideHp == 0.3f)
                s.armed = true;
            if (unit->suicideCor.Running()) s.countdown = true;
        }
        lentAt_ = std::move(lent);
        for (const std::string& id : blasted_)
            if (!living.contains(id)) seen[id].goneAfterBlast = true;
        blasted_.clear();
        for (const ShotBase* shot : engine_.FindComponents<ShotBase>())
            if (const BaseUnit* from = shot->owner.Get();
                from && from->unitType == E_UnitType::FRIEND && shot->Owner().Name().starts_with("suicide_normal")) {
                seen[from->statData.UnitId()].blast = true;
                blasted_.insert(from->statData.UnitId());
            }
    }

    engine::Engine& engine_;
    engine::Connection hook_;
    std::set<std::string> blasted_; ///< companions whose blast flew this frame
    std::map<const BaseUnit*, std::deque<double>> lentAt_;
};

TEST_F(StagePlayTest, TheVeteransCompanionsLendAPoisonMakeThePartyGiantAndRush) {
    StartServer(nullptr, Veteran());
    PartyWatch watch(engine);
    Boot();
    Play(client::ToTheLobbyScript());
    // The veteran's tower road from the lobby, whose floors' bosses stand long enough for the
    // blessing to come round (the hero fells a zone's waves before the healer casts it), then
    // its zones from the lobby's zone picker, through the first two clears.
    Play(client::TowerRoadScript());
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) +
         "said stage ZN_001: clear\nsaid stage ZN_002: clear\n");

    // F_004's venom, shared with the party, lends a poison to the units on the caster's
    // line for the buff's 6 s; each entry drops at the loop's 7th tick after its grant.
    std::set<std::string> lent, giants;
    for (const auto& [who, s] : watch.seen) {
        if (s.longestHeld > 0) {
            lent.insert(who);
            EXPECT_GE(s.shortestHeld, 5.9) << who << " lost a lent poison before the buff's time";
            EXPECT_LE(s.longestHeld, 7.1) << who << " kept a lent poison past the buff's time";
        }
        if (s.largestScale > 1.25f && s.giantEnded) giants.insert(who);
    }
    EXPECT_TRUE(lent.contains("hero") && lent.size() >= 3) << "the venom reaches the hero and the companions";
    // F_006's blessing grows the party to 1.3 and lets it shrink back when it ends.
    EXPECT_TRUE(giants.contains("F_006") && giants.contains("hero") && giants.size() >= 3)
        << "the giant buff grows and ends on the party";
    EXPECT_TRUE(watch.seen["F_003"].rushed) << "the dwarf rushes at the monsters";
    EXPECT_FALSE(watch.seen["F_004"].rushed) << "a companion without the rush row walks";
}

TEST_F(StagePlayTest, TheNewPlayersFighterBlowsItselfUpWhenWornDown) {
    StartServer();
    PartyWatch watch(engine);
    Boot();
    Play(client::NewPlayerScript());

    const Seen& fighter = watch.seen["F_001"];
    EXPECT_TRUE(fighter.armed) << "the fighter carries its skill's self-destruct";
    EXPECT_TRUE(fighter.countdown) << "below 30 % of its hit points the countdown starts";
    EXPECT_TRUE(fighter.blast) << "and ends in the blast";
    EXPECT_TRUE(fighter.goneAfterBlast) << "which takes the fighter with it";
    EXPECT_FALSE(watch.seen["hero"].armed) << "the hero has no self-destruct";
}

} // namespace
} // namespace stageplay
