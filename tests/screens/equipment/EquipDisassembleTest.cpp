// The dismantle view: picks capped at 100, grade toggles, the high-grade warning and the
// request against the local server. The veteran's two spare pieces are dismantled by taps in
// VeteranWorkbenchScriptTest; the cases here give themselves items because they need what that
// account cannot show: 150 items for the cap, legend pieces with relics, refused lists.

#include "EquipFixture.h"
#include "../../support/RelicRows.h"
#include "engine/audio/Audio.h"
#include "screens/equipment/DisassembleEquipItem.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopSellResult.h"
#include "state/MoneyTogether.h"
#include "state/RelicManager.h"

using GameType::E_EquipState;

class EquipDisassembleTest : public EquipTest {
protected:
    PopDisassemble& ShowDisassemble(PopEquip& equip) { return OpenDisassemble(equip); }
    /// A tap on the inventory cell of an item while dismantling: picks it, or drops a pick.
    void Pick(std::int64_t uid) { TapItem(*Pop().cPopEquip, uid); }
    [[nodiscard]] std::size_t ServerItems() const { return server.Account()["tbl_user_item_list"].size(); }
};

TEST_F(EquipDisassembleTest, AGradeToggleStopsAtOneHundredAndTurningOffDropsHandPicksOfThatGrade) {
    std::vector<std::pair<std::int64_t, std::string>> items{{1, "W_2_0"}, {2, "H_0_1"}};
    for (int i = 0; i < 150; ++i) items.emplace_back(800000 + i, "W_2_0");
    GiveItems(items);
    GX::pd->openEquipInvenNum = 300; // bought places: the second inventory page is open
    PopDisassemble& dis = ShowDisassemble(OpenEquip());
    Pick(2); // RARE, by hand
    Pick(1); // NORMAL, by hand
    Tap("Popups/PopEquip/PopDisassemble/Grades/Normal");
    ASSERT_EQ(dis.list_disassemble_equip_uid.size(), 100u);
    EXPECT_EQ(dis.list_disassemble_equip_uid[0], 2);
    EXPECT_EQ(dis.list_disassemble_equip_uid[1], 1);
    EXPECT_EQ(dis.list_disassemble_equip_uid[2], 800000);
    TapPage(1);
    Pick(800120); // the 101st pick
    EXPECT_FALSE(dis.IsDisassembleListItem(800120));
    EXPECT_EQ(dis.list_disassemble_equip_uid.size(), 100u);
    TapPage(0);
    Tap("Popups/PopEquip/PopDisassemble/Grades/Rare"); // on: the list is full
    Tap("Popups/PopEquip/PopDisassemble/Grades/Rare"); // off: the hand-picked RARE item goes too
    EXPECT_FALSE(dis.IsDisassembleListItem(2));
    EXPECT_EQ(dis.list_disassemble_equip_uid.size(), 99u);
    Tap("Popups/PopEquip/PopDisassemble/Grades/Normal");
    EXPECT_TRUE(dis.list_disassemble_equip_uid.empty());
}

TEST_F(EquipDisassembleTest, TheDismantlingTakesTheItemsFromBothSidesAndBringsTheGoods) {
    GiveItems({{1, "W_2_0"}, {2, "H_0_1"}, {3, "A_RG_2"}});
    PopEquip& equip = OpenEquip();
    PopDisassemble& dis = ShowDisassemble(equip);
    ASSERT_EQ(equip.eEquipState, E_EquipState::DISASSEMBLE);
    auto& pd = *GX::pd;
    const std::int64_t pieces = ServerMoney("user_equip_piece");
    Pick(2);
    Pick(1);
    server.ClearReceived();
    Tap("Popups/PopEquip/PopDisassemble/Disassemble");
    Settle();
    const auto sent = Received("VHItem/DisassembleItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find("[2,1]"), std::string::npos) << sent[0].json;
    EXPECT_FALSE(Active("Popups/PopHighGrade"));
    EXPECT_EQ(ServerItems(), 1u);
    EXPECT_FALSE(pd.GetEquipData(1));
    EXPECT_FALSE(pd.GetEquipData(2));
    EXPECT_TRUE(pd.GetEquipData(3));
    EXPECT_EQ(ServerMoney("user_equip_piece"), pieces + 3); // common grades 1 and 2
    EXPECT_EQ(pd.piece_equip, pieces + 3);
    EXPECT_FALSE(dis.Owner().ActiveSelf());
    EXPECT_TRUE(dis.list_disassemble_equip_uid.empty());
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);
}

TEST_F(EquipDisassembleTest, ALegendPickWaitsForTheWarningAndOnlyTheFirstChangedRelicIsSent) {
    GiveItems({{1, "A_0_1"}, {2, "A_RG_2"}});
    testing_support::PutRelicRow("R_4401", "disassemble", "equipment", "A_0_1", 50);
    testing_support::PutRelicRecord("R_4401", -1);
    testing_support::PutRelicRow("R_4402", "disassemble", "equipment", "A_RG_2", 50);
    testing_support::PutRelicRecord("R_4402", -1);
    RelicManager::Instance().SetRelicBaseRidList();
    ShowDisassemble(OpenEquip());
    engine.GetRandom().Script({10, 10}); // after the opening tween's shake
    Pick(1);
    Pick(2);
    server.ClearReceived();
    Tap("Popups/PopEquip/PopDisassemble/Disassemble");
    Settle();
    ASSERT_TRUE(Active("Popups/PopHighGrade"));
    EXPECT_TRUE(Received("VHItem/DisassembleItem").empty());
    EXPECT_EQ(ServerItems(), 2u);
    screen.Click("Popups/PopHighGrade/Yes");
    Settle();
    EXPECT_EQ(Received("VHItem/DisassembleItem").size(), 1u);
    EXPECT_EQ(ServerItems(), 0u);
    EXPECT_EQ(RelicManager::Instance().listChanged_disassemble_equip, (std::vector<std::string>{"R_4401", "R_4402"}));
    const auto relic = Received("VHRelic/SetRelic");
    ASSERT_EQ(relic.size(), 1u);
    EXPECT_NE(relic[0].json.find("R_4401"), std::string::npos) << relic[0].json;
}

TEST_F(EquipDisassembleTest, AListTheServerRefusesChangesNothing) {
    GiveItems({{1, "W_2_0"}, {2, "H_0_1"}});
    PopDisassemble& dis = ShowDisassemble(OpenEquip());
    const std::int64_t pieces = GX::pd->piece_equip;
    Pick(1);
    Pick(2);
    using Edit = void (*)(nlohmann::ordered_json&);
    const struct {
        const char* name;
        Edit fault;
    } cases[] = {
        {"locked", [](nlohmann::ordered_json& a) { a["tbl_user_item_list"][1]["item_islock"] = 1; }},
        {"worn", [](nlohmann::ordered_json& a) { a["tbl_user_option"]["equip_item_list_3"] = "~/2/"; }},
        {"jewelled", [](nlohmann::ordered_json& a) { a["tbl_user_item_list"][1]["item_jewel_slot_2"] = "JW_A_01"; }},
    };
    const auto before = server.Account()["tbl_user_item_list"];
    for (const auto& c : cases) {
        server.EditAccount(c.fault);
        const auto faulty = server.Account();
        server.ClearReceived();
        Tap("Popups/PopEquip/PopDisassemble/Disassemble");
        Settle();
        EXPECT_EQ(Received("VHItem/DisassembleItem").size(), 1u) << c.name;
        EXPECT_EQ(server.Account(), faulty) << c.name;
        EXPECT_TRUE(GX::pd->GetEquipData(1)) << c.name;
        EXPECT_TRUE(GX::pd->GetEquipData(2)) << c.name;
        EXPECT_EQ(GX::pd->piece_equip, pieces) << c.name;
        EXPECT_TRUE(dis.Owner().ActiveSelf()) << c.name;
        EXPECT_EQ(dis.list_disassemble_equip_uid.size(), 2u) << c.name;
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_item_list"] = before;
            a["tbl_user_option"]["equip_item_list_3"] = "";
        });
    }
}

TEST_F(EquipDisassembleTest, SellResultRowsOfNothingAreHiddenAndCountsAreGrouped) {
    // The sale result ships in the equipment screen's template, though nothing in the client
    // opens it: it is filled here by hand on that template.
    OpenEquip();
    const std::string rows = "Popups/PopEquip/PopSellResult/Rows/";
    engine::GameObject* root = screen.Find("Popups/PopEquip/PopSellResult");
    ASSERT_TRUE(root);
    auto& result = *root->GetComponent<PopSellResult>();
    MoneyTogether totals;
    totals.dicCost.TryAdd("stone", 1234567);
    totals.dicCost.TryAdd("gold", 0);
    result.SetData(PopSellResult::kStatEquip, "t", "m", totals);
    EXPECT_EQ(Text(rows + "Stone/Num"), "1,234,567");
    EXPECT_TRUE(screen.Find(rows + "Stone")->ActiveSelf());
    for (const char* row : {"Gold", "StarStone", "Ticket", "SoulStone1"})
        EXPECT_FALSE(screen.Find(rows + row)->ActiveSelf()) << row;
    EXPECT_EQ(Text("Popups/PopEquip/PopSellResult/Title"), "t");
}

TEST_F(EquipDisassembleTest, TheLobbyLayoutsControlsPickListAndDismantleWithItsSound) {
    GiveItems({{1, "W_2_0"}, {2, "W_2_2"}, {3, "H_0_1"}});
    PopEquip& equip = OpenEquip();
    PopDisassemble& dis = ShowDisassemble(equip);
    const std::string root = "Popups/PopEquip/PopDisassemble/";
    EXPECT_EQ(screen.Text(root + "Count"), "0/100");
    screen.Click(root + "Grades/Normal");
    EXPECT_EQ(screen.Text(root + "Count"), "2/100");
    // The list shows the picks in order in its pooled cells; a tap on a picked cell drops it.
    DisassembleEquipItem* first = nullptr;
    for (auto* cell : dis.grid_disassemble->CellListData())
        if (cell && cell->Owner().ActiveSelf() && cell->Index() == 0) first = static_cast<DisassembleEquipItem*>(cell);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->cEquipData);
    EXPECT_EQ(first->cEquipData->equip_uid, 1);
    ASSERT_TRUE(first->Owner().GetComponent<engine::Button>()->Tap());
    EXPECT_EQ(screen.Text(root + "Count"), "1/100");
    EXPECT_EQ(dis.list_disassemble_equip_uid, std::vector<std::int64_t>{2});
    // A tap on an inventory cell picks its item once.
    for (std::int32_t entry = 0; entry < 3; ++entry) {
        EquipItem& cell = CellOf(equip, entry);
        if (cell.equipData && cell.equipData->equip_uid == 3) {
            ASSERT_TRUE(cell.Owner().GetComponent<engine::Button>()->Tap());
        }
    }
    EXPECT_EQ(dis.list_disassemble_equip_uid, (std::vector<std::int64_t>{2, 3}));
    Pick(3);

    engine::Audio::Of(engine).ClearEvents();
    screen.Click(root + "Disassemble");
    Settle();
    EXPECT_FALSE(GX::pd->GetEquipData(2));
    EXPECT_FALSE(dis.Owner().ActiveSelf());
    EXPECT_EQ(engine::Audio::Of(engine).Clips(engine::AudioEvent::Play),
              std::vector<std::string>{"Sounds/UI/disassemble"});
    // The close button leaves the view.
    ShowDisassemble(equip);
    screen.Click(root + "Close");
    EXPECT_FALSE(dis.Owner().ActiveSelf());
}
