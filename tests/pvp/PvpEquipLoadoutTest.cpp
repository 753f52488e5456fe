// The PVP equipment screen against the local server: equipping items and costumes into the
// PVP loadout (page 99) through the two details, the ring positions, locked positions, the
// lists with their pages and tabs (scrolled on the scene's own screen by drags over their
// cells), the shape transfer, and the close through the owner's reload.
#include "PvpLoadoutFixture.h"

#include "data/GameData.h"
#include "pvp/loadout/PVPEquipSlots.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"

namespace {

using EquipTab = PVPPopEquip::E_UI_Tab_Equip;
using AvatarTab = PVPPopEquip::E_UI_Tab_Avatar;
using GameType::E_EquipType;

constexpr std::int64_t kSword = 51;  // W_0_21, pair type 1
constexpr std::int64_t kArmour = 52; // A_0_1
constexpr std::int64_t kRing1 = 53, kRing2 = 54, kRing3 = 55;

class PvpEquipLoadoutTest : public PvpLoadoutTest {
protected:
    void SetUp() override {
        PvpLoadoutTest::SetUp();
        EnterPvp([](nlohmann::ordered_json& a) {
            auto items = nlohmann::ordered_json::array();
            for (const auto& [uid, id] : std::vector<std::pair<std::int64_t, const char*>>{
                     {kSword, "W_0_21"}, {kArmour, "A_0_1"}, {kRing1, "A_RG_1"}, {kRing2, "A_RG_2"}, {kRing3, "A_RG_3"}}) {
                auto row = a["tbl_user_item_list"][0];
                row["item_uid"] = uid;
                row["item_id"] = id;
                row["item_islock"] = 0;
                items.push_back(row);
            }
            a["tbl_user_item_list"] = items;
            auto avatars = nlohmann::ordered_json::array();
            for (const char* id : {"AV_A_W01", "AV_A_W02", "AV_A_W04", "AV_A_G01", "AV_A_G02"})
                avatars.push_back({{"user_index", 1001}, {"avatar_id", id}, {"s_avatar_id", "~"}, {"avatar_option_list", ""}});
            a["tbl_user_avatar_list"] = avatars;
            a["tbl_user_option"]["equip_item_list_1"] = "";
            a["tbl_user_option"]["equip_avatar_list_1"] = "";
        });
        ASSERT_FALSE(HasFailure());
        auto& gd = *GX::gd;
        gd.SetLockSlotDB(gd.GetJsonData("LockSlotDB.json"));
        GX::pd->heroData->Level = 30;
    }
    PVPPopEquip& Open() {
        PVPPopEquip& screen = MakeScreen<PVPPopEquip>("PopEquip", [](engine::GameObject& root) {
            ReuseList(root, "Equip/ScrollView");
            engine::GameObject& itemCell = Node(root, "Equip/ScrollView/Grid/PVPSlot_EquipItem");
            itemCell.SetActive(false);
            auto& item = itemCell.AddComponent<PVPSlot_EquipItem>();
            item.obj_selected = &Node(itemCell, "Selected");
            item.obj_equipped = &Node(itemCell, "Equipped");
            ReuseList(root, "Avatar/ScrollView");
            engine::GameObject& avatarCell = Node(root, "Avatar/ScrollView/Grid/PVPSlot_AvatarItem");
            avatarCell.SetActive(false);
            auto& avatar = avatarCell.AddComponent<PVPSlot_AvatarItem>();
            avatar.cAvatarIcon.spr_icon = &Add<engine::Sprite>(avatarCell, "spr_icon");
            Add<engine::Label>(root, "Inventory/lb_inven_count");
            for (const char* t : {"WEAPON", "SUB", "HELM", "ARMOR", "RING", "SHOES", "ALL"}) Tab(root, std::string("Equip/EquipPartTab/") + t);
            for (const char* t : {"WEAPON", "SUB", "HELM", "ARMOR", "WING", "ALL"}) Tab(root, std::string("Avatar/AvatarPartTab/") + t);
            for (int p = 1; p <= 5; ++p) Tab(root, "Equip/InvenTab/Tab" + std::to_string(p));
            Tab(root, "BottomMenu/EQUIP");
            Tab(root, "BottomMenu/AVATAR");
            for (const char* path : {"Bottom/WEAPON", "Bottom/SUB", "Bottom/HELM", "Bottom/ARMOR", "Left/BELT", "Left/EARRING",
                                     "Right/NECKLACE", "Right/SHOES", "Left/RING", "Right/RING"}) {
                engine::GameObject& slotObject = Btn(root, std::string("Equip/EquippedSlot/Equipiped/") + path);
                auto& slot = slotObject.AddComponent<PVPSlot_Equipped_Equip>();
                slot.obj_slot_lock = &Node(slotObject, "Lock");
                slot.texture_equipped_set = &Add<engine::Texture>(slotObject, "Set");
                slot.spr_mark = &Add<engine::Sprite>(slotObject, "Mark");
            }
            for (const char* path : {"WEAPON", "SUB", "HELM", "ARMOR", "WING"})
                Btn(root, std::string("Avatar/EquippedSlot/Equipped/") + path).AddComponent<PVPSlot_Equipped_Avatar>();
            Add<engine::Label>(root, "Info/Btn_EquipPoint/lb_point");
            Add<engine::Button>(root, "Info/Btn_EquipPoint");
            Node(root, "Info/Btn_EquipPoint/On");
            Add<engine::Button>(root, "Info/Btn_HeroStat");
            Node(root, "Info/Btn_HeroStat/On");
            Node(root, "Info/Status");
            Node(root, "Info/PosHero");
            Btn(root, "BtnClose");
            Btn(root, "BtnSort");
            engine::GameObject& info = Node(root, "SubPop/PopEquipInfo");
            info.SetActive(false);
            Add<engine::Label>(info, "BaseOption/lb_name");
            Add<engine::Sprite>(info, "BaseOption/spr_equip_type");
            Btn(info, "Button/BtnEquip");
            Btn(info, "Button/BtnUnEquip");
            Btn(info, "BtnClose");
            info.AddComponent<PVPPopEquip_EquipInfo>();
            engine::GameObject& costume = Node(root, "SubPop/PopAvatarInfo");
            costume.SetActive(false);
            for (const char* c : {"NEAR", "LONG", "WAND"}) Node(costume, std::string("PairType/") + c + "/On");
            Tab(costume, "Button/BtnEquip");
            Tab(costume, "Button/BtnUnEquip");
            Btn(costume, "Info/BtnShape");
            Node(costume, "Info/BtnShape/lb_ok");
            Add<engine::Sprite>(costume, "Info/BtnShape/spr_icon");
            Btn(costume, "BtnClose");
            Node(costume, "pos_hero");
            costume.AddComponent<PVPPopEquip_AvatarInfo>();
        });
        screen.OpenUI();
        return screen;
    }
    /// The scene's own equipment screen, opened by the ready screen's button.
    PVPPopEquip& OpenShipped() {
        PickOpponent();
        PVPPopReadyBattle& ready = *Ui().cPopupManager->cPopReadyBattle.Get();
        testing_support::ScreenHarness readyScreen(engine, &ready.Owner());
        EXPECT_TRUE(readyScreen.Click("Button/Grid/EQUIP"));
        PVPPopEquip& screen = *ready.cPopEquip.Get();
        EXPECT_TRUE(screen.Owner().ActiveSelf());
        harness.SetRoot(screen.Owner());
        return screen;
    }
    /// A finger pressed on the first shown cell of the list, moved by `delta` and lifted: the
    /// cell's drag forwarder hands the three events to its scroll view.
    static bool DragOverCell(UIReuseGrid* grid, engine::Vec2 delta) {
        for (UIReuseScrollViewCell* cell : grid->CellListData()) {
            auto* forwarder = cell->Owner().GetComponent<UIReuseDragScrollView>();
            if (!cell->Owner().ActiveSelf() || !forwarder) continue;
            forwarder->OnPress(true);
            forwarder->OnDrag(delta);
            forwarder->OnPress(false);
            return true;
        }
        return false;
    }
    static std::shared_ptr<EquipData> Item(std::int64_t uid) { return GX::pd->GetEquipData(uid); }
    static std::shared_ptr<AvatarData> Costume(const std::string& id) { return GX::pd->GetAvatarData(id); }
    PVPPopEquip_EquipInfo& ItemInfo(PVPPopEquip& screen) { return *screen.cPopEquipInfo.Get(); }
    PVPPopEquip_AvatarInfo& CostumeInfo(PVPPopEquip& screen) { return *screen.cPopAvatarInfo.Get(); }
    /// Opens the item's detail from its cell and presses equip or unequip there.
    void PressInDetail(PVPPopEquip& screen, std::int64_t uid, const char* button) {
        screen.OnClick_EquipItem(Item(uid));
        ASSERT_TRUE(ItemInfo(screen).Owner().ActiveSelf());
        testing_support::ScreenHarness detail(engine, &ItemInfo(screen).Owner());
        ASSERT_TRUE(detail.Click(button));
        Settle();
    }
};

TEST_F(PvpEquipLoadoutTest, RingsGoToEightThenNineAndTheServerKeepsOnlyThePvpPage) {
    PVPPopEquip& screen = Open();
    EXPECT_EQ(parentHidden, std::vector<bool>{true});
    for (const std::int64_t ring : {kRing1, kRing2, kRing3}) {
        PressInDetail(screen, ring, "Button/BtnEquip");
        EXPECT_FALSE(ItemInfo(screen).Owner().ActiveSelf()) << "the reply closes the detail";
        EXPECT_FALSE(screen.cEquipData_Select) << "and ends the selection";
    }
    const auto sent = Received("VHItem/EquipUserItem");
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::string> positions;
    for (const auto& s : sent) {
        EXPECT_EQ(Field(s, "equip_slot_index"), "99");
        positions.push_back(Field(s, "equip_position"));
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"8", "9", "9"})) << "9 is not looked at: the third replaces the second";
    const std::string page = Option("pvp_item_list");
    EXPECT_EQ(Cell(page, 8), std::to_string(kRing1));
    EXPECT_EQ(Cell(page, 9), std::to_string(kRing3));
    EXPECT_EQ(Option("equip_item_list_1"), "") << "the normal page stays";
    EXPECT_EQ(GX::pd->GetEquippedEquip_pvp_page(9)->equip_uid, kRing3);
    EXPECT_EQ(screen.cSlot_equipped_equip[9]->cEquipData->equip_uid, kRing3) << "the page redrew";

    // Unequipping from the equipped position sends -1.
    screen.OnClick_EquippedEquipSlot(Item(kRing1), 8);
    testing_support::ScreenHarness detail(engine, &ItemInfo(screen).Owner());
    ASSERT_TRUE(detail.Click("Button/BtnUnEquip"));
    Settle();
    EXPECT_EQ(Field(Received("VHItem/EquipUserItem").back(), "equip_position"), "-1");
    EXPECT_EQ(Cell(Option("pvp_item_list"), 8), "~");
    EXPECT_FALSE(GX::pd->GetEquippedEquip_pvp_page(8));

    // The close reloads the record; the camp's hero is built from the server's copy.
    ASSERT_TRUE(harness.Click("BtnClose"));
    EXPECT_TRUE(screen.Owner().ActiveSelf()) << "waits for the reload";
    ASSERT_TRUE(Until([&] { return !screen.Owner().ActiveSelf(); }));
    EXPECT_EQ(reloads, 1);
    const auto& stored = GX::pd->pvp_user_info_player->option_info.pvp_user_items;
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](const auto& i) { return i && i->item_uid == kRing3; }))
        << "the reloaded record holds the ring";
    EXPECT_TRUE(Manager()->cPlayerCamp->cHero);
    EXPECT_EQ(parentHidden, (std::vector<bool>{true, false}));
}

TEST_F(PvpEquipLoadoutTest, ALockedPositionShowsItsNameAndTheFirstRingRowsLevel) {
    PVPPopEquip& screen = Open();
    GX::pd->heroData->Level = 20; // Equip8 asks for 25
    screen.RefreshUI();
    EXPECT_TRUE(screen.cSlot_equipped_equip[9]->obj_slot_lock->ActiveSelf());
    EXPECT_FALSE(screen.cSlot_equipped_equip[7]->obj_slot_lock->ActiveSelf());
    struct Case {
        std::function<void()> press;
        std::string toast;
    };
    for (const Case& c : std::vector<Case>{
             {[&] { ASSERT_TRUE(harness.Click("Equip/EquippedSlot/Equipiped/Right/RING")); }, "슬롯은 영웅 레벨 25에 개방됩니다."},
             {[&] { PressInDetail(screen, kRing1, "Button/BtnEquip"); }, "반지슬롯은 영웅 레벨 25에 개방됩니다."}}) {
        c.press();
        EXPECT_EQ(ToastText(), c.toast);
    }
    EXPECT_TRUE(Received("VHItem/EquipUserItem").empty());
    EXPECT_EQ(PVPPopEquip::GetHeroLevelToUnlock(9), 25);
    EXPECT_EQ(PVPPopEquip::GetHeroLevelToUnlock(10), 0) << "no row: always open";
}

TEST_F(PvpEquipLoadoutTest, ListsPageByAHundredUnderThePartTabsAndShareOneSortIndex) {
    for (int i = 0; i < 101; ++i) {
        auto ring = std::make_shared<EquipData>(*Item(kRing1));
        ring->equip_uid = 9000 + i;
        GX::pd->equipItemList.push_back(ring);
    }
    GX::pd->openEquipInvenNum = 250;
    PVPPopEquip& screen = Open();
    ASSERT_TRUE(harness.Click("Equip/EquipPartTab/RING"));
    EXPECT_EQ(harness.Text("Inventory/lb_inven_count"), "100/100");
    const std::int64_t hundredFirst = [] {
        int n = 0;
        for (const auto& i : GX::pd->equipItemList)
            if (i->Type == E_EquipType::RING && ++n == 101) return i->equip_uid;
        return std::int64_t{0};
    }();
    ASSERT_TRUE(harness.Click("Equip/InvenTab/Tab2"));
    EXPECT_EQ(screen.list_current_view_equip.front()->equip_uid, hundredFirst);
    EXPECT_EQ(screen.list_current_view_equip.size(), 4u) << "104 rings: 4 on the second page";
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(harness.Active("Equip/InvenTab/Tab" + std::to_string(p + 1) + "/Lock"), p >= 2) << p;
    screen.OnClick_Inven_Page(2);
    EXPECT_EQ(screen.idx_current_inven_page, 1) << "a locked page ignores its press";

    // The part tab rules.
    const std::vector<std::pair<EquipTab, std::vector<E_EquipType>>> rules{
        {EquipTab::RING, {E_EquipType::EARRING, E_EquipType::NECKLACE, E_EquipType::RING}},
        {EquipTab::SHOES, {E_EquipType::BELT, E_EquipType::SHOES}},
        {EquipTab::WEAPON, {E_EquipType::WEAPON}}};
    for (const auto& [tab, types] : rules)
        for (int t = 0; t <= 10; ++t) {
            const auto type = static_cast<E_EquipType>(t);
            EXPECT_EQ(PVPPopEquip::IsSame_UIType_EquipType(tab, type),
                      std::find(types.begin(), types.end(), type) != types.end())
                << static_cast<int>(tab) << " " << t;
        }
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_FALSE(PVPPopEquip::IsSame_UIType_EquipType(static_cast<EquipTab>(tab), E_EquipType::WING));
    for (const auto& [owned, entries] : std::vector<std::pair<int, int>>{{0, 25}, {25, 25}, {26, 30}, {30, 35}})
        EXPECT_EQ(PVPPopEquip::AvatarGridEntries(owned), entries) << owned;
    EXPECT_EQ(screen.grid_avatar->MaxCellData(), 25);

    // One sort index for both views.
    ASSERT_TRUE(harness.Click("BtnSort"));
    EXPECT_EQ(ToastText(), "레벨순으로 정렬했습니다.");
    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    ASSERT_TRUE(harness.Click("BtnSort"));
    EXPECT_EQ(ToastText(), "종류순으로 정렬했습니다.");
}

TEST_F(PvpEquipLoadoutTest, BothListsOfTheShippedScreenScrollPastTheirFirstRowsByDragsOverTheirCells) {
    for (int i = 0; i < 40; ++i) {
        auto ring = std::make_shared<EquipData>(*Item(kRing1));
        ring->equip_uid = 9000 + i;
        GX::pd->equipItemList.push_back(ring);
    }
    PVPPopEquip& screen = OpenShipped();
    ASSERT_TRUE(harness.Click("Equip/EquipPartTab/RING"));
    ASSERT_EQ(screen.list_current_view_equip.size(), 43u);
    // The view holds four rows of five: 500 units up shows rows six to nine.
    ASSERT_TRUE(DragOverCell(screen.grid_equip.Get(), {0, 500}));
    Settle();
    bool sawLastItem = false;
    for (UIReuseScrollViewCell* cell : screen.grid_equip->CellListData()) {
        auto* slot = static_cast<PVPSlot_EquipItem*>(cell);
        if (slot->Owner().ActiveSelf() && slot->cEquipData == screen.list_current_view_equip.back()) sawLastItem = true;
    }
    EXPECT_TRUE(sawLastItem) << "the 43rd ring, on the ninth row, is drawn";

    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    ASSERT_EQ(screen.grid_avatar->MaxCellData(), 25);
    UIReuseScrollView& costumes = *screen.scrollView_avatar.Get();
    EXPECT_TRUE(costumes.Enabled()) << "25 entries are more than the 20 that fit";
    ASSERT_TRUE(DragOverCell(screen.grid_avatar.Get(), {0, 100}));
    Settle();
    EXPECT_GE(costumes.Owner().GetTransform().LocalPosition().y, 100) << "the fifth row in view";
}

TEST_F(PvpEquipLoadoutTest, EquippedSetsAreMarkedFirstSecondAndRelicActive) {
    PVPPopEquip& screen = Open();
    auto piece = [](std::int64_t uid, const char* set, E_EquipType type) {
        auto item = std::make_shared<EquipData>();
        item->equip_uid = uid;
        item->EquipSetId = set;
        item->Type = type;
        return item;
    };
    auto& page = GX::pd->equipped_pvp_equip;
    page[0] = piece(1, "SET_02", E_EquipType::WEAPON);
    page[1] = piece(2, "SET_01", E_EquipType::SUB);
    page[2] = piece(3, "SET_01", E_EquipType::HELM);
    page[3] = piece(4, "SET_02", E_EquipType::ARMOR);
    page[4] = piece(5, "~", E_EquipType::BELT);
    screen.RefreshUI();
    const auto picture = [&](int p) {
        engine::Texture* t = screen.cSlot_equipped_equip[static_cast<std::size_t>(p)]->texture_equipped_set.Get();
        return t->Owner().ActiveSelf() ? t->texture : std::string("hidden");
    };
    EXPECT_EQ(picture(0), "Textures/EquipSlotEffect/bg_select_1") << "the set met first";
    EXPECT_EQ(picture(3), "Textures/EquipSlotEffect/bg_select_1");
    EXPECT_EQ(picture(1), "Textures/EquipSlotEffect/bg_select_2");
    EXPECT_EQ(picture(4), "hidden");
    page[3] = nullptr;
    page[2] = nullptr;
    screen.RefreshUI();
    const bool relicActive = GX::gd->GetActivatingEquipSetCount("SET_02", true) >= 2;
    EXPECT_EQ(picture(0), relicActive ? "Textures/EquipSlotEffect/bg_select_3" : "hidden");
    EXPECT_EQ(picture(1), GX::gd->GetActivatingEquipSetCount("SET_01", true) >= 2 ? "Textures/EquipSlotEffect/bg_select_3"
                                                                                   : "hidden");
}

TEST_F(PvpEquipLoadoutTest, CostumesFitTheirPositionAndTheShapeTransferAsksTheServer) {
    PVPPopEquip& screen = Open();
    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    PVPPopEquip_AvatarInfo& info = CostumeInfo(screen);
    testing_support::ScreenHarness detail(engine, &info.Owner());
    // A wing needs the armour position; a weapon costume of pair type 1 needs a weapon of 1.
    screen.OnClick_AvatarItem(Costume("AV_A_G01"));
    ASSERT_FALSE(info.Owner().ActiveSelf()) << "no armour: the wing does not fit and its press is ignored";
    screen.OpenAvatarInfo(Costume("AV_A_G01"));
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    EXPECT_EQ(ToastText(), "해당 부위에 장비를 먼저 장착해 주세요.");
    PressInDetail(screen, kArmour, "Button/BtnEquip");
    screen.OnClick_View_Tab(1);
    screen.OpenAvatarInfo(Costume("AV_A_G01"));
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    Settle();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(Cell(Option("pvp_avatar_list"), 10), "AV_A_G01");
    EXPECT_EQ(Field(Received("VHAvatar/EquipUserAvatar").back(), "equip_slot_index"), "99");
    PressInDetail(screen, kSword, "Button/BtnEquip");
    screen.OnClick_View_Tab(1);
    for (const auto& [id, fits] : std::vector<std::pair<const char*, bool>>{{"AV_A_W02", false}, {"AV_A_W04", true}, {"AV_A_W01", true}})
        EXPECT_EQ(GX::gd->IsMatchedPairType_Pvp(Costume(id).get()), fits) << id;
    screen.OpenAvatarInfo(Costume("AV_A_W02"));
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    EXPECT_EQ(ToastText(), "같은 종류의 코스튬에만 사용할 수 있습니다.");
    screen.OpenAvatarInfo(Costume("AV_A_W04"));
    EXPECT_TRUE(info.obj_pair_type_icon[0]->ActiveSelf() && info.obj_pair_type_icon[1]->ActiveSelf() &&
                info.obj_pair_type_icon[2]->ActiveSelf())
        << "pair type 5 lights all three";

    // The shape button twice with nothing picked leaves shape mode without a request.
    ASSERT_TRUE(detail.Click("Info/BtnShape"));
    EXPECT_TRUE(info.IsShapeMode());
    EXPECT_EQ(screen.e_UI_Tab_EquipView, PVPPopEquip::E_UI_Tab_EquipView::AVATAR);
    EXPECT_EQ(screen.e_UI_Tab_Avatar, AvatarTab::WEAPON) << "the list shows the costume's kind";
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    EXPECT_EQ(ToastText(), "외형 변경 중에는 할 수 없습니다.");
    ASSERT_TRUE(detail.Click("Info/BtnShape"));
    EXPECT_FALSE(info.IsShapeMode());
    EXPECT_TRUE(Received("VHAvatar/ShapeTransAvatar").empty());

    // Picking another look sends it; picking itself sends "~"; the popup stays open.
    for (const auto& [pick, sentShape] : std::vector<std::pair<const char*, const char*>>{{"AV_A_W01", "AV_A_W01"}, {"AV_A_W04", "~"}}) {
        ASSERT_TRUE(detail.Click("Info/BtnShape"));
        screen.OnClick_AvatarItem(Costume(pick));
        EXPECT_EQ(screen.cAvatarData_ShapeSelect, Costume(pick));
        ASSERT_TRUE(detail.Click("Info/BtnShape"));
        Settle();
        EXPECT_EQ(Field(Received("VHAvatar/ShapeTransAvatar").back(), "s_avatar_id"), sentShape);
        EXPECT_TRUE(info.Owner().ActiveSelf());
        EXPECT_FALSE(info.IsShapeMode());
        EXPECT_EQ(Costume("AV_A_W04")->S_AvatarId, sentShape);
    }
    const auto account = server->Account();
    for (const auto& row : account["tbl_user_avatar_list"])
        if (row["avatar_id"] == "AV_A_W04") {
            EXPECT_EQ(row["s_avatar_id"], "~");
        }

    // Closing in shape mode reports it: the shape choice ends and the list comes back.
    bool reported = false;
    info.SetAction_OnClick_Close([&](bool wasShape) {
        reported = wasShape;
        screen.OnClick_Close_AvatarInfo(wasShape);
    });
    ASSERT_TRUE(detail.Click("Info/BtnShape"));
    ASSERT_TRUE(detail.Click("BtnClose"));
    EXPECT_TRUE(reported);
    EXPECT_FALSE(screen.cAvatarData_ShapeSelect);
}

} // namespace

namespace {

TEST_F(PvpEquipLoadoutTest, TheServerRefusesCostumesNotOwnedOrMisplacedAndChangesNothing) {
    const auto before = server->Account();
    const std::vector<std::function<void()>> refused{
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_H01", 99, 2); },  // not owned
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 99, 3); },  // a wing at the armour
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 99, -1); }, // not worn
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 7, 10); },  // no such page
        [] { VHSendManager::Instance().VHAvatarShapeTransAvatar("AV_A_G01", "AV_A_W01"); }, // another kind
        [] { VHSendManager::Instance().VHAvatarShapeTransAvatar("AV_A_G01", "AV_A_H01"); }, // not owned
        [] { VHSendManager::Instance().VHFriendSetEquip(123, 99, 0, 1); },                 // companion not owned
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        server->ClearReceived();
        refused[i]();
        ASSERT_TRUE(Until([&] { return !server->Received().empty() && !GX::gd->IsConnecting(); })) << i;
        Settle();
        EXPECT_EQ(server->Account()["tbl_user_option"], before["tbl_user_option"]) << i;
        EXPECT_EQ(server->Account()["tbl_user_avatar_list"], before["tbl_user_avatar_list"]) << i;
    }
}

} // namespace
