// The jewel tab of the equipment screen: the grid search, the type tabs and cells, the
// detail panel by state, a socket of the item detail opening the tab on its fitting type,
// and against the local server setting and removing a jewel, selling one and making
// jewels through the shared warning, with what the server refuses.
// The veteran's ring takes a ruby by taps in VeteranWorkbenchScriptTest; the cases here give
// themselves socketed items and jewel counts because they need sockets already jewelled,
// counts of none, and levels up to ten that the account does not hold.
#include "EquipFixture.h"

#include "data/tables/JewelTables.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/equipment/JewelCells.h"
#include "screens/equipment/JewelHallItem.h"
#include "screens/equipment/OdinJewelCells.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinWarning.h"
#include "net/VHSendManager.h"
#include "ui/PopStack.h"
#include "support/JsonText.h"

#include <map>
#include <tuple>

namespace {

using GameType::E_EquipState;

constexpr const char* kHalls = "Popups/PopEquip/PopEquipInfo/Bottom/Panels/Jewel/Halls/Hall";
constexpr const char* kInfo = "Popups/PopEquip/PopJewelInfo/";
constexpr const char* kOdin = "Popups/PopEquip/PopOdinJewel/";
constexpr const char* kCells = "Popups/PopEquip/Jewel/Scroll/Contents/Cell";

class JewelTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        auto& gd = *GX::gd;
        gd.SetJewelMakeData(gd.GetJsonData("JewelMakeData.json"));
        gd.InitJewelKeys();
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    }
    /// Jewel counts on both sides; every other jewel of the table counts 0.
    void SetJewels(const std::map<std::string, int>& counts) {
        std::string text;
        for (const auto& [id, n] : counts) text += id + "=" + std::to_string(n) + "/";
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_jewel"]["jewel_string"] = text; });
        GX::pd->SetServerStringToJewelDic(&text);
    }
    /// The server's count of a jewel.
    [[nodiscard]] int ServerJewel(const std::string& id) const {
        const std::string text = server.Account()["tbl_user_jewel"].value("jewel_string", std::string());
        int n = 0;
        for (std::size_t at = text.find(id + "="); at != std::string::npos; at = text.find(id + "=", at + 1))
            if (at == 0 || text[at - 1] == '/') n += std::stoi(text.substr(at + id.size() + 1));
        return n;
    }
    [[nodiscard]] static int ClientJewel(const std::string& id) {
        const std::int32_t* n = GX::pd->jewelDic.Find(id);
        return n ? *n : -1;
    }
    /// An owned item whose sockets are given on both sides.
    void GiveSocketed(std::int64_t uid, const std::string& id, const std::vector<std::string>& sockets) {
        GiveItems({{uid, id}});
        server.EditAccount([&](nlohmann::ordered_json& a) {
            for (std::size_t i = 0; i < sockets.size(); ++i)
                a["tbl_user_item_list"][0]["item_jewel_slot_" + std::to_string(i + 1)] = sockets[i];
        });
        auto item = GX::pd->GetEquipData(uid);
        for (std::size_t i = 0; i < sockets.size(); ++i) item->JewelSlot[i] = sockets[i];
    }
    [[nodiscard]] std::string ServerSocket(int socket) const {
        return server.Account()["tbl_user_item_list"][0].value("item_jewel_slot_" + std::to_string(socket),
                                                                std::string());
    }
    /// The equipment screen with the detail of an item open on its sockets.
    PopEquip& OpenSockets(std::int64_t uid) {
        PopEquip& equip = OpenEquip();
        TapItem(equip, uid);
        EXPECT_EQ(equip.cPopEquipInfo->nBottomTab, 1);
        return equip;
    }
    /// The jewel stat tab, then a type tab and a cell.
    PopEquip& OpenJewelTab(int type, int cell) {
        PopEquip& equip = OpenEquip();
        TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::JEWEL);
        static constexpr const char* kTabs[] = {"Weapon", "Sub", "Helm", "Armor"};
        EXPECT_TRUE(screen.Click(std::string("Popups/PopEquip/Jewel/Tabs/") + kTabs[type]));
        EXPECT_TRUE(screen.Click(kCells + std::to_string(cell)));
        return equip;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o->ActiveSelf(); }
    static JewelInvenItem& Cell(PopEquip& equip, std::size_t i) {
        return *equip.jewelContents->Child(i)->GetComponent<JewelInvenItem>();
    }
    [[nodiscard]] static bool OnStack(const PopStackBase* pop) {
        for (const auto& h : PopStack::popList)
            if (h.Get() == pop) return true;
        return false;
    }
};

TEST_F(JewelTest, TheGridIsSearchedLevelFirstAndANullKeyFindsTheFirstEmptyCell) {
    struct Case {
        std::optional<std::string> key;
        int tab, level;
    };
    // The shipped table fills every cell of the grid, so a hole is made here: with helm level 1
    // empty, the first empty cell, level by level, is that one.
    GX::gd->initJewelKeys[2][0].reset();
    for (const Case& c : {Case{"JW_A_01", 0, 0}, Case{"JW_B_03", 1, 2}, Case{"JW_A_10", 0, 9},
                          Case{std::nullopt, 2, 0}, Case{"NOT_A_JEWEL", 0, 0}}) {
        EXPECT_EQ(PopEquip::GetUITabIndex(c.key), c.tab) << c.key.value_or("null");
        EXPECT_EQ(PopEquip::GetUIInvenIndex(c.key), c.level) << c.key.value_or("null");
    }
}

TEST_F(JewelTest, TheStatTabShowsEveryTypeAndTabsKeepTheLevelWhileCellsShowCounts) {
    SetJewels({{"JW_A_01", 4}, {"JW_A_03", 0}, {"JW_B_03", 2}});
    PopEquip& equip = OpenEquip();
    TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::JEWEL);
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL);
    PopJewelInfo& info = *equip.cJewelInfo;
    EXPECT_TRUE(info.Owner().ActiveSelf());
    EXPECT_FALSE(OnStack(&info)) << "the browsing panel is not on the stack";
    for (const char* tab : {"Weapon", "Sub", "Helm", "Armor"})
        EXPECT_TRUE(Active(std::string("Popups/PopEquip/Jewel/Tabs/") + tab)) << tab;
    // Every cell of the grid holds a jewel, so the tab opens on the first type's first level.
    EXPECT_EQ(equip.jewelTapIndex, 0);
    EXPECT_EQ(equip.selectedJewelInvenIndex, 0);
    EXPECT_EQ(info.lb_jewelName->text, GX::gd->GetJewelDB("JW_A_01")->Name);
    EXPECT_EQ(info.lb_currCount->text, "4");

    ASSERT_TRUE(screen.Click("Popups/PopEquip/Jewel/Tabs/Helm"));
    EXPECT_EQ(info.lb_jewelName->text, GX::gd->GetJewelDB("JW_C_01")->Name);
    EXPECT_EQ(info.lb_currCount->text, "0");
    ASSERT_TRUE(screen.Click("Popups/PopEquip/Jewel/Tabs/Weapon"));
    EXPECT_EQ(equip.spr_jewelTabTypeBg[0]->spriteName, "book3");
    EXPECT_EQ(equip.spr_jewelTabTypeBg[2]->spriteName, "book2");
    EXPECT_EQ(equip.spr_jewelTabTypeIcon[2]->color, engine::Color::FromBytes(176, 172, 172));
    EXPECT_EQ(info.lb_jewelName->text, GX::gd->GetJewelDB("JW_A_01")->Name);
    EXPECT_EQ(info.lb_currCount->text, "4");
    EXPECT_TRUE(Shown(info.obj_btnMakeJewel));
    // Weapon jewels give options in weapons, rings and earrings, all white while browsing.
    for (std::size_t e = 0; e < 9; ++e) {
        EXPECT_EQ(info.spr_option[e]->Owner().Parent()->ActiveSelf(), e == 0 || e == 5 || e == 8) << e;
        EXPECT_EQ(info.lb_option[e]->color, engine::Color::White()) << e;
    }
    EXPECT_EQ(info.spr_option[5]->spriteName, "ava_icon_15");
    // A count of 0 still fills its cell, gray; a jewel the counts do not hold stays empty.
    JewelInvenItem& third = Cell(equip, 2);
    EXPECT_TRUE(third.spr_icon->Owner().ActiveSelf());
    EXPECT_EQ(third.spr_icon->color, engine::Color::FromBytes(128, 128, 128));
    EXPECT_EQ(third.lb_level->text, "LV3");
    EXPECT_EQ(third.lb_own->text, "0");
    EXPECT_EQ(Cell(equip, 0).spr_icon->color, engine::Color::White());
    GX::pd->jewelDic.Remove("JW_A_05");
    equip.SetUIJewelInven();
    EXPECT_FALSE(Cell(equip, 4).spr_icon->Owner().ActiveSelf());
    EXPECT_EQ(Cell(equip, 4).lb_own->text, "");

    // The type tab keeps the level index: level 3 of weapon jewels becomes level 3 of sub jewels.
    ASSERT_TRUE(screen.Click(kCells + std::string("2")));
    EXPECT_TRUE(Shown(third.obj_selected));
    ASSERT_TRUE(screen.Click("Popups/PopEquip/Jewel/Tabs/Sub"));
    EXPECT_EQ(equip.GetJewelKeySelected(), "JW_B_03");
    EXPECT_EQ(info.lb_currCount->text, "2");
    // A level-10 jewel is never made further.
    ASSERT_TRUE(screen.Click("Popups/PopEquip/Jewel/Tabs/Weapon"));
    ASSERT_TRUE(screen.Click(kCells + std::string("9")));
    EXPECT_FALSE(Shown(info.obj_btnMakeJewel));
}

TEST_F(JewelTest, ASocketOpensOnlyTheFittingTypeWithOnlyTheItemsPartWhiteAndBackReturnsToMain) {
    SetJewels({{"JW_A_01", 1}, {"JW_A_02", 1}});
    GiveSocketed(1, "W_2_0", {"h", "JW_A_02", "~"});
    PopEquip& equip = OpenSockets(1);
    PopJewelInfo& info = *equip.cJewelInfo;
    EXPECT_EQ(equip.cPopEquipInfo->trf_jewelHall->Child(1)->GetComponent<JewelHallItem>()->lb_hole->text, "홈(2)");
    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL_WITH_HOLE);
    EXPECT_EQ(equip.selectedJewelSlotIndex, 0);
    EXPECT_TRUE(OnStack(&info));
    EXPECT_TRUE(Active("Popups/PopEquip/JewelBack"));
    EXPECT_TRUE(Active("Popups/PopEquip/Jewel/Tabs/Weapon"));
    EXPECT_FALSE(Active("Popups/PopEquip/Jewel/Tabs/Sub"));
    EXPECT_EQ(equip.GetJewelKeySelected(), "JW_A_01") << "an empty socket: the first cell of the type";
    EXPECT_TRUE(Shown(info.obj_btnEquip));
    EXPECT_FALSE(Shown(info.obj_btnUnEquip) || Shown(info.obj_btnMakeJewel) || Shown(info.obj_txtEquip));
    const auto gray = engine::Color::FromBytes(128, 128, 128);
    EXPECT_EQ(info.lb_option[0]->color, engine::Color::White());
    EXPECT_EQ(info.lb_option[5]->color, gray);
    EXPECT_EQ(info.lb_option[8]->color, gray);

    // The jewelled socket selects its own jewel, marks its cell and offers removal.
    ASSERT_TRUE(screen.Click(kHalls + std::string("1")));
    EXPECT_EQ(equip.GetJewelKeySelected(), "JW_A_02");
    EXPECT_TRUE(Shown(info.obj_btnUnEquip) && Shown(info.obj_txtEquip));
    EXPECT_FALSE(Shown(info.obj_btnEquip));
    EXPECT_TRUE(Shown(Cell(equip, 1).obj_equipped));
    EXPECT_FALSE(Shown(Cell(equip, 0).obj_equipped));
    EXPECT_TRUE(Shown(equip.cPopEquipInfo->trf_jewelHall->Child(1)->GetComponent<JewelHallItem>()->obj_selected));

    // One back press closes the panel (it stands once on the stack) and the screen is in MAIN.
    screen.PressBack();
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_FALSE(OnStack(&info));
    EXPECT_EQ(equip.selectedJewelSlotIndex, -1);
    EXPECT_TRUE(equip.cPopEquipInfo->Owner().ActiveSelf()) << "the item detail stays";

    // While dismantling a socket only says so.
    equip.eEquipState = E_EquipState::DISASSEMBLE;
    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    EXPECT_EQ(Toast(), "분해 중에는 보석 소켓을 열 수 없습니다.");
    EXPECT_FALSE(info.Owner().ActiveSelf());
}

TEST_F(JewelTest, ASocketOfAPartNoJewelFitsShowsEveryTypeTab) {
    // Some shipped jewel fits every part, so here none fits belts (an edge the table cannot show).
    for (auto& [id, jewel] : GX::gd->jewelDBDic) jewel.option_type[4] = -1;
    GiveSocketed(1, "A_BT_1", {"h"});
    PopEquip& equip = OpenSockets(1);
    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    for (const char* tab : {"Weapon", "Sub", "Helm", "Armor"})
        EXPECT_TRUE(Active(std::string("Popups/PopEquip/Jewel/Tabs/") + tab)) << tab;
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL_WITH_HOLE);
}

TEST_F(JewelTest, SettingTakesOneJewelAndRemovingGivesItBackOnBothSides) {
    SetJewels({{"JW_A_01", 2}});
    GiveSocketed(1, "W_2_0", {"h", "~", "~", "~", "~"});
    PopEquip& equip = OpenSockets(1);
    PopEquipInfo& detail = *equip.cPopEquipInfo;
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Equip")));
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN) << "the screen leaves the jewel state at once";
    EXPECT_FALSE(equip.cJewelInfo->Owner().ActiveSelf());
    EXPECT_FALSE(OnStack(equip.cJewelInfo.Get()));
    Settle();
    ASSERT_EQ(Received("VHItem/EquipJewel").size(), 1u);
    const auto body = testing_support::ParseJson(Received("VHItem/EquipJewel")[0].json);
    EXPECT_EQ(body.value("item_uid", 0), 1);
    EXPECT_EQ(body.value("jewel_id", ""), "JW_A_01");
    EXPECT_EQ(body.value("jewel_slot_index", 0), 1);
    EXPECT_EQ(ServerSocket(1), "JW_A_01");
    EXPECT_EQ(ServerJewel("JW_A_01"), 1);
    auto item = GX::pd->GetEquipData(1);
    EXPECT_EQ(item->JewelSlot[0], "JW_A_01");
    EXPECT_EQ(ClientJewel("JW_A_01"), 1);
    EXPECT_EQ(Toast(), "보석을 장착했습니다.");
    EXPECT_TRUE(detail.Owner().ActiveSelf());
    const auto* jewel = GX::gd->GetJewelDB("JW_A_01");
    EXPECT_EQ(detail.lb_jewelHall_stat->text,
              GX::gd->GetUIStatOption(jewel->GetOptionType(0), std::to_string(jewel->GetOptionValue(0))))
        << "the detail shows the set jewel's stat";
    EXPECT_GE(equip.initCount, 1) << "the hero's equipment stats are recomputed";

    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/UnEquip")));
    Settle();
    EXPECT_EQ(ServerSocket(1), "h");
    EXPECT_EQ(ServerJewel("JW_A_01"), 2);
    EXPECT_EQ(item->JewelSlot[0], "h");
    EXPECT_EQ(ClientJewel("JW_A_01"), 2);
    EXPECT_EQ(Toast(), "보석을 해제했습니다.");
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);
}

TEST_F(JewelTest, SettingWithoutTheJewelSendsNothingAndAServerRefusalChangesNothing) {
    SetJewels({{"JW_A_01", 0}, {"JW_A_02", 1}});
    GiveSocketed(1, "W_2_0", {"h", "h", "~", "~", "~"});
    PopEquip& equip = OpenSockets(1);
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kHalls + std::string("0")));
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Equip")));
    Settle();
    EXPECT_EQ(Toast(), "보석이 부족합니다.");
    EXPECT_TRUE(Received("VHItem/EquipJewel").empty());
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);

    // The server holds the second socket closed: it refuses, and neither side changes.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_item_list"][0]["item_jewel_slot_2"] = "~"; });
    const auto before = server.Account();
    ASSERT_TRUE(screen.Click(kHalls + std::string("1")));
    ASSERT_TRUE(screen.Click(kCells + std::string("1")));
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Equip")));
    Settle();
    ASSERT_EQ(Received("VHItem/EquipJewel").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user_item_list"], before["tbl_user_item_list"]);
    EXPECT_EQ(server.Account()["tbl_user_jewel"], before["tbl_user_jewel"]);
    EXPECT_EQ(GX::pd->GetEquipData(1)->JewelSlot[1], "h");
    EXPECT_EQ(ClientJewel("JW_A_02"), 1);
}

TEST_F(JewelTest, SellingSellsOneEvenOnADoubleTapAndNoneWithoutTheJewel) {
    SetJewels({{"JW_A_02", 2}});
    SetBalance("gold", "user_gold", 1000);
    PopEquip& equip = OpenJewelTab(0, 1);
    PopJewelInfo& info = *equip.cJewelInfo;
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Sell")));
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Sell")));
    Settle();
    ASSERT_EQ(Received("VHItem/SellJewel").size(), 1u);
    const auto body = testing_support::ParseJson(Received("VHItem/SellJewel")[0].json);
    EXPECT_EQ(body.value("jewel_count", 0), 1);
    EXPECT_EQ(ServerJewel("JW_A_02"), 1);
    EXPECT_EQ(ServerMoney("user_gold"), 1200) << "the local server pays 100 gold per level";
    EXPECT_EQ(ClientJewel("JW_A_02"), 1);
    EXPECT_EQ(GX::pd->gold, 1200);
    EXPECT_EQ(info.lb_currCount->text, "1");
    EXPECT_EQ(Cell(equip, 1).lb_own->text, "1");
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Sell")));
    Settle();
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Sell")));
    Settle();
    EXPECT_EQ(Toast(), "보석이 없습니다.");
    EXPECT_EQ(Received("VHItem/SellJewel").size(), 2u);
    EXPECT_EQ(ServerJewel("JW_A_02"), 0);
}

TEST_F(JewelTest, MakingQueuesWholeTargetsAndTheWarningsYesSendsTheSourceCountOnce) {
    SetJewels({{"JW_A_01", 7}, {"JW_A_02", 1}});
    SetBalance("gold", "user_gold", 5000);
    PopEquip& equip = OpenJewelTab(0, 0);
    PopOdinJewel& odin = *equip.cPopOdinJewel;
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Make")));
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL_ODIN);
    ASSERT_TRUE(odin.Owner().ActiveSelf());
    EXPECT_EQ(odin.lb_cost->text, "0");
    EXPECT_EQ(odin.lb_cost->color, engine::Color::White());
    EXPECT_EQ(odin.lb_selectedLv->text, "LV1");
    EXPECT_EQ(odin.lb_selectedCount->text, "7");
    // The target's name drops its first four characters ("보석 - 루비 2").
    EXPECT_EQ(odin.lb_nameTarget->text, "[FFC000FF]LV2[-]  루비 2");
    EXPECT_TRUE(odin.obj_tabEffectSelected[0]->ActiveSelf());
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(odin.sprite_iconMat[i]->Owner().Parent()->ActiveSelf(), i < 3) << i;

    // 7 owned of a 3-jewel recipe: two pluses, the third refused.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen.Click(kOdin + std::string("Plus")));
    EXPECT_EQ(odin.countTarget, 2);
    EXPECT_EQ(Toast(), "에테르가 부족합니다.");
    EXPECT_EQ(odin.lb_cost->text, "2,000");
    EXPECT_EQ(odin.lb_countTarget->text, "2");
    EXPECT_EQ(odin.tw_plusEffect->Owner().GetComponent<engine::Texture>()->color, engine::Color::FromBytes(255, 0, 0));

    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kOdin + std::string("Merge")));
    PopOdinWarning& warning = *Pop().cPopOdinWarning;
    ASSERT_TRUE(warning.Owner().ActiveSelf());
    EXPECT_TRUE(warning.obj_desc[3]->ActiveSelf());
    Tap("Popups/PopOdinWarning/Yes");
    TapAgain("Popups/PopOdinWarning/Yes");
    Settle();
    ASSERT_EQ(Received("VHOdin/JewelMake").size(), 1u);
    const auto body = testing_support::ParseJson(Received("VHOdin/JewelMake")[0].json);
    EXPECT_EQ(body.value("jewel_id", ""), "JW_A_01");
    EXPECT_EQ(body.value("jewel_count", 0), 6);
    EXPECT_EQ(ServerJewel("JW_A_01"), 1);
    EXPECT_EQ(ServerJewel("JW_A_02"), 3);
    EXPECT_EQ(ServerMoney("user_gold"), 3000);
    EXPECT_EQ(ClientJewel("JW_A_01"), 1);
    EXPECT_EQ(ClientJewel("JW_A_02"), 3);
    EXPECT_EQ(GX::pd->gold, 3000);
    EXPECT_EQ(odin.countTarget, 0);
    EXPECT_EQ(Toast(), "보석을 합성했습니다.");
    EXPECT_EQ(Cell(equip, 1).lb_own->text, "3");

    // One owned of three needed: the last two pictures of the list (hidden slots among them) are gray.
    const auto gray = engine::Color::FromBytes(128, 128, 128);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(odin.sprite_iconMat[i]->color, i >= 3 ? gray : engine::Color::White()) << i;

    // Closing returns the screen to browsing.
    ASSERT_TRUE(screen.Click(kOdin + std::string("Close")));
    EXPECT_FALSE(odin.Owner().ActiveSelf());
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL);
}

TEST_F(JewelTest, MakingRefusesTheLastLevelShortGoldAndStopsItsLevelStepsAtNine) {
    SetJewels({{"JW_A_01", 3}, {"JW_A_09", 3}, {"JW_A_10", 3}});
    SetBalance("gold", "user_gold", 500);
    PopEquip& equip = OpenJewelTab(0, 0);
    PopOdinJewel& odin = *equip.cPopOdinJewel;
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Make")));
    ASSERT_TRUE(screen.Click(kOdin + std::string("Plus")));
    EXPECT_EQ(odin.lb_cost->color, engine::Color::FromBytes(255, 0, 0)) << "1,000 gold against 500";
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(kOdin + std::string("Merge")));
    EXPECT_EQ(Toast(), "재화가 부족합니다.");
    EXPECT_FALSE(Pop().cPopOdinWarning->Owner().ActiveSelf());
    // The level-10 cell refuses; the selection stays.
    ASSERT_TRUE(screen.Click(kCells + std::string("9")));
    EXPECT_EQ(Toast(), "더 이상 합성할 수 없는 보석입니다.");
    EXPECT_EQ(equip.selectedJewelInvenIndex, 0);
    EXPECT_EQ(odin.countTarget, 1);
    // A cell click starts the queue again; the steps stop at level index 8 and at 0.
    ASSERT_TRUE(screen.Click(kCells + std::string("8")));
    EXPECT_EQ(odin.countTarget, 0);
    ASSERT_TRUE(screen.Click(kOdin + std::string("NextLevel")));
    EXPECT_EQ(equip.selectedJewelInvenIndex, 8);
    equip.selectedJewelInvenIndex = 0;
    ASSERT_TRUE(screen.Click(kOdin + std::string("PreviousLevel")));
    EXPECT_EQ(equip.selectedJewelInvenIndex, 0);
    // Nothing queued: make refuses.
    ASSERT_TRUE(screen.Click(kOdin + std::string("Merge")));
    EXPECT_EQ(Toast(), "에테르가 부족합니다.");
    Settle();
    EXPECT_TRUE(Received("VHOdin/JewelMake").empty());
}

TEST_F(JewelTest, TheServerRefusesMakingWithTooFewJewelsAndNothingChanges) {
    SetJewels({{"JW_A_01", 3}});
    SetBalance("gold", "user_gold", 5000);
    PopEquip& equip = OpenJewelTab(0, 0);
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Make")));
    ASSERT_TRUE(screen.Click(kOdin + std::string("Plus")));
    // The server holds fewer than the client believes.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_jewel"]["jewel_string"] = "JW_A_01=2/"; });
    const auto before = server.Account();
    ASSERT_TRUE(screen.Click(kOdin + std::string("Merge")));
    Tap("Popups/PopOdinWarning/Yes");
    Settle();
    ASSERT_EQ(Received("VHOdin/JewelMake").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user_jewel"], before["tbl_user_jewel"]);
    EXPECT_EQ(ServerMoney("user_gold"), 5000);
    EXPECT_EQ(ClientJewel("JW_A_01"), 3);
    EXPECT_EQ(equip.cPopOdinJewel->countTarget, 1) << "a failed exchange keeps the queue";
    // Only whole targets are made: a count that is not a multiple of the recipe's is refused.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_jewel"]["jewel_string"] = "JW_A_01=9/"; });
    const auto held = server.Account();
    VHSendManager::Instance().VHOdinJewelMake("JW_A_01", 4);
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_jewel"], held["tbl_user_jewel"]);
    EXPECT_EQ(ServerMoney("user_gold"), 5000);
}

TEST_F(JewelTest, TheSocketWidgetDrawsLockedOpenAndJewelledSockets) {
    EquipData item;
    item.JewelSlot = {"~", "h", "JW_A_03", "~", "~"};
    // The lobby carries no socket widget (only the PVP scene does), so one is built here.
    auto& root = engine.CreateObject("Socket");
    auto& icon = root.AddComponent<JewelIcon>();
    icon.obj_info = &root.AddChild("info");
    icon.spr_icon = &root.AddChild("icon").AddComponent<engine::Sprite>();
    icon.lb_hall = &root.AddChild("hall").AddComponent<engine::Label>();
    struct Case {
        int socket;
        bool body, picture;
        const char* label;
    };
    for (const Case& c : {Case{0, false, false, "홈(1)"}, Case{1, true, false, "홈(2)"}, Case{2, true, true, "홈(3)"}}) {
        icon.SetData(item, c.socket);
        EXPECT_EQ(icon.obj_info->ActiveSelf(), c.body) << c.socket;
        EXPECT_EQ(icon.spr_icon->Owner().ActiveSelf(), c.picture) << c.socket;
        EXPECT_EQ(icon.lb_hall->text, c.label);
    }
    EXPECT_EQ(icon.spr_icon->spriteName, "JW_A_03");
}

TEST_F(JewelTest, ASourceWithoutRecipeShowsItselfOnlyAndRefusesAndAShortTargetNameLeavesTheLevel) {
    // Every shipped jewel below level 10 has its recipe, so JW_B_03's is taken away here.
    GX::gd->jewelMakeDBDic.Remove("JW_B_03");
    SetJewels({{"JW_B_02", 8}, {"JW_B_03", 8}});
    PopEquip& equip = OpenJewelTab(1, 2);
    PopOdinJewel& odin = *equip.cPopOdinJewel;
    ASSERT_TRUE(screen.Click(kInfo + std::string("Buttons/Make")));
    EXPECT_EQ(odin.lb_selectedLv->text, "LV3");
    EXPECT_EQ(odin.lb_nameTarget->text, "");
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(odin.sprite_iconMat[i]->Owner().Parent()->ActiveSelf()) << i;
    for (std::size_t e = 0; e < 9; ++e) EXPECT_FALSE(odin.spr_options[e]->Owner().Parent()->ActiveSelf()) << e;
    const long warnings = LogCount("no recipe");
    ASSERT_TRUE(screen.Click(kOdin + std::string("Plus")));
    EXPECT_EQ(odin.countTarget, 0);
    EXPECT_EQ(LogCount("no recipe"), warnings + 1);
    // The previous level has a recipe; its target's name of four characters leaves the level.
    GX::gd->jewelDBDic.Find("JW_B_03")->Name = "보석 -";
    ASSERT_TRUE(screen.Click(kOdin + std::string("PreviousLevel")));
    EXPECT_EQ(odin.lb_nameTarget->text, "[FFC000FF]LV3[-] ");
    // Which rows show follows the target; the figures are the source's.
    EXPECT_TRUE(odin.spr_options[3]->Owner().Parent()->ActiveSelf());
    EXPECT_EQ(odin.lb_options[3]->text,
              " " + GX::gd->GetUIStatOption(6, std::to_string(GX::gd->GetJewelDB("JW_B_02")->GetOptionValue(3))));
    const std::string* stone = GX::gd->GetUIMoney_sprite_name("soul_stone");
    EXPECT_EQ(odin.spr_cost->spriteName, stone ? *stone : std::string());
}

TEST_F(JewelTest, TheSpareMakingCellsTakeOnlyGoldAsEnoughAndRefuseIndexSeven) {
    SetBalance("gold", "user_gold", 100);
    GX::pd->soul_stone = 1000;
    for (const auto& [kind, cost, enough] : std::vector<std::tuple<std::string, std::int64_t, bool>>{
             {"gold", 100, true}, {"GOLD", 100, true}, {"gold", 101, false}, {"soul_stone", 1, false}})
        EXPECT_EQ(OdinMaterialItem::IsEnough(kind, cost), enough) << kind << " " << cost;
    OpenEquip(); // first: entering the lobby swaps the scene and its objects
    // No shipped template carries the making screen's spare cells, so one is built here.
    auto& cell = engine.CreateObject("Cell").AddComponent<OdinJewelInvenItem>();
    cell.lb_own = &cell.Owner().AddChild("own").AddComponent<engine::Label>();
    cell.lb_own->text = "3";
    cell.SetData(nullptr, -1);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.lb_own->text, "");
    cell.SetData(nullptr, 7);
    cell.OnClick();
    EXPECT_EQ(Toast(), "더 이상 합성할 수 없는 보석입니다.");
}

} // namespace
