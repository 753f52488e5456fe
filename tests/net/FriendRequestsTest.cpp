// The companion, collected-companion and expedition requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// Runs the requests against fixed server replies. The unit uids in the cases are free numbers that
// need no matching companions in the account, so these tests cover the form of the messages and
// not the rules of the game.
class FriendRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the two switches below are what each test starts
        // with.
        RequestAreaTest::SetUp();
        server.SetFriendState(false); // the wire alone: the fixed replies, not the party rules
        server.SetFriendUpgradeState(false); // the wire alone: the fixed replies, not the upgrade rules
    }
};

TEST_F(FriendRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    server.SetExpeditionState(false); // the bodies name no board slot
    // Each case holds the path, the call and the fields expected in the body, which stay empty for
    // a request that adds none of its own. The quotes matter, because each request fixes whether a
    // value goes as a number or as text: RankUp(43, 0) sends unit_uid as 43 but material_unit_uid
    // as "0". Zeros are written out and not skipped, and the uid 9000000000 does not fit in 32
    // bits.
    const RequestAreaTest::Case cases[] = {
        {"VHFriend/Disassemble", [](auto& s) { s.VHFriendDisassemble("41"); }, R"("friend_list":"41")"},
        {"VHFriend/UnpartyAll", [](auto& s) { s.VHFriendUnpartyAll(99); }, R"("equip_slot_index":99)"},
        {"VHFriend/SetEquip", [](auto& s) { s.VHFriendSetEquip(9000000000LL, 2, 0, 0); },
         R"("equip_unit_uid":9000000000,"equip_slot_index":2,"equip_position_index":0,"equip_flag":0)"},
        {"VHFriend/LevelUp", [](auto& s) { s.VHFriendLevelUp(42, 3); }, R"("unit_uid":42,"add_level":3)"},
        // Level-up and rank-up replies share one slot.
        {"VHFriend/RankUp", [](auto& s) { s.VHFriendRankUp(43, 0); },
         R"("unit_uid":43,"material_unit_uid":"0")"},
        {"VHFriend/RefreshPub", [](auto& s) { s.VHFriendRefreshPub(1); }, R"("charge_flag":1)"},
        {"VHFriend/BuyPub", [](auto& s) { s.VHFriendBuyPub(2); }, R"("slot_index":2)"},
        {"VHFriend/BuyPubAll", [](auto& s) { s.VHFriendBuyPubAll(); }, ""},
        // The lock reply reaches its own slot, not the account load's list handling.
        {"VHFriend/SetLock", [](auto& s) { s.VHFriendSetLock(44, 1); }, R"("unit_uid":44,"lock_flag":1)"},
        {"VHFriend/GetPubVipReward", [](auto& s) { s.VHFriendGetPubVipReward(); }, ""},
        {"VHFriend/RebirthUserFriend", [](auto& s) { s.VHFriendRebirthUserFriend(45, "46;0;"); },
         R"("unit_uid":45,"uid_list":"46;0;")"},
        {"VHFriend/SetReforgeUserFriend", [](auto& s) { s.VHFriendSetReforgeUserFriend(47); },
         R"("unit_uid":47)"},
        {"VHFriend/ConfirmReforgeUserFriend", [](auto& s) { s.VHFriendConfirmReforgeUserFriend(48, 0); },
         R"("unit_uid":48,"new_reforge_confirm_flag":"0")"},
        {"VHFriendAdventure/GetUserFriendAdventure",
         [](auto& s) { s.VHFriendAdventureGetUserFriendAdventure(); }, ""},
        {"VHFriendAdventure/RefreshFriendAdventure",
         [](auto& s) { s.VHFriendAdventureRefreshFriendAdventure(1); }, R"("is_free":"1")"},
        {"VHFriendAdventure/EnterFriendAdventure",
         [](auto& s) { s.VHFriendAdventureEnterFriendAdventure(3, 9000000000LL, 52, 53, 54, 2); },
         R"("slot_index":"3","equip_friend_uid_1":"9000000000","equip_friend_uid_2":"52","equip_friend_uid_3":"53",)"
         R"("equip_friend_uid_4":"54","add_complete_rate":"2")"},
        {"VHFriendAdventure/FinishFriendAdventure",
         [](auto& s) { s.VHFriendAdventureFinishFriendAdventure(3, 2); },
         R"("slot_index":"3","quick_clear_flag":"2")"},
    };
    ExpectGoldenBodies(VHRequests::Friend, cases);
}

TEST_F(FriendRequestsTest, RepliesCarryTheirRecords) {
    server.SetExpeditionState(false);
    LogIn();
    auto& recv = VHRecvManager::Instance();
    // Copied out of the record inside the callback, as the checks run after the exchange has
    // ended.
    std::vector<std::int64_t> consumed;
    recv.callback_user_friend_up.Set([&](const T_WEB_FRIEND_UP& r) { consumed = r.delete_friend_uid_array; });
    // Stays empty if the callback does not run, which a default record could not show.
    std::optional<T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE> finished;
    recv.callback_finish_friend_adventure_data.Set([&](const auto& r) { finished = r; });
    auto& sender = VHSendManager::Instance();
    sender.VHFriendRankUp(1, 2);
    // The first exchange is finished before the second starts, so each reply meets its callback
    // alone.
    Settle();
    sender.VHFriendAdventureFinishFriendAdventure(1, 1);
    Settle();
    // The uids come from the fixed reply and have no relation to the 1 and 2 sent. They arrive
    // through the slot that rank-up shares with level-up.
    EXPECT_EQ(consumed, (std::vector<std::int64_t>{31, 32}));
    // Asserted because the lines below read through both: the record has to have arrived, and it
    // has to contain the board.
    ASSERT_TRUE(finished && finished->tbl_user_friend_adventure);
    EXPECT_EQ(finished->is_clear, 1);
    const auto& board = *finished->tbl_user_friend_adventure;
    EXPECT_EQ(board.refresh_count, 2);
    EXPECT_GT(board.next_free_refresh_time, 0);
    ASSERT_EQ(board.slot_data.size(), 1u);
    // This time is too large for 32 bits, so a narrower field would show up here.
    EXPECT_EQ(board.slot_data[0].end_datetime, 9000000000LL);
    EXPECT_EQ(board.slot_data[0].equip_friend_uid_1, 5);
}

} // namespace
