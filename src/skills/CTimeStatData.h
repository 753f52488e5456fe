#pragma once
// One timed stat or effect option: a copy of the columns of one skill-effect row
// that the battle needs when the option triggers.

#include <cstdint>
#include <string>

class CTimeStatData {
public:
    std::string stat_uid;        ///< key of the option, also the uid of the timed stat it makes
    std::string buff_icon;       ///< sprite of the buff icon
    float incidenceRate = 0.0f;  ///< chance in percent
    std::string check;           ///< condition kind, "~" for none
    std::string check_value_str; ///< text argument of the condition
    float check_value = 0.0f;    ///< number argument of the condition
    std::string target;          ///< who receives it ("hero", "self", "friend", "all")
    std::string target_skill;    ///< skill the option is limited to, or "~"
    std::string option_type_1;   ///< stat key of the first value
    std::string option_type_2;   ///< stat key of the second value
    float option_value_1 = 0.0f;
    float option_value_2 = 0.0f;
    float durationTime = 0.0f; ///< seconds
    float cooldown = 0.0f;     ///< seconds before it may trigger again
    std::int32_t maxStack = 0; ///< below 1: every trigger makes a new entry
};
