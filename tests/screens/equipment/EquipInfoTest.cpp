// The item detail of the equipment screen: its redraw (tabs kept across items, the main
// stat with its rebirth bonus, option lines, pair-type mark, sockets, slot picture), its
// buttons per state, the hand-offs to enhancement and dismantling, and the reforge start
// against the local server.
#include "EquipFixture.h"
#include "screens/equipment/JewelHallItem.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopReforge.h"
#include "engine/ui/WidgetTweens.h"
#include "ui/PopConfirmFunc.h"
#include "wire/ItemRecords.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include <functional>
#include <nlohmann/json.hpp>

namespace {

// Adds the upgrade tables and the Korean texts to the equipment fixture, plus helpers that open an
// item's detail through the inventory and keep the ticket count equal on both sides.
class EquipInfoTest : public EquipTest {
protected:
    void SetUp() override {
        // The base set-up loads the shared tables first; the upgrade tables and the texts go into
        // the same game data afterwards.
        EquipTest::SetUp();
        LoadUpgradeTables();
        GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    }
    /// The detail opened on an owned item from the inventory.
    PopEquipInfo& Open(PopEquip& equip, std::int64_t uid) {
        // Goes through a real cell tap, so the item must be on the inventory page now listed. A
        // failed tap is only recorded, and the detail is returned all the same.
        TapItem(equip, uid);
        return *equip.cPopEquipInfo;
    }
    // Looks at the object's own flag, so a button counts as shown even when a parent is hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o->ActiveSelf(); }
    /// Reforge tickets on both sides.
    void SetTickets(std::int64_t n) {
        // Both counts matter: the client refuses a start it cannot pay for before sending
        // anything, while the server takes the ticket and reports the new count.
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_reforge_ticket"] = n; });
        GX::pd->reforge_ticket = static_cast<std::int32_t>(n);
    }
};

TEST_F(EquipInfoTest, TheBottomTabIsKeptAcrossItemsUnlessItHasNothingToShow) {
    // The three items cover the cases in turn: a set without a socket, neither of the two, and,
    // after the next line, a socket without a set.
    GiveItems({{1, "W_0_101"}, {2, "A_RG_1"}, {3, "H_0_1"}});
    GX::pd->GetEquipData(3)->JewelSlot[0] = "h"; // an open socket, no set
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    Tap("Popups/PopEquip/PopEquipInfo/Bottom/TabButtons/Set");
    // Panel and button indices are 0 for the set, 1 for the jewels and 2 for the transfer.
    ASSERT_EQ(info.nBottomTab, 0);
    EXPECT_TRUE(Shown(info.obj_bottom_button[0]));
    EXPECT_TRUE(Shown(info.obj_bottom_bg));
    // No set and no socket: the set panel stays selected, its button and the background hide.
    Open(equip, 2);
    EXPECT_EQ(info.nBottomTab, 0);
    EXPECT_TRUE(Shown(info.obj_bottom_detail[0]));
    EXPECT_FALSE(Shown(info.obj_bottom_button[0]));
    EXPECT_FALSE(Shown(info.obj_bottom_bg));
    // No set but an open socket: the jewel tab.
    Open(equip, 3);
    EXPECT_EQ(info.nBottomTab, 1);
    EXPECT_TRUE(Shown(info.obj_bottom_detail[1]));
    EXPECT_FALSE(Shown(info.obj_bottom_detail[0]));
    // The selected tab's button gets one gradient and the unselected one another, so both are
    // checked after the switch.
    EXPECT_EQ(info.spr_bottom_button[1]->gradientTop, engine::Color::FromBytes(127, 190, 206));
    EXPECT_EQ(info.spr_bottom_button[0]->gradientTop, engine::Color::FromBytes(178, 147, 124));
    // The jewel tab on an item with a set but no socket falls back to the set tab.
    Open(equip, 1);
    EXPECT_EQ(info.nBottomTab, 0);
    EXPECT_FALSE(Shown(info.obj_bottom_button[2])) << "the transfer tab never shows its button";
}

TEST_F(EquipInfoTest, TheMainStatShowsTheRebirthBonusOnlyOnARebornItemAndOptionsSkipEmptyEntries) {
    GiveItems({{1, "W_2_0"}});
    auto item = GX::pd->GetEquipData(1);
    // InitValue counts in ten-thousandths of the range 20 to 40, so 5000 lies halfway.
    item->InitValue = 5000; // base 20 + 20 * 0.5 = 30
    item->nInitValue_scaled = 37;
    item->nExpansionValue = 45;
    item->OptionIdx = {3, -1, 4, 5, -1, -1, -1};
    item->OptionValue = {1.5f, 9.0f, 0.0f, 2.25f, 0.0f, 0.0f, 0.0f};
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    EXPECT_EQ(info.lb_init_value->text, "[6EFF68FF]37[-]");
    EXPECT_EQ(info.lb_init_scale->text, "(20~40)");
    EXPECT_EQ(info.lb_stat_value->text, "45");
    EXPECT_FALSE(info.lb_plus_value->Owner().ActiveSelf()) << "never reborn";
    item->item_rebirth_level = 1;
    // RefreshUI reads the item again from the object the detail already holds, so a changed field
    // shows without reopening it.
    info.RefreshUI();
    EXPECT_TRUE(info.lb_plus_value->Owner().ActiveSelf());
    // The bonus is the scaled value minus the unscaled one: 37 - 30 = 7.
    EXPECT_EQ(info.lb_plus_value->text, " (+7)");

    // Options: index -1 (with a value) and a value of 0 are skipped; two lines remain.
    auto* lines = info.trf_statOption.Get();
    // The option lines are children that get reused, so only active ones count as shown.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < lines->ChildCount(); ++i)
        if (lines->Child(i)->ActiveSelf())
            shown.push_back(engine::FindIn<engine::Label>(*lines->Child(i), "lb_desc")->text);
    ASSERT_EQ(shown.size(), 2u);
    // The expected text comes from the same table function, with the value written without
    // trailing zeros: 1.5 and not 1.50.
    EXPECT_EQ(shown[0], GX::gd->GetUIStatOption(3, "1.5"));
    EXPECT_EQ(shown[1], GX::gd->GetUIStatOption(5, "2.25"));
    // With no option left, even the first line must hide, or the text of the previous draw would
    // stay visible.
    item->OptionValue.fill(0.0f);
    info.RefreshUI();
    EXPECT_FALSE(lines->Child(0)->ActiveSelf());
}

TEST_F(EquipInfoTest, PairTypeMarkGradeBackgroundAndSlotPicture) {
    GiveItems({{1, "W_2_0"}, {2, "A_RG_1"}});
    auto weapon = GX::pd->GetEquipData(1);
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    // Pair types 1 and 2 have their own pictures; 5 and 0 both use the third. This differs from
    // PairTypeIcon, which shows no picture for 5.
    for (const auto& [pair, picture] :
         std::vector<std::pair<int, std::size_t>>{{1, 0}, {2, 1}, {5, 2}, {0, 2}}) {
        weapon->PairType = pair;
        info.RefreshUI();
        EXPECT_TRUE(Shown(info.pairTypeObj));
        // Checking all three pictures proves that the one from the previous round was hidden
        // again.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(info.pairTypeIcons[i]), i == picture) << pair << " " << i;
    }
    EXPECT_EQ(info.Equip_Type->spriteName, "ava_icon_2");
    // Grade 7 swaps the common background for the other one; the two are not shown together.
    weapon->Grade = 7;
    info.RefreshUI();
    EXPECT_TRUE(Shown(info.gradeHell));
    EXPECT_FALSE(Shown(info.gradeCommon));
    Open(equip, 2);
    EXPECT_FALSE(Shown(info.pairTypeObj)) << "rings carry no pair-type mark";
    EXPECT_EQ(info.Equip_Type->spriteName, "ava_icon_7");
    // The static lookup is tried directly by type number, which covers types that no item in this
    // test has.
    for (const auto& [type, sprite] : std::vector<std::pair<int, std::string>>{{0, "ava_icon_2"},
                                                                               {3, "ava_icon_5"},
                                                                               {4, "ava_icon_17"},
                                                                               {5, "ava_icon_15"},
                                                                               {6, "ava_icon_16"},
                                                                               {7, "ava_icon_13"},
                                                                               {8, "ava_icon_7"},
                                                                               {9, "ava_icon_11"}})
        EXPECT_EQ(PopEquipInfo::EquipTypeSprite(type), sprite) << type;
}

TEST_F(EquipInfoTest, SocketsShowOpenCellsAndTheStatsOfKnownJewels) {
    GiveItems({{1, "W_2_0"}});
    auto item = GX::pd->GetEquipData(1);
    // A known jewel, an open socket, an id the table lacks and two closed sockets: the first three
    // cells show, the last two do not.
    item->JewelSlot = {"JW_A_01", "h", "JW_NOT_IN_TABLE", "~", "~"};
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    auto* halls = info.trf_jewelHall.Get();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(halls->Child(i)->ActiveSelf(), i < 3) << i;
    const auto* hall = halls->Child(1)->GetComponent<JewelHallItem>();
    // Each cell needs a link back to the detail and its own index, so that a tap on it can tell
    // which socket was meant.
    EXPECT_EQ(hall->cPopEquipInfo.Get(), &info);
    EXPECT_EQ(hall->index, 1);
    const auto* jewel = GX::gd->GetJewelDB("JW_A_01");
    // Stops here if the table lacks the jewel, because the expected text below dereferences the
    // row.
    ASSERT_NE(jewel, nullptr);
    // One line: the unknown jewel adds none, and no line break trails.
    EXPECT_EQ(info.lb_jewelHall_stat->text,
              GX::gd->GetUIStatOption(jewel->GetOptionType(0), std::to_string(jewel->GetOptionValue(0))));
    // The index counts from 0, so this is the second socket, the same one as Child(1) above.
    info.ShowEffectHall(1);
    const auto* effect = halls->Child(1)->GetComponent<JewelHallItem>()->tw_alpha.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->Enabled() && effect->Owner().Parent()->ActiveSelf()) << "the socket's effect plays";
}

// Being worn, locked or jewelled each takes the dismantle button away. A destroyed item keeps
// dismantling but loses enhancement and reforging.
TEST_F(EquipInfoTest, ButtonsFollowTheItemAndTheDismantleState) {
    GiveItems({{1, "W_2_0"}, {2, "A_RG_1"}, {3, "H_0_1"}, {4, "A_RG_2"}});
    auto& pd = *GX::pd;
    pd.GetEquipData(2)->IsLock = true;
    pd.GetEquipData(3)->JewelSlot[0] = "JW_A_01";
    // The slot is filled on the page being viewed, which makes item 1 count as worn and swaps its
    // equip button for the take-off button.
    pd.equipped_slot_equip[static_cast<std::size_t>(pd.current_ui_slot_page_equip)][0] = pd.GetEquipData(1);
    pd.GetEquipData(4)->item_state = 1;
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = *equip.cPopEquipInfo;
    struct Case {
        std::int64_t uid;
        bool equipBtn, unequip, dismantle, enhance;
    };
    // The destroyed item has to stay last: the dismantle checks below rely on the reforge button
    // that it leaves hidden.
    for (const Case& c : std::vector<Case>{{1, false, true, false, true},
                                           {2, true, false, false, true},
                                           {3, true, false, false, true},
                                           {4, true, false, true, false}}) {
        // Set directly rather than by a tap, so each case depends only on the item's own state.
        info.SetData(pd.GetEquipData(c.uid));
        EXPECT_EQ(Shown(info.obj_btnEquip), c.equipBtn) << c.uid;
        EXPECT_EQ(Shown(info.obj_btnUnEquip), c.unequip) << c.uid;
        EXPECT_EQ(Shown(info.obj_btnDisassemble), c.dismantle) << c.uid;
        EXPECT_EQ(Shown(info.obj_btnEnhance), c.enhance) << c.uid;
        EXPECT_EQ(Shown(info.obj_btnReforge), c.enhance) << c.uid;
        EXPECT_EQ(Shown(info.obj_option_lock), c.uid == 4) << c.uid;
    }
    // Dismantling: every item shows the dismantle button only; the reforge button keeps the
    // state the destroyed item left.
    equip.eEquipState = GameType::E_EquipState::DISASSEMBLE;
    // Item 1 is worn and item 2 is locked, so neither showed the dismantle button in the normal
    // state; here the screen's state decides instead.
    for (std::int64_t uid : {1, 2}) {
        info.SetData(pd.GetEquipData(uid));
        EXPECT_TRUE(Shown(info.obj_btnDisassemble));
        EXPECT_FALSE(Shown(info.obj_btnEquip) || Shown(info.obj_btnUnEquip) || Shown(info.obj_btnEnhance));
    }
    EXPECT_FALSE(Shown(info.obj_btnReforge));
}

TEST_F(EquipInfoTest, EnhanceOpensTheEnhancementViewUnlessAtTheMaximumLevel) {
    GiveItems({{1, "W_2_0"}});
    auto item = GX::pd->GetEquipData(1);
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    // The limit is read from the table for this item, so the test holds when the data changes.
    item->Level = GX::gd->GetEquipEnhanceMaxLevel(item->EquipId);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Enhance");
    // The toast says that the item is already at its maximum level.
    EXPECT_EQ(Toast(), "이미 최대 레벨입니다.");
    EXPECT_FALSE(equip.cPopEnhance->Owner().ActiveSelf());
    // No redraw is needed in between: the handler reads the level from the shared item at the
    // moment of the tap.
    item->Level = 1;
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Enhance");
    EXPECT_TRUE(equip.cPopEnhance->Owner().ActiveSelf());
    EXPECT_EQ(equip.cPopEnhance->equipData, item);
    // The part of the screen that gives way to the enhancement view is hidden while that view is
    // open.
    EXPECT_FALSE(equip.obj_hide_when_trans->ActiveSelf());
    EXPECT_TRUE(info.Owner().ActiveSelf()) << "the detail stays open underneath";
}

TEST_F(EquipInfoTest, TheEnhanceRedDotNeedsTheNextLevelsCost) {
    GiveItems({{1, "W_2_0"}});
    auto item = GX::pd->GetEquipData(1);
    // Grade and level are fixed before the lookup, because the next cost row is chosen from the
    // item.
    item->Grade = 1;
    item->Level = 1;
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    const auto* next = GX::gd->GetNewEquipEnhanceDB_next(*item);
    ASSERT_NE(next, nullptr);
    // Only the first cost is paid for below, so it has to be the gold one for the balance to
    // decide the result.
    ASSERT_EQ(next->cost_type_list[0], "gold");
    // Exactly the cost is enough and one gold less is not, which pins the comparison at its limit.
    SetBalance("gold", "user_gold", next->cost_list[0]);
    info.RefreshUI();
    EXPECT_TRUE(info.noti_enhance->ActiveSelf());
    SetBalance("gold", "user_gold", next->cost_list[0] - 1);
    info.RefreshUI();
    EXPECT_FALSE(info.noti_enhance->ActiveSelf());
    item->item_state = 1;
    // With a balance this high the cost cannot be what fails, so the destroyed state alone turns
    // the dot off.
    SetBalance("gold", "user_gold", 1'000'000'000);
    EXPECT_FALSE(PopEquipInfo::IsNotiOn_Enhance(item.get())) << "a destroyed item";
}

TEST_F(EquipInfoTest, DismantleHandsTheSelectedItemToTheDismantleViewAndLeavesTheStack) {
    GiveItems({{1, "W_2_0"}});
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Disassemble");
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_TRUE(equip.cPopDisassemble->Owner().ActiveSelf());
    // The item opened in the detail arrives already picked, so the player does not have to select
    // it again.
    EXPECT_TRUE(equip.cPopDisassemble->IsDisassembleListItem(1));
    // Hiding the detail is not enough; an entry left on the stack would still count it as an open
    // popup.
    for (const auto& entry : PopStack::popList)
        EXPECT_NE(entry.Get(), &info);
}

TEST_F(EquipInfoTest, AReforgeStartTakesItsCostOnceAndOpensTheReforgeView) {
    GiveItems({{1, "H_0_1"}});
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    auto& check = *info.PopCheck;
    // Fixes the result that the server will roll, so the pending value can be compared exactly
    // further down.
    server.EditAccount([](nlohmann::ordered_json& a) { a["dev_reforge_value"] = "2:150/"; });

    // Too few tickets: the dialog still opens with the cost, yes only toasts.
    SetTickets(0);
    // Cleared before the first tap; the request counts below run from here to the end of the test.
    server.ClearReceived();
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Reforge");
    ASSERT_TRUE(check.Owner().ActiveSelf());
    EXPECT_EQ(check.txt_title->text, "재련");
    EXPECT_EQ(check.txt_desc->text, "재련을 하시겠습니까?");
    EXPECT_EQ(check.txt_cost_num->text, "1");
    Tap("Popups/PopConfirm/Yes");
    Settle();
    // The toast says that the goods needed are short. The client stops there, so the server sees
    // no request.
    EXPECT_EQ(Toast(), "필요한 재화가 부족 합니다.");
    EXPECT_TRUE(Received("VHItem/SetReforgeUserItem").empty());

    SetTickets(3);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Reforge");
    Tap("Popups/PopConfirm/Yes");
    Settle();
    // Exactly one request: a repeated one would take a second ticket, and the counts below would
    // read 1 instead of 2.
    ASSERT_EQ(Received("VHItem/SetReforgeUserItem").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user"].value("user_reforge_ticket", 0), 2);
    EXPECT_EQ(GX::pd->reforge_ticket, 2);
    auto item = GX::pd->GetEquipData(1);
    // The server's result is stored on the item as pending until the player makes a choice in the
    // reforge view.
    EXPECT_EQ(item->wait_reforge_value, "2:150/");
    auto& reforge = *info.PopReforge_;
    EXPECT_TRUE(reforge.Owner().ActiveSelf());
    // The view works on the same item object as the player's list, not on a copy.
    EXPECT_EQ(reforge.equipData, item);
    EXPECT_EQ(reforge.cParent.Get(), &info);

    // With the result pending (the choice left unmade, as after a restart), yes goes straight
    // to the reforge view: no request, no cost.
    reforge.Owner().SetActive(false);
    // With no tickets left, the view can open only if this path skips the cost check altogether.
    SetTickets(0);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Reforge");
    // The dialog now says that a reforge result is still there and asks whether to go on to the
    // choice.
    EXPECT_EQ(check.txt_desc->text, "재련정보가 남아있습니다. 선택창으로 넘어가시겠습니까?");
    Tap("Popups/PopConfirm/Yes");
    Settle();
    EXPECT_TRUE(reforge.Owner().ActiveSelf());
    // Still one, counted from the first start, so the second yes sent nothing.
    EXPECT_EQ(Received("VHItem/SetReforgeUserItem").size(), 1u);
}

// The shared confirm asked again while it still shows (here for an item of grade 1, which has
// no reforge cost row) forgets the yes it held: yes only closes it.
TEST_F(EquipInfoTest, AReforgeWithoutACostRowLeavesTheConfirmAYesThatOnlyCloses) {
    GiveItems({{1, "H_0_1"}, {2, "W_2_0"}});
    SetTickets(3);
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    auto& check = *info.PopCheck;
    const std::string reforge = "Popups/PopEquip/PopEquipInfo/Buttons/Reforge";
    // Clicked through the screen with ASSERT, because each later step is meaningless if this tap
    // does not land.
    ASSERT_TRUE(screen.Click(reforge));
    // The first item's yes must really be held at this point, or the later check that it is gone
    // would prove nothing.
    ASSERT_TRUE(check.callback_void_yes);
    // The dialog is left open on purpose while the detail changes to the second item.
    Open(equip, 2);
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(reforge));
    ASSERT_TRUE(check.Owner().ActiveSelf());
    EXPECT_EQ(check.txt_desc->text, "재련을 하시겠습니까?");
    for (std::size_t i = 0; i < check.tr_costgrid->ChildCount(); ++i)
        EXPECT_FALSE(check.tr_costgrid->Child(i)->ActiveSelf()) << "no cost " << i;
    // A yes still held here would start the reforge of item 1, which is no longer the item shown.
    EXPECT_FALSE(check.callback_void_yes);
    ASSERT_TRUE(screen.Click("Popups/PopConfirm/Yes"));
    Settle();
    EXPECT_FALSE(check.Owner().ActiveSelf());
    EXPECT_TRUE(Received("VHItem/SetReforgeUserItem").empty());
    // Three tickets would have been enough to pay, so the unchanged count confirms that nothing
    // was started.
    EXPECT_EQ(GX::pd->reforge_ticket, 3);
}

TEST_F(EquipInfoTest, AReforgeReplyWithoutAnItemRowKeepsTheGoodsAndOpensNothing) {
    GiveItems({{1, "H_0_1"}});
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    // The reply is built by hand with only its goods part filled in; the item part is left out.
    T_WEB_ITEM_SET_REFORGE_USER_ITEM reply;
    reply.goods_data.emplace();
    reply.goods_data->tbl_user.emplace();
    reply.goods_data->tbl_user->user_reforge_ticket = 7;
    // Passed straight to the reply handler, so neither a request nor the local server takes part.
    info.Setreforgeuseritem(reply);
    // The goods are applied even though the item row is missing, so the ticket count still follows
    // the reply.
    EXPECT_EQ(GX::pd->reforge_ticket, 7);
    EXPECT_FALSE(info.PopReforge_->Owner().ActiveSelf());
    EXPECT_EQ(GX::pd->GetEquipData(1)->wait_reforge_value, "~");
}

TEST_F(EquipInfoTest, ADestroyedItemCannotBeReforgedAndAGradeWithoutRowsHasNoReforge) {
    GiveItems({{1, "H_0_1"}});
    // Set before the detail opens, since the redraw on opening decides which buttons show.
    GX::pd->GetEquipData(1)->item_state = 1;
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    EXPECT_FALSE(screen.Active("Popups/PopEquip/PopEquipInfo/Buttons/Reforge")) << "hidden on a destroyed item";
    info.OnClickReforge(); // the handler's own refusal, which no tap reaches
    // The toast says that this cannot be done with a destroyed item; the confirm dialog must not
    // open after it.
    EXPECT_EQ(Toast(), "파괴된 아이템으로는 할수 없습니다.");
    EXPECT_FALSE(info.PopCheck->Owner().ActiveSelf());
    EXPECT_EQ(PopEquipInfo::GetMaximumReforgeCount(2), 3);
    // A grade with no rows gives 0 instead of failing, so callers can read 0 as no reforge.
    EXPECT_EQ(PopEquipInfo::GetMaximumReforgeCount(99), 0);
}

TEST_F(EquipInfoTest, WhileTheJewelDetailShowsUnequipEnhanceAndDismantleOnlyToast) {
    GiveItems({{1, "W_2_0"}});
    // The socket is opened on both sides: slot 1 of the account's first row is JewelSlot[0] of the
    // client's item.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_item_list"][0]["item_jewel_slot_1"] = "h"; });
    GX::pd->GetEquipData(1)->JewelSlot[0] = "h"; // an open socket
    PopEquip& equip = OpenEquip();
    PopEquipInfo& info = Open(equip, 1);
    // The open socket's tap shows the jewel detail over the item's detail.
    Tap("Popups/PopEquip/PopEquipInfo/Bottom/Panels/Jewel/Halls/Hall0");
    ASSERT_TRUE(equip.cJewelInfo->Owner().ActiveSelf());
    server.ClearReceived();
    for (const auto& [name, press] : std::vector<std::pair<const char*, std::function<void()>>>{
             // the take-off button hides on an item not worn: its guard is reached directly
             {"unequip", [&] { info.OnClickUnEquip(); }},
             {"enhance", [&] { Tap("Popups/PopEquip/PopEquipInfo/Buttons/Enhance"); }},
             {"dismantle", [&] { Tap("Popups/PopEquip/PopEquipInfo/Buttons/Disassemble"); }}}) {
        // The three guards show the same text, so the last toast is removed first; otherwise it
        // could pass for the next one.
        ClearToast();
        press();
        // Gives a request time to go out and be answered before the checks.
        Settle();
        // The toast asks the player to close the jewel information first.
        EXPECT_EQ(Toast(), "보석 정보를 닫은 뒤 이용해 주세요.") << name;
        EXPECT_TRUE(info.Owner().ActiveSelf()) << name;
    }
    EXPECT_FALSE(equip.cPopEnhance->Owner().ActiveSelf());
    EXPECT_FALSE(equip.cPopDisassemble->Owner().ActiveSelf());
    // Checks for no request at all, not just for one route, so none of the three actions may have
    // reached the server.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(EquipInfoTest, LockingWhileDismantlingOnlyToasts) {
    GiveItems({{1, "W_2_0"}});
    PopEquip& equip = OpenEquip();
    Open(equip, 1);
    // No tap leaves the detail open while dismantling (its dismantle button closes it), so the
    // state is set by hand to reach the lock's guard.
    equip.eEquipState = GameType::E_EquipState::DISASSEMBLE;
    server.ClearReceived();
    Tap("Popups/PopEquip/PopEquipInfo/Lock");
    Settle();
    // The toast says that the lock cannot be used while dismantling.
    EXPECT_EQ(Toast(), "분해중에는 사용할 수 없습니다.");
    EXPECT_TRUE(Received("VHItem/LockItem").empty());
}

} // namespace
