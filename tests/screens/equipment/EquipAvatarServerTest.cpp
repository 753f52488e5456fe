// The costume tab against the local server: wearing and taking off, the shape transfer, and
// the magic options (set, extract, rewrite, sell), with the account before and after, the
// busy guards of the yes steps, and what the server refuses.
#include "AvatarFixture.h"

#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "screens/equipment/EquippedSlot_avatar.h"
#include "support/JsonText.h"
#include "state/AvatarData.h"

#include <functional>

namespace {

using GameType::E_EquipType;

// Every test starts with a worn sword, helm and armour on the first page, written both into the
// local server's account and into the client's page, so that costumes can be worn over them. Tests
// then give costumes, press the layout's buttons, let the reply arrive with Settle, and compare
// the account with the client's state.
class EquipAvatarServerTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        GiveItems({{11, "W_0_21"}, {12, "A_0_1"}, {13, "H_0_1"}});
        server.EditAccount([](nlohmann::ordered_json& a) {
            // One entry per position, each closed by a slash, with "~" for an empty one: item 11
            // at position 0, nothing at 1, item 13 at 2, item 12 at 3. The account numbers pages
            // from 1, the client from 0, so this list is page 0 below.
            a["tbl_user_option"]["equip_item_list_1"] = "11/~/13/12/";
            // Scripted results for the magic roll, each a list of option=value entries. Fixing
            // them lets a test name the exact options a costume receives; the first roll takes the
            // first list.
            a["dev_avatar_magic"] = nlohmann::ordered_json::array({"6=12/7=300/1=2/", "0=40/"});
        });
        // EditAccount changes the server's side alone, so the same three items are put on the
        // client's page by hand, at the positions the list above gives them.
        auto& page = GX::pd->equipped_slot_equip[0];
        page[0] = GX::pd->GetEquipData(11);
        page[2] = GX::pd->GetEquipData(13);
        page[3] = GX::pd->GetEquipData(12);
    }
    /// Presses the confirm dialog's yes button.
    static void Yes(PopAvatarInfo& info) {
        // A fatal assertion leaves only this helper, not the calling test. When a test calls Yes
        // twice in a row, the check also proves that the dialog stays open while the first request
        // is under way.
        ASSERT_TRUE(info.cPopAskMsg->Owner().ActiveSelf());
        info.cPopAskMsg->btnYes->Click();
    }
};

// Wears two costumes at the far ends of the page, then takes one off, checking the request, the
// account's list and the drawn slots each time.
TEST_F(EquipAvatarServerTest, WearingAndTakingOffShowInTheAccountsPageAndTheSlots) {
    GiveAvatars({{"AV_A_W01"}, {"AV_A_G01"}});
    PopEquip& equip = OpenAvatarTab();
    server.ClearReceived();
    Detail(equip, "AV_A_G01");
    TapDetail("BtnEquip");
    Settle();
    Detail(equip, "AV_A_W01");
    TapDetail("BtnEquip");
    Settle();
    const auto sent = Received("VHAvatar/EquipUserAvatar");
    ASSERT_EQ(sent.size(), 2u);
    // The request carries the page counted from 1 and the position counted from 0, so the client's
    // page 0 goes out as 1 and this costume's place as 10.
    EXPECT_NE(sent[0].json.find(R"("equip_avatar_id":"AV_A_G01","equip_slot_index":1,"equip_position":10)"),
              std::string::npos)
        << sent[0].json;
    EXPECT_EQ(ServerPage("equip_avatar_list_1"), "AV_A_W01/~/~/~/~/~/~/~/~/~/AV_A_G01/");
    EXPECT_EQ(GX::pd->GetEquippedAvatar_current_page(10), Costume("AV_A_G01"));
    EXPECT_EQ(equip.cEquippedSlot_avatar[10]->avatarData, Costume("AV_A_G01"));
    EXPECT_TRUE(equip.cEquippedSlot_avatar[10]->obj_info->ActiveSelf());
    // Position 1 was never filled, so its slot must stay blank while its neighbours in the list
    // are drawn.
    EXPECT_FALSE(equip.cEquippedSlot_avatar[1]->obj_info->ActiveSelf());
    // The worn costume's detail offers the unequip button, which sends -1.
    PopAvatarInfo& info = Detail(equip, "AV_A_W01");
    EXPECT_TRUE(info.btnUnEquip->ActiveSelf());
    EXPECT_FALSE(info.btnEquip->ActiveSelf());
    TapDetail("BtnUnEquip");
    Settle();
    // The two equip requests are still recorded, so the unequip is read from the back.
    EXPECT_NE(Received("VHAvatar/EquipUserAvatar").back().json.find("\"equip_position\":-1"), std::string::npos);
    // Only position 0 goes back to "~"; the costume at position 10 keeps its place in the list.
    EXPECT_EQ(ServerPage("equip_avatar_list_1"), "~/~/~/~/~/~/~/~/~/~/AV_A_G01/");
    EXPECT_EQ(GX::pd->GetEquippedAvatar_current_page(0), nullptr);
    EXPECT_FALSE(info.Owner().ActiveSelf());
}

TEST_F(EquipAvatarServerTest, ThePvpViewWearsIntoThePvpLoadout) {
    GiveAvatars({{"AV_A_W04"}});
    // The PVP loadout is a list apart from the numbered pages, so the weapon is given to it on
    // both sides as well.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["pvp_item_list"] = "11/"; });
    GX::pd->equipped_pvp_equip[0] = GX::pd->GetEquipData(11);
    // The costume tab hides the slot row, so the PVP view is chosen on the equipment tab first.
    PopEquip& equip = OpenEquip();
    Tap("Popups/PopEquip/SlotInfo/BtnPvp");
    TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::AVATAR);
    Detail(equip, "AV_A_W04");
    TapDetail("BtnEquip");
    Settle();
    // The PVP view sends 99 where a numbered page would send its own number, and the server files
    // the costume under pvp_avatar_list.
    EXPECT_NE(Received("VHAvatar/EquipUserAvatar").back().json.find("\"equip_slot_index\":99"), std::string::npos);
    EXPECT_EQ(ServerPage("pvp_avatar_list"), "AV_A_W04/~/~/~/~/~/~/~/~/~/~/");
    // The first page's costume list was never written and is still the empty string, which shows
    // that the PVP choice did not leak into it.
    EXPECT_EQ(ServerPage("equip_avatar_list_1"), "");
    EXPECT_EQ(GX::pd->GetEquippedAvatar_pvp_page(0), Costume("AV_A_W04"));
}

// The shape button works in two steps: the first tap starts the picking, the second sends. In
// between, a tap on a costume picks a look and leaves the detail on the costume being changed.
TEST_F(EquipAvatarServerTest, TheShapeTransferSendsThePickedLookOrTheCurrentOneOnASecondTap) {
    GiveAvatars({{"AV_A_H01"}, {"AV_A_H02"}});
    PopEquip& equip = OpenAvatarTab();
    server.ClearReceived();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnShape");
    TapAvatar(equip, "AV_A_H02");
    TapDetail("BtnShape");
    EXPECT_EQ(info.eMode, PopAvatarInfo::E_Mode::Main) << "back to Main right after sending";
    Settle();
    EXPECT_EQ(ServerAvatar("AV_A_H01")["s_avatar_id"], "AV_A_H02");
    EXPECT_EQ(Costume("AV_A_H01")->S_AvatarId, "AV_A_H02");
    // The pick is cleared to "~" after sending, so the next transfer cannot reuse it by accident.
    EXPECT_EQ(equip.strSelect_AvatarShapeId, "~");
    // Twice without a pick: the current look goes again; picking its own look sends "~".
    TapDetail("BtnShape");
    TapDetail("BtnShape");
    Settle();
    TapDetail("BtnShape");
    TapAvatar(equip, "AV_A_H01");
    TapDetail("BtnShape");
    Settle();
    const auto sent = Received("VHAvatar/ShapeTransAvatar");
    // The three requests in order: the picked AV_A_H02, the same look again without a pick, and
    // "~" for the costume's own look, which removes the transfer.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[1].json.find(R"("s_avatar_id":"AV_A_H02")"), std::string::npos) << sent[1].json;
    EXPECT_NE(sent[2].json.find(R"("s_avatar_id":"~")"), std::string::npos) << sent[2].json;
    EXPECT_EQ(ServerAvatar("AV_A_H01")["s_avatar_id"], "~");
    EXPECT_EQ(Costume("AV_A_H01")->S_AvatarId, "~");
    // Hiding the detail after a transfer saves the costume attack effects.
    EXPECT_FALSE(platform::SettingsStore::Current().HasKey("avatarAttackEffect"));
    info.Close();
    EXPECT_TRUE(platform::SettingsStore::Current().HasKey("avatarAttackEffect"));
}

TEST_F(EquipAvatarServerTest, SettingMagicTakesTheOracleOnceAndGivesTheServersOptions) {
    GiveAvatars({{"AV_A_H01"}});
    // SetBalance sets the client's and the server's balance together, whereas EditAccount alone
    // makes the two disagree.
    SetBalance("oracle", "user_oracle", 1000);
    PopEquip& equip = OpenAvatarTab();
    server.ClearReceived();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnSetMagic");
    EXPECT_EQ(info.cPopAskMsg->numTxt->text, "300");
    Yes(info);
    Yes(info); // the second tap waits on the first request
    Settle();
    EXPECT_EQ(Received("VHAvatar/SetMagicOptionAvatar").size(), 1u);
    // One charge of 300 leaves 700 of the 1000; a second request getting through would have left
    // 400.
    EXPECT_EQ(ServerOracle(), 700);
    EXPECT_EQ(GX::pd->oracle, 700);
    EXPECT_EQ(ServerAvatar("AV_A_H01")["avatar_option_list"], "6=12/7=300/1=2/");
    const auto costume = Costume("AV_A_H01");
    // The reply's list is split in order, so index 1 holds the second entry, 7=300.
    EXPECT_EQ(costume->OptionIdx[1], 7);
    EXPECT_FLOAT_EQ(costume->OptionValue[1], 300);
    EXPECT_FALSE(info.cPopAskMsg->Owner().ActiveSelf());
    EXPECT_TRUE(info.obj_on_magic->ActiveSelf());
    EXPECT_EQ(Toast(), "마법을 부여했습니다.");
    // With too little oracle nothing is sent.
    SetBalance("oracle", "user_oracle", 100);
    TapDetail("BtnSetMagic");
    Settle();
    EXPECT_FALSE(info.cPopAskMsg->Owner().ActiveSelf());
    // The record was not cleared since the successful roll, so a count still at one means the
    // short balance was caught before sending.
    EXPECT_EQ(Received("VHAvatar/SetMagicOptionAvatar").size(), 1u);
}

TEST_F(EquipAvatarServerTest, ARollWithoutAnEventListPutsTheFullCostBack) {
    GiveAvatars({{"AV_A_H01"}});
    // The event runs on both sides: here for the price shown, and in the account's list below for
    // the replies and the server's charge. 30 percent off 300 gives 210.
    RunEvent("reduce_setmagic", 30);
    server.EditAccount([](nlohmann::ordered_json& a) {
        a["tbl_server_event_add_goods_list"].push_back(testing_support::ParseOrderedJson(
            R"({"event_index": 9, "end_datetime": 4102444800, "goods_type": "reduce_setmagic", "goods_add_rate": 30})"));
    });
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    EXPECT_EQ(info.txt_cost->text, "210");
    // A reply carrying the event list keeps the discounted cost ...
    TapDetail("BtnSetMagic");
    Yes(info);
    Settle();
    EXPECT_EQ(info.txt_cost->text, "210");
    EXPECT_TRUE(info.SaleIcon->ActiveSelf());
    // ... one without it shows row 19 in full and hides the sale mark.
    server.EditAccount([](nlohmann::ordered_json& a) { a.erase("tbl_server_event_add_goods_list"); });
    TapDetail("BtnSetMagic");
    Yes(info);
    Settle();
    EXPECT_EQ(info.txt_cost->text, "300");
    EXPECT_FALSE(info.SaleIcon->ActiveSelf());
    // The first roll was charged 210 and the second, after the event was erased, the full 300,
    // which leaves 4490 of 5000.
    EXPECT_EQ(ServerOracle(), 5000 - 210 - 300) << "the server charges the discount while its event runs";
}

TEST_F(EquipAvatarServerTest, ARefusedRollKeepsTheDialogOpenAndChangesNothing) {
    GiveAvatars({{"AV_A_H01", "7=100/"}});
    PopEquip& equip = OpenAvatarTab();
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnSetMagic");
    // The server holds less oracle than the client believes.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_oracle"] = 10; });
    // Taken after the balance is cut, so the comparison shows only what the refused roll did.
    const auto before = server.Account();
    Yes(info);
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_avatar_list"], before["tbl_user_avatar_list"]);
    EXPECT_EQ(ServerOracle(), 10);
    // A successful roll closes the dialog; a refused one leaves it open, and the costume keeps its
    // old option 7.
    EXPECT_TRUE(info.cPopAskMsg->Owner().ActiveSelf());
    EXPECT_EQ(Costume("AV_A_H01")->OptionIdx[0], 7);
}

TEST_F(EquipAvatarServerTest, ExtractRewriteAndSellMoveTheOptionsAsTheRepliesSay) {
    GiveAvatars({{"AV_A_H01", "7=100/6=10/"}, {"AV_A_H02"}});
    GiveOptions({{90000000001, 1, "6=5/"}});
    SetBalance("oracle", "user_oracle", 2000);
    PopEquip& equip = OpenAvatarTab();
    // Extract: the costume's options become a new option of its slot, for row 48's oracle.
    PopAvatarInfo& info = Detail(equip, "AV_A_H01");
    TapDetail("BtnExtract");
    EXPECT_EQ(info.eMode, PopAvatarInfo::E_Mode::Magic);
    EXPECT_EQ(info.cPopAskMsg->numTxt->text, "500");
    Yes(info);
    Settle();
    EXPECT_EQ(ServerOracle(), 1500);
    EXPECT_EQ(ServerAvatar("AV_A_H01")["avatar_option_list"], "");
    const auto options = server.Account()["tbl_user_avatar_option_list"];
    ASSERT_EQ(options.size(), 2u);
    // The new option's type is the position of the costume it came from, 2 for a helm. The same
    // number decides which costumes it may be written onto.
    EXPECT_EQ(options[1]["option_type"], 2);
    EXPECT_EQ(options[1]["avatar_option_list"], "7=100/6=10/");
    ASSERT_EQ(GX::pd->avatarOptionList.size(), 2u);
    EXPECT_FALSE(GameData::IsAvatarMagic(Costume("AV_A_H01").get()));
    // The player owns two options, but the list is filtered by the slot of the costume in the
    // detail, so the one of type 1 is left out.
    ASSERT_EQ(equip.list_inventory_view_avatarOption.size(), 1u) << "only helm options show";
    const auto extracted = equip.list_inventory_view_avatarOption.front();
    // Rewrite onto the other helm: the option is used up.
    Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven");
    info.Close();
    PopAvatarInfo& other = Detail(equip, "AV_A_H02");
    Tap("Popups/PopEquip/PopAvatarInfo/BtnMagicInven");
    TapOption(equip, extracted);
    TapDetail("BtnRewrite");
    Yes(other);
    Settle();
    EXPECT_EQ(ServerAvatar("AV_A_H02")["avatar_option_list"], "7=100/6=10/");
    EXPECT_EQ(server.Account()["tbl_user_avatar_option_list"].size(), 1u);
    EXPECT_EQ(Costume("AV_A_H02")->OptionIdx[0], 7);
    // The extracted option was spent on the rewrite; the one left is the type 1 option given at
    // the start.
    EXPECT_EQ(GX::pd->avatarOptionList.size(), 1u);
    EXPECT_EQ(equip.GetSelected_AvatarAddingOption(), nullptr);
    // An option of another slot is refused before any dialog.
    auto& pd = *GX::pd;
    auto loose = pd.avatarOptionList.front();
    // Set directly because the helm's list does not show this option, so no tap could select it.
    equip.cSelect_AvataOption = loose;
    ClearToast();
    TapDetail("BtnRewrite");
    EXPECT_EQ(Toast(), "같은 종류의 코스튬에만 사용할 수 있습니다.");
    EXPECT_FALSE(other.cPopAskMsg->Owner().ActiveSelf());
    // Sell: the option goes, row 49's oracle comes; a double tap sells once.
    TapDetail("BtnSell");
    EXPECT_EQ(other.cPopAskMsg->numTxt->text, "1000");
    Yes(other);
    Yes(other);
    Settle();
    EXPECT_EQ(Received("VHAvatar/SellAvatarMagicOption").size(), 1u);
    EXPECT_TRUE(server.Account()["tbl_user_avatar_option_list"].empty());
    EXPECT_TRUE(pd.avatarOptionList.empty());
    // 1500 were left after the extraction, the rewrite cost nothing, and one sale adds 1000. A
    // second sale would have shown 3500.
    EXPECT_EQ(ServerOracle(), 2500);
    EXPECT_EQ(pd.oracle, 2500);
}

TEST_F(EquipAvatarServerTest, TheServerRefusesWhatDoesNotHoldAndChangesNothing) {
    GiveAvatars({{"AV_A_H01"}, {"AV_A_R01", "7=100/"}});
    GiveOptions({{90000000001, 1, "6=5/"}});
    // 100 is below both the 300 for a roll and the 500 for an extraction, so the server has to
    // refuse each on price.
    SetBalance("oracle", "user_oracle", 100);
    OpenAvatarTab();
    // The requests go straight to the send manager, past the tab's own checks, so that the
    // server's rules are what is tested.
    auto& send = VHSendManager::Instance();
    const std::vector<std::pair<const char*, std::function<void()>>> refused{
        {"a costume not owned", [&] { send.VHAvatarEquipUserAvatar("AV_A_W01", 1, 0); }},
        {"a position not its own", [&] { send.VHAvatarEquipUserAvatar("AV_A_H01", 1, 3); }},
        {"a page out of range", [&] { send.VHAvatarEquipUserAvatar("AV_A_H01", 6, 2); }},
        {"a look not owned", [&] { send.VHAvatarShapeTransAvatar("AV_A_H01", "AV_A_H02"); }},
        {"a look of another slot", [&] { send.VHAvatarShapeTransAvatar("AV_A_H01", "AV_A_R01"); }},
        {"magic without the oracle", [&] { send.VHAvatarSetMagicOptionAvatar("AV_A_H01"); }},
        {"extracting no magic", [&] { send.VHAvatarExtractMagicOption("AV_A_H01"); }},
        {"extracting without the oracle", [&] { send.VHAvatarExtractMagicOption("AV_A_R01"); }},
        {"an option of another slot", [&] { send.VHAvatarEquipAvatarOption("AV_A_H01", 90000000001); }},
        {"an option not owned", [&] { send.VHAvatarSellAvatarMagicOption(123); }},
    };
    for (const auto& [what, request] : refused) {
        // A fresh snapshot per case ties a change to the request that made it, and comparing the
        // whole account also catches side effects outside the costume lists.
        const auto before = server.Account();
        request();
        Settle();
        EXPECT_EQ(server.Account(), before) << what;
    }
}

TEST_F(EquipAvatarServerTest, TheCostumeTabShowsItsPageLabelArrowsHeroPointAndCount) {
    GiveAvatars({{"AV_A_W01"}, {"AV_A_G01"}});
    OpenEquip();
    ASSERT_TRUE(screen.Click("Popups/PopEquip/StatTabs/Avatar"));
    Settle();
    EXPECT_FALSE(screen.Active("Popups/PopEquip/SlotInfo")) << "the equipment loadout stays hidden";
    EXPECT_FALSE(screen.Active("Popups/PopEquip/Equip"));
    EXPECT_EQ(screen.Text("Popups/PopEquip/SlotPage/SlotNum"), "1");
    EXPECT_FALSE(screen.Text("Popups/PopEquip/SlotPage/HeroPoint").empty());
    EXPECT_EQ(screen.Text("Popups/PopEquip/Count"), "2/2");
    EXPECT_TRUE(screen.Active("Popups/PopEquip/SlotPage/PageArrows/Dots"));
    ASSERT_TRUE(screen.Click("Popups/PopEquip/SlotPage/PageArrows/Next"));
    Settle();
    EXPECT_EQ(screen.Text("Popups/PopEquip/SlotPage/SlotNum"), "2");
}

TEST_F(EquipAvatarServerTest, APageTurnInTheCostumeTabRebuildsTheCostumeListBeforeRedrawing) {
    GiveAvatars({{"AV_A_W01"}, {"AV_A_G01"}});
    PopEquip& equip = OpenAvatarTab();
    Settle();
    const std::string before = screen.Text("Popups/PopEquip/Count");
    // A costume the list has not taken in yet: only a rebuild counts it.
    auto extra = std::make_shared<AvatarData>(*GX::pd->avatarItemList.front());
    GX::pd->avatarItemList.push_back(extra);
    Tap("Popups/PopEquip/SlotPage/PageArrows/Next");
    Settle();
    // Turning the page saves the chosen page through a single user option request, and the redraw
    // follows from it.
    ASSERT_EQ(Received("VHUserOption/SetUserOption").size(), 1u);
    EXPECT_NE(screen.Text("Popups/PopEquip/Count"), before);
    // Compares pointers, not contents, so the rebuilt list must hold this very object, at its end.
    EXPECT_EQ(equip.list_inventory_view_avatar_data.back(), extra);
}

} // namespace
