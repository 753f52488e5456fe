#pragma once
// Small records of what the player holds beside items, costumes and companions:
// boxes, vehicles and equipment-collection progress.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class EquipData;

namespace GameType {
enum class E_BoxType : std::int32_t {
    BOX_1 = 0,
    BOX_2,
    BOX_3,
    BOX_4,
    BOX_5,
    BOX_6,
    BOX_7,
    BOX_8,
    BOX_9,
    BOX_10,
    BOX_11,
    BOX_12,
    BOX_13,
    BOX_14,
    BOX_15,
    BOX_16,
    BOX_17,
    BOX_18,
    BOX_22 = 18,
    BOX_101 = 19,
    BOX_102 = 20
};
enum class E_RewardType : std::int32_t {
    NONE = -1,
    EQUIP_NORMAL = 0,
    EQUIP_RARE = 1,
    EQUIP_LEGEND = 2,
    EQUIP = 3,
    AVATAR = 4,
    FRIEND = 5,
    ERAND = 6,
    JWRAND = 7,
    MONEY = 8
};
} // namespace GameType

/// A held box, by `box_uid`.
class BoxData {
public:
    GameType::E_BoxType BoxType = GameType::E_BoxType::BOX_1;
    /// NONE until opened.
    GameType::E_RewardType RewardType = GameType::E_RewardType::NONE;
    std::int32_t BoxLevel = 0;
    /// The equipment the box gave, after opening.
    std::shared_ptr<EquipData> Data;
    bool isOpened = false;
    std::string RewardId;
    std::string openedGoodsType;
    std::string openedGoodsMiddleId;
    std::string openedGoodsValue;
    std::int32_t reward_type = 0;
    std::int64_t box_uid = 0;
};

/// An owned vehicle, by vehicle id.
class VehicleData {
public:
    std::string vehicle_id;
    std::string s_vehicle_id;
};

/// Progress of one equipment collection, by collection key.
class CollectEquiptData {
public:
    /// Collected count of each part (place = part number - 1).
    std::array<std::int32_t, 5> nCollected{};
    /// Reward steps received (0 to 10).
    std::int32_t received_reward_count = 0;
};
