// The equipment screen on the lobby fixture: what showing resets, the grids Init builds, the
// stat tabs and the stat panel on the virtual clock, the inventory pages, part tabs, sort and
// the dismantle refusals, and the locked-slot message.
#include "EquipFixture.h"

#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEquipInfo.h"
#include "state/AvatarData.h"
#include "state/UnitData.h"
#include "platform/Log.h"
#include "app/PreLoader.h"
#include "screens/equipment/PopEnhance.h"

namespace {

using GameType::E_EquipState;
using GameType::E_EquipType;
using GameType::E_UI_Tab_Equip;
using Tab = PopEquip::E_UI_PopEquip_Stat_Tab;

// These tests tap widgets by path, then compare the screen's public fields, its widgets and the
// shared player data in GX::pd. Most open the screen through OpenEquip; the grid test builds its
// own component instead. Several tests change GX::pd after opening, so a tab, page or item tap
// must follow before the view is read. Panel movement needs AdvanceSeconds, because the clock
// stands still between calls. Where a test counts requests or toasts, it clears the earlier ones
// first if they could pass for new ones.
class EquipScreenTest : public EquipTest {};

// Puts every view setting checked at the end away from its default first, so the values found
// after reopening can come from the reset alone and not from an untouched screen.
TEST_F(EquipScreenTest, ShowingAfterAClosingInThePvpViewWithThePanelOpenGivesTheNormalView) {
    PopEquip& equip = OpenEquip();
    ASSERT_TRUE(equip.Owner().ActiveSelf());
    // The part tab and the sort index have no check of their own before closing; they are moved
    // here so that ALL and 0 mean something after the second opening.
    TapPartTab(E_UI_Tab_Equip::RING);
    Tap("Popups/PopEquip/BtnSort");
    Tap("Popups/PopEquip/SlotInfo/BtnPvp");
    Tap("Popups/PopEquip/SlotInfo/BtnStat");
    engine.AdvanceSeconds(1);
    ASSERT_TRUE(equip.isTypePvp);
    ASSERT_TRUE(equip.isViewStat);
    EXPECT_FLOAT_EQ(equip.spr_status_bg->height, PopEquip::kPanelOpen);
    EXPECT_FLOAT_EQ(equip.widget_status_label->color.a, 1);

    // The view flags are already false once the screen has closed, before anything opens it again.
    // The second of clock time lets closing finish before ActiveSelf is read.
    Tap("Popups/PopEquip/Close");
    engine.AdvanceSeconds(1);
    Settle();
    EXPECT_FALSE(equip.Owner().ActiveSelf());
    EXPECT_FALSE(equip.isTypePvp);
    EXPECT_FALSE(equip.isViewStat);
    // Exactly one refresh is expected, so a close handler that ran twice would fail here.
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 1u);

    Pop().Open(GameType::E_PopupState::POP_EQUIP);
    Settle();
    // Time passes before the checks, so a panel animation left over from the first showing would
    // have moved the height away from kPanelClosed by now.
    engine.AdvanceSeconds(1);
    EXPECT_TRUE(equip.Owner().ActiveSelf());
    EXPECT_FALSE(equip.isTypePvp);
    EXPECT_FALSE(equip.isViewStat);
    EXPECT_FALSE(equip.obj_hero_stat->ActiveSelf());
    EXPECT_FLOAT_EQ(equip.spr_status_bg->height, PopEquip::kPanelClosed);
    EXPECT_EQ(equip.e_ui_equip_stat_tab, Tab::EQUIP);
    EXPECT_EQ(equip.eUITab_equip, E_UI_Tab_Equip::ALL);
    EXPECT_EQ(equip.idx_sort_type, 0);
    EXPECT_EQ(equip.curInvenIdx, 0);
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);
}

TEST_F(EquipScreenTest, TheCostumeGridHoldsWholeRowsOfFivePastTwentyFive) {
    // Up to 25 costumes give 25 cells. Past that the count grows by whole rows with room to spare:
    // 26 gives 30, and 30 gives 35, since an exactly filled last row is followed by one more.
    for (const auto& [owned, entries] : std::vector<std::pair<int, int>>{{0, 25}, {25, 25}, {26, 30}, {30, 35}}) {
        auto& pd = *GX::pd;
        pd.avatarItemList.clear();
        // Blank entries are enough, because the expected grid size depends on how many costumes
        // are owned and not on what they are.
        for (int i = 0; i < owned; ++i) pd.avatarItemList.push_back(std::make_shared<AvatarData>());
        // Init runs on a new component for each count, so no cells from the previous size carry
        // over. The frame after Destroy passes before the next object named Fresh is created.
        auto& object = engine.CreateObject("Fresh");
        PopEquip& equip = object.AddComponent<PopEquip>();
        equip.Init();
        EXPECT_EQ(equip.avatarGridEntries, entries) << owned;
        EXPECT_EQ(equip.optionGridEntries, 20);
        engine.Destroy(&object);
        engine.Frame();
    }
}

// Follows one opening in two stages, then a reversal in mid-movement, then a plain close. The
// order matters, as each stage starts from the panel state the one before it left.
TEST_F(EquipScreenTest, TheStatButtonShowsTheHerosNumbersAndThePanelGlidesAndTheLastClickWins) {
    PopEquip& equip = OpenEquip();
    constexpr const char* kStatButton = "Popups/PopEquip/SlotInfo/BtnStat";
    ASSERT_TRUE(screen.Click(kStatButton));
    EXPECT_TRUE(equip.obj_hero_stat->ActiveSelf());
    const UnitData& hero = *GX::pd->heroData;
    // The expected texts come from the live hero data, so changed fixture stats do not break the
    // test.
    EXPECT_EQ(screen.Text("Popups/PopEquip/HeroStat/Base/Att/txt_num"), std::to_string(hero.AttackPoint));
    EXPECT_EQ(screen.Text("Popups/PopEquip/HeroStat/Base/Hp/txt_num"), std::to_string(hero.MaxHealthPoint));
    EXPECT_FALSE(screen.Text("Popups/PopEquip/HeroStat/Labels/Total/expObtainAdd/txt_num").empty());
    EXPECT_FALSE(log.Contains("is null")) << "every label the panel writes is there";
    // After 0.3 s the height has arrived but the label alpha is still below 1; after 0.6 s in all,
    // both are done. Changing either duration or the delay between them means changing these
    // steps.
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(equip.spr_status_bg->height, PopEquip::kPanelOpen);
    EXPECT_LT(equip.widget_status_label->color.a, 1.0f) << "the labels fade in after the height";
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(equip.widget_status_label->color.a, 1);
    // Closing, then opening again before the closing ends: the panel ends open.
    ASSERT_TRUE(screen.Click(kStatButton));
    // The second click comes after 0.1 s, well inside the 0.3 s allowed for the height above. The
    // full second that follows would let a leftover closing step hide the panel, which the next
    // checks would catch.
    engine.AdvanceSeconds(0.1);
    ASSERT_TRUE(screen.Click(kStatButton));
    engine.AdvanceSeconds(1);
    EXPECT_TRUE(equip.isViewStat);
    EXPECT_TRUE(equip.obj_hero_stat->ActiveSelf());
    EXPECT_FLOAT_EQ(equip.spr_status_bg->height, PopEquip::kPanelOpen);
    EXPECT_FLOAT_EQ(equip.widget_status_label->color.a, 1);
    ASSERT_TRUE(screen.Click(kStatButton));
    engine.AdvanceSeconds(1);
    // The panel object is switched off as well as shrunk, so both are checked once closing has had
    // time to end.
    EXPECT_FALSE(equip.obj_hero_stat->ActiveSelf());
    EXPECT_FLOAT_EQ(equip.spr_status_bg->height, PopEquip::kPanelClosed);
}

// An open detail and its selection serve as the witness here: switching tabs clears both, so their
// survival shows that the press on the current tab was ignored.
TEST_F(EquipScreenTest, PressingTheCurrentStatTabChangesNothing) {
    GiveItems({{9001, "W_2_0"}});
    PopEquip& equip = OpenEquip();
    TapItem(equip, 9001);
    ASSERT_TRUE(equip.cPopEquipInfo->Owner().ActiveSelf());
    TapStatTab(Tab::EQUIP);
    EXPECT_TRUE(equip.cPopEquipInfo->Owner().ActiveSelf());
    // The selection is the same shared object the player data holds, so this compares identity and
    // not just the uid.
    EXPECT_EQ(equip.cSelect_EquipData, GX::pd->GetEquipData(9001));
    // Another tab closes the detail and clears the selection; the state follows the tab.
    TapStatTab(Tab::JEWEL);
    EXPECT_FALSE(equip.cPopEquipInfo->Owner().ActiveSelf());
    EXPECT_FALSE(equip.cSelect_EquipData);
    // The tab and eEquipState are separate fields with different names for the same place:
    // Tab::EQUIP goes with E_EquipState::MAIN, and Tab::JEWEL with JEWEL.
    EXPECT_EQ(equip.eEquipState, E_EquipState::JEWEL);
    EXPECT_FALSE(equip.obj_equip->ActiveSelf());
    EXPECT_FALSE(equip.obj_btnSort->ActiveSelf());
    // The tab colours: the current tab takes the selected gradient.
    EXPECT_EQ(equip.button_equip_stat_tab[1].spr_bg->gradientTop, GameData::ToColor(0x7FBECEFF));
    // The button array does not follow the order in which a player might list the tabs: index 1 is
    // Jewel and index 3 is Equip, so this is the tab just left and it must have the unselected
    // colour.
    EXPECT_EQ(equip.button_equip_stat_tab[3].spr_bg->gradientTop, GameData::ToColor(0xB2937CFF));
    TapStatTab(Tab::EQUIP);
    EXPECT_EQ(equip.eEquipState, E_EquipState::MAIN);
    EXPECT_TRUE(equip.obj_equip->ActiveSelf());
}

TEST_F(EquipScreenTest, EveryTabButtonIsBuiltFromItsChildAndThePageTabsRunBackwards) {
    // Declared before the screen opens, so that warnings logged while the tab buttons are built
    // are captured too.
    platform::LogCapture log;
    GX::pd->openEquipInvenNum = 300;
    PopEquip& equip = OpenEquip();
    EXPECT_FALSE(log.Contains(platform::LogType::Warning, "RadioButton is null"));
    // A button without an object becomes an empty name, so a missing child shows up as a readable
    // mismatch in the list and not as a null dereference.
    auto names = [](const std::vector<RadioButton>& tabs) {
        std::vector<std::string> out;
        for (const auto& tab : tabs) out.push_back(tab.obj_button ? tab.obj_button->Name() : "");
        return out;
    };
    using Names = std::vector<std::string>;
    // The position in each array is what the screen uses as the tab's index, so these lists fix
    // the order as well as the presence of the children.
    EXPECT_EQ(names(equip.button_equip_part_tab),
              (Names{"Part0", "Part1", "Part2", "Part3", "Part4", "Part5", "Part6"}));
    EXPECT_EQ(names(equip.button_equip_inven_tab), (Names{"Page1", "Page2", "Page3", "Page4", "Page5"}));
    EXPECT_EQ(names(equip.button_avatar_part_tab), (Names{"Part0", "Part1", "Part2", "Part3", "Part4", "Part5"}));
    EXPECT_EQ(names(equip.button_equip_stat_tab), (Names{"Power", "Jewel", "Avatar", "Equip"}));
    // The page tabs pass their own index, though laid out last page first.
    ASSERT_TRUE(screen.Click("Popups/PopEquip/Equip/PageTabs/Page2"));
    // Widget names count from 1 and indices from 0, so Page2 selects index 1. The part tabs
    // already count from 0, so Part2 below is index 2.
    EXPECT_EQ(equip.curInvenIdx, 1);
    ASSERT_TRUE(screen.Click("Popups/PopEquip/Equip/PartTabs/Part2"));
    EXPECT_EQ(equip.eUITab_equip, E_UI_Tab_Equip::HELM);
}

TEST_F(EquipScreenTest, PagesSplitTheTabsItemsByHundredsInListOrder) {
    PopEquip& equip = OpenEquip();
    auto& pd = *GX::pd;
    // The list is replaced after the screen has opened; the tap on the part tab below is what
    // makes the view pick up the new items.
    pd.equipItemList.clear();
    pd.openEquipInvenNum = 300;
    AddClientItems(250, E_EquipType::HELM);
    // The weapons get uids from 900000 so that they cannot collide with the 250 helms, whose uids
    // lie in the 800000 range.
    AddClientItems(5, E_EquipType::WEAPON, 900000);
    TapPartTab(E_UI_Tab_Equip::HELM);
    TapPage(2);
    // Page index 2 covers filtered items 200 to 249, hence 50 entries, and its first uid is
    // 800200. The filter comes before the split: the five weapons take no place in the count.
    EXPECT_EQ(equip.list_inventory_view_equip_data.size(), 50u);
    EXPECT_EQ(equip.list_inventory_view_equip_data.front()->equip_uid, 800200);
    EXPECT_EQ(equip.lb_inven_count->text, "50/100");
    EXPECT_EQ(CellOf(equip, 0).equipData->equip_uid, 800200);
    // Cell 60 lies past the 50 filled ones. The cell exists but must hold no item, so nothing
    // stays behind from a fuller page.
    EXPECT_FALSE(CellOf(equip, 60).equipData);
    // The part tab keeps the page, which may then be empty.
    TapPartTab(E_UI_Tab_Equip::WEAPON);
    // All five weapons fit on page 0, so staying on index 2 gives an empty page and not a jump
    // back to the first.
    EXPECT_EQ(equip.curInvenIdx, 2);
    EXPECT_EQ(equip.lb_inven_count->text, "0/100");
    // The page tabs: the lock shows past the open pages (3 bought plus the VIP bonus).
    EXPECT_EQ(PopEquip::OpenInvenPages(), pd.GetEquipmentMaxSpace() / 100);
}

TEST_F(EquipScreenTest, TheRingTabListsEarringsNecklacesAndRingsInListOrder) {
    GiveItems({{1, "A_RG_1"}, {2, "W_2_0"}, {3, "A_NK_1"}, {4, "A_BT_1"}, {5, "A_ER_1"}, {6, "A_SH_1"}});
    PopEquip& equip = OpenEquip();
    auto& pd = *GX::pd;
    // The list is rebuilt in uid order, so the expected results do not rest on the order in which
    // GiveItems or the opening left the items.
    std::vector<std::shared_ptr<EquipData>> order;
    for (std::int64_t uid : {1, 2, 3, 4, 5, 6}) order.push_back(pd.GetEquipData(uid));
    pd.equipItemList = order;
    // Reads the view through a reference at each call, so the same lambda gives the new contents
    // after every tab press.
    const auto uids = [&] {
        std::vector<std::int64_t> out;
        for (const auto& i : equip.list_inventory_view_equip_data) out.push_back(i->equip_uid);
        return out;
    };
    TapPartTab(E_UI_Tab_Equip::RING);
    EXPECT_EQ(uids(), (std::vector<std::int64_t>{1, 3, 5}));
    // One part tab can cover several item kinds: items 4 and 6 share this tab, just as 1, 3 and 5
    // share the ring tab. Item 2 appears in neither.
    TapPartTab(E_UI_Tab_Equip::SHOES);
    EXPECT_EQ(uids(), (std::vector<std::int64_t>{4, 6}));
}

TEST_F(EquipScreenTest, ThreeSortPressesSortByLevelThenSetThenGrade) {
    GiveItems({{1, "W_2_0"}, {2, "H_0_101"}, {3, "A_RG_3"}});
    PopEquip& equip = OpenEquip();
    auto& pd = *GX::pd;
    // Level 9 puts item 1 in front on the first press; the later presses put item 2 there, which
    // shows that level no longer decides the order.
    pd.GetEquipData(1)->Level = 9;
    const auto first = [&] { return pd.equipItemList.front()->equip_uid; };
    const std::vector<std::pair<std::string, std::int64_t>> presses{
        {"레벨순으로 정렬했습니다.", 1}, {"세트순으로 정렬했습니다.", 2}, {"등급순으로 정렬했습니다.", 2}};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        Tap("Popups/PopEquip/BtnSort");
        // The index moves on with each press and wraps after three: 1, 2, then 0, the value the
        // screen opens with. The press that returns to 0 sorts by grade.
        EXPECT_EQ(equip.idx_sort_type, static_cast<int>((i + 1) % 3));
        EXPECT_EQ(Toast(), presses[i].first) << i;
        EXPECT_EQ(first(), presses[i].second) << i;
    }
}

// Each of items 1 to 3 breaks exactly one rule, and item 4 breaks none, so every refusal can be
// traced to a single cause.
TEST_F(EquipScreenTest, InDismantlingAnEquippedLockedOrJewelledItemOnlyToasts) {
    GiveItems({{1, "W_2_0"}, {2, "H_0_1"}, {3, "A_0_1"}, {4, "A_SH_1"}});
    PopEquip& equip = OpenEquip();
    auto& pd = *GX::pd;
    pd.equipped_slot_equip[2][0] = pd.GetEquipData(1); // worn on another page
    pd.GetEquipData(2)->IsLock = true;
    // One filled jewel slot out of five is enough to block dismantling; "~" marks an empty slot.
    pd.GetEquipData(3)->JewelSlot = {"J_0_1", "~", "~", "~", "~"};
    OpenDisassemble(equip, 4);
    ASSERT_EQ(equip.eEquipState, E_EquipState::DISASSEMBLE);
    for (std::int64_t uid : {1, 2, 3}) {
        // The three refusals share one text, so without clearing, the toast from the previous item
        // would satisfy the check for the next.
        ClearToast();
        TapItem(equip, uid);
        EXPECT_EQ(Toast(), "장착 중이거나 잠긴 대상은 분해할 수 없습니다.") << uid;
        EXPECT_TRUE(equip.cPopDisassemble->list_disassemble_equip_uid.empty()) << uid;
    }
    TapItem(equip, 4);
    EXPECT_EQ(equip.cPopDisassemble->list_disassemble_equip_uid, (std::vector<std::int64_t>{4}));
    // The list that picks items by grade must leave out the refused items as well, or it would
    // offer a way round the rule the taps enforce.
    EXPECT_EQ(equip.GetInventoryView_GradeList(GameData::GetGrade(2)), (std::vector<std::int64_t>{4}));
    // The sort button does nothing while dismantling.
    Tap("Popups/PopEquip/BtnSort");
    // Zero is also the starting value, and one accepted press would have made it 1.
    EXPECT_EQ(equip.idx_sort_type, 0);
    // The item worn on another page shows its mark in red, on its own page in cyan.
    EXPECT_EQ(equip.IsEquippedEquip_CurrentPage_EquipItem(pd.GetEquipData(1).get()), GameData::ToColor(0xFF004FFF));
    // Page 2 is where item 1 was put on, so the same call now changes its answer with nothing else
    // altered.
    pd.current_ui_slot_page_equip = 2;
    EXPECT_EQ(equip.IsEquippedEquip_CurrentPage_EquipItem(pd.GetEquipData(1).get()), GameData::ToColor(0x00F4FFFF));
}

TEST_F(EquipScreenTest, AnInventoryCellShowsItsItemsLevelGradeFrameAndMarks) {
    GiveItems({{31, "H_0_101"}, {32, "A_0_1"}, {33, "W_2_0"}});
    // Levels, locks and the worn item are set in the server's account and again in the client's
    // objects, so that both sides agree when the screen opens. Entries 0 to 2 are items 31 to 33,
    // in the order given above.
    server.EditAccount([](nlohmann::ordered_json& a) {
        auto& items = a["tbl_user_item_list"];
        items[0]["item_level"] = 7;
        items[0]["item_islock"] = 1;
        items[1]["item_level"] = 3;
        items[1]["item_islock"] = 1;
        items[2]["item_level"] = 0;
        // Positions are separated by slashes and "~" is an empty one, so 31 stands at position 2.
        // That matches equipped_slot_equip[0][2] below: field number 1 is client page 0.
        a["tbl_user_option"]["equip_item_list_1"] = "~/~/31/";
    });
    auto& pd = *GX::pd;
    pd.GetEquipData(31)->Level = 7;
    pd.GetEquipData(31)->IsLock = true;
    pd.GetEquipData(32)->Level = 3;
    pd.GetEquipData(32)->IsLock = true;
    pd.GetEquipData(33)->Level = 0;
    pd.equipped_slot_equip[0][2] = pd.GetEquipData(31);
    PopEquip& equip = OpenEquip();
    // Stops the test early if item 31 does not count as worn, since its expected marks depend on
    // that.
    ASSERT_TRUE(pd.IsEquippedEquip_current_page(pd.GetEquipData(31).get()));
    struct Case {
        std::int64_t uid;
        const char* level;
        bool equipped, locked;
        const char* grade; ///< the grade frame's sprite, or null when hidden
    };
    // The worn item shows its equipped mark and never its lock; grade 1 has no frame.
    for (const Case& c : {Case{31, "+7", true, false, "GRADE_5"}, Case{32, "+3", false, true, "GRADE_2"},
                          Case{33, "", false, false, nullptr}}) {
        // The grid's order is not assumed: the three filled cells are searched for the uid, and a
        // missing item fails with its number.
        EquipItem* cell = nullptr;
        for (int entry = 0; entry < 3 && !cell; ++entry)
            if (EquipItem& at = CellOf(equip, entry); at.equipData && at.equipData->equip_uid == c.uid) cell = &at;
        ASSERT_TRUE(cell) << c.uid;
        engine::GameObject& icon = cell->Owner();
        // ActiveInHierarchy also counts a hidden parent as hidden, which is what the player would
        // see. A missing child fails by itself and then reads as not shown.
        const auto shown = [&](const char* path) {
            engine::GameObject* object = icon.Find(path);
            EXPECT_TRUE(object) << c.uid << " lacks " << path;
            return object && object->ActiveInHierarchy();
        };
        engine::GameObject* level = icon.Find("Icon/Sprite/Level");
        ASSERT_TRUE(level) << c.uid;
        // Level 0 gives an empty text and not "+0".
        EXPECT_EQ(level->GetComponent<engine::Label>()->text, c.level) << c.uid;
        EXPECT_EQ(shown("Icon/Equipped"), c.equipped) << c.uid;
        EXPECT_EQ(shown("Icon/Lock"), c.locked) << c.uid;
        EXPECT_EQ(shown("Icon/Sprite/Grade"), c.grade != nullptr) << c.uid;
        // The sprite name is compared just where a frame is expected; a hidden frame may keep
        // whatever name it had.
        if (engine::GameObject* grade = icon.Find("Icon/Sprite/Grade"); grade && c.grade) {
            EXPECT_EQ(grade->GetComponent<engine::Sprite>()->spriteName, c.grade) << c.uid;
        }
    }
}

TEST_F(EquipScreenTest, ALockedSecondRingSlotNamesTheFirstRingsTypeAndLevel) {
    PopEquip& equip = OpenEquip();
    GX::pd->heroData->Level = 10;
    server.ClearReceived();
    // Position 9 is the second ring slot, and hero level 10 is below the 25 named in the toast.
    TapWornSlot(equip, 9);
    EXPECT_EQ(Toast(), "반지슬롯은 영웅 레벨 25에 개방됩니다.");
    GiveItems({{7, "A_RG_1"}});
    EXPECT_FALSE(equip.IsPossibleEquip_Equip(GX::pd->GetEquipData(7).get()));
    // Both the tap and the direct check are decided on the client, so nothing may have reached the
    // server since the clearing.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(EquipScreenTest, ASetFrameShowsAndTakesItsPictureOnlyWhenThePictureExists) {
    PopEquip& equip = OpenEquip();
    GiveItems({{21, "W_0_21"}, {22, "H_0_1"}});
    // Both items get the same set id by hand, so the test does not depend on which items the
    // tables group together.
    for (std::int64_t uid : {21, 22}) GX::pd->GetEquipData(uid)->EquipSetId = "SET_T";
    auto& page = GX::pd->equipped_slot_equip[static_cast<std::size_t>(GX::pd->current_ui_slot_page_equip)];
    page[0] = GX::pd->GetEquipData(21);
    page[2] = GX::pd->GetEquipData(22);
    engine::Texture& frame = *equip.equipSlotSetEffList[0];
    // Hidden beforehand, so that being active later proves the call itself switched the frame on.
    frame.Owner().SetActive(false);
    // Every style the marks use ships its picture; a name without one shows the frame bare.
    equip.SetUIEquipSlotEffectForSet("SET_T", "bg_select_none");
    EXPECT_TRUE(frame.Owner().ActiveSelf()) << "shown without its picture";
    EXPECT_EQ(frame.texture, "");

    equip.SetUIEquipSlotEffectForSet("SET_T", "bg_select_1");
    EXPECT_EQ(frame.texture, "Textures/EquipSlotEffect/bg_select_1");
    // Frames share their index with the loadout positions: the set pieces sit at 0 and 2, so both
    // frames take the picture from one call.
    EXPECT_EQ(equip.equipSlotSetEffList[2]->texture, "Textures/EquipSlotEffect/bg_select_1");
    // Position 1 is given no set piece here, so its frame must not be visible with a picture.
    // Either hidden or bare is accepted.
    EXPECT_FALSE(equip.equipSlotSetEffList[1]->Owner().ActiveSelf() &&
                 !equip.equipSlotSetEffList[1]->texture.empty());
}

TEST_F(EquipScreenTest, HidingTheScreenOrTheEnhancementPutsTheLobbyWaitIndicatorBackToIdle) {
    LoadUpgradeTables();
    GiveItems({{1, "W_2_0"}});
    PopEquip& equip = OpenEquip();
    PreLoader& wait = *GX::gd->GetMainSceneComponent()->preLoader;
    TapItem(equip, 1);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/Enhance");
    ASSERT_TRUE(equip.cPopEnhance->Owner().ActiveSelf());
    // The wait state is set by hand to stand for a request still under way; closing the popup must
    // clear it although no reply has come.
    wait.netState = PreLoader::E_NetState::EQUIP_ENHANCE;
    Tap("Popups/PopEquip/PopEnhance/Close");
    ASSERT_FALSE(equip.cPopEnhance->Owner().ActiveSelf());
    EXPECT_EQ(wait.netState, PreLoader::E_NetState::NONE);
    // Set again to a different state, because closing the enhancement already cleared the first
    // one and the screen's own closing has to be tested separately.
    wait.netState = PreLoader::E_NetState::EQUIP_LOCK;
    Tap("Popups/PopEquip/Close");
    engine.AdvanceSeconds(1);
    Settle();
    ASSERT_FALSE(equip.Owner().ActiveSelf());
    EXPECT_EQ(wait.netState, PreLoader::E_NetState::NONE);
}

} // namespace
