// The shared confirms and notices as a player uses them, and the lobby backdrop: tiles, fade
// and carousel.
#include "LobbyFixture.h"
#include "app/PopMyAccount.h"
#include "engine/ui/Widget.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopExtentInven.h"
#include "ui/PopHighGrade.h"
#include "ui/PopMessageBox.h"
#include "ui/PopSubOk.h"
#include "wire/AccountReplyRecords.h"
#include "data/AttendanceTables.h"
#include "data/CostumeTables.h"
#include "data/ZoneTables.h"

namespace {

class LobbyDialogsTest : public LobbyTest {
protected:
    MainScene& Opened() {
        auto& root = Enter();
        Settle(); // the start requests answered, the refund history's overlay gone
        engine.AdvanceSeconds(1.5);
        return root;
    }
    static void AddZone(const std::string& id, const std::string& chapter, int type = 1) {
        ZoneDB zone;
        zone.zone_id = id;
        zone.chapter = chapter;
        zone.zone_type = type;
        GX::gd->dicZoneDB.TryAdd(id, zone);
    }
    static void AddColors(const std::string& chapter, const std::string& top, const std::string& tile,
                          float hue) {
        BackgroundColorDB row;
        row.Chapter = chapter;
        row.TopColor = top;
        row.Tile = tile;
        row.Hue = hue;
        GX::gd->dicBackgroundColorDB.TryAdd(chapter, row);
    }
};

TEST_F(LobbyDialogsTest, ConfirmShowsItsCostsAndRunsTheActionAfterClosing) {
    // The confirm as the screens open it is tapped through in their purchase tests (the vehicle's,
    // say); the costs on the edge of the balance, a second cost and a reopening without callbacks
    // are what no one screen asks for, so the case opens it as its callers do.
    Opened();
    GX::pd->gold = 100;
    auto& confirm = *Pop().cPopConfirm;
    screen.SetRoot(confirm.Owner());
    confirm.Open();
    EXPECT_FALSE(screen.Active("Icon"));
    EXPECT_FALSE(screen.Active("Costs/Cost1"));
    confirm.SetTitle("구매");
    confirm.SetCost(100, "gold");
    EXPECT_EQ(screen.Text("Title"), "구매");
    EXPECT_TRUE(screen.Active("Costs/Cost1"));
    EXPECT_FALSE(screen.Active("Costs/Cost2"));
    EXPECT_EQ(confirm.txt_cost_num->color, engine::Color::White()); // barely affordable
    confirm.SetCost2(101, "gold");
    EXPECT_TRUE(screen.Active("Costs/Cost2"));
    EXPECT_EQ(confirm.txt_cost_num2->color, (engine::Color{1, 0, 0, 1}));

    int yes = 0;
    confirm.callback_void_yes = [&] {
        EXPECT_FALSE(confirm.Owner().ActiveSelf()); // closed first
        ++yes;
    };
    EXPECT_TRUE(screen.Click("Yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(PopStack::IsEmpty());

    // Reopened without new callbacks: "yes" runs nothing.
    confirm.Open();
    EXPECT_TRUE(screen.Click("Yes"));
    EXPECT_EQ(yes, 1);
}

TEST_F(LobbyDialogsTest, HighGradeRunsThenClosesExtensionClosesThenRunsBothWaitWhileBusy) {
    // The warning is met by taps in CompanionSaleScriptTest; the order of each popup's action
    // against its closing, both on screen at once and a tap while a tween holds the lock, needs
    // actions of the test's own, so the case opens them as their callers do.
    Opened();
    auto& high = *Pop().cPopHighGrade;
    auto& extend = *Pop().cPopExtentInven;
    std::vector<std::string> order;
    high.Open([&] { order.push_back(high.Owner().ActiveSelf() ? "high open" : "high closed"); }, true);
    EXPECT_TRUE(high.friend_->ActiveSelf());
    EXPECT_FALSE(high.equip->ActiveSelf());
    extend.Open([&] { order.push_back(extend.Owner().ActiveSelf() ? "extend open" : "extend closed"); }, 50,
                "확장");
    EXPECT_EQ(extend.txt_cost->text, "50");

    PopAnimCtrl::isAnimLock = true;
    EXPECT_TRUE(screen.Click("Popups/PopExtentInven/Yes"));
    EXPECT_TRUE(screen.Click("Popups/PopHighGrade/Yes"));
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(extend.Owner().ActiveSelf());
    PopAnimCtrl::isAnimLock = false;

    EXPECT_TRUE(screen.Click("Popups/PopExtentInven/Yes"));
    EXPECT_TRUE(screen.Click("Popups/PopHighGrade/Yes"));
    EXPECT_EQ(order, (std::vector<std::string>{"extend closed", "high open"}));
    EXPECT_FALSE(high.Owner().ActiveSelf());
}

TEST_F(LobbyDialogsTest, MessageBoxFillsOneRowPerMessageUpToTheFirstEmpty) {
    // The server's shipped messages are listed by taps in PlayerFlowsScriptTest; this case needs
    // what no shipped row shows: a message whose id has no row (the welcome line) and a list that
    // stops at its first empty entry, so it adds its own row and messages.
    Opened();
    MessageDB row;
    row.message_id = 7;
    row.message_type = "notice";
    row.text = "{0}님이 {1}을 얻었습니다";
    GX::gd->dicMessageDB.TryAdd(7, row);
    T_WEB_SERVER_MESSAGE newest;
    newest.message_id = 7;
    newest.message_param = "용사/검";
    T_WEB_SERVER_MESSAGE older;
    older.message_id = 99; // no row: the welcome line
    GX::pd->AddServerMessage(std::vector<T_WEB_SERVER_MESSAGE>{newest, older});
    auto& box = *Pop().cPopMessageBox;
    screen.SetRoot(box.Owner());
    box.Owner().SetActive(true);
    EXPECT_EQ(screen.Text("Grid/Row0"), GX::pd->GetServerMessage(newest));
    EXPECT_NE(screen.Text("Grid/Row0"), "");
    EXPECT_EQ(screen.Text("Grid/Row1"), "용사님 환영 합니다");
    EXPECT_EQ(engine::FindIn<engine::Label>(box.Owner(), "Grid/Row0")->alignment, engine::Alignment::Left);
    EXPECT_FALSE(screen.Active("Grid/Row2"));
}

TEST_F(LobbyDialogsTest, TheAccountScreensRestartNoticeClosesByItsOkAndLeavesTheScreenOnTop) {
    // The restart notice is the one plain notice the lobby ships; no reply shows it (the account
    // switch answers through the error popup), so the test shows it as its owner would.
    Opened();
    ASSERT_TRUE(screen.Click("UI/Menu/Option"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(screen.Click("Popups/PopOption/Buttons/OnClickMyAccount"));
    engine.AdvanceSeconds(0.5);
    engine::GameObject& notice = *screen.Root().Find("Popups/PopMyAccount/RestartNotice");
    notice.SetActive(true);
    ASSERT_EQ(PopStack::Peek(), static_cast<PopStackBase*>(notice.GetComponent<PopSubOk>()));
    ASSERT_TRUE(screen.Click("Popups/PopMyAccount/RestartNotice/Ok"));
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_TRUE(screen.Active("Popups/PopMyAccount"));
    EXPECT_EQ(PopStack::Peek(), static_cast<PopStackBase*>(screen.Root().Find("Popups/PopMyAccount")->GetComponent<PopMyAccount>()));
}

TEST_F(LobbyDialogsTest, TilesTakeTheZoneColoursAndTheCarouselComesBack) {
    // The shipped tables are played by taps in LobbyBackdropScriptTest, into the second chapter's
    // colours and back on the champion; this case needs what no shipped zone shows: a colour that
    // does not parse (the shipped one is on a chapter no zone belongs to) and a zone that does not
    // exist, so it builds its own rows.
    AddZone("ZN_001", "1");
    AddZone("ZN_002", "2");
    AddZone("ZN_003", "2");
    AddColors("1", "FF0000", "tile_forest", 0.5f);
    AddColors("2", "00FF00", "tile_desert", 0.25f);
    AddColors("bad", "zz", "tile_bad", 0);
    Opened();
    auto& bg = Door();
    // No stored zone: ZN_001 in the middle and, without a zone 0, on the left too.
    EXPECT_EQ(bg.sprTile[0]->spriteName, "tile_forest");
    EXPECT_EQ(bg.sprTile[1]->spriteName, "tile_forest");
    EXPECT_EQ(bg.sprTile[2]->spriteName, "tile_desert");
    EXPECT_EQ(bg.hsvColor[2]->hue, 0.25f);
    EXPECT_EQ(bg.sprMask->gradientTop, (engine::Color{1, 0, 0, 1}));

    const std::array<engine::Sprite*, 3> before{bg.sprTile[0].Get(), bg.sprTile[1].Get(),
                                                bg.sprTile[2].Get()};
    std::array<float, 3> xs{};
    for (int i = 0; i < 3; ++i)
        xs[i] = before[i]->GetTransform().LocalPosition().x;
    auto& holder = bg.tr_movableTile->GetTransform();
    const float start = holder.LocalPosition().x;
    for (const char* zone : {"ZN_002", "ZN_003", "ZN_003"}) {
        bg.MoveNextBackground(zone);
        engine.AdvanceSeconds(0.3);
    }
    EXPECT_EQ(bg.nCenter, -3);
    EXPECT_FLOAT_EQ(holder.LocalPosition().x, start - 3 * bg.fMoveX);
    EXPECT_EQ(bg.sprMask->gradientTop, (engine::Color{0, 1, 0, 1}));
    for (const char* zone : {"ZN_002", "ZN_001", "ZN_001"}) {
        bg.MovePrevBackground(zone);
        engine.AdvanceSeconds(0.3);
    }
    EXPECT_EQ(bg.nCenter, 0);
    EXPECT_FLOAT_EQ(holder.LocalPosition().x, start);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bg.sprTile[i].Get(), before[i]);
        EXPECT_FLOAT_EQ(before[i]->GetTransform().LocalPosition().x, xs[i]);
    }
    bg.MoveNextBackground("ZN_999"); // not a zone: nothing moves
    EXPECT_EQ(bg.nCenter, 0);
    EXPECT_FALSE(BackgroundManager::ParseHtmlColor("#zz"));
}

TEST_F(LobbyDialogsTest, TheFadeKeepsTheLobbyBusyForItsLength) {
    // The fade's length to the frame: started as the full screens start it.
    Opened();
    auto& bg = Door();
    bg.PlayFadeAnim();
    EXPECT_TRUE(GX::gd->IsConnecting());
    EXPECT_TRUE(bg.obj_fade->ActiveSelf());
    EXPECT_TRUE(bg.Fade_Animation->IsPlaying("stagestart2"));
    engine.AdvanceSeconds(1.38);
    EXPECT_TRUE(GX::gd->IsConnecting());
    engine.AdvanceSeconds(0.04);
    EXPECT_FALSE(GX::gd->IsConnecting());
    EXPECT_FALSE(bg.obj_fade->ActiveSelf());
}

} // namespace
