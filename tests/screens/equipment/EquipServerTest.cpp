// The equipment screen against the local server: equipping rings into both ring positions
// and replacing the second, taking off, the PVP loadout, the page arrows, buying inventory
// pages, and what the server refuses.
#include "EquipFixture.h"

#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "ui/PopExtentInven.h"

namespace {

// Each test acts through the screen, lets the local server answer with Settle, and then compares
// three places: the request sent, the server's account and the client's data or widgets. Pages and
// positions are numbered differently on the two sides: the client counts loadout pages from 0, the
// server from 1, while positions are the same on both. ExpectRings ties the sides together after
// an equip. Tests clear the received requests before acting, so their counts cover their own
// steps.
class EquipServerTest : public EquipTest {
protected:
    /// The detail of an owned item opened from the inventory, then its equip button.
    void EquipFromDetail(PopEquip& equip, std::int64_t uid) {
        TapItem(equip, uid);
        // A failed ASSERT leaves just this helper, not the calling test, so the caller's later
        // checks still run and may fail too.
        ASSERT_TRUE(equip.cPopEquipInfo->Owner().ActiveSelf());
        Tap("Popups/PopEquip/PopEquipInfo/Buttons/Equip");
        Settle();
    }
    /// The client's loadout positions 8 and 9 and the slot widgets agree with the server's page.
    void ExpectRings(PopEquip& equip, const std::string& field, std::int64_t eight, std::int64_t nine) {
        const auto& pd = *GX::pd;
        const auto page = equip.isTypePvp ? pd.equipped_pvp_equip
                                          : pd.equipped_slot_equip[static_cast<std::size_t>(pd.current_ui_slot_page_equip)];
        // Zero stands for an empty position here, so callers of ExpectRings pass 0 where the
        // server's text has "~".
        const auto uid = [](const std::shared_ptr<EquipData>& i) { return i ? i->equip_uid : 0; };
        EXPECT_EQ(uid(page[8]), eight);
        EXPECT_EQ(uid(page[9]), nine);
        EXPECT_EQ(uid(equip.cEquippedSlot_equip[8]->equipData), eight);
        EXPECT_EQ(uid(equip.cEquippedSlot_equip[9]->equipData), nine);
        const std::string text = ServerPage(field);
        // Skips p slashes and returns the text up to the next one. With "~/~/31/" and p = 2, the
        // start moves from 0 to 2 to 4 and the result is "31". The text must hold at least p
        // slashes.
        const auto cell = [&](int p) {
            std::size_t at = 0;
            for (int i = 0; i < p; ++i) at = text.find('/', at) + 1;
            return text.substr(at, text.find('/', at) - at);
        };
        EXPECT_EQ(cell(8), eight ? std::to_string(eight) : "~") << text;
        EXPECT_EQ(cell(9), nine ? std::to_string(nine) : "~") << text;
    }
};

TEST_F(EquipServerTest, RingsGoToEightThenNineThenReplaceNineAndComeOff) {
    GiveItems({{11, "A_RG_1"}, {12, "A_RG_2"}, {13, "A_RG_3"}});
    PopEquip& equip = OpenEquip();
    server.ClearReceived();
    // Each step gives the ring to equip and the rings then expected at positions 8 and 9: the
    // first two fill the free places, and the third replaces 9 and leaves 8 alone.
    const std::vector<std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>>> steps{
        {11, {11, 0}}, {12, {11, 12}}, {13, {11, 13}}};
    for (const auto& [uid, rings] : steps) {
        EquipFromDetail(equip, uid);
        EXPECT_FALSE(equip.cPopEquipInfo->Owner().ActiveSelf()) << "the detail closes itself";
        ExpectRings(equip, "equip_item_list_1", rings.first, rings.second);
    }
    const auto sent = Received("VHItem/EquipUserItem");
    ASSERT_EQ(sent.size(), 3u);
    // The client chooses the position and sends it, so the replacement shows up as a second
    // request for 9. Slot index 1 is client page 0.
    for (const auto& [i, position] : std::vector<std::pair<int, int>>{{0, 8}, {1, 9}, {2, 9}}) {
        EXPECT_NE(sent[i].json.find("\"equip_slot_index\":1"), std::string::npos) << sent[i].json;
        EXPECT_NE(sent[i].json.find("\"equip_position\":" + std::to_string(position)), std::string::npos)
            << sent[i].json;
    }
    // Taking the first ring off sends -1; the server empties its position.
    TapWornSlot(equip, 8);
    Tap("Popups/PopEquip/PopEquipInfo/Buttons/UnEquip");
    Settle();
    EXPECT_NE(Received("VHItem/EquipUserItem").back().json.find("\"equip_position\":-1"), std::string::npos);
    // Ring 13 stays at 9 when 8 becomes free; the rings do not move up.
    ExpectRings(equip, "equip_item_list_1", 0, 13);
    EXPECT_FALSE(GX::pd->IsEquippedEquip(GX::pd->GetEquipData(11).get()));
}

TEST_F(EquipServerTest, ThePvpViewEquipsIntoThePvpLoadoutAndItsArrowsDoNothing) {
    GiveItems({{11, "A_RG_1"}});
    PopEquip& equip = OpenEquip();
    Tap("Popups/PopEquip/SlotInfo/BtnPvp");
    EXPECT_FALSE(equip.obj_equip_slot_page->ActiveSelf());
    EXPECT_EQ(equip.txt_slotNum->text, "PVP");
    server.ClearReceived();
    EquipFromDetail(equip, 11);
    ASSERT_EQ(Received("VHItem/EquipUserItem").size(), 1u);
    // The PVP loadout has no page number of its own; 99 in the page field selects it.
    EXPECT_NE(Received("VHItem/EquipUserItem")[0].json.find("\"equip_slot_index\":99"), std::string::npos);
    ExpectRings(equip, "pvp_item_list", 11, 0);
    // The normal first page must stay untouched, as the same ring tap would have filled it outside
    // the PVP view.
    EXPECT_EQ(ServerPage("equip_item_list_1"), "");
    TapAgain("Popups/PopEquip/SlotPage/PageArrows/Prev"); // hidden with the page row
    Settle();
    EXPECT_TRUE(Received("VHUserOption/SetUserOption").empty());
}

TEST_F(EquipServerTest, TheArrowBackFromTheFirstPageSendsFiveAndTheReplyShowsPageFive) {
    PopEquip& equip = OpenEquip();
    ASSERT_EQ(GX::pd->current_ui_slot_page_equip, 0);
    server.ClearReceived();
    Tap("Popups/PopEquip/SlotPage/PageArrows/Prev");
    // Checked before Settle, while no reply has been handled. Stepping back from 0 wraps to 4,
    // which is sent as "5".
    EXPECT_EQ(GX::pd->current_ui_slot_page_equip, 4) << "the page moves before the reply";
    Settle();
    ASSERT_EQ(Received("VHUserOption/SetUserOption").size(), 1u);
    EXPECT_NE(Received("VHUserOption/SetUserOption")[0].json.find("\"option_value\":\"5\""), std::string::npos);
    EXPECT_EQ(server.Account()["tbl_user_option"].value("current_equip_slot_index", 0), 5);
    EXPECT_EQ(GX::pd->current_ui_slot_page_equip, 4);
    EXPECT_EQ(equip.txt_slotNum->text, "5");
    EXPECT_EQ(equip.trf_equipped_slot->Child(4)->GetComponent<engine::Sprite>()->spriteName, "circle_1");
    // Wraps the other way, from client page 4 to 0, and the server stores 1.
    Tap("Popups/PopEquip/SlotPage/PageArrows/Next");
    Settle();
    EXPECT_EQ(GX::pd->current_ui_slot_page_equip, 0);
    EXPECT_EQ(server.Account()["tbl_user_option"].value("current_equip_slot_index", 0), 1);
}

TEST_F(EquipServerTest, APagePurchaseTakesItsPriceOnceAndWithTooLittleOracleSendsNothing) {
    PopEquip& equip = OpenEquip();
    auto& pd = *GX::pd;
    // The server's account and the client's count are both set to 100 slots, so the purchase
    // starts from the same number on both sides.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["open_equip_inven_index"] = 100; });
    pd.openEquipInvenNum = 100;
    // The number of open pages is also the zero-based index of the first locked tab, so it can be
    // passed straight to TapPage.
    const int locked = PopEquip::OpenInvenPages();
    ASSERT_GE(locked, 1);
    SetBalance("oracle", "user_oracle", 20);
    server.ClearReceived();
    TapPage(locked);
    ASSERT_TRUE(Pop().cPopExtentInven->Owner().ActiveSelf());
    EXPECT_EQ(Pop().cPopExtentInven->txt_cost->text, "200");
    Tap("Popups/PopExtentInven/Yes");
    Settle();
    EXPECT_NE(Toast().find("부족합니다"), std::string::npos) << Toast();
    // With 20 against a price of 200 the refusal is made on the client, before a request leaves.
    EXPECT_TRUE(Received("VHUserOption/AddEquipInven").empty());

    SetBalance("oracle", "user_oracle", 500);
    TapPage(locked);
    Tap("Popups/PopExtentInven/Yes");
    TapAgain("Popups/PopExtentInven/Yes"); // the second tap finds the dialog closed
    Settle();
    EXPECT_EQ(Received("VHUserOption/AddEquipInven").size(), 1u);
    // 500 less one price of 200 leaves 300; a second charge would leave 100.
    EXPECT_EQ(ServerMoney("user_oracle"), 300);
    EXPECT_EQ(pd.oracle, 300);
    EXPECT_EQ(pd.openEquipInvenNum, 200);
    EXPECT_EQ(server.Account()["tbl_user_option"].value("open_equip_inven_index", 0), 200);
    // The purchase adds 100 slots, which is one page, so the tab that was locked opens and the
    // next becomes the first locked one.
    EXPECT_EQ(PopEquip::OpenInvenPages(), locked + 1);
    EXPECT_FALSE(equip.button_equip_inven_tab[static_cast<std::size_t>(locked)].IsLock());
    EXPECT_EQ(Toast(), "보관함이 확장되었습니다.");
    EXPECT_EQ(equip.curInvenIdx, 0) << "the current page stays";
}

TEST_F(EquipServerTest, AtThreeHundredBoughtSlotsTheLockedTabNamesTheVipRank) {
    OpenEquip();
    GX::pd->openEquipInvenNum = 300;
    server.ClearReceived();
    // Index 4 is the fifth and last page tab. With 300 slots bought, its lock leads to the rank
    // message and not to the purchase dialog.
    TapPage(4);
    EXPECT_NE(Toast().find("VIP "), std::string::npos) << Toast();
    EXPECT_FALSE(Pop().cPopExtentInven->Owner().ActiveSelf());
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(EquipServerTest, TheServerRefusesAnItemNotOwnedOrAPositionOutOfRangeAndChangesNothing) {
    GiveItems({{11, "A_RG_1"}});
    PopEquip& equip = OpenEquip();
    // The whole option record is kept, so a change to any loadout page or to the current page
    // would be noticed.
    const auto before = server.Account()["tbl_user_option"];
    // The cases are an item not owned, page 6 of 5, position 11, and -2, which lies just below the
    // -1 that takes an item off.
    for (const auto& [uid, page, position] :
         std::vector<std::tuple<std::int64_t, int, int>>{{999, 1, 8}, {11, 6, 8}, {11, 1, 11}, {11, 1, -2}}) {
        // The request is sent directly, since the screen's own buttons would not produce these
        // values.
        VHSendManager::Instance().VHItemEquipUserItem(uid, page, position);
        Settle();
        EXPECT_EQ(server.Account()["tbl_user_option"], before) << uid << " " << page << " " << position;
    }
    (void)equip;
}

} // namespace

namespace {

TEST_F(EquipServerTest, TheLockFaceChangesOnlyWithTheReply) {
    GiveItems({{21, "H_0_1"}});
    PopEquip& equip = OpenEquip();
    // Holds the same object as the player data, so the reply's effect can be read through it
    // without another lookup.
    auto item = GX::pd->GetEquipData(21);
    TapItem(equip, 21);
    PopEquipInfo& info = *equip.cPopEquipInfo;
    ASSERT_FALSE(info.spr_lock_on->Owner().ActiveSelf());
    server.ClearReceived();
    Tap("Popups/PopEquip/PopEquipInfo/Lock");
    EXPECT_FALSE(item->IsLock) << "nothing changes before the reply";
    EXPECT_FALSE(info.spr_lock_on->Owner().ActiveSelf());
    Settle();
    ASSERT_EQ(Received("VHItem/LockItem").size(), 1u);
    EXPECT_NE(Received("VHItem/LockItem")[0].json.find("\"lock_flag\":1"), std::string::npos);
    EXPECT_TRUE(item->IsLock);
    EXPECT_TRUE(info.spr_lock_on->Owner().ActiveSelf());
    EXPECT_FALSE(info.spr_lock_off->Owner().ActiveSelf());
    EXPECT_EQ(server.Account()["tbl_user_item_list"][0].value("item_islock", 0), 1);
    // The flag sent is the opposite of the item's current state, so the same button now sends 0.
    Tap("Popups/PopEquip/PopEquipInfo/Lock");
    Settle();
    EXPECT_NE(Received("VHItem/LockItem").back().json.find("\"lock_flag\":0"), std::string::npos);
    EXPECT_FALSE(item->IsLock);
}

} // namespace
