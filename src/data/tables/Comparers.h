#pragma once
// Three-way comparisons of owned items and companions: -1 when x sorts first,
// 1 when y does, 0 on a tie. None has a tie-break.

#include <cstdint>

class EquipData;
class FriendData;

class Compare {
public:
    Compare() = delete;

    /// Descending by the attack value (`nExpansionValue` of a main option 100, else 0).
    static std::int32_t CompareAttack(const EquipData& x, const EquipData& y);
    /// Descending by the defence value (`nExpansionValue` of a main option 101, else 0).
    static std::int32_t CompareDef(const EquipData& x, const EquipData& y);
    /// Every pair of items ties.
    static std::int32_t CompareHP(const EquipData& x, const EquipData& y);
    static std::int32_t CompareGrade(const EquipData& x, const EquipData& y);
    static std::int32_t CompareLevel(const EquipData& x, const EquipData& y);
    /// Ascending by equipment type.
    static std::int32_t ComparePart(const EquipData& x, const EquipData& y);
    /// Ascending by set id, compared ordinally (byte by byte), so the order is the
    /// same on every device.
    static std::int32_t CompareSet(const EquipData& x, const EquipData& y);

    static std::int32_t CompareAttack(const FriendData& x, const FriendData& y);
    static std::int32_t CompareDef(const FriendData& x, const FriendData& y);
    /// Descending by the current hit points.
    static std::int32_t CompareHP(const FriendData& x, const FriendData& y);
    static std::int32_t CompareGrade(const FriendData& x, const FriendData& y);
    static std::int32_t CompareLevel(const FriendData& x, const FriendData& y);
    static std::int32_t CompareRank(const FriendData& x, const FriendData& y);
};
