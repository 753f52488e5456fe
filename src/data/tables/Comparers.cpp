/*
 * Orders owned items and companions through two small helpers, one ascending and one the same with
 * its arguments swapped. Attack and defence of an item come from its main option alone. The
 * results are three-way numbers, so a sort predicate must test for a value below zero; a tie
 * leaves the order to the sort used.
 */
#include "data/tables/Comparers.h"

#include "state/EquipData.h"
#include "state/FriendData.h"

namespace {

// Uses only "<", so a type needs no other operator; values where neither is less tie.
template <class T>
std::int32_t Ascending(const T& x, const T& y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}
template <class T>
std::int32_t Descending(const T& x, const T& y) {
    return Ascending(y, x);
}

// An item with another main option counts as 0. For attack, option 100 with value 50 against
// option 101 with value 900 compares 50 to 0, and the first item leads.
std::int64_t MainValueOf(const EquipData& item, std::int32_t option) {
    return item.nMain_option_index == option ? item.nExpansionValue : 0;
}

} // namespace

std::int32_t Compare::CompareAttack(const EquipData& x, const EquipData& y) {
    return Descending(MainValueOf(x, 100), MainValueOf(y, 100));
}
std::int32_t Compare::CompareDef(const EquipData& x, const EquipData& y) {
    return Descending(MainValueOf(x, 101), MainValueOf(y, 101));
}
std::int32_t Compare::CompareHP(const EquipData&, const EquipData&) {
    return 0;
}
std::int32_t Compare::CompareGrade(const EquipData& x, const EquipData& y) {
    return Descending(x.Grade, y.Grade);
}
std::int32_t Compare::CompareLevel(const EquipData& x, const EquipData& y) {
    return Descending(x.Level, y.Level);
}
std::int32_t Compare::ComparePart(const EquipData& x, const EquipData& y) {
    return Ascending(x.Type, y.Type);
}
std::int32_t Compare::CompareSet(const EquipData& x, const EquipData& y) {
    return Ascending(x.EquipSetId, y.EquipSetId);
}

std::int32_t Compare::CompareAttack(const FriendData& x, const FriendData& y) {
    return Descending(x.AttackPoint, y.AttackPoint);
}
std::int32_t Compare::CompareDef(const FriendData& x, const FriendData& y) {
    return Descending(x.DefensePoint, y.DefensePoint);
}
std::int32_t Compare::CompareHP(const FriendData& x, const FriendData& y) {
    return Descending(x.HealthPoint, y.HealthPoint);
}
std::int32_t Compare::CompareGrade(const FriendData& x, const FriendData& y) {
    return Descending(x.Grade, y.Grade);
}
std::int32_t Compare::CompareLevel(const FriendData& x, const FriendData& y) {
    return Descending(x.Level, y.Level);
}
std::int32_t Compare::CompareRank(const FriendData& x, const FriendData& y) {
    return Descending(x.Rank, y.Rank);
}
