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
        for (int day = 1; day <= 3; ++day) {
            AttendanceDB row;
            row.attend_group = 1;
            row.attend_day = day;
            row.item_type = day == 3 ? "box:RW_BOX_N01" : "oracle";
            row.item_count = day == 1 ? 100 : day == 2 ? 30 : 1;
            row.vip_rank = day == 3 ? 2 : 0;
            gd.listAttendanceDB.push_back(row);
        }
        AttendanceDB stray; // a day before the first: no cell
        stray.attend_group = 1;
        stray.attend_day = 0;
        stray.item_type = "gold";
        gd.listAttendanceDB.push_back(stray);
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    }
    static void Waiting(int day) {
        auto& pd = *GX::pd;
        pd.attendGroup = 1;
        pd.attendDay = day;
        pd.isAttendReward = true;
    }
    static void Accumulated(int count) {
        auto& rows = GX::gd->listAccumulateDB;
        rows.clear();
        for (int i = 1; i <= count; ++i) {
            AccumulateDB row;
            row.target_day = 5 * i;
            row.item_type = "oracle";
            row.item_count = i;
            rows.push_back(row);
        }
    }
    std::string Cell(int i, const char* what) {
        return "Popups/PopAttendance/Accumulated/Cell" + std::to_string(i) + (*what ? "/" : "") + what;
    }
    AccumulateSlot& Acc(int i) { return *screen.Find(Cell(i, ""))->GetComponent<AccumulateSlot>(); }
};

TEST_F(AttendanceTest, TheLobbyOpensItWhileTodaysRewardWaitsAndTheClaimReachesTheAccount) {
    Waiting(2);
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
    EXPECT_EQ(screen.Text(day + "2/Vip/Label"), "VIP2 X2");
    EXPECT_FALSE(screen.Active(day + "3/Icon")) << "the stray day-0 row took no cell";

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
    Waiting(2);
    Accumulated(3);
    Lobby();
    ASSERT_TRUE(screen.Active("Popups/PopAttendance"));
    const std::string tip = "Popups/PopAttendance/Tooltip";
    const struct {
        const char* cell;
        const char* count;
        bool dragOut;
    } cases[] = {
        {"Popups/PopAttendance/Calendar/Day1", "30", false},
        {"Popups/PopAttendance/Calendar/Day1", "30", true},
        {"Popups/PopAttendance/Accumulated/Cell2", "3", false},
        {"Popups/PopAttendance/Accumulated/Cell2", "3", true},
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
    ASSERT_TRUE(screen.Press("Popups/PopAttendance/Calendar/Day5", true));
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
    Accumulated(10); // 5, 10, ... 50 days on pages of 7 cells
    struct Case {
        int reached, taken;
        std::vector<std::string> days;   ///< the day labels of the page
        std::vector<bool> checked;
        int claimable;                   ///< the claimable cell, -1 for none
    };
    const std::vector<std::string> first{"누적 5일", "누적 10일", "누적 15일", "누적 20일", "누적 25일", "누적 30일", "누적 35일"};
    const std::vector<std::string> last{"누적 40일", "누적 45일", "누적 50일", "", "", "", ""};
    const Case cases[] = {
        {12, 5, first, {true, false, false, false, false, false, false}, 1},
        {12, 0, first, {false, false, false, false, false, false, false}, 0}, // two reached: the first only
        {12, 5, first, {true, false, false, false, false, false, false}, 1},
        {50, 50, last, {true, true, true, false, false, false, false}, -1},   // every reward taken
        {41, 35, last, {false, false, false, false, false, false, false}, 0},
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
    // Without accumulated rows nothing is shown.
    GX::gd->listAccumulateDB.clear();
    pop.Make();
    EXPECT_EQ(screen.Text(Cell(0, "Day")), "");
}

TEST_F(AttendanceTest, AScreenWithoutAccumulatedCellsStillDraws) {
    Accumulated(3);
    Waiting(2);
    auto& object = engine.CreateObject("Bare");
    object.SetActive(false);
    auto& pop = object.AddComponent<PopAttendance>();
    pop.Make(); // no accumulated cells and no calendar
    EXPECT_TRUE(pop.slots.empty());
}

} // namespace
