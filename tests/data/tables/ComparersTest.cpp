// The three-way comparers of owned items and companions.

#include "data/tables/Comparers.h"

#include "state/EquipData.h"
#include "state/FriendData.h"

#include <gtest/gtest.h>

namespace {

// The defaults give every item the same grade, level, type and set, so a case passes only the
// fields up to the one its comparer is about. The "~" set id is the default because two items
// without a named set have to tie in the set order.
EquipData Item(std::int32_t mainOption, std::int64_t value, std::int32_t grade = 1, std::int32_t level = 0,
               GameType::E_EquipType type = GameType::E_EquipType::WEAPON, std::string set = "~") {
    EquipData e;
    e.nMain_option_index = mainOption;
    e.nExpansionValue = value;
    e.Grade = grade;
    e.Level = level;
    e.Type = type;
    e.EquipSetId = std::move(set);
    return e;
}

// Builds a companion from the six numbers that the companion comparers are checked on, with the
// maximum hit points derived from the current ones.
FriendData Companion(std::int64_t attack, std::int64_t defense, std::int64_t hp, std::int32_t grade,
                     std::int32_t level, std::int32_t rank) {
    FriendData f;
    f.AttackPoint = attack;
    f.DefensePoint = defense;
    f.HealthPoint = hp;
    // The maximum falls as the current value rises: 300 current gives 999700 and 200 gives 999800.
    // A comparison by maximum would therefore put the two companions below in the opposite order
    // and fail the case.
    f.MaxHealthPoint = 1000000 - hp; // must not be what CompareHP reads
    f.Grade = grade;
    f.Level = level;
    f.Rank = rank;
    return f;
}

} // namespace

TEST(Comparers, EquipmentOrders) {
    using T = GameType::E_EquipType;
    // Main option 100 marks an attack item and 101 a defence item. The expected results fit a rule
    // that an item of another option counts as attack 0: armour with 500 ties with option 102 and
    // value 7, and -5 sorts behind the armour.
    const EquipData strong = Item(100, 900), weak = Item(100, 100), armour = Item(101, 500),
                    negative = Item(100, -5);
    // A result of -1 puts the first argument earlier in the list, 1 puts it later and 0 leaves the
    // two tied. The values are compared exactly, so a comparer must return the sign and not a
    // difference: 900 against 100 gives -1, not -800.
    const std::tuple<const char*, std::int32_t, std::int32_t> cases[] = {
        {"attack: larger first", Compare::CompareAttack(strong, weak), -1},
        {"attack: smaller after", Compare::CompareAttack(weak, strong), 1},
        {"attack: non-attack items tie", Compare::CompareAttack(armour, Item(102, 7)), 0},
        {"attack: negative value after a non-attack item", Compare::CompareAttack(negative, armour), 1},
        {"defence: only main option 101 counts", Compare::CompareDef(armour, strong), -1},
        {"defence: equal values tie", Compare::CompareDef(Item(101, 3, 5), Item(101, 3, 1)), 0},
        {"hit points: always a tie", Compare::CompareHP(strong, weak), 0},
        {"grade: higher first", Compare::CompareGrade(Item(0, 0, 8), Item(0, 0, 2)), -1},
        {"level: higher first", Compare::CompareLevel(Item(0, 0, 1, 3), Item(0, 0, 1, 9)), 1},
        {"part: lower type first", Compare::ComparePart(Item(0, 0, 1, 0, T::HELM), Item(0, 0, 1, 0, T::RING)),
         -1},
        {"part: wing after ring", Compare::ComparePart(Item(0, 0, 1, 0, T::WING), Item(0, 0, 1, 0, T::RING)),
         1},
        {"set: ordinal ascending",
         Compare::CompareSet(Item(0, 0, 1, 0, T::WEAPON, "SET_02"), Item(0, 0, 1, 0, T::WEAPON, "SET_10")),
         -1},
        {"set: upper case before lower case",
         Compare::CompareSet(Item(0, 0, 1, 0, T::WEAPON, "set_01"), Item(0, 0, 1, 0, T::WEAPON, "SET_01")),
         1},
        {"set: '~' after letters",
         Compare::CompareSet(Item(0, 0, 1, 0, T::WEAPON, "~"), Item(0, 0, 1, 0, T::WEAPON, "SET_01")), 1},
        {"set: equal ids tie", Compare::CompareSet(Item(0, 0), Item(0, 9)), 0},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed name tells which row failed.
    for (const auto& [what, got, expected] : cases)
        EXPECT_EQ(got, expected) << what;
}

TEST(Comparers, CompanionOrders) {
    // The two companions lead in different fields: the first has more hit points and a higher
    // level, the second more defence, a higher grade and a higher rank. Attack is equal at 500 for
    // the tie.
    const FriendData a = Companion(500, 10, 300, 3, 20, 2), b = Companion(500, 90, 200, 6, 10, 5);
    // The rank row passes the second companion first, so rank 5 against 2 gives -1, while the
    // other rows keep the order a, b.
    const std::tuple<const char*, std::int32_t, std::int32_t> cases[] = {
        {"attack: equal attack ties", Compare::CompareAttack(a, b), 0},
        {"defence: higher first", Compare::CompareDef(a, b), 1},
        {"hit points: current, not maximum", Compare::CompareHP(a, b), -1},
        {"grade: higher first", Compare::CompareGrade(a, b), 1},
        {"level: higher first", Compare::CompareLevel(a, b), -1},
        {"rank: higher first", Compare::CompareRank(b, a), -1},
        {"rank: equal ranks tie", Compare::CompareRank(a, a), 0},
    };
    for (const auto& [what, got, expected] : cases)
        EXPECT_EQ(got, expected) << what;
}
