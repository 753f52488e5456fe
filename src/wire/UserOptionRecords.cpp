// The field lists of the records of wire/UserOptionRecords.h, which fix their JSON.
#include "wire/UserOptionRecords.h"

#include "wire/Wire.h"

// Each line here expands to two ordinary functions, ReadWire and WriteWire, that fill a reply
// record from JSON and turn it back. The listed names are stringized into the JSON keys, so
// renaming a member changes the message format, and their order is the order of writing. A member
// added to a struct but not listed here compiles, yet is neither read nor written.
VH_WIRE_RECORD(T_WEB_USER_OPTION_SKILL, hero_skill_list, pvp_skill_list)

VH_WIRE_RECORD(T_WEB_USER_SPEECH, user_index, key_string)

VH_WIRE_RECORD(T_WEB_USER_OPTION_GET_USER_OPTION, tbl_user_option)

VH_WIRE_RECORD(T_WEB_USER_OPTION_SET_USER_SKILL, tbl_user_option_skill)

VH_WIRE_RECORD(T_WEB_USER_OPTION_ADD_BOX_INVEN, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_ADD_EQUIP_INVEN, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_ADD_FRIEND_INVEN, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_SET_USER_OPTION, tbl_user_option, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_SET_USER_STAT, tbl_user_option_other_info)

VH_WIRE_RECORD(T_WEB_USER_OPTION_GET_ATTEND_REWARD, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD, goods_data)

VH_WIRE_RECORD(T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION, tbl_user_option)

VH_WIRE_RECORD(T_WEB_SPEECH_GET_USER_SPEECHLIST, tbl_user_speech_list)

VH_WIRE_RECORD(T_WEB_SPEECH_INSERT_USER_SPEECH, request_key_string, tbl_user_speech_list)

VH_WIRE_RECORD(T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST, tbl_user_hero_skill_list)

VH_WIRE_RECORD(T_WEB_HERO_SKILL_BUY_HERO_SKILL, tbl_user_hero_skill_list, goods_data)
