// Entering the lobby: the start requests, the door and the pending popups after it, the
// backdrop and its music, the name and kingdom gate, the back key and the long-pause check.
#include "LobbyFixture.h"
#include "app/Loading.h"
#include "app/PopReboot.h"
#include "engine/audio/Audio.h"
#include "platform/SettingsStore.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/UI_SetCostume.h"
#include "ui/PopConfirmFunc.h"

namespace {

constexpr const char* kNothingPending = "lobby: nothing pending";

TEST_F(LobbyTest, StartSendsTheLobbyRequestsOpensTheDoorAndShowsThePendingOnce) {
    // The replies wait, so a fast one cannot leave the list of requests in flight early.
    devserver::Fault held;
    held.hold = true;
    for (const char* path : {"VHUserOption/SetUserStat", "VHShop/GetEventShopList", "VHAccount/MyRefundList"})
        server.SetFault(path, held);
    Enter();
    // Sent in this order in the start frame (the server may receive them in any order).
    std::vector<std::string> sent;
    for (const auto& command : VHSendManager::Instance().ListWWW())
        sent.push_back(command->GetPath());
    EXPECT_EQ(sent, (std::vector<std::string>{"VHUserOption/SetUserStat", "VHShop/GetEventShopList",
                                              "VHAccount/MyRefundList"}));
    server.ClearFaults();
    server.ReleaseHeld();
    EXPECT_TRUE(GX::gd->IsConnecting()) << "the refund history is sent with the overlay";
    EXPECT_EQ(GX::gd->curScene, GameType::E_SceneType::MAIN);
    EXPECT_EQ(engine.GetApplication().SleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_EQ(screen.Text("UI/Identity/Name"), "용사");
    EXPECT_TRUE(screen.Active("Background/Door"));

    // The door: 0.4 s shown, then its 0.75 s opening clip, then the pending popups.
    auto* door = Door().Door_animation.Get();
    engine.AdvanceSeconds(0.38);
    EXPECT_FALSE(door->IsPlaying("open_door"));
    engine.AdvanceSeconds(0.04);
    EXPECT_TRUE(door->IsPlaying("open_door"));
    engine.AdvanceSeconds(0.70);
    EXPECT_TRUE(screen.Active("Background/Door"));
    EXPECT_EQ(LogCount(kNothingPending), 0);
    engine.AdvanceSeconds(0.05);
    EXPECT_FALSE(screen.Active("Background/Door"));
    EXPECT_EQ(LogCount(kNothingPending), 1);
    EXPECT_FALSE(Door().onCompleteOpen);

    Settle();
    engine.AdvanceSeconds(2);
    EXPECT_EQ(LogCount(kNothingPending), 1); // once
    // The refund history is kept and its button shows while it lists a refund.
    ASSERT_TRUE(GX::pd->refund_info);
    EXPECT_EQ(GX::pd->refund_info->refund_list->size(), 1u);
    EXPECT_TRUE(screen.Active("UI/Menu/Refund"));
    EXPECT_EQ(Received("VHUserOption/SetUserStat").size(), 1u);
    EXPECT_EQ(Received("VHShop/GetEventShopList").size(), 1u);
    EXPECT_EQ(Received("VHAccount/MyRefundList").size(), 1u);
    for (auto& r : server.Received()) // all accepted while the server rotates the session
        EXPECT_EQ(r.violation, "") << r.path;
    EXPECT_FALSE(popup->isOpen);
    EXPECT_NE(Received("VHUserOption/SetUserStat")[0].json.find("\"user_total_stat\""), std::string::npos);
}

TEST_F(LobbyTest, TheLobbyDrawsOneBackdropAndPlaysItsDayOrNightMusic) {
    MainScene& root = Enter();
    engine.Frame(); // the backdrop draws in its first frame
    constexpr const char* kBackdrops[] = {"Day0", "Day1", "Night0", "Night1"};
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
        if (screen.Active(std::string("Background/BackGround/Time/") + kBackdrops[i])) shown.push_back(i);
    ASSERT_EQ(shown.size(), 1u);
    engine::AudioSource& music = *root.audioSource;
    EXPECT_EQ(music.clip, shown[0] > 1 ? "Sounds/BGM/lobby_night" : "Sounds/BGM/lobby") << "backdrop " << shown[0];
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(LobbyTest, NoHeroNameOpensTheCreationPopupAndNothingShowsAtTheDoor) {
    GX::pd->heroName.clear();
    auto& root = Enter();
    auto& input = *Pop().popInput;
    EXPECT_TRUE(input.Owner().ActiveSelf());
    EXPECT_EQ(input.EStep, PopInput::E_Step::NO_NAME);
    auto& hero = *root.ui_setCostume->cHeroPlay;
    EXPECT_EQ(hero.Owner().Parent(), root.pos_input_hero_name.Get());
    EXPECT_EQ(hero.sort_order, 4);
    engine.AdvanceSeconds(2);
    EXPECT_EQ(LogCount(kNothingPending), 0);

    // Named: the start steps catch up and the hero goes back to its place.
    GX::pd->heroName = "새용사";
    root.RefreshSelectKindomData();
    EXPECT_EQ(LogCount(kNothingPending), 1);
    EXPECT_EQ(hero.Owner().Parent(), root.pos_hero_main.Get());
    EXPECT_EQ(hero.sort_order, 2);
    EXPECT_EQ(screen.Text("UI/Identity/NameSmall"), "새용사");
}

TEST_F(LobbyTest, TheKingdomAndTheStoredGuestNameGateInTurn) {
    struct Case {
        const char* name;
        const char* kingdom;
        bool guestName;
        bool nationStep;
        bool choice;
    };
    const Case cases[] = {
        {"용사", "~", false, true, false},
        {"용~사", "griffon", false, true, false},
        {"용사", "griffon", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kingdom);
        GX::pd->heroName = c.name;
        GX::pd->herokingdom = c.kingdom;
        if (c.guestName) platform::SettingsStore::Current().SetString("guestHeroName", "손님");
        Enter();
        auto& input = *Pop().popInput;
        EXPECT_TRUE(input.Owner().ActiveSelf());
        EXPECT_EQ(input.EStep == PopInput::E_Step::NO_NATION, c.nationStep);
        EXPECT_EQ(input.popSelectingHeroName->Owner().ActiveSelf(), c.choice);
        EXPECT_FALSE(Door().onCompleteOpen);
    }
}

TEST_F(LobbyTest, BackKeyWaitsWhenBusyClosesTheTopThenOffersQuit) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5); // the door is open
    auto& pop = Pop();
    auto* exitDialog = pop.popExit.Get();

    // Busy, a locked popup or the fade: nothing.
    PopAnimCtrl::isAnimLock = true;
    screen.PressBack();
    PopAnimCtrl::isAnimLock = false;
    pop.cPopEquip->popReforge->SetActive(true);
    pop.cPopEquip->Owner().SetActive(true);
    engine.AdvanceSeconds(0.5); // the opening tween
    screen.PressBack();
    EXPECT_TRUE(pop.cPopEquip->Owner().ActiveSelf());
    pop.cPopEquip->popReforge->SetActive(false);
    Door().obj_fade->SetActive(true);
    screen.PressBack();
    Door().obj_fade->SetActive(false);
    EXPECT_TRUE(pop.cPopEquip->Owner().ActiveSelf());
    EXPECT_FALSE(exitDialog->ActiveSelf());

    // Two popups: one per press, the top first.
    pop.cPopConfirm->Open();
    screen.PressBack();
    EXPECT_FALSE(pop.cPopConfirm->Owner().ActiveSelf());
    EXPECT_TRUE(pop.cPopEquip->Owner().ActiveSelf());
    screen.PressBack();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(pop.cPopEquip->Owner().ActiveSelf());
    EXPECT_FALSE(exitDialog->ActiveSelf());

    // Empty stack: the quit dialog, which a second press leaves as it is.
    screen.PressBack();
    EXPECT_TRUE(exitDialog->ActiveSelf());
    screen.PressBack();
    EXPECT_TRUE(exitDialog->ActiveSelf());
    EXPECT_FALSE(engine.GetApplication().QuitRequested());
    screen.Click("Popups/PopExit/Cancel");
    EXPECT_FALSE(exitDialog->ActiveSelf()) << "the quit dialog closes without quitting";
    EXPECT_FALSE(engine.GetApplication().QuitRequested());
    screen.PressBack();
    ASSERT_TRUE(exitDialog->ActiveSelf());
    screen.Click("Popups/PopExit/Quit");
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

TEST_F(LobbyTest, ErrorPopupShowsItsTextsAndClosesByItsButton) {
    Enter();
    Settle();
    popup->SetAndOpenPopUp("안내", "보상을 받을 수 없습니다.", VHDEFINE::EWebErrorLevel::MESSAGE);
    EXPECT_EQ(screen.PlainText("Popups/PopReboot/Title"), "안내");
    EXPECT_EQ(screen.PlainText("Popups/PopReboot/Content"), "보상을 받을 수 없습니다.");
    EXPECT_EQ(screen.PlainText("Popups/PopReboot/SubTitle"), "안내");
    screen.Click("Popups/PopReboot/Ok");
    EXPECT_FALSE(screen.Active("Popups/PopReboot"));
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(LobbyTest, ALongPauseReturnsToTheTitleFromTheGlobalRow) {
    SetGlobal(97, "60");
    Enter();
    engine.Suspend(59.9);
    EXPECT_FALSE(popup->isOpen);
    engine.Suspend(60.0); // at least the row's seconds
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strTitle, "안내");
    EXPECT_EQ(popup->strContent, "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.");
    EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
}

TEST_F(LobbyTest, LeavingForABattleClosesTheDoorThenLoadsTheScene) {
    bool built = false;
    engine.GetScenes().Register("GameScene", [&](engine::Scene&) { built = true; });
    auto& root = Enter();
    engine.AdvanceSeconds(1.5);
    root.LoadGameScene();
    EXPECT_TRUE(screen.Active("Background/Door"));
    EXPECT_TRUE(Door().Door_animation->IsPlaying("close_door"));
    engine.AdvanceSeconds(0.38);
    EXPECT_FALSE(root.cLoading->Owner().ActiveSelf());
    engine.AdvanceSeconds(0.04);
    // The loading screen has taken over, bound for the stage scene.
    EXPECT_TRUE(root.cLoading->Owner().ActiveSelf());
    EXPECT_TRUE(Loading::jumpSceneName == "GameScene" || root.cLoading->sceneName == "GameScene");
    (void)built;
}

} // namespace
