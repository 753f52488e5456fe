// The PVP road as a player plays it against the local server: from the lobby through the
// dungeon list's PVP button into the PVP lobby, the first offered opponent, a companion
// placed in the PVP party, the ready screen's start, a whole match on its own and its result, back to the PVP lobby and out
// to the main scene; the server's account holds the match afterwards; the opponent's griffon
// calls its meteor in the match. And a PVP skill the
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
#include "pvp/match/PVPScenePopups.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "support/JsonText.h"
#include "support/ScreenHarness.h"
#include "data/GameData.h"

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

// The PVP road played in parts from the lobby on the local server.
class PvpRoadTest : public StagePlayTest {
protected:
    /// Boots into the lobby on the server's account of `options`; each action may wait
    /// `stepTimeout` virtual seconds (a whole match takes up to its three minutes).
    void BootToTheLobby(devserver::Options options, double stepTimeout) {
        client::InstallPvpScene(engine);
        StartServer(nullptr, options);
        report = std::make_unique<client::StageReport>(engine);
        pvpReport = std::make_unique<client::PvpReport>(engine);
        runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{stepTimeout, false});
        engine.GetScenes().Load("LogoScene");
        Play(client::ToTheLobbyScript());
    }
    /// Plays the PVP road up to and with its line `last`, against the offered opponent of the
    /// cell `slot` (the road's own is the first).
    void PlayTheRoadThrough(std::string_view last, int slot = 0) {
        std::string road(client::PvpRoadScript());
        const std::string first = "OpponentList/contents/Slot0/";
        ASSERT_NE(road.find(first), std::string::npos);
        road.replace(road.find(first), first.size(), "OpponentList/contents/Slot" + std::to_string(slot) + "/");
        ASSERT_NE(road.find(last), std::string::npos) << last;
        Play(road.substr(0, road.find(last) + last.size()));
    }

private:
    std::unique_ptr<client::PvpReport> pvpReport;
};

TEST_F(PvpRoadTest, APvpSkillTheAccountLearntIsPickedOnTheReadyScreenAndSaved) {
    BootToTheLobby({}, 120.0);
    PlayTheRoadThrough("said pvp: opponent chosen\n");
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

TEST_F(PvpRoadTest, HoldingASkillIconOfTheCompanionDetailShowsItsTooltipUntilTheFingerLifts) {
    BootToTheLobby({}, 120.0);
    PlayTheRoadThrough("said pvp: opponent chosen\n");
    const std::string screen = "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopFriend";
    Play("click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/Button/Grid/FRIEND\nwait 1\nclick " + screen +
         "/Inventory/ScrollView/Grid/PVPSlot_FriendItem: 0x0\nshown " + screen + "/SubPop/PopFriendInfo/SkillIcon/Skill_0\n");
    engine::GameObject* info = engine.FindObject(screen + "/SubPop/PopFriendInfo");
    ASSERT_NE(info, nullptr);
    testing_support::ScreenHarness detail(engine, info);
    EXPECT_FALSE(detail.Active("SkillToolTip"));
    ASSERT_TRUE(detail.Press("SkillIcon/Skill_0", true));
    EXPECT_TRUE(detail.Active("SkillToolTip"));
    EXPECT_NE(detail.Text("SkillToolTip/lb_name"), "");
    EXPECT_NE(detail.Text("SkillToolTip/lb_desc"), "");
    ASSERT_TRUE(detail.Press("SkillIcon/Skill_0", false));
    EXPECT_FALSE(detail.Active("SkillToolTip"));
}

// The PVP road to the match, then the phone left for longer than the long-pause row: back in
// the app the match halts under the restart popup, whose button leads to the title.
TEST_F(PvpRoadTest, ResumingAMatchAfterTheLongPauseOpensTheRestartPopup) {
    BootToTheLobby({}, 120.0);
    PlayTheRoadThrough("said pvp: the match starts\n");
    Play("wait 2\n");
    const double longPause = GX::gd->GetGlobalFloat(97);
    ASSERT_GT(longPause, 1.0);
    const std::string popup = "PVPGameManager/UI Root/UIManager/Etc/PopReboot";
    Play("suspend " + std::to_string(longPause - 1.0) + "\nwait 1\n");
    EXPECT_EQ(runner->OpenErrorPopup(), "") << "a shorter pause goes on with the match";
    Play("suspend " + std::to_string(longPause + 1.0) + "\nshown " + popup + "\nwait 1\n");
    EXPECT_EQ(runner->OpenErrorPopup(), "게임 재시작 / 안내: 장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.");
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f) << "the match is held under the popup";
    Play("click " + popup + "/BtnOk\nscene TitleScene\n");
    EXPECT_EQ(Received("VHPvp/FinishPvp").size(), 0u) << "the halted match is not reported";
}

// After a won match the PVP lobby's cell of the beaten opponent reads the win and offers no
// second choice of it, as the server's standing says.
// The veteran has won the five matches today that the daily reward asks: the PVP lobby's
// season icon claims the reward box once, and its popup names it until the OK.
TEST_F(PvpRoadTest, TheVeteransFiveWinsTodayLetTheLobbysSeasonIconClaimTheDailyRewardBox) {
    BootToTheLobby(Veteran(), 120.0);
    PlayTheRoadThrough("said pvp: lobby\n");
    Play(R"(click PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Season/Icon
text "PVPGameManager/UI Root/UIManager/Popup/PVPPopReward/lb_desc" 결투 보상 상자 1개를 획득했습니다.
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReward/BtnOk
settle
click PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Season/Icon
settle
)");
    if (HasFatalFailure()) return;
    const nlohmann::ordered_json account = server->Account();
    EXPECT_EQ(account["pvp_standing"].value("today_reward_flag", 0), 1);
    EXPECT_EQ(account["pvp_reward_items"].value("pvp_reward_box", 0), 1) << "one box for two taps";
    EXPECT_EQ(Received("VHPvp/TodayReward").size(), 1u) << "a taken reward is not asked for again";
    const auto* popup = engine.FindComponent<PVPPopReward>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Owner().ActiveSelf()) << "the OK closed it";
}

TEST_F(PvpRoadTest, TheCellOfAnOpponentBeatenOnTheServerReadsTheWin) {
    BootToTheLobby(Veteran(), 400.0);
    // The second offered opponent, whom the veteran beats well before the time limit (the
    // first holds out to it, where the decision is a near thing).
    PlayTheRoadThrough("said pvp: back in the lobby\n", 1);
    const auto finish = Received("VHPvp/FinishPvp");
    ASSERT_EQ(finish.size(), 1u);
    ASSERT_EQ(Whole(finish[0], "win_flag"), 1) << "the veteran wins the second offered match";
    const std::string cell = "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/OpponentList/contents/Slot1/";
    Play("text \"" + cell + "lb_result\" 승리\n");
    // Only shown objects are found by path.
    EXPECT_EQ(engine.FindObject(cell + "BtnSelect"), nullptr) << "a beaten opponent is not offered again";
    const std::string other = "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/OpponentList/contents/Slot0/";
    EXPECT_NE(engine.FindObject(other + "BtnSelect"), nullptr) << "an opponent not fought is offered";
    EXPECT_EQ(engine.FindObject(other + "lb_result"), nullptr) << "and shows no result";
}

// The first offered opponent rides the griffon, whose passive calls a meteor on some of its
// hero's normal attacks: in the new player's match against it the meteor falls.
TEST_F(PvpRoadTest, TheOpponentsGriffonCallsItsMeteorInTheMatch) {
    BootToTheLobby({}, 400.0);
    std::set<const ShotBase*> meteors;
    bool armed = false; ///< the opponent's hero carries the griffon's meteor
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const PVPGameManager* match = engine.FindComponent<PVPGameManager>(true);
        const PVPCamp* camp = match ? match->cOpponentCamp.Get() : nullptr;
        const auto* hero = camp ? dynamic_cast<const PVPHeroUnit*>(camp->cHero.Get()) : nullptr;
        if (!hero) return;
        armed = armed || hero->arti_vehicle_meteor;
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            if (shot->owner.Get() == hero && shot->Owner().Name().starts_with("MeteorStorm")) meteors.insert(shot);
    });
    PlayTheRoadThrough("said pvp: result\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(armed) << "the opponent's griffon gives no meteor";
    EXPECT_FALSE(meteors.empty()) << "no meteor of the opponent's hero fell in the match";
}

// The first offered opponent as the PVP lobby and the ready screen's detail show them: the
// guild's emblem on the card, and the whole PVP loadout of the shipped account.
TEST_F(StagePlayTest, TheOfferedOpponentShowsItsGuildAndItsWholePvpLoadout) {
    client::InstallPvpScene(engine);
    StartServer();
    const client::PvpReport pvpReport(engine);
    ToTheLobby();
    const std::string_view road = client::PvpRoadScript();
    const std::string_view lobby = "said pvp: lobby\n";
    Play(road.substr(0, road.find(lobby) + lobby.size()));
    const std::string card = "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/OpponentList/contents/Slot0/";
    const std::string detail = "PVPGameManager/UI Root/UIManager/Popup/PVPPopOtherUserInfo/";
    Play("shown " + card + "GuildEmblem\n");
    Play("text \"" + card + "Name/lb_guild_name\" 서풍\nclick " + card +
         "BtnSelect\nsaid pvp: opponent chosen\n"
         "click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/Button/BtnOpponentUserInfo\n"
         "shown " + detail + "Guild/Icon\n" +
         "text \"" + detail + "Guild\" 서풍\n" +
         "text \"" + detail + "HeroInfo/lb_name\" 궁수\n" +
         "shown " + detail + "Equipped/Left/RING/EquipIcon\n" +
         "shown " + detail + "Equipped/Right/RING/EquipIcon\n" +
         "text \"" + detail + "Equipped/Bottom/WEAPON/EquipIcon/lb_level\" +8\n" +
         "shown " + detail + "Equipped/Bottom/WEAPON/EquipIcon/Jewel/0/spr_icon\n" +
         "shown " + detail + "Equipped/Bottom/WEAPON/EquipIcon/Jewel/1\n" +
         "shown " + detail + "Skills/4/spr_icon\n" +
         "shown " + detail + "Friends/2\n");
    const auto opponent = GX::pd->pvp_user_info_opponent;
    ASSERT_NE(opponent, nullptr);
    const auto& pvp = opponent->option_info;
    ASSERT_NE(opponent->user_guild_info, nullptr);
    EXPECT_EQ(opponent->user_global_info->user_portrait, "R_8001");
    // Five pieces of the super-divine set, raised by the hell set-plus, capped at five.
    EXPECT_EQ(pvp.GetActivatingEquipSetCount("SET_02"), 5);
    const auto& granted = pvp.pvp_list_skill_effect_id;
    for (const char* id : {"SE_ESS_ZEROS", "SE_ESS_DESTRUCTION_1", "SE_HIT_BURN"})
        EXPECT_NE(std::find(granted.begin(), granted.end(), id), granted.end()) << id;
    EXPECT_EQ(pvp.pvp_sub_other_option.list_vehicle, std::vector<std::string>{"V_003"});
    ASSERT_FALSE(pvp.pvp_user_avatars.empty());
    EXPECT_EQ(pvp.pvp_user_avatars[0], "AV_A_W03") << "the costume's shape";
    EXPECT_EQ(pvp.pvp_user_pair_type, 2);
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
