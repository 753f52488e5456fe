// The holder's initial state and the owned records built from their wire rows.

#include "StateFixture.h"
#include "StateRows.h"
#include "wire/AccountRecords.h"
#include "state/RankingRecords.h"
#include "data/CostumeTables.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

using HolderTest = StateTest;

// Checks the values a fresh account holds, then the conversions that turn wire rows into owned
// records. The conversions take a wire pointer and a target pointer and fill the target in place,
// so several cases load the target with marker values first to tell fields that are overwritten
// from fields that are left alone. Option texts are lists of "id=value" pieces closed by "/", and
// items, costumes and extracted options each have their own number of places for them. Costumes
// are looked up through the icon in the game data, which is why those rows are added before the
// costume.
TEST_F(HolderTest, StartsWithTheFieldMapsInitialValues) {
    PersistData& p = pd();
    for (const auto& row : p.equippedHeroSkills)
        EXPECT_THAT(row, Each(std::string("~")));
    for (const auto& row : p.equipped_pvp_skill)
        EXPECT_THAT(row, Each(std::string("~")));
    EXPECT_EQ(p.m_n64LastGuildChattingIndex, -1);
    EXPECT_EQ(p.m_n64LastServerChattingIndex, -1);
    EXPECT_EQ(p.nTotalRewardFlag, 1);
    EXPECT_EQ(p.idx_max_pvp_free_ticket, -1);
    EXPECT_EQ(p.nGameFrame(), 60);
    EXPECT_EQ(p.bgmVolume(), 1.0f);
    EXPECT_EQ(p.sfxVolume, 1.0f);
    EXPECT_TRUE(p.bMultiLogin);
    EXPECT_EQ(p.selectClassType, 1);
    ASSERT_TRUE(p.m_tServerInformation);
    EXPECT_EQ(p.m_tServerInformation->state, -1);
    ASSERT_TRUE(p.pStageClear);
    ASSERT_TRUE(p.heroData);
    // The matcher fixes the order of the five ids as well as their presence.
    EXPECT_THAT(p.newShopMonthIDList, ElementsAre("freeticket_month", "item_oracle_month", "item_jewel_month",
                                                  "item_goblin_month", "item_gamespeed_month"));
    for (const auto& page : p.equipped_slot_equip)
        EXPECT_THAT(page, Each(nullptr));
    for (const auto& page : p.equipped_slot_friend)
        EXPECT_THAT(page, Each(nullptr));
    EXPECT_THAT(p.equipped_pvp_avatar, Each(nullptr));
    EXPECT_THAT(p.arrayServerMessage, Each(nullptr));
}

TEST_F(HolderTest, StaticHolderAndInstanceAreOneObject) {
    // Comparing addresses rules out two objects that merely start out equal; the write through one
    // name and read through the other confirms it.
    EXPECT_EQ(&*GX::pd, &PersistData::GetInstance());
    GX::pd->heroName = "kept";
    EXPECT_EQ(PersistData::GetInstance().heroName, "kept");
}

using OwnedRecordsTest = StateTest;

TEST_F(OwnedRecordsTest, ItemCopyParsesOptionsAndKeepsUnfilledIdsEmpty) {
    T_WEB_USER_ITEM wire;
    wire.item_uid = 77;
    wire.item_id = "W_0_1";
    wire.item_level = 4;
    wire.item_init_value = 5000;
    // Any value but 0 should read as locked, so 2 is used in place of the usual 1.
    wire.item_islock = 2;
    // Jewel slots count from 1 on the wire and from 0 in the record: slot_1 fills JewelSlot[0] and
    // slot_5 fills JewelSlot[4].
    wire.item_jewel_slot_1 = "h";
    wire.item_jewel_slot_5 = "~";
    wire.item_default_option_list = "5=1.5/9=20/";
    wire.item_state = -3;
    wire.item_wait_reforge_value = "1=2/";
    wire.item_reforge_count = 6;

    EquipData item;
    // The marker 9 survives in the places without an option, so a reader has to go by OptionIdx
    // being -1 and not by the value.
    item.OptionValue.fill(9.0f);
    pd().SetUserItemToEquipData(&wire, &item);

    EXPECT_EQ(item.equip_uid, 77);
    EXPECT_EQ(item.EquipId, "W_0_1");
    EXPECT_EQ(item.Level, 4);
    EXPECT_EQ(item.InitValue, 5000);
    EXPECT_TRUE(item.IsLock);
    EXPECT_EQ(item.JewelSlot[0], "h");
    EXPECT_EQ(item.JewelSlot[4], "~");
    EXPECT_THAT(item.OptionIdx, ElementsAre(5, 9, -1, -1, -1, -1, -1));
    EXPECT_EQ(item.OptionValue[0], 1.5f);
    EXPECT_EQ(item.OptionValue[1], 20.0f);
    EXPECT_EQ(item.OptionValue[2], 9.0f) << "values of empty options are not cleared";
    EXPECT_TRUE(item.IsDestoryed()) << "any state but 0 is destroyed, negatives included";
    EXPECT_EQ(item.item_reforge_count, 6);

    EquipData untouched;
    // With either pointer null the call returns without touching anything; the fresh record keeps
    // uid 0.
    pd().SetUserItemToEquipData(nullptr, &untouched);
    pd().SetUserItemToEquipData(&wire, nullptr);
    EXPECT_EQ(untouched.equip_uid, 0);
}

TEST_F(OwnedRecordsTest, OptionListsSkipBadPiecesAndStopWhenFull) {
    struct Case {
        const char* text;
        std::array<std::int32_t, 4> ids;
        std::array<float, 4> values;
    };
    // A piece counts only with one "=", a numeric id and a numeric value. Bad pieces use up no
    // place: in "=3/4=/7=2.25/" the 7 goes to the first one. The closing "/" may be left out, and
    // a fifth good piece is ignored.
    const Case cases[] = {
        {"", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"=3/4=/7=2.25/", {7, 0, 0, 0}, {2.25f, 0, 0, 0}},
        {"1=1=1/2=2/", {2, 0, 0, 0}, {2, 0, 0, 0}},
        {"1=1/2=2", {1, 2, 0, 0}, {1, 2, 0, 0}},
        {"1=1/2=2/3=3/4=4/5=5/", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"x=1/3=y/6=6/", {6, 0, 0, 0}, {6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        T_WEB_USER_AVATAR wire;
        wire.avatar_id = "AV_1";
        wire.s_avatar_id = "~";
        wire.avatar_option_list = c.text;
        AvatarData avatar;
        // The markers prove that costumes clear both arrays to 0 before parsing, even for an empty
        // text, whereas items mark unused ids with -1 and keep old values.
        avatar.OptionIdx = {9, 9, 9, 9};
        avatar.OptionValue = {9, 9, 9, 9};
        pd().SetUserAvatar_Web(&wire, &avatar);
        EXPECT_EQ(avatar.OptionIdx, c.ids) << c.text;
        EXPECT_EQ(avatar.OptionValue, c.values) << c.text;
        EXPECT_EQ(avatar.S_AvatarId, "~");
    }
}

TEST_F(OwnedRecordsTest, ExtractedOptionCopiesIntoThreePlaces) {
    // Four options are sent but the record has three places, so "13=4" is dropped.
    T_WEB_USER_AVATAR_OPTION wire{0, 41, 2, "10=1/11=2/12=3/13=4/"};
    AvatarAddingOption opt;
    pd().SetUserAvatarOptionToOption(&wire, &opt);
    EXPECT_EQ(opt.option_uid, 41);
    EXPECT_EQ(opt.type, 2);
    EXPECT_THAT(opt.index, ElementsAre(10, 11, 12));
    EXPECT_THAT(opt.value, ElementsAre(1.0f, 2.0f, 3.0f));
}

TEST_F(OwnedRecordsTest, CostumeLookupGoesThroughTheSharedIcon) {
    AvatarDB a;
    a.avatar_id = "AV_A";
    a.icon_id = "ICON_1";
    // Copying the row gives both costumes the same icon_id, the key that owned costumes are stored
    // under.
    AvatarDB b = a;
    b.avatar_id = "AV_B";
    gd().dicAvatarDB.TryAdd("AV_A", a);
    gd().dicAvatarDB.TryAdd("AV_B", b);

    auto owned = Costume("AV_A");
    pd().AddAvatarItem(owned);

    // AV_B leads to ICON_1 and from there to the owned AV_A, so the AvatarId of the answer may
    // differ from the id asked for. An id without a table row has no icon and gives null.
    EXPECT_EQ(pd().GetAvatarData("AV_B"), owned) << "a costume sharing the icon answers the owned one";
    EXPECT_EQ(pd().GetAvatarData("AV_NONE"), nullptr);
    EXPECT_TRUE(pd().IsOwnAvatar("AV_B"));
    EXPECT_FALSE(pd().IsOwnAvatar("AV_NONE"));
}

TEST_F(OwnedRecordsTest, SmallRecordsStartEmpty) {
    CollectEquiptData collect;
    EXPECT_THAT(collect.nCollected, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(collect.received_reward_count, 0);

    RankSlotData row;
    row.dungeon_level = 7;
    row.rank = 3;
    row.score = 9;
    row.hero_name = "x";
    // Init clears the rank, score and name but keeps dungeon_level, so a row can be emptied and
    // still belong to its level.
    row.Init();
    EXPECT_EQ(row.dungeon_level, 7);
    EXPECT_EQ(row.rank, 0);
    EXPECT_EQ(row.score, 0);
    EXPECT_EQ(row.hero_name, "");
}

} // namespace
