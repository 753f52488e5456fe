// The knock-down, the knock-back, the instant kill and the recovery shot as the shipped accounts
// meet them, the battle running on its own: the veteran's warrior opens its special skill with a
// clear of the fifth zone, and the whirl that leads it knocks monsters down (the active skill's
// whirl comes after a wave that leaves no one standing); the fifth zone's golem king knocks the
// veteran's party back with its beat; the new player's wand bomb kills outright, and the fourth
// zone's healing totem heals itself. Nothing here acts on the stage but the skill taps.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/HitedLabel2.h"
#include "client/ClientScript.h"
#include "skills/HitBufKinds.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

/// The damage a hit label reads, 0 for a label that reads no plain number.
std::int64_t HitLabelAmount(const std::string& text) {
    std::int64_t n = 0;
    for (const char c : text) {
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

/// What the frame hook saw; nothing here acts.
class KnockAndKillStageTest : public StagePlayTest {
protected:
    KnockAndKillStageTest() {
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); });
    }

    void Look() {
        // The effects sit on the unit's object, which a rider's vehicle may hold. A dying unit
        // falls with a knock-down of its own: only a living one counts.
        for (const HitBufKnockdown* down : engine.FindComponents<HitBufKnockdown>(true))
            if (const BaseUnit* unit = down->cUnit.Get();
                unit && !down->isFinished && !unit->isDead && unit->unitType == E_UnitType::MONSTER)
                knockedDown.insert(unit->statData.UnitId());
        for (const HitBufKnockback* back : engine.FindComponents<HitBufKnockback>(true))
            if (const BaseUnit* unit = back->cUnit.Get();
                unit && !back->isFinished && unit->unitType != E_UnitType::MONSTER)
                knockedBack.insert(unit->unitType == E_UnitType::HERO ? "hero" : unit->statData.UnitId());

        // The damage every label taken from its pool since the last frame reads (a label shows
        // for longer than a frame, and a used one goes back to the pool hidden).
        std::int64_t labelled = 0;
        std::set<const HitedLabel2*> shown;
        for (const HitedLabel2* label : engine.FindComponents<HitedLabel2>()) {
            shown.insert(label);
            if (!lastLabels.contains(label)) labelled += HitLabelAmount(label->text);
        }
        lastLabels = std::move(shown);

        std::map<const BaseUnit*, Seen> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->unitType != E_UnitType::MONSTER) continue;
            const Seen seen{unit->statData.HealthPoint(), unit->labelPos};
            const auto it = lastHp.find(unit);
            if (it != lastHp.end()) {
                // The healing totem's hit points rising: its recovery shot (nothing else heals it).
                if (seen.hp > it->second.hp && unit->statData.UnitId() == "M_502") ++totemHeals;
                // A normal monster hit (a label rose over it) that falls with more hit points than
                // every label taken meanwhile reads: the loss no label shows, the instant kill.
                if (unit->isDead && unit->monType == E_MonType::NORMAL && seen.labelPos != it->second.labelPos &&
                    it->second.hp > labelled)
                    ++killedOutright;
            }
            if (!unit->isDead) now[unit] = seen;
        }
        lastHp = std::move(now);
    }

    engine::Connection watch;
    std::set<std::string> knockedDown; ///< living monsters knocked down, by unit id
    std::set<std::string> knockedBack; ///< party members knocked back: "hero" or a companion's id
    int totemHeals = 0;                ///< frames the healing totem's hit points rose
    int killedOutright = 0;            ///< normal monsters fallen by more than the labels read
    struct Seen {
        std::int64_t hp = 0;
        float labelPos = 0; ///< moves with every label shown over the unit
    };
    std::map<const BaseUnit*, Seen> lastHp;
    std::set<const HitedLabel2*> lastLabels;
};

TEST_F(KnockAndKillStageTest, TheVeteransWarriorOpensItsSpecialSkillAtTheFifthZoneAndItsWhirlKnocksMonstersDown) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    // The special skill opens with a clear of the fifth zone: the stage goes on zone by zone.
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    Play(std::string(road.substr(zone, road.find("said clear 1") - zone)) +
         "said stage ZN_003: begins\n"
         "said stage ZN_005: begins\n"
         "said stage ZN_005: clear\n"
         "click GameScene/UIManager/Static_High_Panel/Top/Pause\n"
         "shown GameScene/UIManager/PopPause\n"
         "click GameScene/UIManager/PopPause/GoMain\n"
         "scene MainScene\n"
         "said lobby: the door is open\n");
    if (HasFatalFailure()) return;
    Play(std::string("click MainScene/UI/Menu/Skill\nwait 1\nclick ") + kSkills + "ClassTabs/Warrior\nclick " + kSkills +
         "KindTabs/Special\nclick " + kSkills + "Cells/Cell0\nclick " + kSkills + "Condition/Open\nclick " + kSkills +
         "OpenSkill/Yes\nwait 1\nclick " + kSkills + "Close\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    ASSERT_EQ(GX::pd->equippedHeroSkills[0][2], "HS_N_SPECIAL");

    // Its whirl leads and pulls the monsters in, so it strikes them alive: tapped whenever it is
    // ready with a monster at hand.
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid begins\nwait 3\n");
    if (HasFatalFailure()) return;
    ASSERT_NE(engine.FindObject(std::string(kSkillBar) + "Skill1"), nullptr) << "the special skill's button";
    for (int cast = 0; cast < 80 && knockedDown.empty(); ++cast) {
        ASSERT_TRUE(PlayUntil([this] { return SkillReadyWithAMonsterWithin(1, 1.8f); }, 90))
            << "the special skill ready with a monster at hand";
        Play(std::string("click ") + kSkillBar + "Skill1\nwait 2\n");
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(knockedDown.empty()) << "the whirl knocked no monster down";
}

TEST_F(KnockAndKillStageTest, TheFifthZonesGolemKingKnocksTheVeteransPartyBack) {
    StartServer(nullptr, Veteran());
    EnterStage();
    for (const char* line : {"said stage ZN_003: begins\n", "said stage ZN_005: begins\n"})
        Play(line);
    // The fifth zone plays again and again once cleared; its boss wave brings the golem king,
    // whose beat knocks back by chance.
    for (int i = 0; i < 800 && knockedBack.empty(); ++i) Play("wait 5\n");
    EXPECT_FALSE(knockedBack.empty()) << "the golem king's beat knocked no one of the party back";
}

TEST_F(KnockAndKillStageTest, TheNewPlayersBombKillsOutrightAndTheFourthZonesTotemHealsItself) {
    StartServer();
    EnterStage();
    for (const char* line : {"said stage ZN_002: begins\n", "said stage ZN_003: begins\n", "said stage ZN_004: begins\n"})
        Play(line);
    // Both come by chance: the stage plays on until each was seen.
    for (int i = 0; i < 240 && (killedOutright == 0 || totemHeals == 0); ++i) Play("wait 5\n");
    EXPECT_GT(killedOutright, 0) << "the bomb killed no monster outright";
    EXPECT_GT(totemHeals, 0) << "the healing totem never healed itself";
}

} // namespace
} // namespace stageplay
