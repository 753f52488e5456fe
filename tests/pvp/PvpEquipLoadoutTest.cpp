// The shipped PVP equipment screen against the local server, opened by the ready screen's
// button on the server's accounts: equipping the veteran's rings and costumes into the PVP
// loadout (page 99) through the two details, the locked positions of the new player, the
// champion's two worn sets, the lists with their pages and tabs (scrolled by drags over
// their cells), the shape transfer, and the close through the ready screen's reload.
// Rows are added to an account only where no shipped account shows the case: a hundred
// rings, a wing and weapon costumes of another pair type, a ring below the ring level.
#include "PvpLoadoutFixture.h"

#include "data/GameData.h"
#include "pvp/loadout/PVPEquipSlots.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopSeasonReward.h"
#include "pvp/match/PVPPopupManager.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using EquipTab = PVPPopEquip::E_UI_Tab_Equip;
using AvatarTab = PVPPopEquip::E_UI_Tab_Avatar;
using GameType::E_EquipType;
using Json = nlohmann::ordered_json;
using stageplay::Champion;
using stageplay::Veteran;

// The veteran's items: its PVP page wears the sword, the armour and the first ring (position 8).
constexpr std::int64_t kSword = 50000000101;  // W_0_101, pair type 1
constexpr std::int64_t kArmour = 50000000104; // A_0_101
constexpr std::int64_t kRing1 = 50000000109, kRing2 = 50000000112, kRing3 = 50000000113;

/// `count` more rings A_RG_1 from uid 9000 on, made from the account's first item row.
std::function<void(Json&)> MoreRings(int count) {
    return [count](Json& a) {
        auto& items = a["tbl_user_item_list"];
        const Json first = items[0];
        for (int i = 0; i < count; ++i) {
            Json ring = first;
            ring["item_uid"] = 9000 + i;
            ring["item_id"] = "A_RG_1";
            ring["item_islock"] = 0;
            items.push_back(ring);
        }
    };
}

/// Costumes no shipped account owns: a wing, and weapon costumes of pair types 1 and 2, for the
/// position and pair-type checks; the veteran's shipped helmets take a shape from boot in
/// PvpCaptionsScriptTest.
void MoreCostumes(Json& a) {
    for (const char* id : {"AV_A_G01", "AV_A_W01", "AV_A_W02"})
        a["tbl_user_avatar_list"].push_back({{"user_index", 1001}, {"avatar_id", id}, {"s_avatar_id", "~"}, {"avatar_option_list", ""}});
}

class PvpEquipLoadoutTest : public PvpLoadoutTest {
protected:
    /// The scene's own equipment screen on the account of `options`, opened by the ready
    /// screen's button with an opponent picked.
    PVPPopEquip& Open(devserver::Options options, const std::function<void(Json&)>& edit = nullptr) {
        EnterPvp(edit, std::move(options));
        PVPPopEquip& screen = OpenFromReady("Button/Grid/EQUIP", &PVPPopReadyBattle::cPopEquip);
        EXPECT_FALSE(ReadyContentShown()) << "the ready screen hides behind it";
        return screen;
    }
    bool ReadyContentShown() { return Ready().Owner().Find("Button")->ActiveSelf(); }
    [[nodiscard]] std::size_t Reloads() const { return Received("VHAccount/OtherUserInfo").size(); }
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
    static void TapItem(PVPPopEquip& screen, std::int64_t uid) {
        TapCell<PVPSlot_EquipItem>(
            *screen.grid_equip, [uid](const PVPSlot_EquipItem& c) { return c.cEquipData && c.cEquipData->equip_uid == uid; },
            std::to_string(uid));
    }
    static void TapCostume(PVPPopEquip& screen, const std::string& id) {
        TapCell<PVPSlot_AvatarItem>(
            *screen.grid_avatar, [&id](const PVPSlot_AvatarItem& c) { return c.cAvatarData && c.cAvatarData->AvatarId == id; },
            id);
    }
    /// Taps the equipped position's slot.
    static void TapPosition(PVPPopEquip& screen, int position) {
        auto& slot = *screen.cSlot_equipped_equip[static_cast<std::size_t>(position)];
        EXPECT_TRUE(slot.Owner().GetComponent<engine::Button>()->Tap()) << "position " << position;
    }
    /// Presses a button of the item detail, shown after its opening, and lets the request settle.
    void PressInDetail(PVPPopEquip& screen, const char* button) {
        ASSERT_TRUE(ItemInfo(screen).Owner().ActiveSelf());
        Settle();
        testing_support::ScreenHarness detail(engine, &ItemInfo(screen).Owner());
        ASSERT_TRUE(detail.Click(button));
        Settle();
    }
    /// Opens the item's detail from its cell and presses equip or unequip there.
    void PressInDetail(PVPPopEquip& screen, std::int64_t uid, const char* button) {
        TapItem(screen, uid);
        PressInDetail(screen, button);
    }
};

TEST_F(PvpEquipLoadoutTest, RingsGoToEightThenNineAndTheServerKeepsOnlyThePvpPage) {
    PVPPopEquip& screen = Open(Veteran());
    const std::string normalPage = Option("equip_item_list_1");
    ASSERT_EQ(Cell(Option("pvp_item_list"), 8), std::to_string(kRing1)) << "the veteran's ring at 8";
    ASSERT_TRUE(harness.Click("Equip/EquipPartTab/RING"));
    // With 8 taken a ring goes to 9; 9 is not looked at: the third replaces the second.
    for (const std::int64_t ring : {kRing2, kRing3}) {
        PressInDetail(screen, ring, "Button/BtnEquip");
        EXPECT_FALSE(ItemInfo(screen).Owner().ActiveSelf()) << "the reply closes the detail";
        EXPECT_FALSE(screen.cEquipData_Select) << "and ends the selection";
    }
    const auto positions = [&] {
        std::vector<std::string> out;
        for (const auto& s : Received("VHItem/EquipUserItem")) {
            EXPECT_EQ(Field(s, "equip_slot_index"), "99");
            out.push_back(Field(s, "equip_position"));
        }
        return out;
    };
    EXPECT_EQ(positions(), (std::vector<std::string>{"9", "9"}));
    EXPECT_EQ(Cell(Option("pvp_item_list"), 8), std::to_string(kRing1));
    EXPECT_EQ(Cell(Option("pvp_item_list"), 9), std::to_string(kRing3));
    EXPECT_EQ(Option("equip_item_list_1"), normalPage) << "the normal page stays";
    EXPECT_EQ(GX::pd->GetEquippedEquip_pvp_page(9)->equip_uid, kRing3);
    EXPECT_EQ(screen.cSlot_equipped_equip[9]->cEquipData->equip_uid, kRing3) << "the page redrew";

    // Unequipping from the equipped position sends -1; 8 is free for the next ring.
    TapPosition(screen, 8);
    PressInDetail(screen, "Button/BtnUnEquip");
    EXPECT_EQ(positions().back(), "-1");
    EXPECT_EQ(Cell(Option("pvp_item_list"), 8), "~");
    EXPECT_FALSE(GX::pd->GetEquippedEquip_pvp_page(8));
    PressInDetail(screen, kRing2, "Button/BtnEquip");
    EXPECT_EQ(positions().back(), "8");

    // The close reloads the record; the camp's hero is built from the server's copy.
    const std::size_t reloads = Reloads();
    ASSERT_TRUE(harness.Click("BtnClose"));
    EXPECT_TRUE(screen.Owner().ActiveSelf()) << "waits for the reload";
    ASSERT_TRUE(Until([&] { return !screen.Owner().ActiveSelf(); }));
    EXPECT_EQ(Reloads(), reloads + 1);
    const auto& stored = GX::pd->pvp_user_info_player->option_info.pvp_user_items;
    for (const std::int64_t ring : {kRing2, kRing3})
        EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const auto& i) { return i && i->item_uid == ring; }))
            << "the reloaded record holds the ring " << ring;
    EXPECT_TRUE(Manager()->cPlayerCamp->cHero);
    EXPECT_TRUE(ReadyContentShown());
}

TEST_F(PvpEquipLoadoutTest, ALockedPositionShowsItsNameAndTheFirstRingRowsLevel) {
    // The new player, at level 15, owns no ring: one is added to show the ring's refusal.
    PVPPopEquip& screen = Open({}, MoreRings(1));
    ASSERT_EQ(GX::pd->heroData->Level, 15);
    EXPECT_TRUE(screen.cSlot_equipped_equip[9]->obj_slot_lock->ActiveSelf());
    EXPECT_TRUE(screen.cSlot_equipped_equip[7]->obj_slot_lock->ActiveSelf()) << "shoes open at 20";
    EXPECT_FALSE(screen.cSlot_equipped_equip[6]->obj_slot_lock->ActiveSelf()) << "the necklace opens at 15";
    TapPosition(screen, 9);
    EXPECT_EQ(ToastText(), "슬롯은 영웅 레벨 25에 개방됩니다.");
    ASSERT_TRUE(harness.Click("Equip/EquipPartTab/RING"));
    PressInDetail(screen, 9000, "Button/BtnEquip");
    EXPECT_EQ(ToastText(), "반지슬롯은 영웅 레벨 25에 개방됩니다.");
    EXPECT_TRUE(Received("VHItem/EquipUserItem").empty());
    EXPECT_EQ(PVPPopEquip::GetHeroLevelToUnlock(9), 25);
    EXPECT_EQ(PVPPopEquip::GetHeroLevelToUnlock(10), 0) << "no row: always open";
}

TEST_F(PvpEquipLoadoutTest, ListsPageByAHundredUnderThePartTabsAndShareOneSortIndex) {
    // A hundred and four rings and 250 open places: no shipped account holds a second page.
    PVPPopEquip& screen = Open({}, [](Json& a) {
        MoreRings(104)(a);
        a["tbl_user_option"]["open_equip_inven_index"] = 250;
    });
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
    harness.Click("Equip/InvenTab/Tab3");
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
    // Forty rings beside the veteran's three rings, earring and necklace: more rows than the
    // view holds.
    PVPPopEquip& screen = Open(Veteran(), MoreRings(40));
    ASSERT_TRUE(harness.Click("Equip/EquipPartTab/RING"));
    ASSERT_EQ(screen.list_current_view_equip.size(), 45u);
    // The view holds four rows of five: 500 units up shows rows six to nine.
    ASSERT_TRUE(DragOverCell(screen.grid_equip.Get(), {0, 500}));
    Settle();
    bool sawLastItem = false;
    for (UIReuseScrollViewCell* cell : screen.grid_equip->CellListData()) {
        auto* slot = static_cast<PVPSlot_EquipItem*>(cell);
        if (slot->Owner().ActiveSelf() && slot->cEquipData == screen.list_current_view_equip.back()) sawLastItem = true;
    }
    EXPECT_TRUE(sawLastItem) << "the 45th, on the ninth row, is drawn";

    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    ASSERT_EQ(screen.grid_avatar->MaxCellData(), 25);
    UIReuseScrollView& costumes = *screen.scrollView_avatar.Get();
    EXPECT_TRUE(costumes.Enabled()) << "25 entries are more than the 20 that fit";
    ASSERT_TRUE(DragOverCell(screen.grid_avatar.Get(), {0, 100}));
    Settle();
    EXPECT_GE(costumes.Owner().GetTransform().LocalPosition().y, 100) << "the fifth row in view";
}

TEST_F(PvpEquipLoadoutTest, EquippedSetsAreMarkedFirstSecondAndRelicActive) {
    // The champion's PVP page wears the third set from the weapon on and the second from the
    // helm on. Its ended season pays on entry, and the reward's OK clears the way.
    EnterPvp(nullptr, Champion());
    auto* reward = engine.FindComponent<PVPPopSeasonReward>();
    ASSERT_TRUE(reward);
    ASSERT_TRUE(Until([&] { return reward->Owner().ActiveSelf() && !GX::gd->IsConnecting(); }));
    pvp_test::Tap(*reward, "Btn_OK");
    ASSERT_TRUE(Until([&] { return !reward->Owner().ActiveSelf() && !GX::gd->IsConnecting(); }));
    PVPPopEquip& screen = OpenFromReady("Button/Grid/EQUIP", &PVPPopReadyBattle::cPopEquip);
    const auto picture = [&](int p) {
        engine::Texture* t = screen.cSlot_equipped_equip[static_cast<std::size_t>(p)]->texture_equipped_set.Get();
        return t->Owner().ActiveSelf() ? t->texture : std::string("hidden");
    };
    for (const auto& [p, shown] : std::vector<std::pair<int, const char*>>{
             {0, "bg_select_1"}, {1, "bg_select_1"}, {2, "bg_select_2"}, {3, "bg_select_2"}, {4, "bg_select_1"},
             {5, "bg_select_2"}, {6, "bg_select_1"}, {7, "bg_select_2"}, {8, "bg_select_1"}})
        EXPECT_EQ(picture(p), std::string("Textures/EquipSlotEffect/") + shown) << p;
    EXPECT_EQ(picture(9), "hidden");

    // A set worn by one piece is marked only when a relic lets it count: no shipped page wears
    // one, so the page keeps one piece of each set.
    auto& page = GX::pd->equipped_pvp_equip;
    for (std::size_t p = 0; p < page.size(); ++p)
        if (p != 0 && p != 2) page[p] = nullptr;
    screen.RefreshUI();
    const auto relicMark = [](const char* set) {
        return GX::gd->GetActivatingEquipSetCount(set, true) >= 2 ? "Textures/EquipSlotEffect/bg_select_3" : "hidden";
    };
    EXPECT_EQ(picture(0), relicMark("SET_03"));
    EXPECT_EQ(picture(2), relicMark("SET_02"));
}

TEST_F(PvpEquipLoadoutTest, CostumesFitTheirPositionAndTheShapeTransferAsksTheServer) {
    PVPPopEquip& screen = Open(Veteran(), MoreCostumes);
    PVPPopEquip_AvatarInfo& info = CostumeInfo(screen);
    testing_support::ScreenHarness detail(engine, &info.Owner());
    // A wing needs the armour position: with the veteran's armour taken off the wing's cell
    // ignores its press.
    TapPosition(screen, 3);
    PressInDetail(screen, "Button/BtnUnEquip");
    ASSERT_EQ(Cell(Option("pvp_item_list"), 3), "~");
    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    TapCostume(screen, "AV_A_G01");
    ASSERT_FALSE(info.Owner().ActiveSelf()) << "no armour: the wing does not fit";
    // The detail's own check, for a detail opened before the armour went (no tap opens it now).
    screen.OpenAvatarInfo(Costume("AV_A_G01"));
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    EXPECT_EQ(ToastText(), "해당 부위에 장비를 먼저 장착해 주세요.");
    ASSERT_TRUE(detail.Click("BtnClose"));
    ASSERT_TRUE(harness.Click("BottomMenu/EQUIP"));
    PressInDetail(screen, kArmour, "Button/BtnEquip");
    ASSERT_TRUE(harness.Click("BottomMenu/AVATAR"));
    TapCostume(screen, "AV_A_G01");
    ASSERT_TRUE(info.Owner().ActiveSelf());
    Settle();
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    Settle();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(Cell(Option("pvp_avatar_list"), 10), "AV_A_G01");
    EXPECT_EQ(Field(Received("VHAvatar/EquipUserAvatar").back(), "equip_slot_index"), "99");

    // The veteran's sword is of pair type 1: a weapon costume of pair type 2 does not fit.
    ASSERT_EQ(GX::pd->GetEquippedEquip_pvp_page(0)->equip_uid, kSword);
    for (const auto& [id, fits] : std::vector<std::pair<const char*, bool>>{{"AV_A_W02", false}, {"AV_A_W04", true}, {"AV_A_W01", true}})
        EXPECT_EQ(GX::gd->IsMatchedPairType_Pvp(Costume(id).get()), fits) << id;
    screen.OpenAvatarInfo(Costume("AV_A_W02")); // its cell ignores the press: the detail's own check
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    EXPECT_EQ(ToastText(), "같은 종류의 코스튬에만 사용할 수 있습니다.");
    TapCostume(screen, "AV_A_W04");
    ASSERT_EQ(screen.cAvatarData_Select, Costume("AV_A_W04"));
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
        TapCostume(screen, pick);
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

TEST_F(PvpEquipLoadoutTest, TheServerRefusesCostumesNotOwnedOrMisplacedAndChangesNothing) {
    EnterPvp(MoreCostumes, Veteran());
    ASSERT_FALSE(HasFailure());
    const auto before = server->Account();
    const std::vector<std::function<void()>> refused{
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_R01", 99, 2); },  // not owned
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 99, 3); },  // a wing at the armour
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 99, -1); }, // not worn
        [] { VHSendManager::Instance().VHAvatarEquipUserAvatar("AV_A_G01", 7, 10); },  // no such page
        [] { VHSendManager::Instance().VHAvatarShapeTransAvatar("AV_A_G01", "AV_A_W01"); }, // another kind
        [] { VHSendManager::Instance().VHAvatarShapeTransAvatar("AV_A_G01", "AV_A_G02"); }, // not owned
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
