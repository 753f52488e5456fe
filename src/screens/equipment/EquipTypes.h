#pragma once
// The equipment screen's state and the part tabs of its lists, read by its sub-views.

#include <cstdint>

namespace GameType {

enum class E_EquipState : std::int32_t {
    MAIN = 0,
    ENHANCE = 1,
    DISASSEMBLE = 2,
    DISASSEMBLE_RESULT = 3,
    REFORGE = 4,
    PRODUCTION = 5,
    AVATAR = 6,
    POWER = 7,
    JEWEL = 8,
    JEWEL_WITH_HOLE = 9,
    JEWEL_ODIN = 10
};

enum class E_UI_Tab_Equip : std::int32_t { WEAPON = 0, SUB = 1, HELM = 2, ARMOR = 3, RING = 4, SHOES = 5, ALL = 6, ENUMMAX = 7 };
enum class E_UI_Tab_Avatar : std::int32_t { WEAPON = 0, SUB = 1, HELM = 2, ARMOR = 3, WING = 4, ALL = 5 };

} // namespace GameType
