// The equipment, jewel and jewel-making requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// Fixture for the item, jewel and Odin senders. It switches off two server states after the base
// SetUp, so rows can use invented item uids such as 11 or 12 without stocking an account with
// them.
class ItemRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetBoxState(false); // the wire alone: the fixed replies, not the box rules
        server.SetEquipState(false);
    }
};

// Calls each listed sender once and compares the body it posts, including whether a value travels
// as a JSON number or as quoted text.
TEST_F(ItemRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // Most integers here are expected bare, but ConfirmReforgeUserItem quotes both of its numbers,
    // so the quotes in a row are part of the check. Jewel ids are quoted because callers pass them
    // as text, and so is the count of VHOdinCreate. Uids such as 9000000000 exceed 32 bits and
    // must arrive with all their digits.
    const RequestAreaTest::Case cases[] = {
        {"VHItem/EquipUserItem", [](auto& s) { s.VHItemEquipUserItem(9000000000LL, 3, -1); },
         R"("equip_item_uid":9000000000,"equip_slot_index":3,"equip_position":-1)"},
        {"VHItem/EnhanceUserItem", [](auto& s) { s.VHItemEnhanceUserItem(11, 1); },
         R"("item_uid":11,"enhance_count":1)"},
        {"VHItem/OpenJewelSlot", [](auto& s) { s.VHItemOpenJewelSlot(12, 2); },
         R"("item_uid":12,"open_slot_index":2)"},
        {"VHItem/LockItem", [](auto& s) { s.VHItemLockItem(13, 1); }, R"("item_uid":13,"lock_flag":1)"},
        {"VHItem/DisassembleItem",
         [](auto& s) {
             // The list becomes one JSON array in the order given, mixing a small uid with one
             // beyond 32 bits.
             s.VHItemDisassembleItem({14, 8000000000LL});
         },
         R"("disassemble_item_uid_array":[14,8000000000])"},
        {"VHItem/ReforgeItem", [](auto& s) { s.VHItemReforgeItem(15, 1); },
         R"("item_uid":15,"limit_flag":1)"},
        {"VHItem/ReforgeItemApply", [](auto& s) { s.VHItemReforgeItemApply(16, 0); },
         R"("item_uid":16,"recover_flag":0)"},
        {"VHItem/EquipJewel", [](auto& s) { s.VHItemEquipJewel(17, "42", 1); },
         R"("item_uid":17,"jewel_id":"42","jewel_slot_index":1)"},
        {"VHItem/UnEquipJewel", [](auto& s) { s.VHItemUnEquipJewel(18, 2); },
         R"("item_uid":18,"jewel_slot_index":2)"},
        {"VHItem/RecoveryItem", [](auto& s) { s.VHItemRecoveryItem(19, 1); },
         R"("item_uid":19,"free_repair_flag":1)"},
        {"VHItem/SellJewel", [](auto& s) { s.VHItemSellJewel("7", 1); }, R"("jewel_id":"7","jewel_count":1)"},
        {"VHItem/RetransUserItem",
         [](auto& s) {
             // The five flags are not sent as an array: each gets its own key, from lock_1 for the
             // first to lock_5 for the last.
             s.VHItemRetransUserItem(20, {1, 0, 1, 0, 1});
         },
         R"("item_uid":20,"lock_1":1,"lock_2":0,"lock_3":1,"lock_4":0,"lock_5":1)"},
        {"VHItem/EnhanceUserItemLevel", [](auto& s) { s.VHItemEnhanceUserItemLevel(21, 10, 5); },
         R"("item_uid":21,"item_level":10,"max_count":5)"},
        {"VHItem/RebirthUserItem", [](auto& s) { s.VHItemRebirthUserItem(22, "1,2"); },
         R"("item_uid":22,"uid_list":"1,2")"},
        {"VHItem/SetReforgeUserItem", [](auto& s) { s.VHItemSetReforgeUserItem(23); }, R"("item_uid":23)"},
        {"VHItem/ConfirmReforgeUserItem", [](auto& s) { s.VHItemConfirmReforgeUserItem(9000000001LL, 1); },
         R"("item_uid":"9000000001","new_reforge_confirm_flag":"1")"},
        {"VHOdin/Shard", [](auto& s) { s.VHOdinShard(2, 3); }, R"("shard_group":2,"common_grade":3)"},
        {"VHOdin/JewelMake", [](auto& s) { s.VHOdinJewelMake("5", 6); }, R"("jewel_id":"5","jewel_count":6)"},
        {"VHOdin/Power", [](auto& s) { s.VHOdinPower(24, 25); }, R"("source_uid":24,"target_uid":25)"},
        {"VHOdin/Create", [](auto& s) { s.VHOdinCreate("r1", "3,4", "2"); },
         R"("recipe_id":"r1","uid_list":"3,4","create_count":"2")"},
    };

    // The path, body and reply checks all happen in this helper, so a new item sender needs a row
    // above to be covered.
    ExpectGoldenBodies(VHRequests::Item, cases);
}

// Sends two disassemble requests and one level enhancement, letting each settle before the next,
// then checks what the callbacks kept.
TEST_F(ItemRequestsTest, RepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    std::vector<std::int64_t> removed;
    std::size_t changedItems = 0;
    // Runs for both disassemble replies and overwrites the results each time, so the final checks
    // see the second reply.
    recv.callback_item_disassemble_item.Set([&](const T_WEB_ITEM_DISASSEMBLE_ITEM& r) {
        removed = r.del_item_uid;
        // A reply without goods data or without an item list counts as 0 changed items, which
        // fails the check below instead of reading through a missing record.
        changedItems =
            r.goods_data && r.goods_data->tbl_user_item_list ? r.goods_data->tbl_user_item_list->size() : 0;
    });
    std::vector<std::string> outcomes;
    recv.callback_item_enhacne_user_item_level.Set(
        [&](const T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL& r) { outcomes = r.result; });
    auto& sender = VHSendManager::Instance();
    // An empty selection must still send its key with an empty array, rather than leave the key
    // out.
    sender.VHItemDisassembleItem({});
    Settle();
    // Index 0 is the empty request, the first one sent to this path in the test.
    EXPECT_NE(Received("VHItem/DisassembleItem").at(0).json.find(R"("disassemble_item_uid_array":[])"),
              std::string::npos);
    sender.VHItemDisassembleItem({5, 6});
    Settle();
    sender.VHItemEnhanceUserItemLevel(1, 3, 3);
    Settle();
    // The uids reported as deleted match the two requested in the second call, in the same order.
    EXPECT_EQ(removed, (std::vector<std::int64_t>{5, 6}));
    EXPECT_GT(changedItems, 0u);
    // One outcome is expected although the request allowed a max_count of 3.
    EXPECT_EQ(outcomes, std::vector<std::string>{"SUCCESS"});
}

} // namespace
