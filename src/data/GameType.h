/*
 * Gives names to the numeric codes that client code shares for scenes, platforms, items and
 * combat. Each value is written out because some codes arrive as plain numbers: GameData casts the
 * platform setting straight to PlatformType. Renumbering an entry therefore changes the meaning of
 * existing data.
 */
#pragma once
// Enumerations shared across the client (namespace GameType).

#include <cstdint>

namespace GameType {

enum class E_SceneType : std::int32_t {
    INTRO = 0,
    MAIN = 1,
    GAME_PLAY = 2,
    GAME_PVP = 3,
    ENDING = 4,
    TEST = 5
};
enum class E_StageMode : std::int32_t {
    NORMAL = 0,
    EXTRA_DUNGEON = 1,
    EXTRA_DUNGEON_PREFAB = 2,
    CHALLENGE_TOWER = 3
};
enum class PlatformType : std::int32_t {
    GOOGLE = 0,
    GOOGLE_BETA = 1,
    ONESTORE = 2,
    IOS = 3,
    IOS_BETA = 4,
    GOOGLE_GLOBAL = 5
};
/// Item grades; table grades are these plus 1.
enum class E_GRADE : std::int32_t {
    // With the offset of 1, table grade 1 is NORMAL and table grade 8 is IMMORTAL.
    NORMAL = 0,
    RARE = 1,
    LEGEND = 2,
    ANCIENT = 3,
    DIVINE = 4,
    SDIVINE = 5,
    HELL = 6,
    IMMORTAL = 7
};
/// Monthly-pass purchase state kept by the shop.
enum class E_MonthState : std::int32_t { CHECK_IN_STORE = 0, CHECK_IN_MAIN = 1, CHECK_IN_GAME = 2 };

enum class E_EquipType : std::int32_t {
    WEAPON = 0,
    SUB = 1,
    HELM = 2,
    ARMOR = 3,
    BELT = 4,
    EARRING = 5,
    NECKLACE = 6,
    SHOES = 7,
    RING = 8,
    // The value 9 is skipped, so an array indexed by this type needs 11 slots, not 10.
    WING = 10
};
// Has gaps and negative values, so it cannot serve as an array index.
enum class E_EquipPairType : std::int32_t { NEAR = 1, LONG = 2, WAND = 3, ALL = 5, TWO_HAND = -1, GUN = -2 };
enum class E_JewelStatus : std::int32_t { LOCK = 0, HALL_POSSIBLE = 1, HALL = 2, JEWELED = 3 };
// Starts at 1, so a zero-initialised value matches no rank.
enum class E_Rank : std::int32_t { NO = 1, C = 2, B = 3, A = 4, AA = 5, S = 6 };
enum class E_ResistType : std::int32_t {
    KNOCK_DOWN = 0,
    KNOCK_BACK = 1,
    STUN = 2,
    BLEEDING = 3,
    POISONING = 4,
    BURN = 5,
    SLOW = 6,
    FREEZING = 7,
    ELECTRIC_SHOCK = 8
};
enum class E_UnitAttackType : std::int32_t {
    NONE = 0,
    TANKER = 1,
    FIGHTER = 2,
    RANGER = 3,
    MAGICIAN = 4,
    HEALER = 5,
    BUFFER = 6,
    ASSASSIN = 7,
    TOWER = 8
};
enum class E_DungeonType : std::int32_t { DAILY = 1, RAID = 2, EVENT = 3 };

} // namespace GameType
