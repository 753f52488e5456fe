// The daily attendance: opened by the lobby while today's reward waits, kept open until
// it is taken, the claim into the account, and the pages of accumulated rewards.
#include "screens/social/PopAttendance.h"

#include "SocialFixture.h"
#include "ui/GenericItemSlot.h"
#include "engine/ui/Controls.h"
#include "ui/PopGetReward.h"

namespace {

class AttendanceTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        SetGlobal(102, "1");
        auto& gd = *GX::gd;
        gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
        gd.SetAttendanceData(gd.GetJsonData("AttendanceData.json"));
        gd.SetAccumulateData(gd.GetJsonData("AccumulateData.json"));
        // A row of a day before the first, which no shipped table holds: it takes no cell.
        AttendanceDB stray;
        stray.attend_group = 2;
        stray.attend_day = 0;
        stray.item_type = "gold";
        gd.listAttendanceDB.push_back(stray);
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    }
    /// Today's reward waits on a day of a group (the shipped group 1 fills all 28 cells,
    /// group 2 the first week).
    static void Waiting(int day, int group = 1) {
        auto& pd = *GX::pd;
        pd.attendGroup = group;
        pd.attendDay = day;
        pd.isAttendReward = true;
    }
    std::string Cell(int i, const char* what) {
        return "Popups/PopAttendance/Accumulated/Cell" + std::to_string(i) + (*what ? "/" : "") + what;
    }
    AccumulateSlot& Acc(int i) { return *screen.Find(Cell(i, ""))->GetComponent<AccumulateSlot>(); }
};

TEST_F(AttendanceTest, TheLobbyOpensItWhileTodaysRewardWaitsAndTheClaimReachesTheAccount) {
    Waiting(2);
    // Today's reward waiting at a login on the same day: the local server brings a reward only
    // with a later day, which AttendanceScriptTest plays from boot.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_option"]["attend_reward"] = 1;
        account["tbl_user_option"]["attend_day"] = 2;
    });
    Lobby();
    ASSERT_TRUE(screen.Active("Popups/PopAttendance"));
    WaitTween();
    const std::string day = "Popups/PopAttendance/Calendar/Day";
    EXPECT_TRUE(screen.Active(day + "0/Check"));
    EXPECT_FALSE(screen.Active(day + "1/Check"));
    EXPECT_TRUE(screen.Active("Popups/PopAttendance/TodayEffect"));
    EXPECT_EQ(screen.Text(day + "6/Vip/Label"), "VIP3 X2");

    screen.PressBack();
    EXPECT_TRUE(screen.Active("Popups/PopAttendance"));
    EXPECT_EQ(Toast(), "출석 보상을 먼저 받아 주세요.");

    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    EXPECT_TRUE(screen.Click(day + "1"));
    Wait();
    WaitTween(); // the reward popup's opening
    EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], oracle + 30);
    EXPECT_EQ(GX::pd->oracle, oracle + 30);
    EXPECT_FALSE(GX::pd->isAttendReward);
    EXPECT_EQ(server.Account()["tbl_user_option"]["attend_reward"], 0);
    // Taken: the day's cell claims nothing more, and closing hands back to the lobby.
    server.ClearReceived();
    EXPECT_TRUE(screen.Click(day + "1"));
    EXPECT_TRUE(Received("VHUserOption/GetAttendReward").empty());
    // The gained goods show over the screen; closing that, then the screen.
    const PopGetReward& reward = *Pop().cPopGetReward;
    EXPECT_TRUE(reward.Owner().ActiveSelf());
    ASSERT_GE(reward.slots.size(), 2u);
    EXPECT_TRUE(reward.slots[0]->Owner().ActiveSelf());
    EXPECT_EQ(reward.slots[0]->lbl_value->text, "30");
    EXPECT_EQ(reward.slots[0]->spr_money_box->spriteName, *GX::gd->GetUIMoney_sprite_name("oracle"));
    EXPECT_FALSE(reward.slots[1]->Owner().ActiveSelf());
    screen.PressBack();
    WaitTween();
    EXPECT_TRUE(screen.Active("Popups/PopAttendance"));
    const long before = LogCount("lobby: ");
    screen.PressBack();
    WaitTween();
    EXPECT_FALSE(screen.Active("Popups/PopAttendance"));
    EXPECT_GT(LogCount("lobby: "), before);
}

TEST_F(AttendanceTest, APressedDayShowsItsRewardTooltipOnTheOtherHalfOfTheScreen) {
    Waiting(2);
    Lobby();
    ASSERT_TRUE(screen.Active("Popups/PopAttendance"));
    const std::string tip = "Popups/PopAttendance/Tooltip";
    auto* day = engine::FindIn<engine::Button>(screen.Root(), "Popups/PopAttendance/Calendar/Day0");
    ASSERT_NE(day, nullptr);
    const struct {
        float pointerX;
        bool left; ///< the tooltip's local x below zero
    } cases[] = {{1200, true}, {80, false}, {700, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointerX);
        engine.GetInput().Tap({c.pointerX, 360});
        engine.Frame();
        day->Press(true);
        ASSERT_TRUE(screen.Active(tip));
        EXPECT_EQ(engine::FindIn<engine::Sprite>(screen.Root(), tip + "/Slot/Icon")->spriteName,
                  *GX::gd->GetUIMoney_sprite_name("oracle"));
        EXPECT_EQ(screen.Text(tip + "/Slot/Count"), "100");
        EXPECT_FALSE(screen.Text(tip + "/Name").empty());
        const float x = screen.Find(tip)->GetTransform().LocalPosition().x;
        EXPECT_NE(x, 0.0f);
        EXPECT_EQ(x < 0, c.left);
        day->Press(false);
        EXPECT_FALSE(screen.Active(tip));
    }
}

// Through the shipped template's bindings: a pressed day or accumulated cell shows its
// reward, and lifting the finger or dragging it off the cell hides it.
TEST_F(AttendanceTest, ReleasingOrDraggingOffAPressedCellHidesItsTooltip) {
    Waiting(2, 2);
    Lobby();
    ASSERT_TRUE(screen.Active("Popups/PopAttendance"));
    const std::string tip = "Popups/PopAttendance/Tooltip";
    const struct {
        const char* cell;
        const char* count;
        bool dragOut;
    } cases[] = {
        {"Popups/PopAttendance/Calendar/Day0", "100", false}, // day 1, not the stray day-0 row
        {"Popups/PopAttendance/Calendar/Day1", "30", true},
        {"Popups/PopAttendance/Accumulated/Cell2", "100,000", false},
        {"Popups/PopAttendance/Accumulated/Cell3", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.dragOut ? ", dragged off" : ", released"));
        ASSERT_TRUE(screen.Press(c.cell, true));
        ASSERT_TRUE(screen.Active(tip));
        EXPECT_EQ(screen.Text(tip + "/Slot/Count"), c.count);
        ASSERT_TRUE(c.dragOut ? screen.DragOut(c.cell) : screen.Press(c.cell, false));
        EXPECT_FALSE(screen.Active(tip));
    }
    // A cell the table gives no row shows no tooltip.
    ASSERT_TRUE(screen.Press("Popups/PopAttendance/Calendar/Day10", true));
    EXPECT_FALSE(screen.Active(tip));
}

TEST_F(AttendanceTest, RowZeroKeepsTheScreenShut) {
    Waiting(1);
    SetGlobal(102, "0.5"); // read as a float: above 0
    auto& pop = *Lobby().pop->cPopAttendance;
    EXPECT_TRUE(pop.Owner().ActiveSelf());
    GX::pd->isAttendReward = false;
    pop.CloseCallBack();
    WaitTween();
    for (const char* off : {"0", "-1"}) {
        GX::gd->specGlobalData.Clear();
        SetGlobal(102, off);
        pop.Open();
        EXPECT_FALSE(pop.Owner().ActiveSelf()) << off;
    }
}

TEST_F(AttendanceTest, TheAccumulatedPageShowsTakenClaimableAndPlainCells) {
    Lobby();
    auto& pop = *Pop().cPopAttendance;
    pop.Open();
    auto& pd = *GX::pd;
    // The shipped 9 rows (7, 14, 14, 21, ... 56 days) on pages of 7 cells.
    struct Case {
        int reached, taken;
        std::vector<std::string> days;   ///< the day labels of the page
        std::vector<bool> checked;
        int claimable;                   ///< the claimable cell, -1 for none
    };
    const std::vector<std::string> first{"누적 7일", "누적 14일", "누적 14일", "누적 21일", "누적 28일", "누적 35일", "누적 42일"};
    const std::vector<std::string> last{"누적 49일", "누적 56일", "", "", "", "", ""};
    const Case cases[] = {
        {16, 7, first, {true, false, false, false, false, false, false}, 1},
        {16, 0, first, {false, false, false, false, false, false, false}, 0}, // two reached: the first only
        {16, 14, first, {true, true, true, false, false, false, false}, -1},  // both 14-day rows taken
        {56, 56, last, {true, true, false, false, false, false, false}, -1},  // every reward taken
        {50, 42, last, {false, false, false, false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reached) + "/" + std::to_string(c.taken));
        pd.attendAccumulate = c.reached;
        pd.attendAccumulateReward = c.taken;
        pop.Make();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(screen.Text(Cell(i, "Day")), c.days[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(screen.Active(Cell(i, "Check")), c.checked[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(static_cast<bool>(Acc(i).onClick), i == c.claimable) << i;
            EXPECT_EQ(screen.Active(Cell(i, "Effect")), i == c.claimable) << i;
        }
        EXPECT_EQ(screen.Active("Popups/PopAttendance/AccumEffect"), c.claimable >= 0);
        EXPECT_EQ(screen.Text("Popups/PopAttendance/AccumulateDays"), "누적 " + std::to_string(c.reached) + "일");
    }
    // Without accumulated rows (no shipped table is empty) nothing is shown.
    GX::gd->listAccumulateDB.clear();
    pop.Make();
    EXPECT_EQ(screen.Text(Cell(0, "Day")), "");
}

TEST_F(AttendanceTest, AScreenWithoutAccumulatedCellsStillDraws) {
    Waiting(2);
    auto& object = engine.CreateObject("Bare");
    object.SetActive(false);
    auto& pop = object.AddComponent<PopAttendance>();
    pop.Make(); // no accumulated cells and no calendar
    EXPECT_TRUE(pop.slots.empty());
}

} // namespace
