// The fills of the login chain: each clears, then rebuilds from the list.

#include "StateFixture.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "StateRows.h"
#include "wire/AccountRecords.h"
#include "data/CostumeTables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;

namespace {
// Builds a login row from the id and the option text alone; the row's other members keep their
// defaults.
T_WEB_USER_AVATAR WireCostume(const std::string& id, const std::string& options) {
    T_WEB_USER_AVATAR row;
    row.avatar_id = id;
    row.avatar_option_list = options;
    return row;
}
} // namespace

// Both seeded costumes share ICON_1. That makes them compete for a single ownership entry, which
// is what the costume test depends on; with different icons each would be owned separately.
class LoginFillTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        for (const char* id : {"AV_A", "AV_B"}) {
            AvatarDB row;
            row.avatar_id = id;
            row.icon_id = "ICON_1";
            gd().dicAvatarDB.TryAdd(id, row);
        }
    }
};

// Two owned costumes of one icon end as one held item. The second takes over when it has options
// and the first has none; in the other combinations the first stays. When both carry options, the
// fill also sends a request naming the two.
TEST_F(LoginFillTest, TwoCostumesOfOneIcon) {
    struct Case {
        const char* name;
        const char* firstOptions;
        const char* secondOptions;
        const char* ownedAfter;
        bool extractSent;
    };
    // The option text is a run of index=value pairs, each closed by a slash. An empty text means
    // the costume has no options.
    const Case cases[] = {
        {"only the second carries options", "", "1=5/", "AV_B", false},
        {"both carry options", "1=5/2=6/", "3=7/", "AV_A", true},
        {"neither carries options", "", "", "AV_A", false},
        {"only the first carries options", "1=5/", "", "AV_A", false},
    };
    for (const Case& c : cases) {
        // Requests of the previous case must go first, or the counts and the index 0 lookup below
        // would see them.
        VHSendManager::ResetInstance();
        const std::vector<T_WEB_USER_AVATAR> list{WireCostume("AV_A", c.firstOptions),
                                                  WireCostume("AV_B", c.secondOptions)};
        // The same player data is filled once per case without being cleared here, so a size of 1
        // also shows that the earlier case's costume is gone.
        pd().SetUserAvatarList_at_first(&list);
        ASSERT_EQ(pd().avatarItemList.size(), 1U) << c.name;
        const auto& owned = pd().avatarItemList.front();
        EXPECT_EQ(owned->AvatarId, c.ownedAfter) << c.name;
        // This compares pointers: the list and the icon lookup must hold the same object, so a
        // change through one is seen through the other.
        EXPECT_EQ(pd().avatarItemOwnDic.at("ICON_1"), owned) << c.name;
        const auto sent = SentPaths();
        EXPECT_EQ(sent.size(), c.extractSent ? 1U : 0U) << c.name;
        if (c.extractSent) {
            EXPECT_EQ(sent[0], "VHAvatar/Season3AvatarOptionExtract");
            const auto& body = VHSendManager::Instance().ListWWW()[0]->dicJsonCollection();
            // The costume that stays goes first and the one given up second.
            EXPECT_EQ(body.at("avatar_1"), "AV_A");
            EXPECT_EQ(body.at("avatar_2"), "AV_B");
            // The kept costume had 1=5/2=6/ on the wire, yet its four values and four indexes are
            // zero once the request has gone out.
            EXPECT_THAT(owned->OptionValue, ElementsAre(0.0f, 0.0f, 0.0f, 0.0f));
            EXPECT_THAT(owned->OptionIdx, ElementsAre(0, 0, 0, 0));
        }
    }
}

// One leftover is put into each container, then each fill gets a null list. Null must still clear,
// otherwise a second login would show the earlier account's data.
TEST_F(LoginFillTest, FillsReplaceWhatAnEarlierLoginLeft) {
    pd().AddEquipItem(Item(1), false);
    pd().collectFriendDataList["F_OLD"] = 1;
    pd().dicServerBoxList[5] = std::make_shared<BoxData>();

    pd().SetUserItemList_at_first(nullptr);
    pd().SetUserPartyList(nullptr);
    pd().SetUserBoxList_at_first(nullptr);
    // Equipment sits in both a list and a lookup, and the fill has to empty the two together.
    EXPECT_TRUE(pd().equipItemList.empty());
    EXPECT_TRUE(pd().dicServerEquipList.empty());
    EXPECT_TRUE(pd().collectFriendDataList.empty());
    EXPECT_TRUE(pd().dicServerBoxList.empty());
}

// Items the server already counts as owned must be accepted even when the local capacity says
// there is no room.
TEST_F(LoginFillTest, ItemsAreAddedWithoutTheSpaceCheck) {
    pd().openEquipInvenNum = 0; // no space at all
    std::vector<T_WEB_USER_ITEM> items(3);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].item_uid = static_cast<std::int64_t>(i + 10);
    // The uids are 10, 11 and 12 in wire order, so index 2 holds 12 and a lookup of 11 gives the
    // object at index 1.
    pd().SetUserItemList_at_first(&items);
    ASSERT_EQ(pd().equipItemList.size(), 3U);
    EXPECT_EQ(pd().equipItemList[2]->equip_uid, 12);
    EXPECT_EQ(pd().GetEquipData(11), pd().equipItemList[1]);
}

TEST_F(LoginFillTest, BoxCollectionAlchemyAndRelicRecords) {
    T_WEB_USER_BOX box;
    box.box_uid = 9;
    // The wire type 4 does not survive: reward type 2 is not zero, so the held box becomes type 1,
    // while its own RewardType stays NONE.
    box.box_type = 4;
    box.reward_type = 2;
    const std::vector<T_WEB_USER_BOX> boxes{box};
    pd().SetUserBoxList_at_first(&boxes);
    const auto held = pd().GetBoxData(9);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->RewardId, "G_E_001");
    EXPECT_EQ(static_cast<int>(held->BoxType), 1) << "a box with a reward type counts as type 1";
    EXPECT_EQ(held->RewardType, GameType::E_RewardType::NONE);

    T_WEB_USER_COLLECTION first;
    first.index_key = "C_1";
    first.collected = "1/2/3/4/5/";
    first.reward_flag = 3;
    // The copy has the same key but other counts, which shows which row wins: the first is kept
    // and the 9s are dropped.
    T_WEB_USER_COLLECTION repeated = first;
    repeated.collected = "9/9/9/9/9/";
    const std::vector<T_WEB_USER_COLLECTION> collections{first, repeated};
    pd().SetUserCollectionList_at_first(&collections);
    ASSERT_EQ(pd().collectEquipDataList.size(), 1U);
    EXPECT_THAT(pd().collectEquipDataList.at("C_1")->nCollected, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(pd().collectEquipDataList.at("C_1")->received_reward_count, 3);

    T_WEB_USER_ALCHEMY none;
    none.alchemy_id = 2;
    none.alchemy_index = 1;
    // A tilde stands for no option and is held as type -1. The text 17 is parsed to a number,
    // while the value 2.5 stays text.
    none.alchemy_option_id = "~";
    T_WEB_USER_ALCHEMY some = none;
    some.alchemy_index = 2;
    some.alchemy_option_id = "17";
    some.alchemy_option_value = "2.5";
    const std::vector<T_WEB_USER_ALCHEMY> slots{none, some};
    pd().SetUserAlchemyList_at_first(&slots);
    // The key joins alchemy id and index with an underscore, so id 2 with index 1 is found under
    // 2_1.
    EXPECT_EQ(pd().dicAlchemy.at("2_1")->option_type, -1);
    EXPECT_EQ(pd().dicAlchemy.at("2_2")->option_type, 17);
    EXPECT_EQ(pd().dicAlchemy.at("2_2")->option_value, "2.5");

    T_WEB_USER_RELIC relic;
    relic.relic_id = "R_0101";
    relic.relic_level = 3;
    relic.condition_count = 40;
    relic.is_equip = 1;
    const std::vector<T_WEB_USER_RELIC> relics{relic};
    pd().SetUserRelicList_at_first(&relics);
    EXPECT_EQ(pd().relicDic.at("R_0101")->level, 3);
    EXPECT_EQ(pd().relicDic.at("R_0101")->conditionCount, 40);
    EXPECT_EQ(pd().relicDic.at("R_0101")->equiped, 1);
}
