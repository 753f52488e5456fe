#pragma once
// The entry limits of one daily-dungeon level as the server sends them (the rule
// row the dungeon entry screen hands to the rules). An int of 0 and a text of "~"
// mean no rule; the "h_" fields limit the hero, the "f_" fields the companions.

#include <cstdint>
#include <string>

struct T_WEB_SERVER_DUNGEON_LIMIT {
    std::string dungeon_id;
    std::int32_t dungeon_level = 0;
    std::int32_t h_enterlimit = 0;
    std::int32_t h_potion = 0;
    std::int32_t h_revival = 0;
    std::int32_t h_skill = 0;
    std::int32_t h_relic = 0;
    std::string h_equip_kingdom = "~";
    std::int32_t h_equipgrade_01 = 0;
    std::int32_t h_equipgrade_02 = 0;
    std::int32_t h_equipgrade_03 = 0;
    std::int32_t h_equipgrade_04 = 0;
    std::int32_t f_enterlimit = 0;
    std::string f_kingdom = "~";
    std::string f_sex = "~";
    std::string f_race01 = "~";
    std::string f_race02 = "~";
    std::string f_type = "~";
    std::string f_attacktype01 = "~";
    std::string f_attacktype02 = "~";
    std::int32_t f_grade_target01 = 0;
    std::int32_t f_grade_target02 = 0;
    std::int32_t f_grade_target03 = 0;
    std::int32_t f_grade_target04 = 0;
};
