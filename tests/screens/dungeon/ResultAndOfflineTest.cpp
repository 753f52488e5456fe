// The lobby's pending popups after a run: the dungeon result with its reward tally, then
// the offline reward report with its recycled box cells, each handing back to the lobby.
#include "DungeonFixture.h"

#include "data/UIDungeonResult.h"
#include "data/tables/GoodsTables.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "wire/AccountRecords.h"

#include <limits>

namespace {

// Sets the pending state straight into GX::gd and GX::pd and then enters the lobby, which opens
// the waiting popup by itself. State must therefore be in place before EnterLobby, or before the
// click that hands back to the lobby.
class ResultTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // The shipped goods and the level names.
        auto& gd = *GX::gd;
        gd.SetMatInfoData(gd.GetJsonData("MatInfoData.json"));
        gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
    }
    /// A dungeon result waiting for the lobby.
    static void PendingDungeonResult(int level, std::vector<std::vector<std::string>> runs) {
        // The flag makes the lobby show a result, the key picks the dungeon and level for the
        // title, and each inner list holds the rewards of one run.
        GameData& gd = GX::gd;
        gd.isResultMode = true;
        gd.extra_dungeon_key = GameData::GetKeyExtraDungeonDB("DG_RAID", level);
        gd.playDungeonSecTime = 3725.9f;
        gd.ui_dungeonResult = std::make_shared<UIDungeonResult>();
        gd.ui_dungeonResult->score = 900;
        gd.ui_dungeonResult->rank = 0;
        gd.list_dungeonResult = std::move(runs);
    }
    PopDungeonResult& Result() { return *Pop().cPopDungeonResult; }
    // Lists the active slots in slot order as kind and shown text, so a comparison checks order,
    // count and format at once.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Slots() {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& slot : Result().slotsReward)
            if (slot->Owner().ActiveSelf()) shown.emplace_back(slot->kind, slot->lbl_value->text);
        return shown;
    }
    // Fills just the uid and the reward id, which the offline cells are checked against: ERand:3:2
    // is a grade-3 equipment box of two stars, JWRand:4 a level-4 jewel box.
    static void Boxes(const std::vector<std::pair<std::int64_t, std::string>>& boxes) {
        std::vector<T_WEB_USER_BOX> rows;
        for (const auto& [uid, reward] : boxes) {
            T_WEB_USER_BOX row;
            row.box_uid = uid;
            row.reward_id = reward;
            rows.push_back(row);
        }
        GX::pd->SetUserBoxList(&rows);
    }
};

TEST_F(ResultTest, TheResultSumsEveryRunPerMoneyAndBoxKindAndHandsBackToTheLobby) {
    PendingDungeonResult(2, {{"gold:0:100", "box:JWRand:3:11", "user_item:W_1:5", "oracle:0:x"},
                             {"gold:0:100", "box:JWRand:3:12", "box:ERand:2:7", "box:ERand:2:8"}});
    EnterLobby();
    ASSERT_TRUE(Result().Owner().ActiveSelf());
    EXPECT_FALSE(GX::gd->isResultMode) << "the lobby takes the result once";
    EXPECT_EQ(screen.Text("Popups/PopDungeonResult/Name"), "용의 둥지 - 보통");
    // 3725.9 s is 1 h 2 min 5.9 s: the record shows minutes and seconds within the hour and drops
    // the fraction.
    EXPECT_EQ(screen.Text("Popups/PopDungeonResult/Record/Time"), "02:05");
    EXPECT_EQ(screen.Text("Popups/PopDungeonResult/Record/Score"), "900");
    // Rank 0 stands for no rank and is shown as a dash.
    EXPECT_EQ(screen.Text("Popups/PopDungeonResult/Record/Rank"), "-");
    // Two jewel boxes of one id are one entry (a jewel box shows its level, an equipment box
    // of one shows no count); equipment boxes differing in their fourth part are two; other
    // kinds and a malformed amount are left out.
    EXPECT_EQ(Slots(), (std::vector<std::pair<std::string, std::string>>{
                           {"gold", "200"}, {"JWRand", "LV.3"}, {"ERand", ""}, {"ERand", ""}}));
    // An equipment box is tallied under its whole id without the "box:" prefix, while money is
    // tallied under its bare name.
    EXPECT_EQ(Result().dicReward.Find("ERand:2:7") != nullptr, true);

    // OK hands back to the lobby, which shows the offline report next.
    GX::pd->m_IsOfflineModeReward = true;
    GX::pd->m_offline_seconds = "600";
    ASSERT_TRUE(screen.Click("Popups/PopDungeonResult/Ok"));
    EXPECT_FALSE(Result().Owner().ActiveSelf());
    // The runs are emptied on OK, so they cannot be summed again into a later result.
    EXPECT_TRUE(GX::gd->list_dungeonResult.empty());
    EXPECT_TRUE(Pop().cPopOfflineMode->Owner().ActiveSelf());
}

TEST_F(ResultTest, APracticeTitleHasNoDifficultyAndAHugeSumIsHeldAtTheSlotsLimit) {
    // Two runs of 2,147,483,647 sum to 4,294,967,294. The tally keeps that in 64 bits; just the
    // slot's text is capped at the 32-bit maximum.
    const std::int64_t huge = std::numeric_limits<std::int32_t>::max();
    PendingDungeonResult(0, {{"gold:0:" + std::to_string(huge)}, {"gold:0:" + std::to_string(huge)}});
    EnterLobby();
    EXPECT_EQ(screen.Text("Popups/PopDungeonResult/Name"), "용의 둥지");
    EXPECT_EQ(*Result().dicReward.Find("gold"), 2 * huge);
    EXPECT_EQ(Slots(), (std::vector<std::pair<std::string, std::string>>{{"gold", "2,147,483,647"}}));
}

TEST_F(ResultTest, MoreTallyEntriesThanSlotsLeaveTheRestOut) {
    // Nine different ids make nine tally entries, as none can merge. The tally keeps them all, and
    // the popup fills its slots and stops there instead of running past the last one.
    std::vector<std::string> run;
    for (int i = 0; i < 9; ++i)
        run.push_back("box:B" + std::to_string(i) + ":1:1");
    PendingDungeonResult(1, {run});
    EnterLobby();
    EXPECT_EQ(Result().dicReward.size(), 9u);
    EXPECT_EQ(Slots().size(), Result().slotsReward.size());
}

TEST_F(ResultTest, TheOfflineReportShowsTimeAmountsAndTheFirst300BoxesStillHeld) {
    // Seconds are cut off, not rounded: 59 s is 0 minutes, and 3 h 5 min 59 s stays at 5. Minutes
    // are written even when 0, hours just from the first full one.
    const std::pair<std::int64_t, const char*> away[] = {{59, "0분"}, {3600, "1시간 0분"}, {3 * 3600 + 5 * 60 + 59, "3시간 5분"}};
    for (const auto& [seconds, text] : away)
        EXPECT_EQ(PopOfflineMode::AwayText(seconds), text) << seconds;

    // Boxes 1 to 3 are the ones held, one for each look a filled cell can have here: stars, a
    // level, and neither.
    Boxes({{1, "ERand:3:2"}, {2, "JWRand:4"}, {3, "ERand:2:0"}});
    auto& pd = *GX::pd;
    pd.listOfflineBox.clear();
    // 301 entries are one more than the report takes, so the limit of 300 is really reached.
    for (std::int64_t uid = 1; uid <= 301; ++uid)
        pd.listOfflineBox.push_back(uid == 4 ? 999 : uid); // box 999 was opened since
    pd.m_IsOfflineModeReward = true;
    pd.m_offline_seconds = "3725";
    // The report shows what is held now less the old amount, so setting the old gold relative to
    // the current gold gives 1,234 whatever the account holds.
    pd.m_offline_old_gold = pd.gold - 1234;
    EnterLobby();
    PopOfflineMode& offline = *Pop().cPopOfflineMode;
    ASSERT_TRUE(offline.Owner().ActiveSelf());
    EXPECT_FALSE(pd.IsOfflineModeReward()) << "shown once";
    EXPECT_EQ(screen.Text("Popups/PopOfflineMode/AwayTime"), "1시간 2분");
    EXPECT_EQ(screen.Text("Popups/PopOfflineMode/Gold"), "1,234");
    UIReuseGrid& grid = *offline.grid_box_slots;
    EXPECT_EQ(grid.MaxCellData(), 300);
    // Indexes the grid's cells by position, which matches the box entries while the grid stands at
    // its start. After scrolling, cells are reused for other entries and have to be found by
    // Index().
    const auto cell = [&](std::size_t i) -> PopOfflineModeBoxSlot& {
        return *static_cast<PopOfflineModeBoxSlot*>(grid.CellListData()[i]);
    };
    EXPECT_TRUE(cell(0).obj_info->ActiveSelf());
    EXPECT_EQ(std::count_if(cell(0).obj_stars.begin(), cell(0).obj_stars.end(),
                            [](const auto& s) { return s->ActiveSelf(); }),
              2);
    EXPECT_EQ(cell(1).lb_level->text, "LV.4");
    EXPECT_EQ(cell(1).spr_box_icon->spriteName, "icon_box_jem");
    EXPECT_EQ(std::count_if(cell(2).obj_stars.begin(), cell(2).obj_stars.end(),
                            [](const auto& s) { return s->ActiveSelf(); }),
              0)
        << "rarity 0: no stars";
    EXPECT_FALSE(cell(3).obj_info->ActiveSelf()) << "a box opened since shows an empty cell";
    // Scrolls to the end so that the recycled cells take on the last entries; indexes count from
    // 0, so entry 300 is index 299.
    grid.SetPostion(300);
    const auto cells = grid.CellListData();
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(),
                            [](const UIReuseScrollViewCell* c) { return c->Owner().ActiveSelf() && c->Index() == 299; }))
        << "the last of the 300 entries";

    // Closing hands back to the lobby: nothing else waits, so nothing opens.
    ASSERT_TRUE(screen.Click("Popups/PopOfflineMode/Close"));
    EXPECT_FALSE(offline.Owner().ActiveSelf());
}

} // namespace
