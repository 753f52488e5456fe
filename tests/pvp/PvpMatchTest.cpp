// A PVP match against the local server on the virtual clock: the fixture account
// enters the PVP scene as the lobby does, picks the offered opponent, starts as the
// ready screen does, and the two stored loadouts fight on their own to the one finish
// report; the result's OK brings the lobby back with the new standing.

#include "battle/FriendUnit.h"
#include "client/StageScene.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"
#include "pvp/match/PVPSlot_Record.h"
#include "pvp/match/PVPUIManager.h"
#include "PvpFixtures.h"
#include "ui/LineMsg.h"
#include "screens/dungeon/DungeonLinks.h"
#include "state/OtherUserInfo.h"
#include "stageplay/StagePlayFixture.h"
#include "wire/AccountReplyRecords.h"

#include "app/AppRuntime.h"
#include "app/PopReboot.h"
#include "engine/template/TemplateLibrary.h"

namespace {

using Battle = PVPGameManager::E_Pvp_Battle_Type;

class PvpMatchTest : public pvp_test::PvpLobbyTest {};

// Plays one whole match without fixing who wins. The result is taken from the finish request the
// client sent, and every later expectation on score, counts and record text branches on it, so the
// test holds for a win and for a loss. Client state and server account are checked separately,
// because each keeps its own copy of the standing.
TEST_F(PvpMatchTest, AMatchIsPlayedToOneFinishAndTheLobbyComesBackWithTheNewStanding) {
    EnterPvp();
    // A fatal assertion inside a helper ends only that helper. This check stops the test before it
    // reads objects that a failed entry would have left unset.
    ASSERT_FALSE(HasFailure());
    PVPGameManager& pvp = *Manager();
    EXPECT_EQ(GX::gd->GetPVPGameManagerComponent(), &pvp) << "the manager registered itself in \"PVPScene\"";
    EXPECT_EQ(pvp.e_pvp_type_battle, Battle::READY);
    PickOpponent();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(GX::pd->pvp_user_info_opponent);
    PVPCamp& mine = *pvp.cPlayerCamp.Get();
    PVPCamp& theirs = *pvp.cOpponentCamp.Get();
    EXPECT_TRUE(mine.cHero);
    EXPECT_TRUE(theirs.cHero);
    EXPECT_EQ(theirs.list_friend_unit.size(), 3u) << "the opponent's three companions";
    // The hero counts as a unit too: one hero and three companions make 4. The same counter later
    // decides which side is still standing.
    EXPECT_EQ(theirs.idx_total_unit_count, 4);
    EXPECT_EQ(theirs.cHero->direction, -1);
    EXPECT_EQ(mine.cHero->direction, 1);
    const std::int64_t tickets = server->Account()["tbl_user"].value("user_pvp_ticket", 0);

    // Realtime is measured, not game time: at a scale of 1.2 the 3 s countdown lasts 3 / 1.2 = 2.5
    // s, so with the intro the start takes about 3.0 s, give or take 0.1.
    const double before = engine.GetTime().Realtime();
    StartMatch();
    ASSERT_FALSE(HasFailure());
    // The intro (0.5 s) and the countdown (3 s of game time at 1.2).
    EXPECT_NEAR(engine.GetTime().Realtime() - before, 0.5 + 2.5, 0.1);
    EXPECT_EQ(Received("VHPvp/StartPvp").size(), 1u);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_pvp_ticket", 0), tickets - 1);
    EXPECT_FALSE(pvp.isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);

    ASSERT_TRUE(engine.RunUntil([&] { return !Received("VHPvp/FinishPvp").empty(); }, 13000));
    // Both counters are read as soon as the finish request is seen, before the result screen and
    // the return to the lobby can change the camps.
    const bool playerLeft = mine.idx_total_unit_count >= 1;
    const bool opponentLeft = theirs.idx_total_unit_count >= 1;
    const auto finish = Received("VHPvp/FinishPvp");
    ASSERT_EQ(finish.size(), 1u);
    // 2002 is the user index of the opponent picked above, so the report must name the player who
    // was actually fought.
    EXPECT_EQ(stageplay::Whole(finish[0], "pvp_user_index"), 2002);
    // Only a player side with units left against an empty opponent side is a win. Both sides
    // standing, or both gone, is reported as 0, the same as a defeat.
    EXPECT_EQ(stageplay::Whole(finish[0], "win_flag"), playerLeft && !opponentLeft ? 1 : 0);
    const bool won = stageplay::Whole(finish[0], "win_flag") == 1;

    ASSERT_TRUE(Until([&] { return pvp.e_pvp_type_battle == Battle::RESULT; }));
    PVPBattleUI_PvpResult& result = *Ui().cBattleUI->cPVPResult.Get();
    // 0.7 s is enough for the result to be up but still inside its 1.2 s opening, so the first OK
    // below must be ignored. The one GetPvpData request counted there is the one from entering the
    // scene.
    engine.AdvanceSeconds(0.7);
    EXPECT_TRUE(result.Owner().ActiveSelf());
    EXPECT_EQ(result.lb_score->text, "1000") << "the score before the match first";
    pvp_test::Tap(result, "BtnOK");
    EXPECT_TRUE(Received("VHPvp/GetPvpData").size() == 1u) << "OK waits out the opening (1.2 s)";
    engine.AdvanceSeconds(3.0);
    // From the starting 1000 a win adds 30 and a loss takes 20.
    const std::int32_t score = won ? 1030 : 980;
    EXPECT_EQ(result.lb_score->PlainText(), won ? "1,030" : "980") << "counted up with digit grouping";
    // A better tier reached for the first time paid its reward: its panel takes the first OK.
    if (result.cPvpTierReward->Owner().ActiveSelf()) {
        pvp_test::Tap(result, "BtnOK");
        engine.AdvanceSeconds(0.5);
        EXPECT_FALSE(result.cPvpTierReward->Owner().ActiveSelf());
    }
    pvp_test::Tap(result, "BtnOK");
    // The second GetPvpData is the one that OK sends. Waiting for READY and for an idle connection
    // afterwards makes sure the reply has been applied before the client's score is read.
    ASSERT_TRUE(Until([&] { return Received("VHPvp/GetPvpData").size() == 2u; }));
    ASSERT_TRUE(Until([&] { return pvp.e_pvp_type_battle == Battle::READY && !GX::gd->IsConnecting(); }));
    EXPECT_EQ(GX::pd->pvp_user_info_player->user_ranking_info->pvp_score, score);
    EXPECT_FALSE(GX::pd->pvp_user_info_opponent) << "OK cleared the opponent";
    EXPECT_TRUE(Ui().cMainUI->Owner().ActiveSelf());

    // The server holds the new standing, the counts and the record.
    EXPECT_EQ(ServerStanding("pvp_score"), score);
    // Tier 7 is expected for 1030 and for 980 alike, so this line does not branch on the result.
    EXPECT_EQ(ServerStanding("pvp_tier_id"), 7);
    EXPECT_EQ(ServerStanding("win_count"), won ? 1 : 0);
    EXPECT_EQ(ServerStanding("lose_count"), won ? 0 : 1);
    EXPECT_EQ(ServerStanding("continue_count"), won ? 1 : 0);
    EXPECT_EQ(server->Account()["pvp_records"].size(), 1u);
    EXPECT_EQ(server->Account()["tbl_user"].value("pvp_high_tier_id", 0), 7);

    // The record view lists the match just played.
    PVPMainUI& lobby = *Ui().cMainUI.Get();
    engine.AdvanceSeconds(1.5); // the lobby's slide
    pvp_test::Tap(lobby, "Battle/Button/RECORD");
    ASSERT_TRUE(Until([&] { return Received("VHPvp/GetPvpRecord").size() == 1u && !GX::gd->IsConnecting(); }));
    engine.Frames(2);
    ASSERT_EQ(lobby.grid_record->MaxCellData(), 1);
    // The list recycles its cells, so inactive ones are passed over. With a single record only one
    // cell can be showing; a cell of another type would leave the pointer null and fail the
    // assertion below.
    const PVPSlot_Record* shown = nullptr;
    for (UIReuseScrollViewCell* cell : lobby.grid_record->CellListData())
        if (cell && cell->Owner().ActiveSelf()) shown = dynamic_cast<PVPSlot_Record*>(cell);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->lb_pvp_result->text, won ? "[3AFF5CFF]승리" : "[FF4242FF]패배");
    // Stamped at the finish on the clock the client reads, a few seconds of game time ago.
    EXPECT_EQ(shown->lb_elapsed_time->text, "0분 전");
    EXPECT_FALSE(lobby.trf_opponent_list->ActiveInHierarchy()) << "one view at a time";

    // A second finish for the same start is refused and changes nothing.
    VHSendManager::Instance().VHPvpFinishPvp(2002, 1);
    // The repeated request claims a win, so if it were accepted the score would rise and a second
    // record would appear. The wait for an idle connection lets the refusal arrive before both are
    // checked.
    ASSERT_TRUE(Until([&] { return Received("VHPvp/FinishPvp").size() == 2u && !GX::gd->IsConnecting(); }));
    EXPECT_EQ(ServerStanding("pvp_score"), score);
    EXPECT_EQ(server->Account()["pvp_records"].size(), 1u);
}

// Plays two matches in one scene. The first is given up and gets a finish reply that lacks the
// ranking rows, so the client has to keep the score it already had. The second runs into a lost
// network during the battle, which must freeze the game and open the restart popup.
TEST_F(PvpMatchTest, AFinishWithoutRankingRowsKeepsTheStandingAndANetworkFailurePausesTheBattle) {
    EnterPvp();
    ASSERT_FALSE(HasFailure());
    PVPGameManager& pvp = *Manager();
    // This reply holds only empty goods and a zero tier reward flag. It is set before the match
    // starts, so the finish report meets it whenever it is sent.
    devserver::Fault noRows;
    noRows.rdata = nlohmann::ordered_json{{"goods_data", nlohmann::ordered_json::object()}, {"tier_reward_flag", 0}};
    server->SetFault("VHPvp/FinishPvp", noRows);
    PickOpponent();
    StartMatch();
    ASSERT_FALSE(HasFailure());
    // Give up at once: a lost match reported like any loss.
    engine.GetInput().PressKey(engine::Key::Back); // the battle has no give-up button: the back key
    // The key press is handled in the next frame, so one frame has to run before the pause can be
    // seen.
    engine.Frame();
    EXPECT_TRUE(pvp.isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    pvp_test::Tap(*Ui().cBattleUI->cPVPGiveUp, "BtnYes");
    ASSERT_TRUE(Until([&] { return pvp.e_pvp_type_battle == Battle::RESULT; }));
    EXPECT_EQ(stageplay::Whole(Received("VHPvp/FinishPvp")[0], "win_flag"), 0);
    // 4 s of time covers the 1.2 s opening of the result and the count-up, so the score read below
    // is the final one, and the OK tapped later is accepted.
    engine.AdvanceSeconds(4.0);
    EXPECT_EQ(GX::pd->pvp_user_info_player->user_ranking_info->pvp_score, 1000) << "the old standing stays";
    EXPECT_EQ(Ui().cBattleUI->cPVPResult->lb_score->PlainText(), "1,000");
    EXPECT_EQ(Ui().cBattleUI->cPVPResult->lb_add_score->text, "");

    // A second match: a network failure in BATTLE pauses it and opens the scene's restart popup.
    server->ClearFaults();
    pvp_test::Tap(*Ui().cBattleUI->cPVPResult, "BtnOK");
    ASSERT_TRUE(Until([&] { return pvp.e_pvp_type_battle == Battle::READY && !GX::gd->IsConnecting(); }));
    engine.AdvanceSeconds(1.0);
    PickOpponent();
    StartMatch();
    ASSERT_FALSE(HasFailure());
    // The network goes away only once the battle is running, because starting the match needs the
    // server. No frame passes between the request and the checks, so the pause has to happen
    // inside the send call itself.
    platform::NetworkReachability::Override(false);
    VHSendManager::Instance().VHPvpGetPvpData();
    EXPECT_TRUE(pvp.isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    const PopReboot* popup = Ui().Owner().Find("Etc/PopReboot")->GetComponent<PopReboot>();
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, "네트워크 연결을 확인해주세요.");
}

} // namespace

namespace {

// Walks through the lobby's purchases and claims. The client keeps its own copy of the currency
// and the wins, so the test sets the server's account and GX::pd separately: the client's copy
// decides whether a request is sent, the server's decides what it pays. Each wait asks for the
// request count and an idle connection, since a request is counted before its reply is applied.
TEST_F(PvpMatchTest, TheLobbyBuysTicketsRefreshesTheOfferAndClaimsTodaysRewardOncePerTap) {
    EnterPvp();
    ASSERT_FALSE(HasFailure());
    PVPMainUI& lobby = *Ui().cMainUI.Get();
    PVPPopCheck& check = *Ui().cPopupManager->cPopCheck.Get();
    auto idle = [&] { return !VHSendManager::Instance().IsConnecting(); };
    auto oracle = [&] { return server->Account()["tbl_user"].value("user_oracle", 0); };
    server->EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_oracle"] = 40; });

    // Too little currency for a ticket (50): a toast, nothing sent.
    GX::pd->oracle = 40;
    pvp_test::Tap(lobby, "Battle/Button/BtnTicket");
    engine.AdvanceSeconds(0.3); // the fade-in
    pvp_test::Tap(check, "BtnYes");
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(Received("VHPvp/BuyPvpTicket").empty());
    EXPECT_FALSE(check.Owner().ActiveSelf()) << "the popup closes all the same";

    // Enough: one ticket for 50; a refusal by the server (short again) changes nothing.
    server->EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_oracle"] = 420; });
    GX::pd->oracle = 420;
    const std::int64_t tickets = server->Account()["tbl_user"].value("user_pvp_ticket", 0);
    // A yes while the confirm still fades in buys nothing; the popup closes all the same.
    pvp_test::Tap(lobby, "Battle/Button/BtnTicket");
    pvp_test::Tap(check, "BtnYes");
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(Received("VHPvp/BuyPvpTicket").empty());
    EXPECT_FALSE(check.Owner().ActiveSelf());
    pvp_test::Tap(lobby, "Battle/Button/BtnTicket");
    engine.AdvanceSeconds(0.3);
    pvp_test::Tap(check, "BtnYes");
    ASSERT_TRUE(Until([&] { return Received("VHPvp/BuyPvpTicket").size() == 1u && idle(); }));
    // 420 less the ticket price of 50.
    EXPECT_EQ(oracle(), 370);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_pvp_ticket", 0), tickets + 1);
    EXPECT_EQ(GX::pd->oracle, 370) << "the reply's bundle applied";

    // Three free refreshes, then 50 and 100; the free label counts down.
    const struct {
        const char* free;
        std::int64_t price;
    } steps[] = {{"무료 3/3", 0}, {"무료 2/3", 0}, {"무료 1/3", 0}, {nullptr, 50}, {nullptr, 100}};
    // Follows the balance through the five refreshes: 370, 370 and 370 after the free ones, then
    // 320 and 220.
    std::int64_t left = 370;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        engine.AdvanceSeconds(0.3); // the last confirm's fade-out
        // The price depends on the refreshes already made: counts 0 to 2 are free, count 3 costs
        // 50, count 4 costs 100 and count 5 would cost 150, one step of 50 more each time.
        EXPECT_EQ(PVPMainUI::RefreshPrice(GX::pd->pvp_user_info_player->user_ranking_info->refresh_count, 3, 50),
                  steps[i].price);
        pvp_test::Tap(lobby, "Battle/Button/BtnRefresh");
        if (steps[i].free)
            EXPECT_EQ(lobby.lb_refresh_free->text, steps[i].free);
        else
            EXPECT_EQ(lobby.lb_refresh_cost->text, std::to_string(steps[i].price));
        EXPECT_EQ(check.obj_cost->ActiveSelf(), steps[i].free == nullptr) << "a paid refresh shows its cost";
        // A double tap on the confirmation sends once.
        pvp_test::Tap(check, "BtnYes");
        // Calls the confirmation's handler directly as the second press. The request count of i +
        // 1 below proves that the two together sent only one request.
        lobby.Callback_Check_RefreshYes();
        ASSERT_TRUE(Until([&] { return Received("VHPvp/RefreshList").size() == i + 1 && idle(); }));
        left -= steps[i].price;
        EXPECT_EQ(oracle(), left);
        EXPECT_EQ(ServerStanding("refresh_count"), static_cast<std::int64_t>(i) + 1);
    }
    EXPECT_EQ(GX::pd->pvp_user_info_player->user_ranking_info->refresh_count, 5);
    // Too little for the next paid refresh (150): a toast, nothing sent.
    GX::pd->oracle = 100;
    engine.AdvanceSeconds(0.3);
    pvp_test::Tap(lobby, "Battle/Button/BtnRefresh");
    pvp_test::Tap(check, "BtnYes");
    engine.Frames(3);
    EXPECT_EQ(Received("VHPvp/RefreshList").size(), std::size(steps));
    EXPECT_EQ(Ui().cLineMsg->txt_msg->text, "재화가 부족합니다.");
    // Only the client's copy was lowered to 100, so it is put back to the 220 that the server
    // still holds.
    GX::pd->oracle = left;
    EXPECT_EQ(GX::pd->array_pvp_opponent_ranking_info.size(), 2u);
    EXPECT_EQ(GX::pd->array_pvp_opponent_ranking_info[0]->user_index, 2001) << "a new offer in a turned order";

    // Today's reward: refused below the wins by the client; with them, a double tap claims once.
    pvp_test::Tap(lobby, "PlayerPvpInfo/Season/Icon");
    EXPECT_TRUE(Received("VHPvp/TodayReward").empty());
    // Both sides need the 6 wins: the client checks its own copy before it sends, and the server
    // checks the account.
    server->EditAccount([](nlohmann::ordered_json& account) { account["pvp_standing"]["today_win_count"] = 6; });
    GX::pd->pvp_user_info_player->user_ranking_info->today_win_count = 6;
    pvp_test::Tap(lobby, "PlayerPvpInfo/Season/Icon");
    pvp_test::Tap(lobby, "PlayerPvpInfo/Season/Icon");
    ASSERT_TRUE(Until([&] { return idle(); }));
    EXPECT_EQ(Received("VHPvp/TodayReward").size(), 1u);
    EXPECT_EQ(ServerStanding("today_reward_flag"), 1);
    EXPECT_EQ(server->Account()["pvp_reward_items"].value("pvp_reward_box", 0), 1);
    EXPECT_TRUE(GX::pd->pvp_user_info_player->user_ranking_info->today_reward_flag);
    PVPPopReward& reward = *Ui().cPopupManager->cPopReward.Get();
    EXPECT_TRUE(reward.Owner().ActiveSelf()) << "the reward shows";
    reward.OnClick_Close(); // the back key's handler
    EXPECT_TRUE(reward.Owner().ActiveSelf()) << "the back key leaves it open";
    pvp_test::Tap(reward, "BtnOk");
    EXPECT_FALSE(reward.Owner().ActiveSelf()) << "one OK per goods";
    // A claim sent anyway is refused and pays nothing more.
    VHSendManager::Instance().VHPvpTodayReward();
    // This request skips the client's own check, so the refusal has to come from the server, and
    // the reward box count stays at 1.
    ASSERT_TRUE(Until([&] { return Received("VHPvp/TodayReward").size() == 2u && idle(); }));
    EXPECT_EQ(server->Account()["pvp_reward_items"].value("pvp_reward_box", 0), 1);

    // The record view asks once per visit.
    pvp_test::Tap(lobby, "Battle/Button/RECORD");
    ASSERT_TRUE(Until([&] { return Received("VHPvp/GetPvpRecord").size() == 1u && idle(); }));
    pvp_test::Tap(lobby, "Battle/Button/OPPONENT");
    pvp_test::Tap(lobby, "Battle/Button/RECORD");
    // Gives a repeated request a few frames to go out; without them the unchanged count would
    // prove little.
    engine.Frames(5);
    EXPECT_EQ(Received("VHPvp/GetPvpRecord").size(), 1u);
}

// Checks the pure text and gauge functions without an engine or server. 125 s is 2 minutes and 5
// seconds, shown as 2:05, and 3725 s is 62:05. The season text drops the last 59 seconds. The
// gauge is wins over wins needed, 6 / 5 = 1.2, and a need of zero or less gives 1 instead of
// dividing.
TEST(PvpLobbyTextTest, TicketSeasonAndRefreshTexts) {
    EXPECT_EQ(PVPMainUI::TicketText(0, 5, 125), "충전 2:05");
    EXPECT_EQ(PVPMainUI::TicketText(0, 5, 3725), "충전 62:05") << "minutes are not capped at 59";
    EXPECT_EQ(PVPMainUI::TicketText(2, 5, 0), "티켓 2/5");
    EXPECT_EQ(PVPMainUI::SeasonText(2 * 86400 + 3 * 3600 + 4 * 60 + 59), "2일 3시간 4분");
    EXPECT_FLOAT_EQ(PVPMainUI::RewardGaugeFill(6, 5), 1.2f) << "over-full, not capped";
    EXPECT_FLOAT_EQ(PVPMainUI::RewardGaugeFill(2, 5), 0.4f);
    EXPECT_FLOAT_EQ(PVPMainUI::RewardGaugeFill(0, 0), 1.0f) << "no win needed: full";
    EXPECT_FLOAT_EQ(PVPMainUI::RewardGaugeFill(0, -3), 1.0f);
}

// Needs only an engine with the client and the PVP scene installed, no server. It loads each
// template by its path and then looks up the scene's children by theirs, so a renamed or moved
// object is reported with the path that no longer resolves.
TEST(PvpTemplatesTest, TheSceneHeroSpawnAndMeteorTemplatesAreMadeFromTheRegisteredKinds) {
    engine::Engine engine;
    app::InstallClient(engine);
    client::InstallPvpScene(engine);
    auto& library = engine::TemplateLibrary::Of(engine);
    for (const char* path : {"Prefabs/PVP/PVPScene", "Prefabs/PVP/PvpPlayerSpawn", "Prefabs/PVP/PvpOpponentSpawn",
                             "Prefabs/Unit/PVP/PVPHero/PVPHero", "Prefabs/MagicShot/Artifact/MeteorStorm/MeteorStorm"})
        EXPECT_NE(library.Load(path), nullptr) << path;
    const engine::GameObject* scene = library.Load("Prefabs/PVP/PVPScene");
    ASSERT_NE(scene, nullptr);
    for (const char* child : {"UI Root/UIManager", "Camera/SceneCamera", "BattleLayer/PlayerLayer",
                              "BattleLayer/OpponentLayer", "BattleLayer/ShotLayer", "BattleLayer/ActingLayer",
                              "UI Root/UIManager/LabelLayer", "LabelPool", "ResourcePool", "BattleLayer/MapLayer/player",
                              "BattleLayer/MapLayer/opponent", "BattleLayer/MapLayer/dim",
                              "UI Root/UIManager/PVPBattleUI", "UI Root/UIManager/Popup/PopRankResult"})
        EXPECT_NE(scene->Find(child), nullptr) << child;
}

} // namespace

namespace {

TEST_F(PvpMatchTest, ALoadoutChangeReloadsTheOwnAccountOnceAndAFailedReloadLetsALaterCloseAskAgain) {
    EnterPvp();
    ASSERT_FALSE(HasFailure());
    PickOpponent();
    ASSERT_FALSE(HasFailure());
    PVPPopReadyBattle& ready = *Ui().cPopupManager->cPopReadyBattle.Get();
    // Kept as a raw pointer to compare identity: a rebuilt opponent camp would hold a different
    // hero object.
    const PVPHeroUnit* opponentHero = Manager()->cOpponentCamp->cHero.Get();
    auto idle = [&] { return !VHSendManager::Instance().IsConnecting(); };
    const std::size_t before = Received("VHAccount/OtherUserInfo").size();
    // Each closing step adds its own power of ten, so the total tells which ones ran. The final
    // 1001 means the first and the fourth ran, and the second and third never did.
    int closed = 0;
    ready.ChangePlayerEquipped([&] { ++closed; });
    ready.ChangePlayerEquipped([&] { closed += 10; });
    ASSERT_TRUE(Until([&] { return Received("VHAccount/OtherUserInfo").size() == before + 1 && idle(); }));
    engine.Frames(2);
    EXPECT_EQ(Received("VHAccount/OtherUserInfo").size(), before + 1) << "two reports, one reload";
    EXPECT_EQ(closed, 1) << "only the first closing step runs";
    EXPECT_FALSE(ready.callback_change_player_equipped);
    EXPECT_EQ(Manager()->cOpponentCamp->cHero.Get(), opponentHero) << "the opponent's camp stays";
    EXPECT_EQ(ready.cSlot_userInfo_player->cOtherUserInfo, GX::pd->pvp_user_info_player) << "the panel shows the reply";

    // A refused reload leaves nothing pending: the next report asks again.
    devserver::Fault refused;
    // A non-zero result code makes the server's reply a refusal, so the reload ends without new
    // account data.
    refused.rcode = 1;
    server->SetFault("VHAccount/OtherUserInfo", refused);
    ready.ChangePlayerEquipped([&] { closed += 100; });
    ASSERT_TRUE(Until([&] { return Received("VHAccount/OtherUserInfo").size() == before + 2 && idle(); }));
    engine.Frames(2);
    EXPECT_FALSE(ready.callback_change_player_equipped) << "the failed reload cleared its closing step";
    EXPECT_EQ(closed, 1);
    server->ClearFaults();
    ready.ChangePlayerEquipped([&] { closed += 1000; });
    ASSERT_TRUE(Until([&] { return Received("VHAccount/OtherUserInfo").size() == before + 3 && idle(); }));
    engine.Frames(2);
    EXPECT_EQ(closed, 1001);
}

} // namespace
