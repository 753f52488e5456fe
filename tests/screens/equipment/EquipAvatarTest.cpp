// The costume tab of the equipment screen: the fit test and the equip test in their order,
// the grids' growth, shape mode, the costume detail's cost, magic look, extraction limits,
// option lines with their star, and the back key over its confirm dialog.
#include "AvatarFixture.h"

#include "screens/equipment/EquippedSlot_avatar.h"
#include "screens/hero/AvatarCells.h"
#include "state/MgrTime.h"
#include "ui/PopAnimCtrl.h"
#include "data/OptionTables.h"

#include <array>
#include <functional>
#include <tuple>

namespace {

using GameType::E_EquipType;

// Tests set up costumes, option scrolls and worn items in the shared player state GX::pd, open the
// costume tab through the fixture, then act on it by taps or by calling a handler directly. They
// read the result from the last toast, the visible objects, the selection fields of PopEquip and
// PopAvatarInfo, or the requests the local server received. What is worn matters in most of them,
// because a costume can only be used over fitting equipment. Toasts, events and the animation lock
// outlive a single step, so tests clear them between cases.
class EquipAvatarTest : public AvatarTest {
protected:
    /// A client-only item of a type and pair type worn in a position of the current page.
    static void Wear(int position, E_EquipType type, int pairType) {
        // The same pointer goes into the item list and into the slot, so both see one item. The
        // uid comes from the position, 700003 for position 3, so wearing two items in the same
        // position gives two list entries with one uid.
        auto item = std::make_shared<EquipData>();
        item->equip_uid = 700000 + position;
        item->EquipId = "W_BASE";
        item->Type = type;
        item->PairType = pairType;
        GX::pd->equipItemList.push_back(item);
        GX::pd->equipped_slot_equip[static_cast<std::size_t>(GX::pd->current_ui_slot_page_equip)]
                                   [static_cast<std::size_t>(position)] = item;
    }
    // Empties the slots of every page, not just the current one. The items stay in equipItemList,
    // so only checks that read the slots see the player as undressed.
    static void TakeAllOff() {
        for (auto& page : GX::pd->equipped_slot_equip) page.fill(nullptr);
    }
};

// Asks the same question three ways: the pair type match, the equip test and the tint of the
// costume's cell. They must agree for each row, since the player sees the tint before tapping and
// the toast after it.
TEST_F(EquipAvatarTest, TheFitTestAndTheEquipTestFollowThePositionUnderTheCostume) {
    PopEquip& equip = OpenAvatarTab();
    struct Case {
        const char* what;
        E_EquipType costume;
        int costumePair;
        int position; // -1: nothing worn under it
        int itemPair;
        bool fits;
        const char* toast;
    };
    // Pair type 1 over an item of pair type 2 is refused as a different kind, while pair type 5
    // accepts that same item. Wings are judged by the armour in position 3: an item in position 10
    // alone still gets the message to put equipment on first.
    const Case cases[] = {
        {"weapon over its class", E_EquipType::WEAPON, 1, 0, 1, true, ""},
        {"weapon over another class", E_EquipType::WEAPON, 1, 0, 2, false, "같은 종류의 코스튬에만 사용할 수 있습니다."},
        {"weapon of every class", E_EquipType::WEAPON, 5, 0, 2, true, ""},
        {"weapon over nothing", E_EquipType::WEAPON, 1, -1, 1, false, "해당 부위에 장비를 먼저 장착해 주세요."},
        {"wing over a fitting armour", E_EquipType::WING, 1, 3, 1, true, ""},
        {"wing over another armour", E_EquipType::WING, 1, 3, 2, false, "같은 종류의 코스튬에만 사용할 수 있습니다."},
        {"wing with only a wing item", E_EquipType::WING, 1, 10, 1, false, "해당 부위에 장비를 먼저 장착해 주세요."},
    };
    for (const Case& c : cases) {
        // Without this the item of the previous row would still be worn, and the row with position
        // -1 would find a weapon in slot 0.
        TakeAllOff();
        if (c.position >= 0) Wear(c.position, c.position == 0 ? E_EquipType::WEAPON : E_EquipType::ARMOR, c.itemPair);
        AvatarData costume;
        costume.AvatarId = "AV_TEST";
        costume.Type = c.costume;
        costume.PairType = c.costumePair;
        // A refused row leaves its text behind, so the next fitting row, which expects an empty
        // toast, needs a fresh start.
        ClearToast();
        EXPECT_EQ(GX::gd->IsMatchedPairType(costume, false), c.fits) << c.what;
        EXPECT_EQ(equip.IsPossibleEquip_Avatar(&costume), c.fits) << c.what;
        EXPECT_EQ(Toast(), c.toast) << c.what;
        const engine::Color tint = equip.GetColor_Check_AvatarItem(&costume);
        // Compares two truths, so it checks both directions: full red for a costume that fits, and
        // less or other than full red for one that does not.
        EXPECT_EQ(tint.r == 1.0f, c.fits) << c.what;
    }
    // A fitting costume is refused without a word while a popup animation runs.
    TakeAllOff();
    // The weapon and the costume share pair type 1, the pairing accepted in the first row of the
    // table, so the refusal below can only come from the lock.
    Wear(0, E_EquipType::WEAPON, 1);
    AvatarData weapon;
    weapon.Type = E_EquipType::WEAPON;
    weapon.PairType = 1;
    ClearToast();
    PopAnimCtrl::isAnimLock = true;
    EXPECT_FALSE(equip.IsPossibleEquip_Avatar(&weapon));
    // The lock is static and would carry over into later tests. The check above is an EXPECT,
    // which does not leave the test on failure, so this reset is still reached.
    PopAnimCtrl::isAnimLock = false;
    EXPECT_EQ(Toast(), "");
}

TEST_F(EquipAvatarTest, AClickOnACostumeThatDoesNotFitOpensNothing) {
    GiveAvatars({{"AV_A_W01"}, {"AV_A_W02"}});
    PopEquip& equip = OpenAvatarTab();
    // The weapon is put on after the tab is open, so the tap has to judge the costume by the slot
    // as it is at that moment.
    Wear(0, E_EquipType::WEAPON, 1);
    TapAvatar(equip, "AV_A_W02");
    EXPECT_FALSE(equip.cPopAvatarInfo->Owner().ActiveSelf());
    // The refused tap must leave the selection null as well as the detail closed, since other
    // parts of the tab read the selected costume.
    EXPECT_EQ(equip.cSelect_AvatarData, nullptr);
    TapAvatar(equip, "AV_A_W01");
    EXPECT_TRUE(equip.cPopAvatarInfo->Owner().ActiveSelf());
    EXPECT_EQ(equip.cSelect_AvatarData, Costume("AV_A_W01"));
}

// The grid grows only when more options are held than it has places, and then to the next multiple
// of five above the count: 37 gives 40, but 40 held in 20 places gives 45. With 40 places already
// there, 40 options fit and nothing changes.
TEST_F(EquipAvatarTest, GridsGrowInWholeRowsPastTheirCountsAndNeverShrink) {
    PopEquip& equip = OpenAvatarTab();
    GiveAvatars({{"AV_A_H01"}});
    // The option list is filtered by the type of the selected costume. A helm is selected so that
    // the type 2 options added below pass the filter and the view holds as many as were added.
    equip.cSelect_AvatarData = Costume("AV_A_H01");
    // (entries before, options held) -> entries after
    for (const auto& [before, options, after] :
         std::vector<std::tuple<int, int, int>>{{20, 20, 20}, {20, 37, 40}, {20, 40, 45}, {40, 40, 40}, {45, 3, 45}}) {
        // The starting size is set by hand, so each row stands alone and does not depend on the
        // growth of the row before it.
        equip.optionGridEntries = before;
        GX::pd->avatarOptionList.clear();
        AddClientOptions(options, 2);
        equip.Refresh_AvatarOptionInvenItem();
        EXPECT_EQ(equip.optionGridEntries, after) << before << " " << options;
        EXPECT_EQ(equip.list_inventory_view_avatarOption.size(), static_cast<std::size_t>(options));
    }
    // The last row held only 3 options, yet the grid still has the 45 places it started that row
    // with.
    EXPECT_EQ(equip.grid_avatar_option->MaxCellData(), 45);
    // The costume grid grows when the screen is shown again.
    for (int i = 0; i < 29; ++i) GX::pd->avatarItemList.push_back(std::make_shared<AvatarData>());
    equip.CheckAvatarGrid();
    EXPECT_EQ(equip.grid_avatar_inven->MaxCellData(), 35);
}

// Options carry uid, type and values. A helm (type 2) keeps uids 2 and 4, a wing (type 10) keeps
// uid 3, and an earring (type 5) keeps the four of them. The order of the held list is kept too.
TEST_F(EquipAvatarTest, TheOptionListKeepsTheSelectedCostumesTypeOrEveryOptionForTypeFive) {
    PopEquip& equip = OpenAvatarTab();
    GiveOptions({{1, 0, "0=5/"}, {2, 2, "7=100/"}, {3, 10, "1=2/"}, {4, 2, "6=10/"}});
    auto costume = std::make_shared<AvatarData>();
    for (const auto& [type, kept] : std::vector<std::pair<E_EquipType, std::vector<std::int64_t>>>{
             {E_EquipType::HELM, {2, 4}}, {E_EquipType::WING, {3}}, {E_EquipType::EARRING, {1, 2, 3, 4}}}) {
        costume->Type = type;
        equip.cSelect_AvatarData = costume;
        equip.Refresh_AvatarOptionInvenItem();
        std::vector<std::int64_t> uids;
        for (const auto& o : equip.list_inventory_view_avatarOption) uids.push_back(o->option_uid);
        EXPECT_EQ(uids, kept) << static_cast<int>(type);
    }
}

TEST_F(EquipAvatarTest, ShapeModeListsOneTypeAndAClickPicksALookInsteadOfTheSelection) {
    // The third field of the first entry is the look the costume currently has, so AV_A_H01 is
    // shown as AV_A_H02. The frame check before any pick depends on it.
    GiveAvatars({{"AV_A_H01", "", "AV_A_H02"}, {"AV_A_H02"}, {"AV_A_R01"}, {"AV_A_W04"}});
    Wear(2, E_EquipType::HELM, 5);
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnShape");
    EXPECT_EQ(info.eMode, PopAvatarInfo::E_Mode::Shape);
    EXPECT_EQ(equip.eUITab_avatar, GameType::E_UI_Tab_Avatar::HELM);
    // Of the four costumes given, the ring-named and weapon ones must drop out. The size is
    // asserted first because the loop after it would pass without a word on an empty list.
    ASSERT_EQ(equip.list_inventory_view_avatar_data.size(), 2u);
    for (const auto& a : equip.list_inventory_view_avatar_data) EXPECT_EQ(a->Type, E_EquipType::HELM);
    // Until a look is picked the frame sits on the costume's current look.
    EXPECT_TRUE(equip.IsSelected_AvatarItem(Costume("AV_A_H02").get()));
    EXPECT_FALSE(equip.IsSelected_AvatarItem(Costume("AV_A_H01").get()));
    // Picking the costume's own look is allowed: the frame moves from AV_A_H02 to AV_A_H01, and
    // the pick is stored as an id, apart from the selected costume.
    TapAvatar(equip, "AV_A_H01");
    EXPECT_EQ(equip.strSelect_AvatarShapeId, "AV_A_H01");
    EXPECT_EQ(equip.cSelect_AvatarData, Costume("AV_A_H01"));
    EXPECT_EQ(equip.GetSelectAvatarShapeId(), "AV_A_H01");
    EXPECT_TRUE(equip.IsSelected_AvatarItem(Costume("AV_A_H01").get()));
    // The sort button does nothing in shape mode.
    const auto order = GX::pd->avatarItemList;
    Tap("Popups/PopEquip/BtnSort");
    // The copy taken before the tap holds the same pointers, so this comparison notices any change
    // of order, even between costumes with equal data.
    EXPECT_EQ(GX::pd->avatarItemList, order);
    // Leaving the tab in shape mode only clears the pick.
    equip.DeSelectAvatarItem();
    // The text "~" stands for no look picked. The selected costume survives this first call,
    // because in shape mode it gives up the pick and not the selection.
    EXPECT_EQ(equip.strSelect_AvatarShapeId, "~");
    EXPECT_EQ(equip.cSelect_AvatarData, Costume("AV_A_H01"));
}

TEST_F(EquipAvatarTest, TheSetMagicCostTakesTheEventRateInWholeNumbers) {
    GiveAvatars({{"AV_A_H01"}});
    Wear(2, E_EquipType::HELM, 5);
    // Sets the base cost to 500. A rate of 33 takes off 165 and leaves 335, and a rate of 100
    // leaves 0, which must still be shown as a number.
    SetGlobal(19, "500");
    PopEquip& equip = OpenAvatarTab();
    for (const auto& [rate, shown, sale] : std::vector<std::tuple<int, std::string, bool>>{
             {0, "500", false}, {30, "350", true}, {33, "335", true}, {100, "0", true}}) {
        // Drops the end time left by the previous row, so that no earlier event is running when
        // the row sets up its own; the row with rate 0 starts none and expects the full cost
        // without a sale icon.
        MgrTime::Instance().SetEndTime_hot_time_event(nullptr);
        if (rate) RunEvent("reduce_setmagic", rate);
        PopAvatarInfo& info = Detail(equip, "AV_A_H01");
        EXPECT_EQ(info.txt_cost->text, shown) << rate;
        EXPECT_EQ(info.SaleIcon->ActiveSelf(), sale) << rate;
        if (sale) {
            EXPECT_EQ(info.txt_Sale->text, std::to_string(rate) + "%");
        }
        info.Close();
    }
    // At no cost the dialog shows 0.
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnSetMagic");
    ASSERT_TRUE(info.cPopAskMsg->Owner().ActiveSelf());
    EXPECT_EQ(info.cPopAskMsg->numTxt->text, "0");
}

TEST_F(EquipAvatarTest, MagicInTheThirdOptionOnlyLooksMagicButCannotBeExtracted) {
    // Three kind=value entries, of which only the last, 7=120, has a value. The look of the detail
    // considers the three entries, while extraction and rewrite go by the first, whose value is 0.
    GiveAvatars({{"AV_A_H01", "0=0/6=0/7=120/"}});
    Wear(2, E_EquipType::HELM, 5);
    // Type 2 matches the helm, so the option appears in the list and can be tapped for the rewrite
    // below.
    GiveOptions({{31, 2, "6=10/"}});
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    EXPECT_TRUE(info.obj_on_magic->ActiveSelf());
    EXPECT_FALSE(info.obj_off_magic->ActiveSelf());
    EXPECT_TRUE(info.spr_magic->Owner().ActiveSelf());
    EXPECT_TRUE(info.texture_on_magicType[2]->Owner().ActiveSelf());
    TapDetail("BtnExtract");
    EXPECT_EQ(Toast(), "부여된 마법이 없습니다.");
    EXPECT_FALSE(info.cPopAskMsg->Owner().ActiveSelf());
    // The rewrite warns as for a costume without magic: only the first value counts there.
    Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven");
    TapOption(equip, GX::pd->avatarOptionList.front());
    TapDetail("BtnRewrite");
    ASSERT_TRUE(info.cPopAskMsg->Owner().ActiveSelf());
    EXPECT_EQ(info.cPopAskMsg->bodyTxt->text, "한번 장착된 마법은 되돌릴 수 없습니다.\n신중하게 장착해주세요.");
    // A rewrite over a costume counted as having no magic shows the plain warning, with the number
    // part of the dialog hidden.
    EXPECT_FALSE(info.cPopAskMsg->obj_num->ActiveSelf());
}

TEST_F(EquipAvatarTest, ExtractionIsOfferedUpToFiftyFiveHeldOptions) {
    GiveAvatars({{"AV_A_H01", "7=120/"}});
    Wear(2, E_EquipType::HELM, 5);
    PopEquip& equip = OpenAvatarTab();
    for (const auto& [held, offered] : std::vector<std::pair<int, bool>>{{55, true}, {56, false}}) {
        GX::pd->avatarOptionList.clear();
        // These options are of type 3 while the costume is a helm, so the limit counts what is
        // held in total and not what the filtered list would show.
        AddClientOptions(held, 3);
        ClearToast();
        PopAvatarInfo& info = Detail(equip, "AV_A_H01");
        TapDetail("BtnExtract");
        EXPECT_EQ(info.cPopAskMsg->Owner().ActiveSelf(), offered) << held;
        EXPECT_EQ(info.eMode == PopAvatarInfo::E_Mode::Magic, offered) << held;
        EXPECT_EQ(Toast(), offered ? "" : "마법 보관함이 가득 찼습니다.") << held;
        EXPECT_EQ(info.noti_extract->ActiveSelf(), offered) << held;
        // In the round with 55 options this takes the confirm dialog off the popup stack, so that
        // it is not left over the detail for the next round.
        PopStack::Close();
        info.Close();
    }
}

TEST_F(EquipAvatarTest, TheBackKeyOverTheConfirmDialogClosesTheDialogOnly) {
    GiveAvatars({{"AV_A_H01"}});
    Wear(2, E_EquipType::HELM, 5);
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnSetMagic");
    ASSERT_TRUE(info.cPopAskMsg->Owner().ActiveSelf());
    // Each call closes the topmost popup: first the dialog, then the detail, with the equipment
    // screen still open under both.
    PopStack::Close();
    EXPECT_FALSE(info.cPopAskMsg->Owner().ActiveSelf());
    EXPECT_TRUE(info.Owner().ActiveSelf());
    PopStack::Close();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(equip.cSelect_AvatarData, nullptr) << "hiding the detail clears the selection";
    EXPECT_TRUE(equip.Owner().ActiveSelf());
}

TEST_F(EquipAvatarTest, InShapeAndMagicModeTheActionsOnlyToast) {
    GiveAvatars({{"AV_A_H01", "7=120/"}, {"AV_A_H02"}});
    Wear(2, E_EquipType::HELM, 5);
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    // Forgets the requests made while the screen was opened, so the empty checks at the end speak
    // only about the actions tried here.
    server.ClearReceived();
    for (const auto& [enter, toast] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { TapDetail("BtnShape"); }, "외형 변경 중에는 할 수 없습니다."},
             {[&] { Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven"); }, "마법 부여 중에는 할 수 없습니다."}}) {
        // The first round leaves the detail in shape mode. Setting Main by hand makes the second
        // round enter magic mode from the normal state.
        info.eMode = PopAvatarInfo::E_Mode::Main;
        enter();
        for (const auto& action : std::vector<std::function<void()>>{[&] { TapDetail("BtnEquip"); },
                                                                      // hidden on a costume not worn: its guard is reached directly
                                                                      [&] { info.OnClickUnEquip(); },
                                                                      [&] { TapDetail("BtnSetMagic"); },
                                                                      [&] { TapDetail("BtnExtract"); }}) {
            ClearToast();
            action();
            EXPECT_EQ(Toast(), toast);
            // A refused action must leave the detail open, so the player can go on with the look
            // or magic being chosen.
            EXPECT_TRUE(info.Owner().ActiveSelf());
        }
        EXPECT_FALSE(info.cPopAskMsg->Owner().ActiveSelf());
    }
    // Lets pending work finish first; a request still on its way would otherwise be missed by the
    // two checks below.
    Settle();
    EXPECT_TRUE(Received("VHAvatar/EquipUserAvatar").empty());
    EXPECT_TRUE(Received("VHAvatar/SetMagicOptionAvatar").empty());
}

TEST_F(EquipAvatarTest, OptionLinesHideEmptyValuesAndStarTheRowsFourthToSeventhKinds) {
    PopEquip& equip = OpenAvatarTab();
    // Row 901: 0, 6, 7, 1, 102, 9, 10, 105; row 905 (wings): 0, 1, 9, 10, 103.
    struct Case {
        int costume, option;
        bool star;
    };
    // In row 901 the fourth to seventh kinds are 1, 102, 9 and 10, so 105 in eighth place gets no
    // star. Row 905 has only five kinds, so 10 and 103 get one, while 1, second there, does not.
    // Kind -1 is an empty option.
    for (const Case& c : std::vector<Case>{{0, 1, true},
                                           {0, 10, true},
                                           {0, 105, false},
                                           {0, 0, false},
                                           {10, 10, true},
                                           {10, 103, true},
                                           {10, 1, false},
                                           {7, 102, true},
                                           {0, -1, false}})
        EXPECT_EQ(PopEquip::IsLimitAvatarOption(c.costume, c.option), c.star) << c.costume << " " << c.option;
    auto* root = equip.avatarOptionAttr.Get();
    ASSERT_NE(root, nullptr);
    const std::array<std::int32_t, 3> kinds{1, 6, 0};
    const std::array<float, 3> values{2, 0, 15.5f};
    equip.SetUIAvatarOption(root, 0, kinds.data(), values.data(), 3);
    EXPECT_TRUE(root->FindChild("Opt_0")->ActiveSelf());
    EXPECT_TRUE(root->Find("Opt_0/spr_star")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Opt_1")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("Opt_2")->ActiveSelf());
    EXPECT_FALSE(root->Find("Opt_2/spr_star")->ActiveSelf());
    EXPECT_EQ(root->Find("Opt_2/txt_name")->GetComponent<engine::Label>()->text,
              GX::gd->GetUIStatOption(0, "15.5"));
}

TEST_F(EquipAvatarTest, AClickOnTheSelectedOptionDeselectsItAndHidesItsLines) {
    GiveAvatars({{"AV_A_H01"}});
    Wear(2, E_EquipType::HELM, 5);
    GiveOptions({{41, 2, "7=100/6=10/"}});
    PopEquip& equip = OpenAvatarTab();
    Detail(equip, "AV_A_H01");
    Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven");
    EXPECT_TRUE(equip.obj_avatarOption->ActiveSelf());
    EXPECT_FALSE(equip.obj_avatar->ActiveSelf());
    const auto option = GX::pd->avatarOptionList.front();
    TapOption(equip, option);
    EXPECT_EQ(equip.GetSelected_AvatarAddingOption(), option);
    EXPECT_TRUE(equip.avatarOptionAttr->FindChild("Opt_0")->ActiveSelf());
    EXPECT_TRUE(equip.avatarOptionAttr->FindChild("Opt_1")->ActiveSelf());
    // The same tap that selected the option now takes it back, so the selection is null and no
    // line of the earlier option may remain visible.
    TapOption(equip, option);
    EXPECT_EQ(equip.GetSelected_AvatarAddingOption(), nullptr);
    for (std::size_t i = 0; i < equip.avatarOptionAttr->ChildCount(); ++i)
        EXPECT_FALSE(equip.avatarOptionAttr->Child(i)->ActiveSelf());
    // The magic-inventory button again goes back to the costume list.
    Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven");
    EXPECT_EQ(equip.cPopAvatarInfo->eMode, PopAvatarInfo::E_Mode::Main);
    EXPECT_FALSE(equip.obj_avatarOption->ActiveSelf());
    EXPECT_TRUE(equip.obj_avatar->ActiveSelf());
}

TEST_F(EquipAvatarTest, TheDetailFillsTheRowsOfItsOptionTableAroundEmptySlots) {
    GiveAvatars({{"AV_A_W04"}});
    // The worn weapon has pair type 2. The costume is one for every class, so it fits over it and
    // the detail can open.
    Wear(0, E_EquipType::WEAPON, 2);
    auto& gd = *GX::gd;
    OptionDB row;
    row.option_table_index = 901;
    // A kind of -1 marks an empty slot. The lists run in parallel, so slot 3 has kind 20 with the
    // range 4 to 8, shown as "4~8".
    row.option = {12, 15, -1, 20};
    row.option_min = {1, 2, 0, 4};
    row.option_max = {5, 6, 0, 8};
    // The row loaded with the game data is taken out first, so that the test's own row takes its
    // index.
    gd.dicOptionDB.Remove(901);
    gd.dicOptionDB.TryAdd(901, row);
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_W04");
    auto* rows = info.infoAttr.Get();
    // Slots 0, 1 and 3 fill the rows of their own names; the first three children show.
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) EXPECT_EQ(rows->Child(i)->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(rows->Find("Opt_3/txt_num")->GetComponent<engine::Label>()->text, "4~8");
    EXPECT_EQ(rows->Find("Opt_2/txt_num")->GetComponent<engine::Label>()->text, "");
    // A weapon of every class shows all three class icons.
    EXPECT_TRUE(info.pairTypeObj->ActiveSelf());
    for (const auto& icon : info.pairTypeIcons) EXPECT_TRUE(icon->ActiveSelf());
}

} // namespace
