/*
 * Gives the rest of the program typed forms of the server's replies on options, skills, speech and
 * rewards, without pulling in the full JSON library. A reply struct wraps its payload in
 * std::optional, so a missing or null key leaves std::nullopt instead of failing the read, and
 * callers must test it before use. The payload's own codec then reads the nested object.
 */
#pragma once
// The reply records of the requests of net/UserOptionRequests.h, in the order the
// replies declare them; their field lists are in UserOptionRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_USER_OPTION_SKILL {
    // JSON null reads as empty text, and a bare number is kept as its JSON text: 12 becomes "12".
    std::string hero_skill_list;
    std::string pvp_skill_list;
};
// Must stay in the struct's own namespace, where argument-dependent lookup from wire::ReadValue
// finds the codec.
VH_WIRE_DECLARE(T_WEB_USER_OPTION_SKILL)

struct T_WEB_USER_SPEECH {
    // Stays 0 when the key is absent; the string "12" also reads as 12, but null throws ReadError.
    int user_index = 0;
    std::string key_string;
};
VH_WIRE_DECLARE(T_WEB_USER_SPEECH)

struct T_WEB_USER_OPTION_GET_USER_OPTION {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_GET_USER_OPTION)

struct T_WEB_USER_OPTION_SET_USER_SKILL {
    std::optional<T_WEB_USER_OPTION_SKILL> tbl_user_option_skill;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_SET_USER_SKILL)

struct T_WEB_USER_OPTION_ADD_BOX_INVEN {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_ADD_BOX_INVEN)

struct T_WEB_USER_OPTION_ADD_EQUIP_INVEN {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_ADD_EQUIP_INVEN)

struct T_WEB_USER_OPTION_ADD_FRIEND_INVEN {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_ADD_FRIEND_INVEN)

struct T_WEB_USER_OPTION_SET_USER_OPTION {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_SET_USER_OPTION)

struct T_WEB_USER_OPTION_SET_USER_STAT {
    std::optional<T_WEB_USER_OPTION_OTHERINFO> tbl_user_option_other_info;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_SET_USER_STAT)

struct T_WEB_USER_OPTION_GET_ATTEND_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_GET_ATTEND_REWARD)

struct T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD)

struct T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION)

struct T_WEB_SPEECH_GET_USER_SPEECHLIST {
    // One bad element fails the whole reply: a null user_index gives "tbl_user_speech_list:
    // user_index: cannot read null as an integer".
    std::optional<std::vector<T_WEB_USER_SPEECH>> tbl_user_speech_list;
};
VH_WIRE_DECLARE(T_WEB_SPEECH_GET_USER_SPEECHLIST)

struct T_WEB_SPEECH_INSERT_USER_SPEECH {
    std::string request_key_string;
    std::optional<std::vector<T_WEB_USER_SPEECH>> tbl_user_speech_list;
};
VH_WIRE_DECLARE(T_WEB_SPEECH_INSERT_USER_SPEECH)

struct T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST {
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_DECLARE(T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST)

struct T_WEB_HERO_SKILL_BUY_HERO_SKILL {
    // An empty array gives an engaged but empty vector, distinct from std::nullopt.
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_HERO_SKILL_BUY_HERO_SKILL)
