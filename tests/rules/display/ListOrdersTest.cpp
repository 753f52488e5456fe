/*
 * Checks the sort orders for equipment, companions and costumes by sorting small lists and reading
 * the result back as a string of tags. Each comparison returns a negative, zero or positive
 * number, which the shared Sorted helper turns into a stable sort. Some keys lie in the records
 * and others in tables reached through an id, so the fixture fills those tables first. The orders
 * by newness also depend on the lists of new items held in gd.
 */
#include "DisplayFixture.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "data/EquipTables.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace display_test {
namespace {

using Item = EquipData;
using Companion = FriendData;
// A costume record with the fields the orders read.
struct Costume {
    std::string AvatarId;
    std::int32_t Type = 0;
    std::string Name;
    // Index 2 is the entry that decides whether a costume counts as magic; it must be above zero.
    std::array<float, 4> OptionValue{};
};

class ListOrderTest : public DisplayTest {
protected:
    // Rarity and costume rank are not fields of the sorted records. They are found through ids
    // such as "r2" and "a3", whose digit equals the value stored.
    ListOrderTest() {
        for (int rarity = 0; rarity <= 3; ++rarity) {
            EquipDB row;
            row.rarity = rarity;
            gd.dicEquipDB.TryAdd("r" + std::to_string(rarity), row);
        }
        for (int rank = 1; rank <= 5; ++rank)
            AddAvatar("a" + std::to_string(rank), rank);
    }
    static std::shared_ptr<Item> MakeItem(std::string name, int grade, int rarity, int level, int init,
                                          std::string set = "~") {
        auto item = std::make_shared<Item>();
        item->EquipId = "r" + std::to_string(rarity);
        item->Grade = grade;
        item->Level = level;
        item->InitValue = init;
        item->EquipSetId = std::move(set);
        item->nMain_option_index = static_cast<std::int32_t>(name[0]); // a tag to read the order back
        return item;
    }
    /// The tags of the items sorted by a comparison.
    template <class T, class Cmp>
    static std::string Sorted(std::vector<std::shared_ptr<T>> list, Cmp cmp, std::string (*tag)(const T&)) {
        // Entries that compare equal keep their input order, so a tie is visible in the result and
        // the expected strings are the same on every run.
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return cmp(*a, *b) < 0; });
        std::string out;
        for (const auto& entry : list)
            out += tag(*entry);
        return out;
    }
    static std::string ItemTag(const Item& item) {
        return std::string(1, static_cast<char>(item.nMain_option_index));
    }
    // Two companions share the name "a", so the attack value is needed to tell them apart.
    static std::string NameTag(const Companion& c) {
        return c.Name + std::to_string(c.init_unit_attack) + " ";
    }
    static std::string CostumeTag(const Costume& c) { return c.Name; }
};

TEST_F(ListOrderTest, EquipmentOrdersWeighTheirKeysInTurn) {
    // D and G differ only in their set, which the orders by grade and level ignore, so they tie
    // and stay in input order. A has the highest level of grade 3 but the lowest rarity, so its
    // place after B shows that rarity weighs more than level. In the set order G (set_a, grade 3)
    // precedes E (set_b, grade 2): grade is compared before the set id.
    const std::vector<std::shared_ptr<Item>> items = {
        MakeItem("A", 3, 1, 30, 5),          MakeItem("B", 3, 2, 10, 5),
        MakeItem("C", 4, 0, 1, 1),           MakeItem("D", 3, 2, 10, 9),
        MakeItem("E", 2, 3, 40, 0, "set_b"), MakeItem("F", 2, 3, 40, 0, "set_a"),
        MakeItem("G", 3, 2, 10, 9, "set_a"),
    };
    auto& d = gd;
    EXPECT_EQ(Sorted(
                  items, [&](auto& a, auto& b) { return d.ComparisonEquipByGrade(a, b); }, ItemTag),
              "CDGBAEF");
    EXPECT_EQ(Sorted(
                  items, [&](auto& a, auto& b) { return d.ComparisonEquipByLevel(a, b); }, ItemTag),
              "EFADGBC");
    // items of a set first, even of a lower grade; set ids descending
    EXPECT_EQ(Sorted(
                  items, [&](auto& a, auto& b) { return d.ComparisonEquipBySet(a, b); }, ItemTag),
              "GEFCDBA");
    // A and F are new and lead; within the new and the remaining items the grade order applies.
    gd.newEquipItemList = {items[0], items[5]};
    EXPECT_EQ(Sorted(
                  items, [&](auto& a, auto& b) { return d.ComparisonEquipByNew(a, b); }, ItemTag),
              "AFCDGBE");
    // membership is the very object, not an equal one
    const auto copy = std::make_shared<Item>(*items[0]);
    // The copy has equal fields but is not in the list, so it sorts after the original, while by
    // grade the two tie.
    EXPECT_EQ(gd.ComparisonEquipByNew(*copy, *items[0]), 1);
    EXPECT_EQ(gd.ComparisonEquipByGrade(*copy, *items[0]), 0);
}

TEST_F(ListOrderTest, CompanionOrdersRunTheNameKeyInOppositeDirections) {
    const auto make = [](int grade, int rank, std::string name, int attack) {
        auto c = std::make_shared<Companion>();
        c->Grade = grade;
        c->Rank = rank;
        c->Name = std::move(name);
        c->init_unit_attack = attack;
        return c;
    };
    // In all three orders attack descends last, so a7 precedes a1. By grade names ascend (a before
    // b), by rank and by name they descend. By name, c1 still ends the list because its grade 2 is
    // weighed before the name.
    const std::vector<std::shared_ptr<Companion>> list = {
        make(3, 1, "b", 1), make(3, 1, "a", 1), make(3, 1, "a", 7), make(2, 5, "c", 1), make(3, 2, "z", 1)};
    EXPECT_EQ(Sorted(
                  list, [](auto& a, auto& b) { return GameData::ComparisonFriendByGrade(a, b); }, NameTag),
              "z1 a7 a1 b1 c1 ");
    EXPECT_EQ(Sorted(
                  list, [](auto& a, auto& b) { return GameData::ComparisonFriendByRank(a, b); }, NameTag),
              "c1 z1 b1 a7 a1 ");
    EXPECT_EQ(Sorted(
                  list, [](auto& a, auto& b) { return GameData::ComparisonFriendByName(a, b); }, NameTag),
              "z1 b1 a7 a1 c1 ");
    // The entry of lowest grade is marked as new, so its move from last to first can only come
    // from the list.
    gd.newFriendItemList = {list[3]};
    auto& d = gd;
    EXPECT_EQ(Sorted(
                  list, [&](auto& a, auto& b) { return d.ComparisonFriendByNew(a, b); }, NameTag),
              "c1 z1 a7 a1 b1 ");
}

TEST_F(ListOrderTest, CostumeOrdersAndTheMagicOption) {
    const auto make = [](std::string id, int type, std::string name, float option) {
        auto c = std::make_shared<Costume>();
        c->AvatarId = std::move(id);
        c->Type = type;
        c->Name = std::move(name);
        c->OptionValue[2] = option;
        return c;
    };
    // The template argument is spelled out because a bare nullptr gives the compiler no type to
    // deduce.
    EXPECT_FALSE(GameData::IsAvatarMagic<Costume>(nullptr));
    EXPECT_FALSE(GameData::IsAvatarMagic(make("a1", 0, "x", 0.0f).get()));
    EXPECT_TRUE(GameData::IsAvatarMagic(make("a1", 0, "x", 0.5f).get()));
    EXPECT_FALSE(GameData::IsAvatarMagic(make("a1", 0, "x", -1.0f).get()));

    // Within rank 3 the order by rank gives R, O, Q, P: magic first, then the lower type, then the
    // name. Sorting by name before type would put P ahead of Q. By magic, R and T lead whatever
    // their rank; by type, magic only settles ties, as with R before P.
    const std::vector<std::shared_ptr<Costume>> list = {make("a3", 2, "P", 0), make("a3", 1, "Q", 0),
                                                        make("a3", 2, "R", 1), make("a5", 3, "S", 0),
                                                        make("a1", 0, "T", 1), make("a3", 1, "O", 0)};
    auto& d = gd;
    EXPECT_EQ(Sorted(
                  list, [&](auto& a, auto& b) { return d.ComparisonAvatarByRank(a, b); }, CostumeTag),
              "SROQPT");
    EXPECT_EQ(Sorted(
                  list, [&](auto& a, auto& b) { return d.ComparisonAvatarByMagic(a, b); }, CostumeTag),
              "RTSOQP");
    EXPECT_EQ(Sorted(
                  list, [&](auto& a, auto& b) { return d.ComparisonAvatarByType(a, b); }, CostumeTag),
              "TOQRPS");
}

} // namespace
} // namespace display_test
