// Change bundles applied in turn to one account: lists merge into the held
// records (the same objects), only the deleted goods remove.

#include "StateFixture.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "StateRows.h"
#include "wire/AccountRecords.h"
#include "wire/Wire.h"
#include "state/MoneyTogether.h"
#include "data/CostumeTables.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {
T_WEB_GOODS_DATA Bundle(std::string_view json) {
    std::string error;
    auto goods = wire::Parse<T_WEB_GOODS_DATA>(json, &error);
    EXPECT_TRUE(goods) << error;
    return goods.value_or(T_WEB_GOODS_DATA{});
}

long StatUploads() {
    long n = 0;
    for (const auto& command : VHSendManager::Instance().ListWWW())
        n += command->GetPath() == "VHUserOption/SetUserStat";
    return n;
}
} // namespace

class GoodsBundleTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        for (const auto& [id, icon] : {std::pair{"AV_A1", "I_A"}, std::pair{"AV_A2", "I_A"}}) {
            AvatarDB row;
            row.avatar_id = id;
            row.icon_id = icon;
            gd().dicAvatarDB.TryAdd(id, row);
        }
        // The held account: one item worn on page 0, one companion in the party,
        // one box, one costume, one alchemy slot, one vehicle; the inventory is full.
        sword = Item(101);
        sword->Level = 1;
        pd().AddEquipItem(sword, false);
        pd().equipped_slot_equip[0][0] = sword;
        unit = Companion(201);
        pd().AddFriendItem(unit);
        pd().equipped_slot_friend[0][0] = unit;
        box = std::make_shared<BoxData>();
        box->box_uid = 301;
        pd().AddBoxItem(box);
        costume = Costume("AV_A1");
        pd().AddAvatarItem(costume);
        T_WEB_USER_ALCHEMY slot;
        slot.alchemy_id = 1;
        slot.alchemy_index = 1;
        slot.alchemy_option_id = "~";
        pd().SetUserAlchemy(slot);
        vehicle = std::make_shared<VehicleData>();
        vehicle->vehicle_id = "V_01";
        pd().vehicleInvenData["V_01"] = vehicle;
        pd().openEquipInvenNum = 1;
    }

    std::shared_ptr<EquipData> sword;
    std::shared_ptr<FriendData> unit;
    std::shared_ptr<BoxData> box;
    std::shared_ptr<AvatarData> costume;
    std::shared_ptr<VehicleData> vehicle;
};

TEST_F(GoodsBundleTest, BundlesApplyInTurnAndKeepTheHeldRecords) {
    // 1. Only goods added: nothing changes, the bundle's texts are for the screens.
    pd().SetUserGoodsData(Bundle(R"({"client_goods_data": {"add_goods": ["user_item::101", "box::301"]}})"));
    EXPECT_EQ(pd().equipItemList.size(), 1U);
    EXPECT_EQ(pd().GetBoxListCount(), 1);

    // 2. An item level change: the same record changes, the worn cell sees it.
    pd().SetUserGoodsData(
        Bundle(R"({"tbl_user_item_list": [{"item_uid": 101, "item_id": "W_1", "item_level": 7}]})"));
    EXPECT_EQ(pd().GetEquipData(101), sword);
    EXPECT_EQ(pd().equipped_slot_equip[0][0]->Level, 7);

    // 3. A new item while the inventory is full: kept anyway (the server holds it).
    pd().SetUserGoodsData(Bundle(R"({"tbl_user_item_list": [{"item_uid": 102, "item_id": "W_1"}]})"));
    ASSERT_NE(pd().GetEquipData(102), nullptr);
    EXPECT_EQ(pd().equipItemList.size(), 2U);
    EXPECT_EQ(gd().newEquipItemList.back(), pd().GetEquipData(102));

    // 4. An option record with a new item it wears: the page finds the item, and
    //    the option record sends its one stat upload.
    pd().SetUserGoodsData(Bundle(R"({
        "tbl_user_option": {"current_equip_slot_index": 1,
                            "equip_item_list_1": "103/101/~/~/~/~/~/~/~/~/~/",
                            "equip_friend_list_1": "201/~/~/~/~/~/"},
        "tbl_user_item_list": [{"item_uid": 103, "item_id": "H_1"}]})"));
    ASSERT_NE(pd().GetEquipData(103), nullptr);
    EXPECT_EQ(pd().equipped_slot_equip[0][0], pd().GetEquipData(103));
    EXPECT_EQ(pd().equipped_slot_equip[0][1], sword);
    EXPECT_EQ(StatUploads(), 1);

    // 5. A costume of an owned icon: the owned costume becomes the new id.
    pd().SetUserGoodsData(Bundle(R"({"tbl_user_avatar_list": [{"avatar_id": "AV_A2", "s_avatar_id": "~",
                                                               "avatar_option_list": "3=2/"}]})"));
    ASSERT_EQ(pd().avatarItemList.size(), 1U);
    EXPECT_EQ(pd().avatarItemList[0], costume);
    EXPECT_EQ(costume->AvatarId, "AV_A2");
    EXPECT_EQ(costume->OptionIdx[0], 3);

    // 6. A new companion and a known one: the known one keeps its object.
    pd().SetUserGoodsData(
        Bundle(R"({"tbl_user_friend_list": [{"unit_uid": 201, "unit_id": "F_1", "unit_level": 9},
                                             {"unit_uid": 202, "unit_id": "F_2"}]})"));
    EXPECT_EQ(pd().GetFriendData(201), unit);
    EXPECT_EQ(pd().equipped_slot_friend[0][0], unit);
    ASSERT_NE(pd().GetFriendData(202), nullptr);
    EXPECT_TRUE(pd().IsFriendCollected("F_2")) << "a new companion is collected";

    // 7. An alchemy slot is replaced; a known vehicle stays the same object.
    const auto oldSlot = pd().GetAlchemyData(1, 1);
    pd().SetUserGoodsData(Bundle(R"({
        "tbl_user_alchemy_list": [{"alchemy_id": 1, "alchemy_index": 1, "alchemy_status": 1,
                                   "alchemy_option_id": "4", "alchemy_option_value": "2.5"}],
        "tbl_user_vehicle_list": [{"vehicle_id": "V_01"}, {"vehicle_id": "V_02"}]})"));
    EXPECT_NE(pd().GetAlchemyData(1, 1), oldSlot);
    EXPECT_EQ(pd().GetAlchemyData(1, 1)->option_type, 4);
    EXPECT_EQ(pd().GetVehicleData("V_01"), vehicle);
    EXPECT_TRUE(pd().IsOwnVehicle("V_02"));

    // 8. A stage clear with a known box refilled, an empty guild list ignored.
    T_WEB_GUILD_INFO guild;
    guild.guild_uid = 5;
    pd().SetMyGuildInfoData(&guild);
    pd().SetUserGoodsData(Bundle(R"({
        "tbl_user_stage_clear": {"current_stage_otp": "otp-9", "user_level": 20, "user_exp": 55,
                                 "user_gold": 1234, "kill_count": 77, "play_time": 99},
        "tbl_user_option_stage_clear": {"max_stage": 42, "buff_time": "2=5/", "potion_time": "1/2/3",
                                        "vehicle_gamespeed_time": 12.5},
        "tbl_user_box_list": [{"box_uid": 301, "box_type": 2, "reward_id": "G_R_001"}],
        "tbl_global_guild_list": [], "tbl_global_guild_member_list": []})"));
    EXPECT_EQ(pd().stage_otp, "otp-9");
    EXPECT_EQ(pd().GetHeroLevel(), 20);
    EXPECT_EQ(pd().gold, 1234);
    EXPECT_EQ(pd().gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::MAX_STAGE)], 42);
    EXPECT_EQ(pd().mysterybox_bufftime[2], 5);
    EXPECT_EQ(pd().GetBoxData(301), box);
    EXPECT_EQ(box->RewardId, "G_R_001");
    ASSERT_NE(pd().m_tMyGuildInfoData, nullptr) << "an empty guild list in a bundle says nothing";
    EXPECT_EQ(pd().m_tMyGuildInfoData->guild_uid, 5);

    // 9. Deletes only: an item, a companion and a box go; other kinds and unknown uids are ignored.
    pd().SetUserGoodsData(Bundle(R"({"client_goods_data": {"del_goods":
        ["user_item::101", "friend::202", "box::301", "gold::5", "user_item::999", "user_item::x"]}})"));
    EXPECT_EQ(pd().GetEquipData(101), nullptr);
    EXPECT_EQ(pd().GetFriendData(202), nullptr);
    EXPECT_EQ(pd().GetBoxData(301), nullptr);
    EXPECT_EQ(pd().equipItemList.size(), 2U);
    EXPECT_EQ(pd().equipped_slot_equip[0][1], sword)
        << "a worn cell keeps its record until the next option record";
    EXPECT_EQ(StatUploads(), 1) << "only the bundle with an option record uploaded";
}

TEST_F(GoodsBundleTest, AskedSpaceCheckStillRefusesANewItem) {
    T_WEB_USER_ITEM row;
    row.item_uid = 150;
    const std::vector<T_WEB_USER_ITEM> items{row};
    pd().SetUserItemList(&items, true);
    EXPECT_EQ(pd().GetEquipData(150), nullptr);
    EXPECT_EQ(gd().newEquipItemList.size(), 1U) << "still listed as new";
}

TEST_F(GoodsBundleTest, GoodsTextOperations) {
    EXPECT_EQ(PersistData::GetGoodsType("ticket::3"), "ticket");
    EXPECT_EQ(PersistData::GetGoodsMiddleID("avatar:AV:AV_A1"), "AV");
    EXPECT_EQ(PersistData::GetGoodsValue("gold"), "");
    EXPECT_EQ(PersistData::Get_used_ticket({"ticket::3", "gold::5", "ticket::2"}), 5);
    EXPECT_EQ(PersistData::Get_used_ticket({"gold::5"}), 0);
    const auto money =
        PersistData::GetMoneyTogether(std::vector<std::string>{"gold::5", "gold::7", "oracle::1"});
    EXPECT_EQ(*money->dicCost.Find("gold"), 12);
    EXPECT_THAT(pd().GetEquipDataList({"user_item::999", "user_item::101", "gold::101"}), ElementsAre(sword));
    EXPECT_THAT(pd().GetAvatarDataList({"avatar::AV_A2", "avatar::AV_NONE"}), ElementsAre(costume));
}

TEST_F(GoodsBundleTest, UpdateOnlyUpdatersAddNothing) {
    T_WEB_USER_ITEM known;
    known.item_uid = 101;
    known.item_level = 4;
    T_WEB_USER_ITEM unknown;
    unknown.item_uid = 555;
    const std::vector<T_WEB_USER_ITEM> items{known, unknown};
    pd().SetUserItemListToEquipData(&items);
    EXPECT_EQ(sword->Level, 4);
    EXPECT_EQ(pd().GetEquipData(555), nullptr);

    T_WEB_USER_AVATAR other;
    other.avatar_id = "AV_A2";
    const std::vector<T_WEB_USER_AVATAR> avatars{other};
    pd().SetUserAvatarListToAvatarData(&avatars);
    EXPECT_EQ(costume->AvatarId, "AV_A2");
    EXPECT_EQ(pd().avatarItemList.size(), 1U);

    pd().RemoveFriendList({201, 999});
    EXPECT_TRUE(pd().friendItemList.empty());

    T_WEB_USER_AVATAR_OPTION option;
    option.option_uid = 41;
    const std::vector<T_WEB_USER_AVATAR_OPTION> options{option};
    pd().AddUserAvatarOptionToInven(&options);
    pd().RemoveUserAvatarOption(40);
    EXPECT_EQ(pd().avatarOptionList.size(), 1U);
    pd().RemoveUserAvatarOption(41);
    EXPECT_TRUE(pd().avatarOptionList.empty());
    EXPECT_TRUE(pd().dicServerAvatarOptionList.empty());
}
