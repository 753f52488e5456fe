// The costume and vehicle requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// With both rule sets switched off, the ids and uids in these tests need no matching costume or
// vehicle on the account.
class AvatarRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        // The wire alone: the fixed replies, not the vehicle and costume rules.
        server.SetVehicleState(false);
        server.SetAvatarState(false);
    }
};

TEST_F(AvatarRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // Each case gives the request path, the sender call and the body members that call must add.
    // The values probe the encoding: ids go out as quoted text, slots and flags as bare numbers,
    // -1 keeps its sign, and 9000000000 does not fit in 32 bits.
    const RequestAreaTest::Case cases[] = {
        {"VHAvatar/EquipUserAvatar", [](auto& s) { s.VHAvatarEquipUserAvatar("301", 99, -1); },
         R"("equip_avatar_id":"301","equip_slot_index":99,"equip_position":-1)"},
        {"VHAvatar/SetMagicOptionAvatar", [](auto& s) { s.VHAvatarSetMagicOptionAvatar("302"); },
         R"("avatar_id":"302")"},
        {"VHAvatar/ExtractMagicOption", [](auto& s) { s.VHAvatarExtractMagicOption("303"); },
         R"("avatar_id":"303")"},
        {"VHAvatar/EquipAvatarOption", [](auto& s) { s.VHAvatarEquipAvatarOption("304", 9000000000LL); },
         R"("avatar_id":"304","avatar_option_uid":9000000000)"},
        {"VHAvatar/SellAvatarMagicOption", [](auto& s) { s.VHAvatarSellAvatarMagicOption(77); },
         R"("avatar_option_uid":77)"},
        {"VHAvatar/ShapeTransAvatar", [](auto& s) { s.VHAvatarShapeTransAvatar("305", "~"); },
         R"("avatar_id":"305","s_avatar_id":"~")"},
        {"VHAvatar/Season3AvatarOptionExtract",
         [](auto& s) { s.VHAvatarSeason3AvatarOptionExtract("306", "306"); },
         R"("avatar_1":"306","avatar_2":"306")"},
        {"VHVehicle/VehicleEquip", [](auto& s) { s.VHVehicleVehicleEquip("12", 0); },
         R"("vehicle_id":"12","equip_flag":0)"},
        {"VHVehicle/VehicleBuy", [](auto& s) { s.VHVehicleVehicleBuy("13"); }, R"("vehicle_id":"13")"},
        {"VHVehicle/ShapeTransVehicle", [](auto& s) { s.VHVehiecleShapeTransVehicle("14", "15"); },
         R"("vehicle_id":"14","s_vehicle_id":"15")"},
    };
    // The VHVehicle paths are checked under the Avatar area too, so one table covers both groups.
    ExpectGoldenBodies(VHRequests::Avatar, cases);
}

TEST_F(AvatarRequestsTest, RepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    // The listeners copy what they need into these locals, because the checks run after the
    // callbacks have returned.
    std::vector<T_WEB_USER_AVATAR_OPTION> extracted;
    recv.callback_extract_magic_option.Set([&](const T_WEB_AVATAR_EXTRACT_MAGIC_OPTION& r) {
        // The list may be absent from a reply, so it is tested before it is read. If it were
        // missing, extracted would stay empty and the size check below would report it.
        if (r.tbl_user_avatar_option_list) extracted = *r.tbl_user_avatar_option_list;
    });
    std::int64_t sold = 0;
    recv.callback_avatar_sell_magic_option.Set(
        [&](const T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION& r) { sold = r.delete_option_uid; });
    std::string bought;
    recv.callback_vehicle_buy.Set([&](const T_WEB_VEHICLE_VEHICLE_BUY& r) {
        // Calling front() on an empty list is undefined, so both presence and size are checked
        // first. Otherwise bought stays empty and the last expectation fails cleanly.
        if (r.tbl_user_vehicle_list && !r.tbl_user_vehicle_list->empty())
            bought = r.tbl_user_vehicle_list->front().vehicle_id;
    });
    auto& sender = VHSendManager::Instance();
    // Each request is settled before the next is sent, so every reply has reached its listener
    // before the checks.
    sender.VHAvatarExtractMagicOption("1");
    Settle();
    sender.VHAvatarSellAvatarMagicOption(9000000000LL);
    Settle();
    sender.VHVehicleVehicleBuy("21");
    Settle();
    // A fatal check, since the next lines index the first element.
    ASSERT_EQ(extracted.size(), 1u);
    EXPECT_EQ(extracted[0].option_uid, 77);
    EXPECT_EQ(extracted[0].avatar_option_list, "3=1.5/");
    // The uid comes back exactly as it was sent, which fails if any step on the way narrows it to
    // 32 bits.
    EXPECT_EQ(sold, 9000000000LL);
    EXPECT_EQ(bought, "21");
}

} // namespace
