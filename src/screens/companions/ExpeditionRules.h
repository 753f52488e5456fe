#pragma once
// The expedition board's numbers, shared by its labels, its checks and its tests: success
// chance, extra-rate and instant-finish prices, the paid refresh price, who may go and the
// remaining-time text.

#include <cstdint>
#include <string>

class FriendData;
struct FriendAdventureDB;
struct FriendAdventureGradeDB;

struct ExpeditionRules {
    /// (rate per rank x the sum of the four ranks) / 4 / 100, integer steps, at most 100.
    [[nodiscard]] static std::int32_t BaseSuccessPercent(const FriendAdventureGradeDB& grade,
                                                         std::int64_t rankSum);
    /// The price of `count` extra percent, in the grade's add-cost currency.
    [[nodiscard]] static std::int64_t ExtraRateCost(const FriendAdventureGradeDB& grade, std::int32_t count);
    /// The instant finish with `secondsLeft` to go: the complete cost per started minute.
    [[nodiscard]] static std::int64_t InstantFinishCost(const FriendAdventureGradeDB& grade,
                                                        std::int64_t secondsLeft);
    /// The paid board refresh after `refreshCount` paid refreshes: global row 110 plus row
    /// 111 per refresh.
    [[nodiscard]] static std::int64_t PaidRefreshCost(std::int32_t refreshCount);
    /// Whether the companion may fill requirement `index` of the expedition: the board is
    /// held, grade, race and least rank match, and it is not travelling, locked or placed.
    [[nodiscard]] static bool Qualifies(const FriendData& unit, const FriendAdventureDB& row,
                                        std::int32_t index);
    /// "남은시간 h시간 m분 s초" of a number of seconds.
    [[nodiscard]] static std::string RemainText(std::int64_t seconds);
    /// Whether the chosen record holds a companion (an empty record holds none).
    [[nodiscard]] static bool Holds(const FriendData* unit);
};
