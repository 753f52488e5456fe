// The companion screen against the local server: inventory pages, tabs, sort, marks and
// the party-editing requests.
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/PopFriend.h"

#include "../social/SocialFixture.h"
#include "state/FriendData.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"

#include <nlohmann/json.hpp>

namespace {

class PopFriendTest : public SocialTest {
protected:
    PopFriend& Screen() { return *Pop().cPopFriend; }

    std::shared_ptr<FriendData> AddFriend(std::int64_t uid, int grade, std::string unitId = "F_1") {
        auto unit = std::make_shared<FriendData>();
        unit->unit_uid = uid;
        unit->Grade = grade;
        unit->UnitId = std::move(unitId);
        // Zero-padded, so that the name order is the uid order.
        const std::string digits = std::to_string(uid);
        unit->Name = "u" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
        GX::pd->AddFriendItem(unit);
        return unit;
    }
    void Open() {
        GX::gd->AdvatureData = std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>();
        Screen().Owner().SetActive(true);
        engine.Frame();
    }
    std::string Total() { return screen.Text("Popups/PopFriend/Total"); }
    /// Whether the cell showing the companion shows its new mark.
    bool NewMarkOf(std::int64_t uid) {
        for (auto* c : Screen().grid_inventory_slots->CellListData())
            if (auto* cell = dynamic_cast<FriendItem*>(c); cell && cell->friendData && cell->friendData->unit_uid == uid)
                return cell->obj_new_mark->ActiveSelf();
        ADD_FAILURE() << "no cell shows " << uid;
        return false;
    }
};

TEST_F(PopFriendTest, PagesHoldAHundredOfTheGradeTabAndLockPastTheCapacity) {
    Lobby();
    GX::pd->friendItemList.clear();
    for (int i = 1; i <= 250; ++i) AddFriend(i, 4);
    AddFriend(999, 2);
    GX::pd->openFriendInvenNum = 400;
    Open();
    auto& pop = Screen();
    EXPECT_EQ(Total(), "1/100") << "grade tab 0 holds grades 1 to 3 only";
    pop.OnClickGradeTab(1);
    for (auto [page, total] : std::vector<std::pair<int, std::string>>{{0, "100/100"}, {1, "100/100"}, {2, "50/100"}, {3, "0/100"}}) {
        pop.OnClickInvenTab(page);
        EXPECT_EQ(Total(), total) << "page " << page;
    }
    pop.OnClickInvenTab(2);
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 201);

    // Capacity 200 leaves tabs 0 and 1 open; a tap on tab 2 keeps the page.
    GX::pd->openFriendInvenNum = 200;
    pop.OnClickInvenTab(0);
    pop.RefreshUI_InvenTab();
    EXPECT_FALSE(screen.Active("Popups/PopFriend/InvenTabs/Tab1/Lock"));
    EXPECT_TRUE(screen.Active("Popups/PopFriend/InvenTabs/Tab2/Lock"));
    pop.OnClickInvenTab(2);
    EXPECT_EQ(pop.current_inven_tab_index, 0);

    // Without the expedition board nothing is listed.
    GX::gd->AdvatureData.reset();
    pop.RefreshUI_inventory();
    EXPECT_EQ(Total(), "0/100");
}

TEST_F(PopFriendTest, SortCyclesFromRankAndNewMarksLastUntilClose) {
    Lobby();
    GX::pd->friendItemList.clear();
    AddFriend(1, 3)->Rank = 1;
    AddFriend(2, 2)->Rank = 5;
    auto fresh = AddFriend(3, 1);
    GX::gd->newFriendItemList = {fresh};
    for (const char* key : {"TXT_SORTED_RANK", "TXT_SORTED_NAME", "TXT_SORTED_GRADE"})
        GX::gd->GlobalTextDBList.TryAdd(key, key);
    Open();
    auto& pop = Screen();
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 3) << "the new companion comes first";
    EXPECT_TRUE(NewMarkOf(3));
    EXPECT_FALSE(NewMarkOf(1));
    EXPECT_TRUE(PopFriend::IsNotiOn_Main());

    pop.OnClickSort();
    EXPECT_EQ(Toast(), "TXT_SORTED_RANK");
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 2);
    pop.OnClickSort();
    EXPECT_EQ(Toast(), "TXT_SORTED_NAME");
    pop.OnClickSort();
    EXPECT_EQ(Toast(), "TXT_SORTED_GRADE");
    EXPECT_EQ(pop.listInventoryFriendData.front()->unit_uid, 1);

    pop.OnClickClose();
    Wait();
    engine.AdvanceSeconds(1);
    engine.Frame();
    EXPECT_FALSE(PopFriend::IsNotiOn_Main());
    Open();
    EXPECT_FALSE(NewMarkOf(3));
}

TEST_F(PopFriendTest, PartyEditingSendsThePageAndTakeOutAsZeroes) {
    Lobby();
    GX::pd->friendItemList.clear();
    auto unit = AddFriend(77, 2);
    Open();
    auto& pop = Screen();
    GX::pd->current_ui_slot_page_friend = 0;
    pop.OnClickToPartyPositioning();
    EXPECT_TRUE(screen.Active("Popups/PopFriend/Party/Ok"));
    EXPECT_FALSE(screen.Active("Popups/PopFriend/Party/SetParty"));
    server.ClearReceived();
    pop.OnClickPartySlot(nullptr, 2);
    EXPECT_TRUE(Received("VHFriend/SetEquip").empty()) << "nothing picked";
    pop.OnClickInventorySlot(77);
    EXPECT_EQ(pop.friend_uid_selected, 77);
    pop.OnClickPartySlot(nullptr, 2);
    pop.OnClickPartySlot(nullptr, 3); // a second tap while the first is in flight
    Wait();
    auto sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    auto body = nlohmann::json::parse(sent[0].json);
    EXPECT_EQ(body["equip_unit_uid"], 77);
    EXPECT_EQ(body["equip_slot_index"], 1);
    EXPECT_EQ(body["equip_position_index"], 2);
    EXPECT_EQ(body["equip_flag"], 1);

    server.ClearReceived();
    pop.OnClickPartySlot(unit, 4);
    Wait();
    sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    body = nlohmann::json::parse(sent[0].json);
    EXPECT_EQ(body["equip_position_index"], 0);
    EXPECT_EQ(body["equip_flag"], 0);

    // Page 0 back: the request asks for page 5; the page moves only with the reply.
    server.ClearReceived();
    pop.OnClickSetPrev();
    EXPECT_EQ(GX::pd->current_ui_slot_page_friend, 0);
    Wait();
    sent = Received("VHUserOption/SetUserOption");
    ASSERT_EQ(sent.size(), 1u);
    body = nlohmann::json::parse(sent[0].json);
    EXPECT_EQ(body["option_name"], "current_friend_slot_index");
    EXPECT_EQ(body["option_value"], "5");
}

} // namespace
