// A day passes on the local server while the veteran plays: its clock moves on and the server
// turns the day by itself. Read on the screens by taps: the oracle pass bought and claimed shows
// 31 days and today's good taken, then on the next day a day less and the good claimable again;
// the tower's free entries spent on three runs show the countdown to their reset, then come back;
// the free-entry pass every account ships with reads the days to the end date it shows;
// the PVP list's free refreshes come back, and the daily reward of the five wins the veteran
// holds, claimed, starts over at no win. With the clock moved on to the end date of the
// free-entry pass, its slot counts the last days down to it and then shows the pass ended:
// locked, no days left and offered for sale again, beside the end date it showed all along.

#include "StagePlayFixture.h"

#include "client/PvpReport.h"
#include "client/StageScene.h"
#include "engine/ui/Widget.h"

#include <ctime>
#include <string>

namespace stageplay {
namespace {

constexpr std::int64_t kDaysOneDay = 86400;
const std::string kDaysMonth = "MainScene/Popups/PopMonth/Contents/";
const std::string kDaysTower = "MainScene/Popups/PopDungeon/PopChallengeTower/Frame/";

/// The tower from the lobby, its first floor picked and entered free, cleared and left.
const std::string kDaysTowerRun = R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Tower
click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/Floors/Column/Floor0
click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree
scene GameScene
said clear
shown GameScene/UIManager/PopClear
click GameScene/UIManager/PopClear/Buttons/Exit
scene MainScene
said lobby: the door is open
)";

const std::string kDaysOpenTower = R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Tower
shown MainScene/Popups/PopDungeon/PopChallengeTower
wait 1
)";

const std::string kDaysCloseTower = R"(click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/Close
wait 1
click MainScene/Popups/PopDungeon/Main/Close
settle
)";

const std::string kDaysPvpRefresh = R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
said pvp: lobby
click PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/Button/BtnRefresh
click PVPGameManager/UI Root/UIManager/Popup/PVPPopCheck/BtnYes
wait 1
text "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/Button/BtnRefresh/Free/lb_amount" 무료 2/3
click PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Season/Icon
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReward/BtnOk
text "PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Season/Slider/lb_count" 이미 획득한 보상
click PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/BtnClose
click PVPGameManager/UI Root/UIManager/Popup/PVPPopExit/BtnYes
scene MainScene
said lobby: the door is open
)";

TEST_F(StagePlayTest, ADayPassedOnTheServerBringsBackThePassesGoodTheTowersEntriesAndThePvpDailies) {
    client::InstallPvpScene(engine); // as the client's start-up does
    const client::PvpReport pvpReport(engine);
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\nsettle\n");
    if (HasFatalFailure()) return;

    // Day one: the oracle pass bought and today's good claimed.
    Play("click MainScene/UI/Menu/Month\n"
         "click " + kDaysMonth + "Slot1/Button/Get\n"
         "click MainScene/Popups/PopShopMonth/Buy\n"
         "click MainScene/Popups/PopShopMonthResult/Close\n"
         "text " + kDaysMonth + "Slot1/RemainDay 남은기간: 31일\n"
         "click " + kDaysMonth + "Slot1/Button/Get\n"
         "shown " + kDaysMonth + "Slot1/TodayDone\n"
         "click MainScene/Popups/PopMonth/Close\n"
         "settle\n");
    if (HasFatalFailure()) return;
    // A pass's days left as the server's clock counts them to the pass's end date.
    const auto daysOf = [&](const std::string& id) {
        const auto account = server->Account();
        for (const auto& pass : account["tbl_user_monthly_product_list"])
            if (pass.value("product_id", "") == id)
                return "남은기간: " + std::to_string((pass.value("expire_date", std::int64_t{0}) - server->Now()) / kDaysOneDay + 1) + "일";
        return std::string("no pass");
    };
    const std::string ticketToday = daysOf("freeticket_month");

    // The tower's three free entries spent: the paid entry and the countdown to the reset.
    for (int run = 0; run < 3; ++run) {
        Play(kDaysTowerRun);
        if (HasFatalFailure()) return;
    }
    Play(kDaysOpenTower + "shown " + kDaysTower + "JoinSale\n");
    if (HasFatalFailure()) return;
    const auto* chance = engine.FindObject(kDaysTower + "ChanceCount");
    ASSERT_NE(chance, nullptr);
    EXPECT_TRUE(chance->GetComponent<engine::Label>()->text.starts_with("무료 입장 남은시간\n"))
        << chance->GetComponent<engine::Label>()->text;
    Play(kDaysCloseTower);
    if (HasFatalFailure()) return;

    // A free refresh of the PVP list, and today's reward of the five wins claimed.
    Play(kDaysPvpRefresh);
    if (HasFatalFailure()) return;

    // The next day.
    server->MoveClock(kDaysOneDay);
    Play("click MainScene/UI/Menu/Month\n"
         "text " + kDaysMonth + "Slot1/RemainDay " + daysOf("item_oracle_month") + "\n"
         "text " + kDaysMonth + "Slot1/Button/Label 수령하기\n"
         "text " + kDaysMonth + "Slot0/RemainDay " + daysOf("freeticket_month") + "\n"
         "click " + kDaysMonth + "Slot1/Button/Get\n"
         "text MainScene/UI/LineMsg/Text 오늘의 보상을 받았습니다.\n"
         "click MainScene/Popups/PopMonth/Close\n"
         "settle\n");
    if (HasFatalFailure()) return;
    EXPECT_NE(daysOf("freeticket_month"), ticketToday) << "a day less on the free-entry pass";
    EXPECT_NE(daysOf("item_oracle_month"), "남은기간: 31일");
    Play(kDaysOpenTower + "text \"" + kDaysTower + "ChanceCount\" 남은 입장 횟수 [3/3]\nshown " + kDaysTower +
         "JoinFree\n" + kDaysCloseTower);
    if (HasFatalFailure()) return;
    Play(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
said pvp: lobby
text "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/Button/BtnRefresh/Free/lb_amount" 무료 3/3
text "PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/Season/Slider/lb_count" 0 / 5
)");
}

TEST_F(StagePlayTest, TheFreeEntryPassCountsItsLastDaysToItsEndDateAndThenShowsItHasEnded) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\nsettle\n");
    if (HasFatalFailure()) return;
    std::int64_t end = 0;
    const auto account = server->Account();
    for (const auto& pass : account["tbl_user_monthly_product_list"])
        if (pass.value("product_id", "") == "freeticket_month") end = pass.value("expire_date", std::int64_t{0});
    ASSERT_GT(end, server->Now()) << "every account ships with a running free-entry pass";
    // The end date in the device's local time, as the slot shows it.
    const std::time_t when = static_cast<std::time_t>(end);
    std::tm local{};
    ASSERT_NE(localtime_r(&when, &local), nullptr);
    char date[32];
    ASSERT_GT(std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local), 0u);
    const std::string slot = kDaysMonth + "Slot0/";
    const std::string expiry = "text " + slot + "Expire 만료일: " + date + "\n";
    struct Moment {
        std::int64_t before; ///< seconds before the end date
        const char* reads;   ///< what the slot shows then
    };
    // An hour past the second-last and the last day's start, and an hour after the end.
    for (const Moment& at : {Moment{kDaysOneDay + 3600, "남은기간: 2일"},
                             Moment{kDaysOneDay - 3600, "남은기간: 1일"}, Moment{-3600, "남은기간: 0일"}}) {
        SCOPED_TRACE(at.reads);
        server->MoveClock(end - at.before - server->Now());
        const bool ended = at.before < 0;
        Play("click MainScene/UI/Menu/Month\ntext " + slot + "RemainDay " + at.reads + "\n" + expiry +
             (ended ? "shown " + slot + "Lock\nshown " + slot + "Button/Get\ntext " + slot + "Button/Label 구입\n"
                    : "shown " + slot + "TodayDone\n"));
        if (HasFatalFailure()) return;
        EXPECT_EQ(engine.FindObject(slot + "Lock") != nullptr, ended) << "the lock covers an ended pass only";
        EXPECT_EQ(engine.FindObject(slot + "TodayDone") != nullptr, !ended) << "a running pass shows today's entries";
        Play("click MainScene/Popups/PopMonth/Close\nsettle\n");
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace stageplay
