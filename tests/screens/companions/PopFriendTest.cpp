// The companion screen against the local server: inventory pages, tabs, sort, marks and
// the party-editing requests.
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/PopFriend.h"

#include "../social/SocialFixture.h"
#include "FriendCellTap.h"
#include "data/tables/UnitTables.h"
#include "app/wiring/CompanionLinksInstall.h"
#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PreLoader.h"
#include "app/wiring/RelicLinksInstall.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/relics/RelicLinks.h"
#include "net/VHSendManager.h"
#include "state/FriendData.h"
#include "ui/PopExtentInven.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"
#include "support/JsonText.h"
#include "engine/ui/Controls.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace {

// Drives the companion screen by taps on scene paths and reads the result from its labels, marks
// and lists. Tests that care about the inventory call Lobby() first, then clear friendItemList and
// add their own companions, and only then Open(). Open, Tap and the helpers built on Tap assert
// inside void functions, so a failed ASSERT leaves the helper and not the test that called it.
class PopFriendTest : public SocialTest {
protected:
    PopFriend& Screen() { return *Pop().cPopFriend; }

    // Adds a companion on the client only. A test whose request has to be accepted by the server
    // needs the unit in the account as well, see GiveFriend. Tests set Rank or IsLock on the
    // returned pointer after the add and count on the inventory seeing the change.
    std::shared_ptr<FriendData> AddFriend(std::int64_t uid, int grade, std::string unitId = "F_1") {
        auto unit = std::make_shared<FriendData>();
        unit->unit_uid = uid;
        unit->Grade = grade;
        unit->UnitId = std::move(unitId);
        // Zero-padded, so that the name order is the uid order.
        const std::string digits = std::to_string(uid);
        // Uid 7 becomes "u0007" and 250 becomes "u0250". The size check comes before the
        // subtraction because both sides are unsigned: five digits would wrap to a huge padding
        // length.
        unit->Name = "u" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
        GX::pd->AddFriendItem(unit);
        return unit;
    }
    /// Opens the screen by the lobby's companion button.
    void Open() {
        // Set before the tap, since the inventory lists nothing while this pointer is null.
        GX::gd->AdvatureData = std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>();
        ASSERT_TRUE(screen.Click("UI/Menu/Friend"));
        engine.Frame();
        engine.AdvanceSeconds(0.5); // the opening tween
        ASSERT_TRUE(Screen().Owner().ActiveSelf());
    }
    /// Taps the button at the path below the screen.
    void Tap(const std::string& path) { ASSERT_TRUE(screen.Click("Popups/PopFriend/" + path)) << path; }
    void GradeTab(int index) { Tap("GradeTabs/Tab" + std::to_string(index)); }
    void InvenTab(int index) { Tap("InvenTabs/Tab" + std::to_string(index)); }
    void PartySlot(int position) { Tap("Party/Slot" + std::to_string(position)); }
    void Cell(std::int64_t uid) { companion_test::TapFriendCell(Screen(), uid); }
    std::string Total() { return screen.Text("Popups/PopFriend/Total"); }
    /// Whether the cell showing the companion shows its new mark.
    bool NewMarkOf(std::int64_t uid) {
        for (auto* c : Screen().grid_inventory_slots->CellListData())
            if (auto* cell = dynamic_cast<FriendItem*>(c); cell && cell->friendData && cell->friendData->unit_uid == uid)
                return cell->obj_new_mark->ActiveSelf();
        // Returning false alone would let an EXPECT_FALSE pass for a companion that no cell shows,
        // so the miss is recorded as a failure too.
        ADD_FAILURE() << "no cell shows " << uid;
        return false;
    }
};

TEST_F(PopFriendTest, PagesHoldAHundredOfTheGradeTabAndLockPastTheCapacity) {
    Lobby();
    GX::pd->friendItemList.clear();
    // Uids 1 to 250 share one grade and so one tab; uid 999 is the only companion for tab 0.
    for (int i = 1; i <= 250; ++i) AddFriend(i, 4);
    AddFriend(999, 2);
    // At a hundred slots per page this opens tabs 0 to 3, so the empty fourth page can be visited
    // instead of being refused as locked.
    GX::pd->openFriendInvenNum = 400;
    Open();
    auto& pop = Screen();
    EXPECT_EQ(Total(), "1/100") << "grade tab 0 holds grades 1 to 3 only";
    GradeTab(1);
    // The total counts the page shown, not the whole grade tab: 250 companions split into 100,
    // 100, 50 and 0.
    for (auto [page, total] : std::vector<std::pair<int, std::string>>{{0, "100/100"}, {1, "100/100"}, {2, "50/100"}, {3, "0/100"}}) {
        InvenTab(page);
        EXPECT_EQ(Total(), total) << "page " << page;
    }
    InvenTab(2);
    // Pages 0 and 1 take the first 200, so page 2 begins at the 201st, which the padded names make
    // uid 201.
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 201);

    // Capacity 200 leaves tabs 0 and 1 open; a tap on tab 2 keeps the page.
    GX::pd->openFriendInvenNum = 200;
    // Leaves page 2 before the lock is tested, so that the index 0 expected below shows the tap on
    // tab 2 was refused. The tabs are then redrawn by hand because the capacity was changed behind
    // the screen's back.
    InvenTab(0);
    pop.RefreshUI_InvenTab();
    EXPECT_FALSE(screen.Active("Popups/PopFriend/InvenTabs/Tab1/Lock"));
    EXPECT_TRUE(screen.Active("Popups/PopFriend/InvenTabs/Tab2/Lock"));
    InvenTab(2);
    EXPECT_EQ(pop.current_inven_tab_index, 0);

    // Without the expedition board nothing is listed.
    GX::gd->AdvatureData.reset();
    pop.RefreshUI_inventory();
    EXPECT_EQ(Total(), "0/100");
}

TEST_F(PopFriendTest, SortCyclesFromRankAndNewMarksLastUntilClose) {
    Lobby();
    GX::pd->friendItemList.clear();
    // The values give each checked order its own leader: uid 2 has the highest rank, uid 1 the
    // highest grade. Uid 3 has the lowest grade, so it can lead the opening list only by being
    // new.
    AddFriend(1, 3)->Rank = 1;
    AddFriend(2, 2)->Rank = 5;
    auto fresh = AddFriend(3, 1);
    GX::gd->newFriendItemList = {fresh};
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    Open();
    auto& pop = Screen();
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 3) << "the new companion comes first";
    EXPECT_TRUE(NewMarkOf(3));
    EXPECT_FALSE(NewMarkOf(1));
    EXPECT_TRUE(PopFriend::IsNotiOn_Main());
    NoticeManager::Instance().RefreshNoti_Friend();
    EXPECT_TRUE(screen.Active("UI/Menu/Friend/Noti")) << "the lobby's companion dot";

    // The first tap already leaves the new companion behind: rank 5 puts uid 2 in front of uid 3.
    // Three taps run the whole cycle of rank, name and grade.
    Tap("Sort");
    EXPECT_EQ(Toast(), "랭크순으로 정렬했습니다.");
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 2);
    Tap("Sort");
    EXPECT_EQ(Toast(), "이름순으로 정렬했습니다.");
    Tap("Sort");
    EXPECT_EQ(Toast(), "등급순으로 정렬했습니다.");
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 1);

    // Closing is what ends the new state. The dot and the cell mark are checked only after the
    // close has had time to run, and the cell mark on a reopened screen.
    Tap("Close");
    Wait();
    engine.AdvanceSeconds(1);
    engine.Frame();
    EXPECT_FALSE(PopFriend::IsNotiOn_Main());
    NoticeManager::Instance().RefreshNoti_Friend();
    EXPECT_FALSE(screen.Active("UI/Menu/Friend/Noti"));
    Open();
    EXPECT_FALSE(NewMarkOf(3));
}


// Adds the server's side of the party, so that a test can compare both sides after each request.
// ServerPage counts pages from 1 and ClientPage from 0: ServerPage(1) belongs with ClientPage(0).
class PopFriendPartyTest : public PopFriendTest {
protected:
    /// A companion the server's account and the client both own.
    std::shared_ptr<FriendData> GiveFriend(std::int64_t uid, const std::string& unitId) {
        // The server gets its own row with the same uid and unit id as the client's companion,
        // because the requests name a companion by its uid.
        server.EditAccount([&](nlohmann::ordered_json& a) {
            auto row = testing_support::ParseOrderedJson(R"({"user_index": 1001, "unit_uid": 0, "unit_id": "",
                "unit_level": 1, "unit_rank": 1, "unit_is_lock": 0, "unit_rebirth_level": 0, "unit_attack": 100,
                "unit_attack_delay": 1, "unit_defense": 10, "unit_health": 100, "unit_reforge_count": 0,
                "unit_wait_reforge_value": ""})");
            row["unit_uid"] = uid;
            row["unit_id"] = unitId;
            a["tbl_user_friend_list"].push_back(std::move(row));
        });
        return AddFriend(uid, 2, unitId);
    }
    // Returns a copy, so a result kept before a request can be compared with the record after it.
    nlohmann::ordered_json ServerOption() { return server.Account()["tbl_user_option"]; }
    std::string ServerPage(int page) {
        return ServerOption().value("equip_friend_list_" + std::to_string(page), std::string());
    }
    /// The client's party page as the server writes it.
    static std::string ClientPage(int page) {
        // Uid 81 alone at position 1 gives "~/81/~/~/~/~/": a tilde for an empty position and a
        // slash after the last one too.
        std::string text;
        for (const auto& unit : GX::pd->equipped_slot_friend[static_cast<std::size_t>(page)])
            text += (unit ? std::to_string(unit->unit_uid) : "~") + "/";
        return text;
    }
    // The cell has to come first, as a tap on an empty slot with nothing picked sends nothing.
    // Positions count from 0.
    void Place(PopFriend& pop, std::int64_t uid, int position) {
        Cell(uid);
        PartySlot(position);
        Wait();
    }
};

TEST_F(PopFriendPartyTest, PartyEditingSendsThePageAndTakeOutAsZeroes) {
    Lobby();
    GX::pd->friendItemList.clear();
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["equip_friend_list_1"] = ""; });
    GiveFriend(77, "F_001");
    Open();
    auto& pop = Screen();
    GX::pd->current_ui_slot_page_friend = 0;
    Tap("Party/SetParty");
    EXPECT_TRUE(screen.Active("Popups/PopFriend/Party/Ok"));
    EXPECT_FALSE(screen.Active("Popups/PopFriend/Party/SetParty"));
    server.ClearReceived();
    PartySlot(2);
    EXPECT_TRUE(Received("VHFriend/SetEquip").empty()) << "nothing picked";
    Cell(77);
    EXPECT_EQ(pop.friend_uid_selected, 77);
    PartySlot(2);
    // Both taps come before Wait(), so the second finds the request still open. The single request
    // expected below must be the one for position 2.
    PartySlot(3); // a second tap while the first is in flight
    Wait();
    auto sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    auto body = testing_support::ParseJson(sent[0].json);
    EXPECT_EQ(body["equip_unit_uid"], 77);
    // The request counts pages from 1 but positions from 0: client page 0 is sent as 1, while
    // position 2 stays 2.
    EXPECT_EQ(body["equip_slot_index"], 1);
    EXPECT_EQ(body["equip_position_index"], 2);
    EXPECT_EQ(body["equip_flag"], 1);

    server.ClearReceived();
    PartySlot(2); // the companion placed there: taken out
    Wait();
    sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    body = testing_support::ParseJson(sent[0].json);
    EXPECT_EQ(body["equip_position_index"], 0);
    // Position 0 is also a real slot, so it is the flag that tells taking out from placing.
    EXPECT_EQ(body["equip_flag"], 0);

    // Page 0 back: the player state moves to page 4 at the tap and the request asks for page 5;
    // the screen shows the new page with the reply.
    const auto dot = [&](int page) { return screen.SpriteName("Popups/PopFriend/Party/Dots/Dot" + std::to_string(page)); };
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopFriend/Party/Prev"));
    EXPECT_EQ(GX::pd->current_ui_slot_page_friend, 4);
    EXPECT_EQ(dot(0), "circle_1") << "the old page until the reply";
    Wait();
    sent = Received("VHUserOption/SetUserOption");
    ASSERT_EQ(sent.size(), 1u);
    body = testing_support::ParseJson(sent[0].json);
    EXPECT_EQ(body["option_name"], "current_friend_slot_index");
    // The value travels as text and counts from 1, so client page 4 is sent as "5".
    EXPECT_EQ(body["option_value"], "5");
    EXPECT_EQ(GX::pd->current_ui_slot_page_friend, 4);
    EXPECT_EQ(dot(4), "circle_1");

    // A refused request leaves the page moved until the next option record.
    devserver::Fault refuse;
    refuse.rcode = -1;
    refuse.error_level = 0;
    server.SetFault("VHUserOption/SetUserOption", refuse);
    ASSERT_TRUE(screen.Click("Popups/PopFriend/Party/Next"));
    Wait();
    // Next wraps from page 4 to 0. The page moves at the tap, ahead of the reply, so the refusal
    // has nothing to hold back.
    EXPECT_EQ(GX::pd->current_ui_slot_page_friend, 0);
}

TEST_F(PopFriendPartyTest, PlacingTakingOutAndEmptyingAPageKeepServerAndClientAgreeing) {
    Lobby();
    GX::pd->friendItemList.clear();
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["equip_friend_list_1"] = ""; });
    GiveFriend(81, "F_004"); // F_004 may stand once per page
    GiveFriend(82, "F_004");
    auto plain = GiveFriend(83, "F_001");
    // TryAdd does not replace a row that is already there, so the old one has to go first for
    // max_count 1 to take effect.
    GX::gd->dicUnitFriendDB.Remove("F_004");
    FriendDB once;
    once.unit_id = "F_004";
    once.data_name = "성기사";
    once.max_count = 1;
    GX::gd->dicUnitFriendDB.TryAdd("F_004", once);
    Open();
    auto& pop = Screen();
    Tap("Party/SetParty");
    server.ClearReceived();

    Place(pop, 81, 1);
    EXPECT_EQ(ServerPage(1), "~/81/~/~/~/~/");
    EXPECT_EQ(ClientPage(0), ServerPage(1));
    EXPECT_EQ(pop.cPartySlotList[1]->friendData->unit_uid, 81);
    EXPECT_EQ(Toast(), "[ff0000ff]성기사[-]는 파티구성에 하나만 장착할 수 있습니다.") << "shown after a placement too";

    // A second F_004 on the same page is refused before sending; on another page it is allowed.
    server.ClearReceived();
    // The placement of 81 left the very text expected next. Without emptying the label, the check
    // would pass on the old message.
    screen.Find("UI/LineMsg/Text")->GetComponent<engine::Label>()->text.clear();
    // The limit goes by unit id, not by uid: 82 is another companion, but shares F_004 with 81.
    Place(pop, 82, 2);
    EXPECT_TRUE(Received("VHFriend/SetEquip").empty());
    EXPECT_EQ(Toast(), "[ff0000ff]성기사[-]는 파티구성에 하나만 장착할 수 있습니다.");
    EXPECT_EQ(ServerPage(1), "~/81/~/~/~/~/");

    Tap("Party/Next");
    Wait();
    // The account's key is spelled differently from the option name in the request. It must be
    // matched letter for letter, since value() returns the default 0 for a key it does not find.
    EXPECT_EQ(ServerOption().value("currrent_friend_slot_Index", 0), 2);
    EXPECT_EQ(GX::pd->current_ui_slot_page_friend, 1);
    Place(pop, 82, 0);
    EXPECT_EQ(ServerPage(2), "82/~/~/~/~/~/");
    EXPECT_EQ(ClientPage(1), ServerPage(2));

    // A refusal (position 5 is locked at the account's hero level) changes neither side.
    const auto before = ServerOption();
    Place(pop, 83, 5);
    // Counted since the last clear: the placement of 82 and this one. The second request did go
    // out, so the refusal is the server's and not the screen's.
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 2u);
    EXPECT_EQ(ServerOption(), before);
    EXPECT_EQ(ClientPage(1), "82/~/~/~/~/~/");
    if (popup) popup->Owner().SetActive(false);

    // Taking out sends position 0 and flag 0 and empties the companion's position.
    Place(pop, 83, 3);
    EXPECT_EQ(ServerPage(2), "82/~/~/83/~/~/");
    PartySlot(3);
    Wait();
    EXPECT_EQ(ServerPage(2), "82/~/~/~/~/~/");
    EXPECT_EQ(ClientPage(1), ServerPage(2));

    // Unparty-all empties only the page shown.
    Tap("Party/UnpartyAll");
    Wait();
    EXPECT_EQ(ServerPage(2), "~/~/~/~/~/~/");
    EXPECT_EQ(ServerPage(1), "~/81/~/~/~/~/");
    EXPECT_EQ(ClientPage(1), ServerPage(2));
    EXPECT_EQ(ClientPage(0), ServerPage(1));
    EXPECT_FALSE(pop.cPartySlotList[0]->friendData);
}

TEST_F(PopFriendTest, CellsShowTheCurrentPartyCyanAnotherPartyRedAndTheLockOnlyOutsideParties) {
    Lobby();
    GX::pd->friendItemList.clear();
    auto& pd = *GX::pd;
    pd.current_ui_slot_page_friend = 0;
    // Parties and the PvP line-up start empty, so each label below comes from the assignments that
    // follow. They are made before Open(), which draws the cells from them.
    pd.equipped_slot_friend = {};
    pd.equipped_pvp_friend = {};
    auto current = AddFriend(1, 2);
    auto other = AddFriend(2, 2);
    auto pvp = AddFriend(3, 2);
    auto locked = AddFriend(4, 2);
    auto lockedInParty = AddFriend(5, 2);
    locked->IsLock = lockedInParty->IsLock = true;
    pd.equipped_slot_friend[0][0] = current;
    pd.equipped_slot_friend[0][1] = lockedInParty;
    pd.equipped_slot_friend[3][2] = other;
    pd.equipped_pvp_friend[0] = pvp;
    Open();
    const auto cellOf = [&](std::int64_t uid) -> FriendItem* {
        for (auto* c : Screen().grid_inventory_slots->CellListData())
            if (auto* cell = dynamic_cast<FriendItem*>(c); cell && cell->friendData && cell->friendData->unit_uid == uid)
                return cell;
        return nullptr;
    };
    const auto cyan = engine::Color::FromBytes(0, 244, 255, 255);
    const auto red = engine::Color::FromBytes(255, 0, 79, 255);
    struct Case {
        std::int64_t uid;
        bool label;
        engine::Color color;
        bool lock;
    };
    // Page 0 is the current party, page 3 and the PvP line-up count as another. Uid 5 is locked
    // and in the current party: the label shows and the lock gives way.
    for (const Case& c : std::vector<Case>{{1, true, cyan, false},
                                           {2, true, red, false},
                                           {3, true, red, false},
                                           {4, false, {}, true},
                                           {5, true, cyan, false}}) {
        SCOPED_TRACE(c.uid);
        FriendItem* cell = cellOf(c.uid);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lb_equipped->Owner().ActiveSelf(), c.label);
        // Uid 4 shows no label, so its row's colour is only a default and is not compared.
        if (c.label) {
            EXPECT_EQ(cell->lb_equipped->color, c.color);
        }
        EXPECT_EQ(cell->obj_lock_mark->ActiveSelf(), c.lock);
    }
}

TEST_F(PopFriendPartyTest, ALockedPageTabBuysAHundredSlotsOnceAndTooLittleOracleSendsNothing) {
    Lobby();
    SetGlobal(26, "200");
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    auto& pd = *GX::pd;
    // Sets both sides alike. The screen decides from the client's balance whether to send at all,
    // and the server charges its own.
    const auto balance = [&](std::int64_t oracle) {
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user"]["user_oracle"] = oracle;
            a["tbl_user_option"]["open_friend_inven_index"] = 100;
        });
        pd.oracle = static_cast<std::int32_t>(oracle);
        pd.openFriendInvenNum = 100;
    };
    balance(150);
    Open();
    auto& pop = Screen();
    // With 100 slots only tab 0 is open, so this is tab 1, the one the purchase opens.
    const int locked = pop.GetOpenedInvenTabIndex() + 1;
    ASSERT_TRUE(pop.IsLockedInvenTab(locked));
    server.ClearReceived();
    InvenTab(locked);
    auto& confirm = *Pop().cPopExtentInven;
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    EXPECT_EQ(confirm.txt_cost->text, "200");
    ASSERT_TRUE(screen.Click("Popups/PopExtentInven/Yes"));
    Wait();
    EXPECT_NE(Toast().find("부족합니다"), std::string::npos) << Toast();
    EXPECT_TRUE(Received("VHUserOption/AddFriendInven").empty());

    balance(500);
    InvenTab(locked);
    ASSERT_TRUE(screen.Click("Popups/PopExtentInven/Yes"));
    // Tapped on the button itself because a refused tap is the expected result here. It comes
    // before Wait(), while the first purchase is still unanswered.
    EXPECT_FALSE(screen.Find("Popups/PopExtentInven/Yes")->GetComponent<engine::Button>()->Tap())
        << "the second tap finds the dialog closed";
    Wait();
    EXPECT_EQ(Received("VHUserOption/AddFriendInven").size(), 1u);
    // 500 less the cost of 200. The slots go from 100 to 200, and client and server must agree on
    // both numbers.
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", 0), 300);
    EXPECT_EQ(ServerOption().value("open_friend_inven_index", 0), 200);
    EXPECT_EQ(pd.oracle, 300);
    EXPECT_EQ(pd.openFriendInvenNum, 200);
    EXPECT_FALSE(pop.IsLockedInvenTab(locked));
    EXPECT_EQ(pop.current_inven_tab_index, 0) << "the page shown stays";

    // The server sells no slot past 300 bought; the screen names the VIP rank instead.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["open_friend_inven_index"] = 300; });
    const auto before = server.Account();
    // Sent past the screen, whose client still holds 200 slots, to reach the server's own limit.
    // Comparing the whole account shows that no oracle was taken either.
    VHSendManager::Instance().VHUserOptionAddFriendInven();
    Wait();
    EXPECT_EQ(server.Account(), before);
    if (popup) popup->Owner().SetActive(false);
    // Now the client knows of 300 slots too, so the tap on tab 3 is stopped on the screen and no
    // request of any kind goes out.
    pd.openFriendInvenNum = 300;
    server.ClearReceived();
    InvenTab(pop.GetOpenedInvenTabIndex() + 1);
    EXPECT_NE(Toast().find("VIP "), std::string::npos) << Toast();
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(PopFriendTest, TabDotsGoOutOnlyWithTheBadgeOptionAndClosingResetsTheWaitIndicator) {
    MainScene& lobby = Lobby();
    app::InstallRelicLinks();
    app::InstallCompanionLinks();
    auto& option = NoticeManager::Instance().isNotiOptionOn;
    auto& pop = Screen();
    auto& dot = engine.GetScenes().Active().CreateObject("TabDot");
    // RefreshNoti has to step over the empty handle and still reach the dot behind it.
    pop.noti_contents = {{}, engine::Handle<engine::GameObject>(&dot)}; // an empty entry first
    option = false;
    pop.RefreshNoti();
    EXPECT_TRUE(dot.ActiveSelf()) << "the option off: left as it is";
    option = true;
    pop.RefreshNoti();
    EXPECT_FALSE(dot.ActiveSelf());
    pop.noti_contents.clear();

    Open();
    // Set by hand to a state other than NONE, so that the NONE after the tap can only come from
    // closing.
    lobby.preLoader->netState = PreLoader::E_NetState::FRIEND_SELL;
    Tap("Close");
    EXPECT_EQ(lobby.preLoader->netState, PreLoader::E_NetState::NONE);
    // The hooks are static and outlive this test, so they are taken down for the tests that run
    // after it.
    RelicLinks::Reset();
    PopFriend::resetWaitIndicator = nullptr;
    PopFriendInfo::openInfoDetail = nullptr;
}

} // namespace
