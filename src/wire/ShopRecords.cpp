// The field lists of the records of wire/ShopRecords.h, which fix their JSON.
#include "wire/ShopRecords.h"

#include "wire/Wire.h"

// Fixes the JSON of the shop, monthly product, bank, box, mail, coupon and random box replies by
// listing each struct's members in declaration order. The first four lists describe elements of
// other records, so an edit there has a wide effect: T_WEB_SERVER_USER_MONTHLY_PRODUCT, for
// example, is held by the buy, query and reward replies. Spelling needs care, because the names
// are not uniform: tbl_server_random_box_list separates the words, while add_bonus_randombox_count
// and randombox_id join them.
VH_WIRE_RECORD(T_WEB_SERVER_SHOP_LIMIT, newshop_index, period_flag, period_limit, user_buy_count)

VH_WIRE_RECORD(T_WEB_SERVER_USER_MONTHLY_PRODUCT, product_id, reward_flag, remain_reward_second,
               expire_second, expire_date)

VH_WIRE_RECORD(T_WEB_USER_MAIL, mail_uid, message_title, message_content, reward_item, reward_item_amount,
               mail_expired_datetime, mail_type)

VH_WIRE_RECORD(T_WEB_SERVER_RANDOMBOX, randombox_id, end_datetime)

VH_WIRE_RECORD(T_WEB_SHOP_GET_EVENT_SHOP_LIST, tbl_server_shop_limit_list)

VH_WIRE_RECORD(T_WEB_SHOP_BUY_SHOP_ITEM, goods_data, tbl_server_shop_limit_list,
               tbl_user_monthly_product_list, buy_count, get_reward_goods_array)

VH_WIRE_RECORD(T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST, tbl_user_monthly_product_list)

VH_WIRE_RECORD(T_WEB_SHOP_REWARD_MONTHLY_PRODUCT, goods_data, tbl_user_monthly_product_list)

VH_WIRE_RECORD(T_WEB_SHOP_BUY_SHOP_AVATAR, goods_data)

VH_WIRE_RECORD(T_WEB_SHOP_REFRESH_GUILD_SHOP, tbl_user_option)

VH_WIRE_RECORD(T_WEB_BANK_MAKE_GOLDBAR, goods_data)

VH_WIRE_RECORD(T_WEB_BANK_OPEN_SLOT, goods_data)

VH_WIRE_RECORD(T_WEB_BANK_SHOP_REFRESH, tbl_user_option)

VH_WIRE_RECORD(T_WEB_BANK_SHOP_BUY, goods_data)

VH_WIRE_RECORD(T_WEB_BOX_GET_USER_BOXLIST, tbl_user_box_list)

VH_WIRE_RECORD(T_WEB_BOX_BOX_REWARD, goods_data)

VH_WIRE_RECORD(T_WEB_BOX_ALL_BOX_REWARD, delete_box_uid, delete_box_data_array, goods_data)

VH_WIRE_RECORD(T_WEB_MAIL_GET_USER_MAILLIST, tbl_user_mail_list)

VH_WIRE_RECORD(T_WEB_MAIL_REWARD_MAIL, request_mail_uid, goods_data)

VH_WIRE_RECORD(T_WEB_MAIL_REWARD_MAIL_ALL, reward_uid_array, goods_data)

VH_WIRE_RECORD(T_WEB_COUPON_REWARD, success_flag)

VH_WIRE_RECORD(T_WEB_RANDOM_BOX_BUY_RANDOM_BOX, goods_data, add_bonus_randombox_count,
               request_randombox_count, reward, bonus_reward, tbl_user_option)

VH_WIRE_RECORD(T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST, tbl_server_random_box_list)
