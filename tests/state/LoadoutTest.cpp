// Inventories kept in step and the equipped-or-not queries over the five pages and
// the PVP set.

#include "StateFixture.h"
#include "data/CostumeTables.h"

namespace {

using LoadoutTest = StateTest;

// Checks what the account answers about equipped things and how its inventories stay consistent.
// Equipment, costumes and companions each sit in five pages of cells plus a separate PVP set, and
// the queries differ in which of these they search: the page now selected, the pages, the PVP set,
// or all together. Equipment and companions are matched by uid and costumes by AvatarId, so the
// queries are given fresh objects that were never put in a cell. The inventories pair a list with
// a lookup map, and both change together on adding and removing.
constexpr int kPvp = -1;

TEST_F(LoadoutTest, EquipmentQueriesAcrossPagesAndThePvpSet) {
    struct Case {
        int page; // where the item sits; kPvp for the PVP set
        int current;
        bool anywhere, here, pvp;
    };
    const Case cases[] = {
        {3, 0, true, false, false},
        {3, 3, true, true, false},
        {kPvp, 0, true, false, true},
        {0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        // Every case needs an empty loadout: without this the PVP item of the third case would
        // still be found in the fourth, which expects none there.
        SetUp();
        auto item = Item(42);
        if (c.page == kPvp)
            pd().equipped_pvp_equip[8] = item;
        else
            pd().equipped_slot_equip[c.page][8] = item;
        pd().current_ui_slot_page_equip = c.current;
        const auto twin = Item(42); // identity is the uid, not the object
        EXPECT_EQ(pd().IsEquippedEquip(twin.get()), c.anywhere) << c.page << "/" << c.current;
        EXPECT_EQ(pd().IsEquippedEquip_current_page(twin.get()), c.here) << c.page << "/" << c.current;
        EXPECT_EQ(pd().IsEquippedEquip_Pvp(twin.get()), c.pvp) << c.page << "/" << c.current;
        // A different uid must not match, although the cell is filled.
        EXPECT_FALSE(pd().IsEquippedEquip(Item(43).get()));
    }
    EXPECT_FALSE(pd().IsEquippedEquip(nullptr));
    EXPECT_FALSE(pd().IsEquippedEquip_Pvp(nullptr));
}

TEST_F(LoadoutTest, CostumeQueriesCompareIdsAndIncludeThePvpWing) {
    // Cell 10 is the wing. The costume is only in the PVP set, so the general query finds it and
    // the page queries do not.
    pd().equipped_pvp_avatar[10] = Costume("WING_1");
    const auto wing = Costume("WING_1");
    EXPECT_TRUE(pd().IsEquippedAvatar(wing.get()));
    EXPECT_TRUE(pd().IsEquippedAvatar_Pvp(wing.get()));
    EXPECT_FALSE(pd().IsEquippedAvatar_current_page(wing.get()));
    EXPECT_EQ(pd().GetEquippedPage_avatar(wing.get()), -1) << "the PVP set is not a page";

    // Page 4 is filled before page 2, yet 2 is answered: pages are searched from the lowest
    // number, not in the order of equipping.
    pd().equipped_slot_avatar[4][2] = Costume("HELM_1");
    pd().equipped_slot_avatar[2][2] = Costume("HELM_1");
    EXPECT_EQ(pd().GetEquippedPage_avatar(Costume("HELM_1").get()), 2);
    EXPECT_FALSE(pd().IsEquippedAvatar_current_page(GameType::E_EquipType::HELM));
    // The selected equipment page also decides which costumes count as current; there is no
    // separate page number for costumes.
    pd().current_ui_slot_page_equip = 4;
    EXPECT_TRUE(pd().IsEquippedAvatar_current_page(GameType::E_EquipType::HELM));
    EXPECT_EQ(pd().GetEquippedAvatar_current_page(2)->AvatarId, "HELM_1");
}

TEST_F(LoadoutTest, CompanionQueriesOverPartiesAndThePvpParty) {
    pd().equipped_slot_friend[1][5] = Companion(7);
    pd().equipped_pvp_friend[0] = Companion(8);
    const auto seven = Companion(7);
    const auto eight = Companion(8);
    EXPECT_TRUE(pd().IsEquippedFriend_Pve(seven.get()));
    EXPECT_FALSE(pd().IsEquippedFriend_current_page(seven.get()));
    // Companions follow their own page number, independent of the equipment page.
    pd().current_ui_slot_page_friend = 1;
    EXPECT_TRUE(pd().IsEquippedFriend_current_page(seven.get()));
    EXPECT_FALSE(pd().IsEquippedFriend_Pve(eight.get()));
    EXPECT_TRUE(pd().IsEquippedFriend_Pvp(eight.get()));
    // Companion 8 is only in the PVP party, so this call has to search both sides, while the Pve
    // query above refuses it.
    EXPECT_TRUE(pd().IsEquippedFriend(eight.get()));
    EXPECT_FALSE(pd().IsEquippedFriend(Companion(9).get()));
    EXPECT_FALSE(pd().IsEquippedFriend(nullptr));
    EXPECT_EQ(pd().GetEquippedFriend_current_page(5)->unit_uid, 7);
    EXPECT_EQ(pd().GetEquippedFriend_pvp_page(0)->unit_uid, 8);
}

TEST_F(LoadoutTest, SlotReadersOfTheCurrentPage) {
    // With no weapon in the cell the readers fall back to pair type 1 and value 0.
    EXPECT_EQ(pd().GetCurWeaponPairType(), 1);
    EXPECT_EQ(pd().GetEquipedHeroInitValue(GameType::E_EquipType::WEAPON), 0);

    auto weapon = Item(1);
    weapon->PairType = 3;
    weapon->nInitValue_scaled = (std::int64_t{1} << 32) + 5; // narrowed to its low 32 bits
    pd().equipped_slot_equip[0][0] = weapon;
    EXPECT_EQ(pd().GetCurWeaponPairType(), 3);
    EXPECT_EQ(pd().GetEquipedHeroInitValue(GameType::E_EquipType::WEAPON), 5);

    // Any state but 0 means destroyed. The plain reader still hands the item out, and only the
    // second one filters it.
    weapon->item_state = 1;
    EXPECT_EQ(pd().GetEquippedEquip_current_page(0), weapon);
    EXPECT_EQ(pd().GetEquippedEquip_current_page_not_destroyed(0), nullptr);
    EXPECT_EQ(pd().GetEquippedEquip_current_page(11), nullptr) << "a slot outside the page holds nothing";
}

TEST_F(LoadoutTest, InventoriesKeepListAndMapInStep) {
    AvatarDB a;
    a.avatar_id = "AV_A";
    a.icon_id = "ICON";
    AvatarDB b = a;
    b.avatar_id = "AV_B";
    gd().dicAvatarDB.TryAdd("AV_A", a);
    gd().dicAvatarDB.TryAdd("AV_B", b);

    auto first = Costume("AV_A");
    auto second = Costume("AV_B");
    pd().AddAvatarItem(first);
    pd().AddAvatarItem(second);
    // A costume without a table row has no icon to be stored under, so it enters neither the list
    // nor the map.
    pd().AddAvatarItem(Costume("NO_ROW"));
    EXPECT_EQ(pd().avatarItemList.size(), 2u);
    // Both costumes are in the list, but they share one icon key, and the one added last holds it.
    EXPECT_EQ(pd().avatarItemOwnDic.at("ICON"), second);
    pd().RemoveAvatarItem(first);
    EXPECT_EQ(pd().avatarItemList.size(), 1u);
    // Removal erases the map entry by icon, not by object, so taking out the first costume also
    // drops the key that led to the second.
    EXPECT_FALSE(pd().avatarItemOwnDic.contains("ICON"));

    auto unit = Companion(5);
    pd().AddFriendItem(unit);
    EXPECT_EQ(pd().GetFriendData(5), unit);
    pd().RemoveFriendItem(unit);
    EXPECT_EQ(pd().GetFriendData(5), nullptr);
    EXPECT_TRUE(pd().friendItemList.empty());

    auto box = std::make_shared<BoxData>();
    box->box_uid = 11;
    pd().AddBoxItem(box);
    EXPECT_EQ(pd().GetBoxListCount(), 1);
    EXPECT_EQ(pd().GetBoxData(11), box);
    pd().RemoveBoxItem(box);
    EXPECT_EQ(pd().GetBoxListCount(), 0);
}

TEST_F(LoadoutTest, RemovedItemStaysAliveInTheCellThatHoldsIt) {
    // A weak pointer does not keep the item alive, so it shows whether anyone else still does.
    std::weak_ptr<EquipData> watch;
    {
        auto item = Item(9);
        watch = item;
        pd().AddEquipItem(item, false);
        pd().equipped_slot_equip[2][4] = item;
        // Takes the item out of the list and the map but leaves the page cell alone. Once the
        // block ends and the local pointer is gone, that cell is the only owner.
        pd().RemoveEquipItem(item);
    }
    EXPECT_TRUE(pd().equipItemList.empty());
    EXPECT_EQ(pd().GetEquipData(9), nullptr);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(pd().equipped_slot_equip[2][4]->equip_uid, 9);
}

TEST_F(LoadoutTest, AttackEffectChoicesRoundTripThroughTheDevice) {
    pd().SetAvatarAttackEff("AV_1", 3);
    pd().SetAvatarAttackEff("AV_2", 1);
    // 2 is the default, so choosing it erases the entry made by the line above, and reading falls
    // back to 2.
    pd().SetAvatarAttackEff("AV_2", 2); // the default is never stored
    EXPECT_EQ(pd().GetAvatarAttackEff("AV_2"), 2);
    EXPECT_FALSE(pd().avatarAttackEffDic.contains("AV_2"));
    pd().SaveAvatarAttEffect();

    // Emptied so that the 3 read below can only come from the stored text.
    pd().avatarAttackEffDic.clear();
    pd().LoadAvatarAttEffect();
    EXPECT_EQ(pd().GetAvatarAttackEff("AV_1"), 3);

    // Wipes the store but not the account; loading from an empty store returns before it clears
    // the map.
    platform::SettingsStore::ResetCurrent();
    pd().LoadAvatarAttEffect();
    EXPECT_EQ(pd().GetAvatarAttackEff("AV_1"), 3) << "nothing stored leaves the choices as they are";
}

TEST_F(LoadoutTest, GoodsStringMarks) {
    EXPECT_TRUE(PersistData::IsGoodUserItem("user_item:W_1:1"));
    EXPECT_FALSE(PersistData::IsGoodUserItem("gold"));
    EXPECT_TRUE(PersistData::IsGoodCollection("avatar_collection"));
    // Containing the word is not enough; its place in the string matters.
    EXPECT_FALSE(PersistData::IsGoodCollection("collection_avatar"));
}

} // namespace
