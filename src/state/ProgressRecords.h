#pragma once
// Small records of the player's progress: relics, alchemy slots, achievements,
// dungeon schedules and clears, and the drops of the stage being entered.

#include "state/InventoryRecords.h"

#include <cstdint>
#include <string>

/// One relic, by relic id.
class RelicData {
public:
    /// Negative while the relic is not opened.
    std::int32_t level = 0;
    std::int64_t conditionCount = 0;
    std::int64_t remainCount = 0;
    /// Above 0 while the relic sits in a relic slot.
    std::int32_t equiped = 0;
};

/// One alchemy slot, by alchemy id "_" sub id.
class AlchemyData {
public:
    std::int32_t alchemy_id = 0;
    std::int32_t alchemy_sub_id = 0;
    std::int32_t status = 0;
    std::int32_t set_number = 0;
    std::string collection_id;
    /// -1 for none.
    std::int32_t option_type = 0;
    std::string option_value;
};

/// One achievement, by achievement id.
class AchieveData {
public:
    std::string achiveId;
    std::int32_t achiveLv = 0;
    std::int32_t achiveStatus = 0;
    std::int64_t goal = 0;
};

/// One dungeon's opening schedule and the player's clears, by dungeon id.
class DungeonInfo {
public:
    std::string dungeon_id;
    std::string start_datetime;
    std::string end_datetime;
    std::string open_time;
    std::string close_time;
    std::int32_t weekday_1 = 0;
    std::int32_t weekday_2 = 0;
    std::int32_t weekday_3 = 0;
    std::int32_t weekday_4 = 0;
    std::int32_t weekday_5 = 0;
    std::int32_t weekday_6 = 0;
    std::int32_t weekday_7 = 0;
    /// Clear time per level: entries level "=" time, each followed by "/".
    std::string clear_data;
    /// Clears per level: entries level "=" count, each followed by "/".
    std::string clear_count;
    std::int32_t daily_enter_count = 0;
};

/// One drop of the stage being entered.
class DropData {
public:
    /// An item type string.
    std::string reward_id;
    std::int32_t value = 0;
    GameType::E_RewardType RewardType = GameType::E_RewardType::NONE;
};
