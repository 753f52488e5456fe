// The field lists of the records of wire/RelicRecords.h, which fix their JSON.
#include "wire/RelicRecords.h"

#include "wire/Wire.h"

// Lists the members behind the JSON of the relic, collection, achievement and alchemy replies.
// Each list follows the order of its struct, and that order differs between groups: relic replies
// put tbl_user_relic_list before goods_data, while the alchemy replies that have both put
// goods_data first.
VH_WIRE_RECORD(T_WEB_RELIC_GET_USER_RELICLIST, tbl_user_relic_list, goods_data)

VH_WIRE_RECORD(T_WEB_RELIC_RELIC_UPGRADE, tbl_user_relic_list, goods_data)

VH_WIRE_RECORD(T_WEB_RELIC_SET_RELIC, tbl_user_relic_list, goods_data)

VH_WIRE_RECORD(T_WEB_COLLECTION_GET_USER_COLLECTIONLIST, tbl_user_collection_list)

VH_WIRE_RECORD(T_WEB_COLLECTION_REWARD_COLLECTION, goods_data)

VH_WIRE_RECORD(T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST, tbl_user_achievement_list)

VH_WIRE_RECORD(T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT, tbl_user_achievement_list)

VH_WIRE_RECORD(T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT, tbl_user_achievement_list, goods_data)

VH_WIRE_RECORD(T_WEB_GET_USER_ALCHEMY, tbl_user_alchemy_list)

VH_WIRE_RECORD(T_WEB_ALCHEMY_CREATE_OPTION, goods_data, tbl_user_alchemy_list)

VH_WIRE_RECORD(T_WEB_ALCHEMY_SELECT_SLOT, tbl_user_alchemy_list)

VH_WIRE_RECORD(T_WEB_ALCHEMY_OPEN_SLOT, goods_data, tbl_user_alchemy_list)
