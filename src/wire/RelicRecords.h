/*
 * Brings back the user's relics, collections, achievements and alchemy slots, alone or together
 * with goods data. Queries return a table, and the requests that change something return the
 * table, the goods data or both, depending on the reply. Since the tables and goods data are
 * std::optional, a caller updates its own state just for the parts that are present.
 */
#pragma once
// The reply records of the requests of net/RelicRequests.h, in the order the
// replies declare them; their field lists are in RelicRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The upgrade and set replies have the same two members but are separate types, so a field added
// to one does not reach the others.
struct T_WEB_RELIC_GET_USER_RELICLIST {
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_RELIC_GET_USER_RELICLIST)

struct T_WEB_RELIC_RELIC_UPGRADE {
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_RELIC_RELIC_UPGRADE)

struct T_WEB_RELIC_SET_RELIC {
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_RELIC_SET_RELIC)

struct T_WEB_COLLECTION_GET_USER_COLLECTIONLIST {
    std::optional<std::vector<T_WEB_USER_COLLECTION>> tbl_user_collection_list;
};
VH_WIRE_DECLARE(T_WEB_COLLECTION_GET_USER_COLLECTIONLIST)

struct T_WEB_COLLECTION_REWARD_COLLECTION {
    // Goods data without a collection list: a caller that needs the collection after the reward
    // cannot take it from this reply.
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_COLLECTION_REWARD_COLLECTION)

struct T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST {
    std::optional<std::vector<T_WEB_USER_ACHIEVEMENT>> tbl_user_achievement_list;
};
VH_WIRE_DECLARE(T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST)

struct T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT {
    std::optional<std::vector<T_WEB_USER_ACHIEVEMENT>> tbl_user_achievement_list;
};
VH_WIRE_DECLARE(T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT)

struct T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT {
    // Here the list and the goods data can both arrive, so both have to be applied; the set reply
    // above has just the list.
    std::optional<std::vector<T_WEB_USER_ACHIEVEMENT>> tbl_user_achievement_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT)

struct T_WEB_GET_USER_ALCHEMY {
    std::optional<std::vector<T_WEB_USER_ALCHEMY>> tbl_user_alchemy_list;
};
VH_WIRE_DECLARE(T_WEB_GET_USER_ALCHEMY)

struct T_WEB_ALCHEMY_CREATE_OPTION {
    // The goods data comes first, the reverse of the relic replies, which matters to code that
    // initializes the struct by position.
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_USER_ALCHEMY>> tbl_user_alchemy_list;
};
VH_WIRE_DECLARE(T_WEB_ALCHEMY_CREATE_OPTION)

struct T_WEB_ALCHEMY_SELECT_SLOT {
    // No goods data here, unlike in the create and open replies, so selecting a slot reports no
    // change of goods.
    std::optional<std::vector<T_WEB_USER_ALCHEMY>> tbl_user_alchemy_list;
};
VH_WIRE_DECLARE(T_WEB_ALCHEMY_SELECT_SLOT)

struct T_WEB_ALCHEMY_OPEN_SLOT {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_USER_ALCHEMY>> tbl_user_alchemy_list;
};
VH_WIRE_DECLARE(T_WEB_ALCHEMY_OPEN_SLOT)
