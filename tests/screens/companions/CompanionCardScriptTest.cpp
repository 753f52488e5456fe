// A player works a companion from its detail card by taps, from boot on, against the local
// server: the veteran's undead mage is shown with its preview, reforged (the new side taken),
// taken out of the party and put back in the slot it left, locked, and the card closed by its
// button; a new player's first companion is ranked up.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the companion card by scripted taps, then checks the outcome on two sides: the account
// tables held by the local server, and the client's own state reached through GX. Each test plays
// one script from the lobby and compares values only after the script has gone through, since
// those checks rely on its last step. Companion finds a server row by its uid and returns it by
// value, out of a local snapshot of the account, so a row fetched before a further tap would not
// show that tap's effect.
nlohmann::ordered_json Companion(const devserver::DevServer& server, std::int64_t uid) {
    const nlohmann::ordered_json account = server.Account();
    for (const auto& row : account["tbl_user_friend_list"])
        if (row.value("unit_uid", std::int64_t{0}) == uid) return row;
    // No match gives a null JSON value, on which value() throws instead of returning its default,
    // so a lost companion ends the test with an exception.
    return {};
}

using CompanionCardScriptTest = VeteranScriptTest;

TEST_F(CompanionCardScriptTest, ThePlayerLocksReforgesAndPlacesACompanionFromItsCardAndClosesIt) {
    constexpr std::int64_t kMage = 70000000105; // F_005, grade 5, fifth in the party
    // The cell is tapped anew after leaving the party and after the placement, so each following
    // button is pressed on a freshly opened card. Slot4 counts from zero: it is the fifth place,
    // the one the mage left.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/GradeTabs/Tab2
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
text MainScene/Popups/PopFriend/PopFriendInfo/Name 언데드 마법사
shown MainScene/Popups/PopFriend/PopFriendInfo/Unit/F_005
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Reforge
text MainScene/Popups/PopConfirm/Title 재련
click MainScene/Popups/PopConfirm/Yes
shown MainScene/Popups/PopFriend/PopReforgeFriend
click MainScene/Popups/PopFriend/PopReforgeFriend/After/Select
settle
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/UnParty
settle
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Party
shown MainScene/Popups/PopFriend/Party/Ok
click MainScene/Popups/PopFriend/Party/Slot4
click MainScene/Popups/PopFriend/Party/Ok
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Lock
shown MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Lock/On
click MainScene/Popups/PopFriend/PopFriendInfo/Close
settle
)");
    // A fatal assertion inside a helper returns from that helper only, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    const auto mage = Companion(server, kMage);
    // The defaults in these reads differ from the expected values, so a missing field fails the
    // check: a lost ticket count reads -1, not 0.
    EXPECT_EQ(mage.value("unit_is_lock", 0), 1);
    EXPECT_EQ(mage.value("unit_reforge_count", 0), 1);
    EXPECT_EQ(mage.value("unit_wait_reforge_value", std::string("?")), "~") << "the new side was taken";
    EXPECT_EQ(server.Account()["tbl_user"].value("user_reforge_ticket", -1), 0) << "the reforge took its ticket";
    std::vector<std::string> party;
    std::stringstream list(server.Account()["tbl_user_option"].value("equip_friend_list_1", std::string()));
    // Splits the slash-separated uids in slot order; a slash at the end adds no empty entry, while
    // an empty place in the middle would show up as one.
    for (std::string uid; std::getline(list, uid, '/');) party.push_back(uid);
    EXPECT_EQ(party, (std::vector<std::string>{"70000000101", "70000000102", "70000000103", "70000000104",
                                               std::to_string(kMage), "70000000106"}))
        << "taken out and put back in the slot it left";
    const auto& pd = *GX::pd;
    // Fatal, because the next line dereferences this slot.
    ASSERT_TRUE(pd.equipped_slot_friend[0][4]);
    EXPECT_EQ(pd.equipped_slot_friend[0][4]->unit_uid, kMage);
    EXPECT_TRUE(pd.GetFriendData(kMage)->IsLock);
    const PopFriendInfo& card = *GX::gd->GetMainSceneComponent()->pop->cPopFriend->cPopFriendInfo;
    EXPECT_FALSE(card.Owner().ActiveSelf()) << "the close button took the card away";
    EXPECT_FALSE(card.curUnit.Get()) << "and its preview with it";
}

using CompanionRankUpScriptTest = ScriptTest;

TEST_F(CompanionRankUpScriptTest, ANewPlayerRanksUpTheFirstCompanionFromItsCard) {
    constexpr std::int64_t kFirst = 70000000001; // F_001, rank 1: 10,000 gold, no material
    // The rank marks count from zero: R1 is the mark for rank 2, reached from rank 1.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Friend
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/RankUp
shown MainScene/Popups/PopFriend/PopFriendRankUp
click MainScene/Popups/PopFriend/PopFriendRankUp/RankUp
shown MainScene/Popups/PopFriend/PopFriendRankUpResult
click MainScene/Popups/PopFriend/PopFriendRankUpResult/Ok
shown MainScene/Popups/PopFriend/PopFriendInfo/Rank/R1
click MainScene/Popups/PopFriend/PopFriendInfo/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Companion(server, kFirst).value("unit_rank", 0), 2);
    // Expects 8,999,990,000, beyond 32 bits, hence the 64-bit default that fixes the type value()
    // returns.
    EXPECT_EQ(server.Account()["tbl_user"].value("user_gold", std::int64_t{0}), 9'000'000'000 - 10'000)
        << "the shipped account's gold less the rank-up's cost";
    EXPECT_EQ(GX::pd->GetFriendData(kFirst)->Rank, 2);
}

} // namespace
