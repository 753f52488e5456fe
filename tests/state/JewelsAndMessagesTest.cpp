// Jewel counts with their server text, vehicles, and the server ticker messages.

#include "StateFixture.h"
#include "StateRows.h"
#include "data/AttendanceTables.h"
#include "data/DungeonTables.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include "data/ShopTables.h"
#include "data/UnitTables.h"

namespace {

// Covers three pieces of account state that depend on server text or lookups. Jewel counts are
// parsed from one "key=count" text and written back in the order of the jewel table, so the table
// has to be filled first. Ticker messages sit in a fixed array of thirty cells, newest first, and
// become sentences by pairing a template from the message table with "/"-separated parameters. The
// template's type decides which parameters are ids to be replaced by names from the item,
// companion, shop or dungeon tables.
class JewelsAndMessagesTest : public StateTest {
protected:
    static void AddJewel(const std::string& key) { gd().jewelDBDic.TryAdd(key, JewelDB{}); }
    static void AddMessage(std::int32_t id, const std::string& type, const std::string& text) {
        MessageDB row;
        row.message_id = id;
        row.message_type = type;
        row.text = text;
        gd().dicMessageDB.TryAdd(id, row);
    }
    // The queue tests need only the index, the sentence tests only the id and parameters.
    static T_WEB_SERVER_MESSAGE Message(std::int64_t index, std::int32_t id = 0,
                                        const std::string& params = "") {
        return T_WEB_SERVER_MESSAGE{index, id, params, ""};
    }
};

TEST_F(JewelsAndMessagesTest, JewelTextRoundTrip) {
    AddJewel("jw_red_1");
    AddJewel("jw_blue_1");
    AddJewel("jw_green_2");

    // Covers the ways an entry can go wrong: a key outside the table is skipped, while a count
    // that is no number leaves its jewel at 0.
    const std::string text = "jw_blue_1=5/not_a_jewel=9/jw_green_2=x/jw_red_1=2";
    pd().SetServerStringToJewelDic(&text);
    EXPECT_EQ(pd().jewelDic.size(), 3u);
    EXPECT_EQ(*pd().jewelDic.Find("jw_blue_1"), 5);
    EXPECT_EQ(*pd().jewelDic.Find("jw_red_1"), 2) << "a text without the final \"/\" keeps its last entry";
    EXPECT_EQ(*pd().jewelDic.Find("jw_green_2"), 0);
    EXPECT_EQ(pd().jewelDic.Find("not_a_jewel"), nullptr);

    // Table order, every key once, no "/" after the last piece.
    const std::string written = pd().GetJewelDicToServerString();
    EXPECT_EQ(written, "jw_red_1=2/jw_blue_1=5/jw_green_2=0");
    pd().SetServerStringToJewelDic(&written);
    EXPECT_EQ(pd().GetJewelDicToServerString(), written);

    const std::string empty;
    // An empty text still resets the counts, so every table key comes back with 0 and none keeps
    // its earlier number.
    pd().SetServerStringToJewelDic(&empty);
    EXPECT_EQ(pd().GetJewelDicToServerString(), "jw_red_1=0/jw_blue_1=0/jw_green_2=0");
    pd().SetServerStringToJewelDic(nullptr);
    EXPECT_EQ(pd().jewelDic.size(), 3u);
}

TEST_F(JewelsAndMessagesTest, EquippedVehicleMustBeOwned) {
    EXPECT_FALSE(pd().IsEquipedVehicle());
    // Three slot contents count as no vehicle: the untouched slot, the "~" mark, and an id that is
    // not in the inventory.
    pd().VehicleEquipSlot = "~";
    EXPECT_FALSE(pd().IsEquipedVehicle());
    pd().VehicleEquipSlot = "V_01";
    EXPECT_FALSE(pd().IsEquipedVehicle());
    auto vehicle = std::make_shared<VehicleData>();
    vehicle->vehicle_id = "V_01";
    pd().vehicleInvenData["V_01"] = vehicle;
    EXPECT_TRUE(pd().IsEquipedVehicle());
    EXPECT_TRUE(pd().IsOwnVehicle("V_01"));
    EXPECT_EQ(pd().GetVehicleData("V_01"), vehicle);
    EXPECT_EQ(pd().GetVehicleData("V_02"), nullptr);
}

TEST_F(JewelsAndMessagesTest, MessageQueueKeepsTheNewestThirty) {
    std::vector<T_WEB_SERVER_MESSAGE> old;
    for (int i = 25; i >= 1; --i)
        old.push_back(Message(i));
    // Each batch comes newest first and goes in front of what is held. 25 old and 10 fresh
    // messages make 35, so indexes 5 to 1 drop out and index 6 ends in the last cell.
    pd().AddServerMessage(old);
    std::vector<T_WEB_SERVER_MESSAGE> fresh;
    for (int i = 35; i >= 26; --i)
        fresh.push_back(Message(i));
    pd().AddServerMessage(fresh);

    const auto& q = pd().arrayServerMessage;
    EXPECT_EQ(q[0]->message_index, 35);
    EXPECT_EQ(q[9]->message_index, 26);
    EXPECT_EQ(q[10]->message_index, 25);
    EXPECT_EQ(q[29]->message_index, 6) << "the oldest five fell off";

    // Forty messages, 100 down to 61, are more than the array holds. The cut goes by position in
    // the batch, so 100 to 71 stay and everything held before is pushed out.
    std::vector<T_WEB_SERVER_MESSAGE> flood;
    for (int i = 100; i > 60; --i)
        flood.push_back(Message(i));
    pd().AddServerMessage(flood);
    EXPECT_EQ(q[0]->message_index, 100);
    EXPECT_EQ(q[29]->message_index, 71) << "of more than 30 new messages the first 30 are kept";

    // Starts again from an empty queue, so that a short batch can be seen to leave the cells after
    // it null.
    SetUp();
    pd().AddServerMessage(std::vector<T_WEB_SERVER_MESSAGE>{Message(1), Message(2)});
    EXPECT_EQ(pd().arrayServerMessage[1]->message_index, 2);
    EXPECT_EQ(pd().arrayServerMessage[2], nullptr);
}

TEST_F(JewelsAndMessagesTest, MessageSentencesByType) {
    FriendDB companion;
    companion.data_name = "검은 기사";
    gd().dicUnitFriendDB.TryAdd("F_001", companion);
    EquipDB sword;
    sword.data_name = "불꽃검";
    gd().dicEquipDB.TryAdd("W_0_1", sword);
    NewShopDB shop;
    shop.newshop_index = 12;
    shop.data_name = "황금 상자";
    gd().dicNewShopDB.TryAdd(12, shop);
    ExtraDungeonDB dungeon;
    dungeon.dungeon_id = "DG_01";
    dungeon.dungeon_level = 3;
    dungeon.dungeon_name = "용의 둥지";
    // The key is the dungeon id with the level appended, "DG_01" and 3 giving "DG_013"; the lookup
    // builds the same key from two parameters.
    gd().extraDungeonDBDic.TryAdd("DG_013", dungeon);

    AddMessage(1, "get_make", "{0}님이 {1} 획득");
    AddMessage(2, "enhance", "{0}님이 {1} +{2} 강화");
    AddMessage(3, "get_shop", "{0}님이 {1}에서 {2} 획득");
    AddMessage(4, "dungeon_clear", "{0}님이 {1} {2}초 클리어");
    AddMessage(5, "notice", "{0} / {1}");

    struct Case {
        std::int32_t id;
        const char* params;
        const char* sentence;
    };
    // The place of each parameter depends on the type. "get_make" takes the kind from the third
    // piece and the id from the fourth, "get_shop" has the shop index second, and "dungeon_clear"
    // uses pieces two and three for the key and the fourth for the seconds. Other types, such as
    // "notice", fill the places in order. An id with no message row gives the fixed greeting.
    const Case cases[] = {
        {1, "철수/x/friend/F_001", "철수님이 검은 기사 획득"},
        {1, "철수/x/avatar/AV_1", "철수님이  획득"},
        {1, "철수/x/equip/W_0_1", "철수님이 불꽃검 획득"},
        {2, "영희/W_0_1/15", "영희님이 불꽃검 +15 강화"},
        {3, "민수/12/equip/W_0_1", "민수님이 황금 상자에서 불꽃검 획득"},
        {4, "지수/DG_01/3/42", "지수님이 용의 둥지 42초 클리어"},
        {5, "a/b", "a / b"},
        // parameters or rows that are missing give empty arguments
        {2, "영희", "영희님이  + 강화"},
        {3, "민수/zz/equip/NOPE", "민수님이 에서  획득"},
        {4, "지수/DG_99/1/5", "지수님이  5초 클리어"},
        {1, "", "님이  획득"},
        {99, "whatever", "용사님 환영 합니다"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pd().GetServerMessage(Message(1, c.id, c.params)), c.sentence) << c.id << " " << c.params;
}

} // namespace
