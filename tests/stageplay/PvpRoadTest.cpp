// The PVP road as a player plays it against the local server: from the lobby through the
// dungeon list's PVP button into the PVP lobby, the first offered opponent, a companion
// placed in the PVP party, the ready screen's start, a whole match on its own and its result, back to the PVP lobby and out
// to the main scene; the server's account holds the match afterwards. And a PVP skill the
// account has learnt, picked on the ready screen's skill screen and saved by its close; and
// a learnt skill the veteran picks for PVP fires its shots in the match, and so does a special
// skill the veteran learns in the lobby and picks for PVP.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "client/DungeonScripts.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/Engine.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "support/JsonText.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, ThePvpRoadPlaysOneMatchAndTheServerHoldsIt) {
    client::InstallPvpScene(engine);
    StartServer();
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    // A match runs up to its time limit (three minutes) after the intro.
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    // The server keeps no standing before the first PVP visit.
    const auto standing = server->Account().value("pvp_standing", nlohmann::ordered_json::object());
    const std::int64_t games = standing.value("win_count", 0) + standing.value("lose_count", 0);
    const std::int64_t tickets = server->Account()["tbl_user"].value("user_pvp_ticket", 0);
    // The road in two parts: back in the PVP lobby, the player's score label (a path with
    // spaces, quoted) reads the score the server gave.
    const std::string road(client::PvpRoadScript());
    const std::string back = "said pvp: back in the lobby\n";
    ASSERT_NE(road.find(back), std::string::npos);
    const std::size_t split = road.find(back) + back.size();
    Play(road.substr(0, split));
    const std::int64_t score = server->Account()["pvp_standing"].value("pvp_score", std::int64_t{0});
    Play("text \"PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Tier/lb_score\" " + std::to_string(score) +
         "점\n" + road.substr(split));

    // The party change went to page 99 and the ready screen read the record back.
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 1u);
    EXPECT_EQ(Whole(Received("VHFriend/SetEquip")[0], "equip_slot_index"), 99);
    const std::string party = server->Account()["tbl_user_option"].value("pvp_friend_list", std::string());
    EXPECT_EQ(party.substr(0, party.find('/')), testing_support::DumpJson(server->Account()["tbl_user_friend_list"][0]["unit_uid"]));
    const auto asked = Received("VHAccount/OtherUserInfo");
    const std::int64_t self = server->Account()["tbl_user"].value("user_index", std::int64_t{0});
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [&](const auto& r) { return Whole(r, "other_user_index") == self; }), 2)
        << "the lobby's PVP button, then the reload after the change";
    EXPECT_EQ(Received("VHPvp/StartPvp").size(), 1u);
    const auto finish = Received("VHPvp/FinishPvp");
    ASSERT_EQ(finish.size(), 1u);
    const auto after = server->Account()["pvp_standing"];
    EXPECT_EQ(after.value("win_count", 0) + after.value("lose_count", 0), games + 1);
    EXPECT_EQ(server->Account()["pvp_records"].size(), 1u);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_pvp_ticket", 0), tickets - 1);
    const Said* result = Find("pvp: result ");
    ASSERT_NE(result, nullptr);
    const bool won = Whole(finish[0], "win_flag") == 1;
    EXPECT_NE(result->line.find(won ? "won" : "lost"), std::string::npos) << result->line;
    EXPECT_NE(result->line.find(" -> " + std::to_string(after.value("pvp_score", 0))), std::string::npos)
        << result->line;
    for (const char* step :
         {"pvp: lobby", "pvp: opponent chosen", "pvp: the match starts", "pvp: back in the lobby"})
        EXPECT_NE(Find(step), nullptr) << step;
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

TEST_F(StagePlayTest, APvpSkillTheAccountLearntIsPickedOnTheReadyScreenAndSaved) {
    client::InstallPvpScene(engine);
    StartServer();
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{120.0, false});
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    const std::string_view road = client::PvpRoadScript();
    const std::string_view chosen = "said pvp: opponent chosen\n";
    Play(road.substr(0, road.find(chosen) + chosen.size()));
    // Without a PVP weapon the skill screen opens on the near class, whose active skill the
    // shipped account has learnt.
    Play(R"(click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/Button/Grid/SKILL
wait 1
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopSkill/HeroSkillSlot/ACTIVE
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopSkill/SkillList/Grid/Slot_0
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopSkill/BtnClose
wait 1
)");
    ASSERT_EQ(Received("VHUserOption/SetUserSkill").size(), 1u);
    const std::string saved = server->Account()["tbl_user_option"].value("pvp_skill_list", std::string());
    EXPECT_EQ(saved.substr(0, saved.find('/', saved.find('/') + 1)), "~/HS_N_ACTIVE") << saved;
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

// The veteran on the PVP road with a skill picked on the ready screen, and the attacks of the own
// hero's shots in flight in the match, gathered at each frame's end.
class PvpSkillRoadTest : public StagePlayTest {
protected:
    std::set<E_AttackStyle> styles;
    std::size_t savesAtReady = 0; ///< the loadout saves the server had when the ready screen showed

    /// Boots the veteran into the lobby, watching the match hero's shots from then on.
    void ToTheLobby() {
        client::InstallPvpScene(engine);
        StartServer(nullptr, Veteran());
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] {
            const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
            const PVPCamp* own = match ? match->cPlayerCamp.Get() : nullptr;
            const BaseUnit* hero = own ? own->cHero.Get() : nullptr;
            if (!hero) return;
            for (const ShotBase* shot : engine.FindComponents<ShotBase>())
                if (shot->owner.Get() == hero) styles.insert(shot->attackStyle);
        });
        report = std::make_unique<client::StageReport>(engine);
        pvpReport = std::make_unique<client::PvpReport>(engine);
        runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
        engine.GetScenes().Load("LogoScene");
        Play(client::ToTheLobbyScript());
    }
    /// Plays the PVP road to its ready screen, puts the first listed skill of the hero slot into
    /// the PVP loadout and closes the skill screen (`picked` checks what that did), then plays
    /// the match to its result; returns the match hero.
    const HeroUnit* PlayTheRoadWithTheSkill(const std::string& heroSlot, const std::function<void()>& picked) {
        const std::string road(client::PvpRoadScript());
        const std::string ready = "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/";
        const std::string start = "click " + ready + "BtnStartBattle\n";
        const std::string result = "said pvp: result\n";
        EXPECT_NE(road.find(start), std::string::npos);
        Play(road.substr(0, road.find(start)));
        savesAtReady = Received("VHUserOption/SetUserSkill").size();
        const std::string skills = ready + "SubPop/PVPPopSkill/";
        Play("click " + ready + "Button/Grid/SKILL\nwait 1\nclick " + skills + "HeroSkillSlot/" + heroSlot +
             "\nclick " + skills + "SkillList/Grid/Slot_0\nclick " + skills + "BtnClose\nwait 1\n");
        picked();
        Play(road.substr(road.find(start), road.find(result) + result.size() - road.find(start)));
        const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
        return match ? dynamic_cast<const HeroUnit*>(match->cPlayerCamp->cHero.Get()) : nullptr;
    }

private:
    engine::Connection watch;
    std::unique_ptr<client::PvpReport> pvpReport;
};

TEST_F(PvpSkillRoadTest, TheVeteransLearntActiveSkillPickedForPvpFiresItsShotInTheMatch) {
    ToTheLobby();
    // The account has learnt the warrior's active skill; on the PVP road's ready screen the
    // player puts it into the PVP loadout before the start.
    const HeroUnit* hero = PlayTheRoadWithTheSkill("ACTIVE", [&] {
        ASSERT_EQ(Received("VHUserOption/SetUserSkill").size(), savesAtReady + 1) << "the close saves the changed loadout";
    });
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(hero->shot_activeList.empty()) << "the match hero carries the picked skill";
    // Its clip is on the match's rig, and the clip's event fires the skill's shot.
    EXPECT_TRUE(styles.contains(E_AttackStyle::ATTACK_ACTIVE)) << "the active skill fired no shot in the match";
}

TEST_F(PvpSkillRoadTest, ASpecialSkillTheVeteranLearnsAndPicksForPvpFiresInTheMatch) {
    ToTheLobby();
    // The veteran, short of the special skill's stage goal, learns it at once for immortal coins on the
    // lobby's skill screen.
    const std::string lobby = "MainScene/Popups/PopSkill/";
    Play("click MainScene/UI/Menu/Skill\nwait 1\nclick " + lobby + "ClassTabs/Warrior\nclick " + lobby +
         "KindTabs/Special\nclick " + lobby + "Cells/Cell0\nclick " + lobby + "Instant\nwait 1\nclick " + lobby +
         "OpenSkill/Yes\nwait 1\nclick " + lobby + "Close\nwait 1\n");
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    // On the PVP road's ready screen the player puts it into the PVP loadout before the start.
    const HeroUnit* hero = PlayTheRoadWithTheSkill("SPECIAL", [&] {
        const std::string saved = server->Account()["tbl_user_option"].value("pvp_skill_list", std::string());
        EXPECT_NE(saved.find("HS_N_SPECIAL"), std::string::npos) << saved;
    });
    ASSERT_NE(hero, nullptr);
    // The special skill's template is shared by every class.
    ASSERT_FALSE(hero->shot_specialList.empty()) << "the match hero carries the picked special skill";
    EXPECT_TRUE(styles.contains(E_AttackStyle::ATTACK_SPECIAL)) << "the special skill fired no shot in the match";
}

} // namespace
} // namespace stageplay
