// Flows a player meets on the shipped accounts, by taps from boot on against the local server:
// a rename with a ticket bought in the shop, a VIP box paid in VIP points, a daily-goods pass
// bought and claimed, the premium tab's every row, the tower's season countdown, the lobby's
// server-message ticker, the message box and its close, the refund list, the user-code dialog and
// its trim, the settings opened again after it, the quit dialog, and the floating
// and delayed effects of the account screen and the box result.
#include "ScriptFixture.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/ScreenHarness.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

/// What a label reads, or a note that there is none shown at the path.
std::string LabelAt(const engine::Engine& engine, const std::string& path) {
    const engine::GameObject* object = engine.FindObject(path);
    const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "<no label at " + path + ">";
}

/// The veteran, who holds the oracle and the VIP points these purchases cost.
class VeteranFlowsScriptTest : public VeteranScriptTest {
protected:
    /// Into the lobby past the veteran's away reward and last season's ranking.
    void EnterLobby(std::string_view steps) {
        PlayFromTheLobby(std::string(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
)") + std::string(steps));
    }
    [[nodiscard]] std::string LabelText(const std::string& path) const { return LabelAt(engine, path); }
    [[nodiscard]] std::int64_t User(const char* key) const {
        return server.Account()["tbl_user"].value(key, std::int64_t{-1});
    }
};

class PlayerFlowsScriptTest : public ScriptTest {
protected:
    /// Taps the close button of the full screen at the path: the screen hides, and the one
    /// request that goes out is the lobby refresh.
    void CloseRefreshesTheLobby(const std::string& screen) {
        server.ClearReceived();
        Play("click " + screen + "/Close\nsettle\nwait 1\n");
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Shown(screen)) << "closed by its button";
        std::vector<std::string> paths;
        for (const auto& r : server.Received()) paths.push_back(r.path);
        EXPECT_EQ(paths, std::vector<std::string>{"VHAccount/RefreshLobby"}) << screen;
    }
};

TEST_F(VeteranFlowsScriptTest, ARenameTicketBoughtInTheShopRenamesTheHero) {
    EnterLobby(R"(click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Rename
type MainScene/Popups/PopChangeName/Input 새용사
click MainScene/Popups/PopChangeName/Ok
text MainScene/UI/LineMsg/Text 이름 변경권이(가) 부족합니다.
click MainScene/Popups/PopChangeName/Close
click MainScene/Popups/PopHeroInfo/Close
click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/Tabs/Jewel
text MainScene/Popups/PopShop/List/Cells/Cell1/Content/Name 이름 변경권
click MainScene/Popups/PopShop/List/Cells/Cell1
click MainScene/Popups/PopShop/BuySingle/Yes
text MainScene/UI/LineMsg/Text 이름 변경권 구매 완료
shown MainScene/Popups/PopUnlock/Icons/Relic
click MainScene/Popups/PopUnlock/Close
text MainScene/Popups/PopUnlock/Name VIP2
click MainScene/Popups/PopUnlock/Close
click MainScene/Popups/PopShop/Close
click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Rename
type MainScene/Popups/PopChangeName/Input 새용사
click MainScene/Popups/PopChangeName/Ok
text MainScene/UI/LineMsg/Text 이름이 변경되었습니다.
text MainScene/Popups/PopHeroInfo/Name 새용사
)");
    if (HasFatalFailure()) return;
    const auto user = server.Account()["tbl_user"];
    EXPECT_EQ(user.value("hero_name", ""), "새용사");
    EXPECT_EQ(user.value("user_namechange", -1), 0) << "the ticket is spent";
    EXPECT_EQ(user.value("user_oracle", -1), 1000 + 300 - 200) << "the ranking reward paid 300, the ticket cost 200";
    EXPECT_EQ(GX::pd->heroName, "새용사");
}

TEST_F(VeteranFlowsScriptTest, TheVipBoxIsPaidInVipPoints) {
    ASSERT_EQ(User("vip_use_point"), 1500);
    EnterLobby(R"(click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/Tabs/Vip
text MainScene/Popups/PopShop/VipPoint 1,500
text MainScene/Popups/PopShop/List/Cells/Cell0/Content/Name VIP 상자
click MainScene/Popups/PopShop/List/Cells/Cell0
text MainScene/Popups/PopShop/BuySingle/CostText/Text VIP 1,000
click MainScene/Popups/PopShop/BuySingle/Yes
shown MainScene/Popups/PopShop/Consecutive
text MainScene/Popups/PopShop/VipPoint 500
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(User("vip_use_point"), 500);
    EXPECT_EQ(GX::pd->vipUsePoint, 500);
    // A second box costs more than the points left: the not-enough toast, nothing bought.
    Play(R"(click MainScene/Popups/PopShop/Consecutive/Box1_0/Item0
click MainScene/Popups/PopShop/Consecutive/Ok
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
settle
)");
    if (HasFatalFailure()) return;
    EXPECT_NE(LabelText("MainScene/UI/LineMsg/Text").find("부족"), std::string::npos)
        << LabelText("MainScene/UI/LineMsg/Text");
    EXPECT_NE(engine.FindObject("MainScene/Popups/PopShop/BuySingle"), nullptr) << "the confirm stays";
    EXPECT_EQ(User("vip_use_point"), 500);
}

TEST_F(VeteranFlowsScriptTest, TheDailyOraclePassIsBoughtOnThePassesScreenAndClaimed) {
    EnterLobby(R"(click MainScene/UI/Menu/Month
shown MainScene/Popups/PopMonth/Contents/Slot1/Button
text MainScene/Popups/PopMonth/Contents/Slot1/Count 매일 30개
text MainScene/Popups/PopMonth/Contents/Slot1/Button/Label 구입
click MainScene/Popups/PopMonth/Contents/Slot1/Button/Get
shown MainScene/Popups/PopShopMonth
click MainScene/Popups/PopShopMonth/Buy
shown MainScene/Popups/PopShopMonthResult
click MainScene/Popups/PopShopMonthResult/Close
text MainScene/Popups/PopMonth/Contents/Slot1/Button/Label 수령하기
text MainScene/Popups/PopMonth/Contents/Slot1/RemainDay 남은기간: 31일
click MainScene/Popups/PopMonth/Contents/Slot1/Button/Get
text MainScene/UI/LineMsg/Text 오늘의 보상을 받았습니다.
shown MainScene/Popups/PopMonth/Contents/Slot1/TodayDone
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(User("user_oracle"), 1000 + 300 - 500 + 30)
        << "the ranking reward paid 300, the pass cost 500 oracle and paid its 30";
    EXPECT_EQ(engine.FindObject("MainScene/Popups/PopMonth/Contents/Slot1/Button"), nullptr)
        << "claimed today: nothing more to press";
}

TEST_F(VeteranFlowsScriptTest, ThePremiumTabShowsEveryRowAndSellsTheLast) {
    EnterLobby(R"(click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/Tabs/Premium
text MainScene/Popups/PopShop/List/Cells/Cell0/Content/Name 프리미엄 상자
text MainScene/Popups/PopShop/List/Cells/Cell5/Content/Name 오라클 월정액
text MainScene/Popups/PopShop/List/Cells/Cell6/Content/Name 게임 속도 1일
text MainScene/Popups/PopShop/List/Cells/Cell7/Content/Name 게임 속도 7일
click MainScene/Popups/PopShop/List/Cells/Cell7
click MainScene/Popups/PopShop/BuySingle/Yes
settle
)");
    if (HasFatalFailure()) return;
    for (int i = 0; i < 8; ++i) {
        const std::string cell = "MainScene/Popups/PopShop/List/Cells/Cell" + std::to_string(i);
        EXPECT_NE(engine.FindObject(cell + "/Content"), nullptr) << cell << " holds a row";
        EXPECT_NE(LabelText(cell + "/Content/Name"), "") << cell;
    }
    EXPECT_EQ(User("user_oracle"), 1000 + 300 - 500) << "the ranking reward paid 300, a week of game speed cost 500";
    bool speed = false;
    const auto account = server.Account();
    for (const auto& pass : account["tbl_user_monthly_product_list"])
        speed |= pass.value("product_id", "") == "item_gamespeed_month" && pass.value("expire_second", 0) >= 604800;
    EXPECT_TRUE(speed) << "a week of game speed runs: " << server.Account()["tbl_user_monthly_product_list"].dump();
}

TEST_F(VeteranFlowsScriptTest, ThePremiumBoxsGaugeCountsEachPurchaseTowardItsSpecialCount) {
    const std::string cell = "MainScene/Popups/PopShop/List/Cells/Cell0";
    EnterLobby("click MainScene/UI/Menu/Shop\n"
               "shown MainScene/Popups/PopShop/List\n"
               "click MainScene/Popups/PopShop/Tabs/Premium\n"
               "text " + cell + "/Content/Name 프리미엄 상자\n"
               "text " + cell + "/Content/Special/lb_specialpoint_point 0 / 10\n"
               "click " + cell + "\n"
               "click MainScene/Popups/PopShop/BuySingle/Yes\n"
               "shown MainScene/Popups/PopShop/Consecutive\n"
               "click MainScene/Popups/PopShop/Consecutive/OpenAll\n"
               "click MainScene/Popups/PopShop/Consecutive/Ok\n"
               "text " + cell + "/Content/Special/lb_specialpoint_point 1 / 10\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(User("user_oracle"), 1000 + 300 - 500) << "the ranking reward paid 300, the box cost 500";
    EXPECT_FALSE(Shown(cell + "/Content/Special/obj_specialpoint_complete"));
}

TEST_F(VeteranFlowsScriptTest, TheTowerCountsDownToItsSeasonEnd) {
    EnterLobby(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Tower
shown MainScene/Popups/PopDungeon/PopChallengeTower
wait 2
)");
    if (HasFatalFailure()) return;
    const std::string path = "MainScene/Popups/PopDungeon/PopChallengeTower/Frame/SeasonTime";
    const std::string first = LabelText(path);
    EXPECT_NE(first.find("일 "), std::string::npos) << first;
    EXPECT_NE(first.find("초"), std::string::npos) << first;
    Play("wait 1.5\n");
    if (HasFatalFailure()) return;
    EXPECT_NE(LabelText(path), first) << "the countdown runs";
}

using ChampionFlowsScriptTest = ChampionScriptTest;

TEST_F(ChampionFlowsScriptTest, TheChampionsClimbedTowerOpensOnItsFourthFloorWithEveryFloorOpen) {
    const std::string tower = "MainScene/Popups/PopDungeon/PopChallengeTower/Frame/";
    PlayFromTheLobby("click MainScene/UI/Menu/Dungeon\n"
                     "click MainScene/Popups/PopDungeon/Main/Tower\n"
                     "shown MainScene/Popups/PopDungeon/PopChallengeTower\n"
                     "text " + tower + "InfoPage/Title 도전의 탑 4층\n"
                     "shown " + tower + "Floors/Column/Floor3/Selected\n"
                     "click " + tower + "Floors/Column/Floor2\n"
                     "text " + tower + "InfoPage/Title 도전의 탑 3층\n");
    if (HasFatalFailure()) return;
    for (int floor = 0; floor < 4; ++floor)
        EXPECT_FALSE(Shown(tower + "Floors/Column/Floor" + std::to_string(floor) + "/Dim")) << "floor " << floor + 1;
}

TEST_F(PlayerFlowsScriptTest, TheLobbyTickerShowsTheServersMessageAndTheRefundButtonItsList) {
    // The poll finds the server's newer message and the lobby refresh puts it in the ticker.
    PlayFromTheLobby(R"(text MainScene/UI/TopBar/ServerMessage 용사박영희님이 프리미엄 상자에서 견습 지팡이을(를) 획득했습니다!
click MainScene/UI/Menu/Refund
shown MainScene/Popups/PopRefund
wait 0.5
)");
    if (HasFatalFailure()) return;
    // The account's one adjustment is a row of the list.
    const engine::GameObject* grid = engine.FindObject("MainScene/Popups/PopRefund/List/Grid");
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < grid->ChildCount(); ++i)
        if (const engine::GameObject* row = grid->Child(i); row->ActiveSelf())
            if (const engine::GameObject* contents = row->Find("Contents"))
                shown.push_back(contents->GetComponent<engine::Label>()->text);
    EXPECT_EQ(shown, std::vector<std::string>{"adjustment"});
    EXPECT_EQ(engine.FindObject("MainScene/Popups/PopRefund/Empty"), nullptr) << "no empty-list marker";
}

TEST_F(PlayerFlowsScriptTest, TheMessageBoxListsTheServersMessagesOfEveryKindAsSentences) {
    // The server's five messages, newest first: a shop draw, an enhancement, a dungeon clear,
    // a companion obtained and an operator's notice. The lobby refresh that puts the newest in
    // the ticker brings them.
    PlayFromTheLobby(R"(text MainScene/UI/TopBar/ServerMessage 용사박영희님이 프리미엄 상자에서 견습 지팡이을(를) 획득했습니다!
click MainScene/UI/Menu/MessageBox
shown MainScene/Popups/PopMessageBox/Grid/Row0
)");
    if (HasFatalFailure()) return;
    std::vector<std::string> shown;
    const engine::GameObject* grid = engine.FindObject("MainScene/Popups/PopMessageBox/Grid");
    ASSERT_NE(grid, nullptr);
    for (std::size_t i = 0; i < grid->ChildCount(); ++i)
        if (const engine::GameObject* row = grid->Child(i); row->ActiveSelf()) {
            const auto* label = row->GetComponent<engine::Label>();
            ASSERT_NE(label, nullptr) << row->Name();
            shown.push_back(label->text);
        }
    const std::vector<std::string> want{
        "용사박영희님이 프리미엄 상자에서 견습 지팡이을(를) 획득했습니다!",
        "검성님이 마법사 지팡이을(를) +7 강화에 성공했습니다!",
        "궁수님이 황금 던전을(를) 95초 만에 클리어했습니다!",
        "기사님이 그리폰 기수을(를) 획득했습니다!",
        "운영자: 점검이 끝났습니다",
    };
    EXPECT_EQ(shown, want) << "each message once";

    CloseRefreshesTheLobby("MainScene/Popups/PopMessageBox");
}

TEST_F(PlayerFlowsScriptTest, TheUserCodeDialogFromTheSettingsClosesByOkAndByTheBackKey) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickCode
shown MainScene/Popups/PopUserCode
text MainScene/Popups/PopUserCode/Name 용사김철수
)");
    if (HasFatalFailure()) return;
    const engine::GameObject* dialog = engine.FindObject("MainScene/Popups/PopUserCode");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Find("Input")->GetComponent<engine::TextInput>()->value, "용사김철수");
    Play(R"(type MainScene/Popups/PopUserCode/Input 용사코드
click MainScene/Popups/PopUserCode/Ok
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(dialog->Find("Name")->GetComponent<engine::Label>()->text, "용사코드") << "the label takes the input";
    EXPECT_EQ(dialog->Find("Input")->GetComponent<engine::TextInput>()->value, "용사코드");
    // The code button hides the settings but leaves them on the popup stack: the back key
    // takes them off before the settings open again.
    Play(R"(back
click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickCode
text MainScene/Popups/PopUserCode/Name 용사김철수
back
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(dialog->ActiveSelf()) << "the back key closes it";
}

TEST_F(PlayerFlowsScriptTest, TheUserCodeDialogWritesAPaddedNameBackTrimmedWithOrWithoutAStoredCode) {
    // Nothing in the client writes "user_code"; a device that holds it takes the dialog's other
    // branch (the input read without a submit first), so the second case stores it itself.
    for (const bool storedCode : {false, true}) {
        SCOPED_TRACE(storedCode ? "with a stored code" : "without a stored code");
        if (storedCode) {
            platform::SettingsStore::Current().SetString("user_code", "stored");
            Play("click MainScene/UI/Menu/Option\n");
        } else {
            PlayFromTheLobby("click MainScene/UI/Menu/Option\n");
        }
        Play(R"(click MainScene/Popups/PopOption/Buttons/OnClickCode
shown MainScene/Popups/PopUserCode
)");
        if (HasFatalFailure()) return;
        engine::GameObject* dialog = engine.FindObject("MainScene/Popups/PopUserCode");
        ASSERT_NE(dialog, nullptr);
        // The scripts' typing cuts blanks at the ends, so the padded text is typed here.
        testing_support::ScreenHarness hands(engine, dialog);
        ASSERT_TRUE(hands.Type("Input", "  용사 코드 \t"));
        ASSERT_TRUE(hands.Click("Ok"));
        engine.AdvanceSeconds(0.5);
        EXPECT_FALSE(dialog->ActiveSelf());
        EXPECT_EQ(hands.Text("Name"), "  용사 코드 \t") << "the label takes the input as typed";
        EXPECT_EQ(dialog->Find("Input")->GetComponent<engine::TextInput>()->value, "용사 코드")
            << "the input takes the trimmed name";
        Play("back\nwait 0.5\n"); // the settings the code button left on the stack
        if (HasFatalFailure()) return;
    }
}

TEST_F(PlayerFlowsScriptTest, TheSettingsOpenedAgainAfterTheCodeDialogStayUntilTheirCloseButton) {
    // The code button leaves the hidden settings on the popup stack; opening them again closes
    // them first, and the end of that closing must not hide the settings just shown.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickCode
click MainScene/Popups/PopUserCode/Ok
click MainScene/UI/Menu/Option
wait 1
shown MainScene/Popups/PopOption
)");
    if (HasFatalFailure()) return;
    CloseRefreshesTheLobby("MainScene/Popups/PopOption");
    // And again: every opening stays until it is closed.
    Play("click MainScene/UI/Menu/Option\nwait 1\nshown MainScene/Popups/PopOption\n");
    if (HasFatalFailure()) return;
    CloseRefreshesTheLobby("MainScene/Popups/PopOption");
}

TEST_F(PlayerFlowsScriptTest, TheBackKeyInTheLobbyAsksBeforeQuittingInWords) {
    // The away reward and the unlock notice first: the back key closes what is open before
    // it asks.
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopUnlock/Close
back
shown MainScene/Popups/PopExit
text MainScene/Popups/PopExit/Title 게임 종료
text MainScene/Popups/PopExit/Desc 게임을 종료하시겠습니까?
text MainScene/Popups/PopExit/Quit/Caption 종료
text MainScene/Popups/PopExit/Cancel/Caption 취소
click MainScene/Popups/PopExit/Cancel
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine.FindObject("MainScene/Popups/PopExit"), nullptr) << "cancelled";
}

TEST_F(VeteranFlowsScriptTest, APackagesBoxFlashesAMomentAfterItIsTappedAndTheFlashGoesWithOk) {
    const std::string flash = "MainScene/Popups/PopBoxResultView/Flash";
    EnterLobby(R"(click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
text MainScene/Popups/PopShop/List/Cells/Cell0/Content/Name 초보자 패키지
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShopBuyPackage/Yes
shown MainScene/Popups/PopBoxResultView/Item
click MainScene/Popups/PopBoxResultView/Item
wait 0.1
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine.FindObject(flash), nullptr) << "not yet";
    Play("shown " + flash + "\n");
    if (HasFatalFailure()) return;
    Play("click MainScene/Popups/PopBoxResultView/Ok\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine.FindObject(flash), nullptr) << "taken away with the result";
}

TEST_F(PlayerFlowsScriptTest, TappingTheAccountLineCopiesItAndFloatsTheNotice) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickMyAccount
shown MainScene/Popups/PopMyAccount
click MainScene/Popups/PopMyAccount/Account
text MainScene/Popups/PopMyAccount/Copied 계정 정보가 복사되었습니다.
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::Clipboard::Text(), LabelAt(engine, "MainScene/Popups/PopMyAccount/Account"));
    EXPECT_FALSE(engine::Clipboard::Text().empty());
    const engine::GameObject* copied = engine.FindObject("MainScene/Popups/PopMyAccount/Copied");
    ASSERT_NE(copied, nullptr);
    const float startY = copied->GetTransform().LocalPosition().y;
    Play("wait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_GT(copied->GetTransform().LocalPosition().y, startY) << "it floats up";
    EXPECT_LT(copied->GetComponent<engine::Label>()->Alpha(), 1.0f) << "and fades";
    Play("wait 1.2\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine.FindObject("MainScene/Popups/PopMyAccount/Copied"), nullptr) << "gone once faded";
}

} // namespace
