// The box storage as a player uses it from the lobby against the local server: the grid and
// its count, opening one box or all of them, breaking opened items down, buying slots, and
// what refusals and faults leave behind on both sides.
#include "BoxFixture.h"

#include "../../support/RelicRows.h"
#include "data/tables/VipTables.h"
#include "data/EquipTables.h"
#include "engine/anim/FrameAnimator.h"
#include "net/VHRecvManager.h"
#include "screens/shop/PopBox.h"
#include "screens/equipment/PopEquipView.h"
#include "ui/GoodsSlots.h"
#include "ui/UIReuseGrid.h"
#include "state/RelicManager.h"
#include "support/JsonText.h"
#include "engine/ui/Controls.h"

namespace {

// Drives the box storage by taps and compares the outcome in the grid cells, in the player state
// under GX::pd and in the account the local server holds. OpenBoxes prepares both sides and opens
// the screen; CellOf and Tap then address a box by its grid entry, because cell objects are pooled
// and can show another entry after scrolling. A tap sends a request, Settle lets the reply arrive,
// and ClearReceived beforehand limits the request checks to that step. SetFault replaces or breaks
// a reply, while EditAccount touches only the server, so a test that needs both sides alike has to
// change GX::pd as well.
constexpr const char* kBox = "Popups/PopBox";

class BoxStorageTest : public BoxTest {
protected:
    /// The lobby with 30 open slots, a VIP storage bonus of 10 and `boxes` boxes, the box
    /// screen open.
    PopBox& OpenBoxes(int boxes, const std::string& reward = "RW_BOX_N01") {
        Enter();
        // The bonus is written into the VIP row itself, so the expected sizes do not hang on the
        // shipped table: 30 open slots plus 10 give the 40 places the tests count with. These
        // values are set before the menu click, from which the screen fills itself.
        GX::gd->dicVipRankDB.Find(2)->nAddBoxInven = 10;
        GX::pd->vipPoint = 100;
        SetOpenBoxSlots(30);
        GiveBoxes(boxes, reward);
        FreeEquipPlaces(20);
        Settle();
        engine.AdvanceSeconds(1.5);
        EXPECT_TRUE(screen.Click("UI/Menu/Box"));
        Settle();
        return *Pop().cPopBox;
    }
    /// The pooled cell that shows an entry.
    SlotBoxItem& CellOf(PopBox& box, int entry) {
        const auto shown = [&]() -> SlotBoxItem* {
            // Both checks are needed. A pooled cell that is switched off may still carry the index
            // of an entry it showed earlier, so the index alone could pick a hidden cell.
            for (auto* cell : box.grid->CellListData())
                if (cell && cell->Owner().ActiveSelf() && cell->Index() == entry) return static_cast<SlotBoxItem*>(cell);
            return nullptr;
        };
        // An entry outside the visible part has no cell until the grid is moved to it. The move
        // can hand cells to other entries, so a reference from an earlier call should not be kept
        // across a call for a distant entry.
        if (!shown()) box.grid->SetPostion(entry);
        if (auto* cell = shown()) return *cell;
        ADD_FAILURE() << "no cell shows entry " << entry;
        // Only there to have something to return once the failure is recorded; the test runs on
        // with the wrong cell. It needs a grid that has at least one cell.
        return *static_cast<SlotBoxItem*>(box.grid->CellListData().front());
    }
    void Tap(PopBox& box, int entry) {
        auto* button = CellOf(box, entry).Owner().GetComponent<engine::Button>();
        // An ASSERT leaves this helper only, not the calling test, so a test goes on after a
        // missing button and its later checks fail as well.
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->Tap()) << "the cell of entry " << entry << " is hidden or disabled";
    }
};

TEST_F(BoxStorageTest, TheGridHoldsTheStoragePlusALockedRowAndTheLabelCountsBoxes) {
    PopBox& box = OpenBoxes(12);
    EXPECT_EQ(box.initCount, 1);
    // 30 open slots plus the VIP bonus of 10 make 40 usable entries, and one more row of 6 locked
    // entries makes 46. The label names the 40 and shows the bonus in colour markup, which
    // PlainText strips.
    EXPECT_EQ(box.box_space, 40);
    EXPECT_EQ(box.box_space_locked, 46);
    EXPECT_EQ(box.grid->MaxCellData(), 46);
    EXPECT_EQ(screen.Text(std::string(kBox) + "/Total"), "12/40[00FF00](10)[-]");
    EXPECT_EQ(screen.PlainText(std::string(kBox) + "/Total"), "12/40(10)");
    int closed = 0, empty = 0, locked = 0;
    for (int i = 0; i < 46; ++i) {
        const SlotBoxItem& cell = CellOf(box, i);
        // Locked is asked first, so a locked cell counts as locked whatever its boxData holds. The
        // three counts have to add up to the grid: 12 + 28 + 6 = 46.
        if (cell.bIsLocked) ++locked;
        else if (cell.boxData) ++closed;
        else ++empty;
        EXPECT_EQ(cell.bIsLocked, i >= 40) << i;
    }
    EXPECT_EQ(closed, 12);
    EXPECT_EQ(empty, 28);
    EXPECT_EQ(locked, 6);
}

TEST_F(BoxStorageTest, OneBoxOpensInPlaceEndToEndAndItsItemShowsItsCard) {
    PopBox& box = OpenBoxes(3);
    const auto itemsBefore = ServerItems();
    server.ClearReceived();
    Tap(box, 1);
    Settle();
    ASSERT_EQ(Received("VHBox/BoxReward").size(), 1u);
    // The given boxes are numbered from 7001 in grid order, so entry 1 is box 7002 and the server
    // must be left with 7001 and 7003.
    EXPECT_NE(Received("VHBox/BoxReward")[0].json.find("\"box_uid\":7002"), std::string::npos);
    // The server: the box is gone and its item given.
    EXPECT_EQ(ServerBoxes(), (std::vector<std::int64_t>{7001, 7003}));
    EXPECT_EQ(ServerItems(), itemsBefore + 1);
    // The client: the box is opened in place with the owned item.
    SlotBoxItem& cell = CellOf(box, 1);
    ASSERT_TRUE(cell.boxData);
    EXPECT_TRUE(cell.boxData->isOpened);
    EXPECT_EQ(cell.boxData->RewardType, GameType::E_RewardType::EQUIP);
    ASSERT_TRUE(cell.boxData->Data);
    // This compares pointers, not contents: the cell has to share the object held in the player's
    // inventory. A copy would show the same item but miss later changes to it.
    EXPECT_EQ(GX::pd->GetEquipData(cell.boxData->Data->equip_uid), cell.boxData->Data);
    EXPECT_EQ(cell.boxData->openedGoodsType, "user_item");
    EXPECT_TRUE(cell.spr_equip_avatar->Owner().ActiveSelf());
    EXPECT_EQ(cell.spr_equip_avatar->spriteName, GX::gd->GetEquipDB(cell.boxData->Data->EquipId)->icon_id);
    // The opened box keeps its cell on the screen but no longer counts as stored, so 3 boxes
    // become 2 here and in the label while entry 1 still shows its item.
    EXPECT_EQ(GX::pd->GetBoxListCount(), 2);
    EXPECT_EQ(screen.PlainText(std::string(kBox) + "/Total"), "2/40(10)");
    // The normal box's open effect plays its frames once over the cell, then goes.
    engine::GameObject* effect = cell.Owner().FindChild("EffNormal");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->FindChild("Burst"), nullptr);
    engine::GameObject& burst = *effect->FindChild("Burst");
    ASSERT_NE(burst.GetComponent<engine::FrameAnimator>(), nullptr);
    EXPECT_TRUE(burst.GetComponent<engine::FrameAnimator>()->IsPlaying());
    EXPECT_TRUE(burst.ActiveInHierarchy());
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(burst.ActiveSelf()) << "hidden once its clip has ended";
    engine.AdvanceSeconds(1.5);
    // The child is searched for again because the effect object is gone by now; the effect pointer
    // and the burst reference from above must not be used from here on.
    EXPECT_EQ(cell.Owner().FindChild("EffNormal"), nullptr);
    // A tap on the opened cell shows the item card; nothing is sent.
    server.ClearReceived();
    Tap(box, 1);
    Settle();
    EXPECT_TRUE(Pop().cPopEquipView->Owner().ActiveSelf());
    EXPECT_EQ(Pop().cPopEquipView->equipData, cell.boxData->Data);
    EXPECT_TRUE(server.Received().empty());
}

// The break-down buttons' row glides to its spacing while the screen shows and is back at its
// hidden spacing at once when it closes.
TEST_F(BoxStorageTest, TheBreakDownRowGlidesInWhileShownAndIsSpreadAgainWhenClosed) {
    OpenBoxes(1);
    const std::string row = std::string(kBox) + "/Extension/Attr/";
    // The distance between two neighbouring buttons measures the spacing alone, wherever the row
    // itself stands. The buttons are found by path on each call, which also works after the screen
    // has closed.
    const auto gap = [&] {
        return screen.Find(row + "DelNormal")->GetTransform().LocalPosition().y -
               screen.Find(row + "DelRare")->GetTransform().LocalPosition().y;
    };
    ASSERT_TRUE(screen.Click(std::string(kBox) + "/Extension")); // the fold-out opens
    engine.AdvanceSeconds(2);
    EXPECT_NEAR(gap(), 99.72f, 0.05f);
    ASSERT_TRUE(screen.Click(std::string(kBox) + "/Close"));
    engine.AdvanceSeconds(1);
    EXPECT_NEAR(gap(), 400.0f, 1e-3);
}

TEST_F(BoxStorageTest, ACurrencyBoxShowsItsGoodsAndItsCellDoesNothingOnATap) {
    PopBox& box = OpenBoxes(1, "RW_UNKNOWN"); // an unknown row holds a little gold
    const auto gold = ServerMoney("user_gold");
    Tap(box, 0);
    Settle();
    EXPECT_EQ(ServerMoney("user_gold"), gold + 100);
    EXPECT_EQ(GX::pd->gold, gold + 100);
    SlotBoxItem& cell = CellOf(box, 0);
    ASSERT_TRUE(cell.boxData);
    EXPECT_EQ(cell.boxData->RewardType, GameType::E_RewardType::MONEY);
    // A money reward has no equipment object, so Data stays null and the amount is shown as text
    // in lbl_value. The second tap therefore meets an opened box without an item and must cope
    // with that.
    EXPECT_FALSE(cell.boxData->Data);
    EXPECT_TRUE(cell.spr_money_box->Owner().ActiveSelf());
    EXPECT_EQ(cell.spr_money_box->spriteName, *GX::gd->GetUIMoney_sprite_name("gold"));
    EXPECT_EQ(cell.lbl_value->text, "100");
    Tap(box, 0);
    Settle();
    EXPECT_FALSE(Pop().cPopEquipView->Owner().ActiveSelf());
}

TEST_F(BoxStorageTest, OpeningNeedsAFreePlaceAndOpenAllAPlacePerBox) {
    PopBox& box = OpenBoxes(12);
    // The places are taken away after the screen has opened, so the tap has to judge by the
    // present state and not by what was true at opening.
    FreeEquipPlaces(0);
    server.ClearReceived();
    Tap(box, 0);
    EXPECT_EQ(Toast(), "장비 보관함이 가득 찼습니다.");
    FreeEquipPlaces(11);
    screen.Click(std::string(kBox) + "/OpenAll");
    Settle();
    EXPECT_EQ(Toast(), "장비 보관함의 빈 칸이 열 상자 수보다 적습니다.");
    // The list was cleared before the first refusal, so this one check covers both: the single tap
    // with 0 places and open-all with 11 places for 12 boxes.
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(ServerBoxes().size(), 12u);

    // With 12 places every box opens, the server gives 12 items.
    FreeEquipPlaces(12);
    // Counted after FreeEquipPlaces, so that the difference of 12 comes from the opening alone.
    const auto items = ServerItems();
    screen.Click(std::string(kBox) + "/OpenAll");
    Settle();
    EXPECT_EQ(Received("VHBox/AllBoxReward").size(), 1u);
    EXPECT_TRUE(ServerBoxes().empty());
    EXPECT_EQ(ServerItems(), items + 12);
    EXPECT_EQ(Toast(), "상자를 모두 열었습니다.");
    EXPECT_EQ(GX::pd->GetBoxListCount(), 0);
    for (int i = 0; i < 12; ++i) {
        const SlotBoxItem& cell = CellOf(box, i);
        ASSERT_TRUE(cell.boxData) << i;
        EXPECT_TRUE(cell.boxData->isOpened) << i;
        EXPECT_TRUE(cell.boxData->Data) << i;
    }
}

TEST_F(BoxStorageTest, AnOpenAllReplyNamingSomeBoxesLeavesTheOthersClosed) {
    PopBox& box = OpenBoxes(3);
    // The reply names 7001 and 7003 and leaves out 7002, which must stay closed. A data entry is
    // split at the semicolon into box and goods, so "7001;gold:0:50" gives entry 0 the value 50.
    // The entry without a separator and the one for box 70 match no box and must not disturb the
    // others; were 70 taken as the beginning of 7001, entry 0 would show 1 instead of 50.
    devserver::Fault partial;
    partial.rdata = testing_support::ParseOrderedJson(R"({
        "delete_box_uid": ["7001", "7003"],
        "delete_box_data_array": ["7001;gold:0:50", "no separator", "7003;oracle:0:5", "70;gold:0:1"],
        "goods_data": {}})");
    server.SetFault("VHBox/AllBoxReward", partial);
    screen.Click(std::string(kBox) + "/OpenAll");
    Settle();
    EXPECT_TRUE(CellOf(box, 0).boxData->isOpened);
    EXPECT_EQ(CellOf(box, 0).boxData->openedGoodsValue, "50");
    EXPECT_FALSE(CellOf(box, 1).boxData->isOpened);
    EXPECT_TRUE(CellOf(box, 2).boxData->isOpened);
    EXPECT_EQ(CellOf(box, 2).boxData->openedGoodsType, "oracle");
}

TEST_F(BoxStorageTest, AReplyWithoutGoodsOrWithAnItemNotOwnedOpensTheBoxShowingNothing) {
    const struct {
        const char* what;
        nlohmann::ordered_json addGoods;
    } cases[] = {
        {"empty add_goods", nlohmann::ordered_json::array()},
        {"an item not owned", {"user_item:W_BASE:99999999"}},
    };
    PopBox& box = OpenBoxes(2);
    int entry = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devserver::Fault fault;
        // The null is a place for the case's own value, set in the next step, so both cases share
        // the rest of the reply.
        fault.rdata = testing_support::ParseOrderedJson(R"({"goods_data": {"client_goods_data": {"add_goods": null}}})");
        (*fault.rdata)["goods_data"]["client_goods_data"]["add_goods"] = c.addGoods;
        server.SetFault("VHBox/BoxReward", fault);
        Tap(box, entry);
        Settle();
        const SlotBoxItem& cell = CellOf(box, entry);
        ASSERT_TRUE(cell.boxData);
        EXPECT_TRUE(cell.boxData->isOpened);
        EXPECT_FALSE(cell.boxData->Data);
        Tap(box, entry);
        Settle();
        EXPECT_FALSE(Pop().cPopEquipView->Owner().ActiveSelf());
        // Each case needs a closed box of its own, since a tap on an opened cell sends no request
        // and the fault would never be met.
        ++entry;
    }
    EXPECT_GE(LogCount("box opened without goods"), 1);
}

TEST_F(BoxStorageTest, ARareBreakDownTakesOnlyGrade2ItemsAndListsTheChangedRelics) {
    PopBox& box = OpenBoxes(4, "RW_BOX_R01");
    // Boxes 0 and 2 hold grade-2 items, box 1 a grade-1 item, box 3 stays closed.
    auto& pd = *GX::pd;
    // Taken before the three items are added. Three come in and two are broken down, which is why
    // the server must end with one more than this.
    const auto items = server.Account()["tbl_user_item_list"];
    struct Held {
        std::int64_t uid;
        const char* id;
        int grade;
    };
    const Held held[] = {{51000009001, "A_0_1", 2}, {51000009002, "W_BASE", 1}, {51000009003, "H_0_1", 2}};
    server.EditAccount([&](nlohmann::ordered_json& a) {
        for (const auto& h : held)
            a["tbl_user_item_list"].push_back({{"item_uid", h.uid}, {"item_id", h.id}, {"item_islock", 0}});
    });
    // Builds by hand the state an opened box has after its reply: the item is in the inventory and
    // the box entry shares the same object. The uids equal those just written to the server,
    // without which the break-down request would name items it does not hold.
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<EquipData>();
        item->equip_uid = held[i].uid;
        item->EquipId = held[i].id;
        item->Grade = held[i].grade;
        pd.AddEquipItem(item, false);
        auto& b = *box.listBoxData[static_cast<std::size_t>(i)];
        b.isOpened = true;
        b.Data = item;
        b.RewardType = GameType::E_RewardType::EQUIP;
    }
    testing_support::PutRelicRow("R_4401", "disassemble", "equipment", "A_0_1", 50);
    testing_support::PutRelicRecord("R_4401", -1);
    // Called once the row and the record exist, so the list it sets can take R_4401 in.
    RelicManager::Instance().SetRelicBaseRidList();
    // Fixes the next random draw, so the break-down gives the same result on each run.
    engine.GetRandom().Script({10});

    ClearToast();
    screen.Click(std::string(kBox) + "/Extension");
    screen.Click(std::string(kBox) + "/Extension/Attr/DelLegend");
    EXPECT_EQ(Toast(), "해당 등급의 장비가 없습니다.");
    ASSERT_TRUE(screen.Click(std::string(kBox) + "/Extension/Attr/DelRare"));
    // The choice is already collected while the confirmation is still open; the request goes out
    // only with the yes. After the reply the list has to be empty again, or the next break-down
    // would start with old items.
    EXPECT_EQ(box.deckList.size(), 2u);
    ASSERT_TRUE(Active("Popups/PopHighGrade"));
    server.ClearReceived();
    screen.Click("Popups/PopHighGrade/Yes");
    Settle();
    const auto sent = Received("VHItem/DisassembleItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find("[51000009001,51000009003]"), std::string::npos) << sent[0].json;
    // Both sides lose the two items; the relic changed locally and its update went out.
    EXPECT_EQ(ServerItems(), items.size() + 1);
    EXPECT_FALSE(pd.GetEquipData(51000009001));
    EXPECT_FALSE(pd.GetEquipData(51000009003));
    EXPECT_TRUE(pd.GetEquipData(51000009002));
    EXPECT_EQ(ServerMoney("user_equip_piece"), pd.piece_equip);
    EXPECT_EQ(RelicManager::Instance().listChanged_disassemble_equip, (std::vector<std::string>{"R_4401"}));
    EXPECT_EQ(Received("VHRelic/SetRelic").size(), 1u);
    // Of four entries, 0 and 2 go with their items. The opened box with the grade 1 item and the
    // closed box stay.
    EXPECT_EQ(box.listBoxData.size(), 2u);
    EXPECT_TRUE(box.deckList.empty());
}

TEST_F(BoxStorageTest, TheExtensionCostsTheRowOfTheOpenSlotsAndGrowsTheGrid) {
    PopBox& box = OpenBoxes(2);
    EXPECT_EQ(PopBox::GetCostExtendSlot(), 300); // 30 open slots: row 4
    SetBalance("oracle", "user_oracle", 1000);
    // Entry 40 is the first locked one, as 30 + 10 places come before it. The purchase adds 6
    // slots: 36 open, 46 places with the bonus, 52 entries with the locked row, and 1000 - 300 =
    // 700 oracle. The first locked entry thereby moves to 46, which the second attempt taps.
    Tap(box, 40);
    ASSERT_TRUE(Active("Popups/PopExtentInven"));
    EXPECT_EQ(Text("Popups/PopExtentInven/Cost"), "300");
    screen.Click("Popups/PopExtentInven/Yes");
    Settle();
    EXPECT_EQ(ServerOption()["open_box_inven_index"], 36);
    EXPECT_EQ(ServerMoney("user_oracle"), 700);
    EXPECT_EQ(GX::pd->openBoxInvenNum, 36);
    EXPECT_EQ(GX::pd->oracle, 700);
    EXPECT_EQ(box.box_space, 46);
    EXPECT_EQ(box.grid->MaxCellData(), 52);

    // Short of oracle: the shared message, nothing sent.
    SetBalance("oracle", "user_oracle", 100);
    server.ClearReceived();
    Tap(box, 46);
    screen.Click("Popups/PopExtentInven/Yes");
    Settle();
    EXPECT_TRUE(Received("VHUserOption/AddBoxInven").empty());
    // The server refuses a short balance too, changing nothing.
    VHSendManager::Instance().VHUserOptionAddBoxdInven();
    Settle();
    EXPECT_EQ(ServerOption()["open_box_inven_index"], 36);
    EXPECT_EQ(ServerMoney("user_oracle"), 100);
}

TEST_F(BoxStorageTest, TheExtensionStopsAt180AndIsNotOfferedWithoutARow) {
    PopBox& box = OpenBoxes(0);
    const struct {
        int open;
        std::string toast;
    } cases[] = {{180, "VIP 랭크상승으로 확장할 수 있습니다."}, {3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        SetOpenBoxSlots(c.open);
        // The slot count was changed behind the open screen, so it is rebuilt before box_space is
        // used to find the first locked entry.
        box.Make();
        ClearToast();
        Tap(box, box.box_space);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_FALSE(Active("Popups/PopExtentInven"));
    }
    EXPECT_EQ(LogCount("no box storage extension row"), 1);
    // The server refuses both alike.
    server.ClearReceived();
    // Sent directly, past the client's check, with the 3 open slots the last case left; that
    // number must still stand afterwards.
    VHSendManager::Instance().VHUserOptionAddBoxdInven();
    Settle();
    EXPECT_EQ(ServerOption()["open_box_inven_index"], 3);
}

TEST_F(BoxStorageTest, ABoxTheServerDoesNotHoldIsTheDuplicatedBoxErrorAndARebuild) {
    PopBox& box = OpenBoxes(2);
    // The server has lost box 7002 (opened elsewhere).
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_box_list"].erase(1); });
    const auto before = server.Account();
    GX::pd->RemoveBoxItem(GX::pd->GetBoxData(7002)); // the rebuild shows the state after the error
    // A stray entry for box 7002 is put into the list and into a cell, since neither side knows
    // the box any more and there would be nothing to tap. The rebuild reads the player state, so
    // the stray goes and only 7001 is left.
    auto held = std::make_shared<BoxData>();
    held->box_uid = 7002;
    box.listBoxData.push_back(held);
    CellOf(box, 2).SetSlot(held);
    Tap(box, 2);
    Settle();
    EXPECT_EQ(Toast(), "이미 열린 상자입니다.");
    EXPECT_FALSE(popup->isOpen);
    EXPECT_EQ(server.Account()["tbl_user_box_list"], before["tbl_user_box_list"]);
    EXPECT_EQ(server.Account()["tbl_user_item_list"], before["tbl_user_item_list"]);
    EXPECT_EQ(box.listBoxData.size(), 1u) << "rebuilt from the player state";
    // Hidden, the screen no longer takes the error.
    box.Owner().SetActive(false);
    // The receive manager is a singleton and does not go with the screen, so a handler left set
    // could be called for a screen that is hidden.
    EXPECT_FALSE(VHRecvManager::Instance().callback_error_duplicated_open_box.IsSet());
}

TEST_F(BoxStorageTest, ServerErrorsAndDroppedConnectionsChangeNothing) {
    PopBox& box = OpenBoxes(2);
    const auto before = server.Account();
    const auto items = GX::pd->equipItemList.size();
    // Round 0 gets an error code in the reply, round 1 loses the connection. Both tap the same
    // entry, which also shows that the box can still be tried after a failure.
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        devserver::Fault fault;
        if (kind == 0) fault.rcode = -5;
        else fault.drop_connection = true;
        server.SetFault("VHBox/BoxReward", fault);
        Tap(box, 0);
        Settle();
        server.ClearFaults();
        EXPECT_FALSE(CellOf(box, 0).boxData->isOpened);
        EXPECT_EQ(GX::pd->equipItemList.size(), items);
        EXPECT_EQ(GX::pd->GetBoxListCount(), 2);
        EXPECT_EQ(server.Account()["tbl_user_box_list"], before["tbl_user_box_list"]);
        // The failure message is closed so that the second round starts without a dialog over the
        // grid.
        PopStack::CloseAt(*popup);
    }
}

} // namespace
