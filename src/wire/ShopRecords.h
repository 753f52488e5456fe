/*
 * Transports the outcome of purchases and claims: shop limits, monthly products, bank actions,
 * boxes, mail, coupons and random boxes. The element records stand first, and the replies hold
 * them as optional arrays next to optional goods data or a user option record. Lists of plain
 * texts or uids are bare vectors instead, so for them an unset list and an empty one are the same.
 * Dates and uids do not have one common type across these records, so check the member before
 * comparing two of them.
 */
#pragma once
// The reply records of the requests of net/ShopRequests.h, in the order the
// replies declare them; their field lists are in ShopRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_SERVER_SHOP_LIMIT {
    int newshop_index = 0;
    // A text, whereas reward_flag and success_flag in this header are numbers.
    std::string period_flag;
    int period_limit = 0;
    int user_buy_count = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_SHOP_LIMIT)

struct T_WEB_SERVER_USER_MONTHLY_PRODUCT {
    std::string product_id;
    int reward_flag = 0;
    // An int holds about 68 years of seconds (2147483647 / 31536000), enough for a span but not
    // for a count from 1970 beyond 2038; expire_date has 64 bits.
    int remain_reward_second = 0;
    int expire_second = 0;
    std::int64_t expire_date = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_USER_MONTHLY_PRODUCT)

struct T_WEB_USER_MAIL {
    std::int64_t mail_uid = 0;
    std::string message_title;
    std::string message_content;
    // One text and one amount, so a mail record has room for a single kind of reward.
    std::string reward_item;
    std::int64_t reward_item_amount = 0;
    // Kept as text, so it has to be converted before it is compared with a clock.
    std::string mail_expired_datetime;
    int mail_type = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_MAIL)

struct T_WEB_SERVER_RANDOMBOX {
    std::string randombox_id;
    // A 64-bit number in spite of its name; the start_datetime and end_datetime of
    // T_WEB_SERVER_NOTICE are texts, so code for those does not fit here.
    std::int64_t end_datetime = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_RANDOMBOX)

struct T_WEB_SHOP_GET_EVENT_SHOP_LIST {
    std::optional<std::vector<T_WEB_SERVER_SHOP_LIMIT>> tbl_server_shop_limit_list;
};
VH_WIRE_DECLARE(T_WEB_SHOP_GET_EVENT_SHOP_LIST)

struct T_WEB_SHOP_BUY_SHOP_ITEM {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    // A purchase can bring the limits and the monthly products along with the goods, in the same
    // types as the two query replies, so one routine can store them.
    std::optional<std::vector<T_WEB_SERVER_SHOP_LIMIT>> tbl_server_shop_limit_list;
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
    int buy_count = 0;
    std::vector<std::string> get_reward_goods_array;
};
VH_WIRE_DECLARE(T_WEB_SHOP_BUY_SHOP_ITEM)

struct T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST {
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
};
VH_WIRE_DECLARE(T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST)

struct T_WEB_SHOP_REWARD_MONTHLY_PRODUCT {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
};
VH_WIRE_DECLARE(T_WEB_SHOP_REWARD_MONTHLY_PRODUCT)

struct T_WEB_SHOP_BUY_SHOP_AVATAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_SHOP_BUY_SHOP_AVATAR)

struct T_WEB_SHOP_REFRESH_GUILD_SHOP {
    // Both refresh replies, this one and that of the bank shop, carry the user option record and
    // no goods data.
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_SHOP_REFRESH_GUILD_SHOP)

struct T_WEB_BANK_MAKE_GOLDBAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_BANK_MAKE_GOLDBAR)

struct T_WEB_BANK_OPEN_SLOT {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_BANK_OPEN_SLOT)

struct T_WEB_BANK_SHOP_REFRESH {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_BANK_SHOP_REFRESH)

struct T_WEB_BANK_SHOP_BUY {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_BANK_SHOP_BUY)

struct T_WEB_BOX_GET_USER_BOXLIST {
    std::optional<std::vector<T_WEB_USER_BOX>> tbl_user_box_list;
};
VH_WIRE_DECLARE(T_WEB_BOX_GET_USER_BOXLIST)

struct T_WEB_BOX_BOX_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_BOX_BOX_REWARD)

struct T_WEB_BOX_ALL_BOX_REWARD {
    // Box uids are texts here, while the mail replies use 64-bit numbers, so a uid has to be
    // converted before it is matched with a number.
    std::vector<std::string> delete_box_uid;
    // Nothing ties its length to that of delete_box_uid; check both sizes before walking them with
    // one index.
    std::vector<std::string> delete_box_data_array;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_BOX_ALL_BOX_REWARD)

struct T_WEB_MAIL_GET_USER_MAILLIST {
    std::optional<std::vector<T_WEB_USER_MAIL>> tbl_user_mail_list;
};
VH_WIRE_DECLARE(T_WEB_MAIL_GET_USER_MAILLIST)

struct T_WEB_MAIL_REWARD_MAIL {
    std::int64_t request_mail_uid = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_MAIL_REWARD_MAIL)

struct T_WEB_MAIL_REWARD_MAIL_ALL {
    // An array of uids, where the reply for a single mail has one number that starts at 0.
    std::vector<std::int64_t> reward_uid_array;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_MAIL_REWARD_MAIL_ALL)

struct T_WEB_COUPON_REWARD {
    // This number is the whole reply; it brings no goods data.
    int success_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_COUPON_REWARD)

struct T_WEB_RANDOM_BOX_BUY_RANDOM_BOX {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int add_bonus_randombox_count = 0;
    int request_randombox_count = 0;
    std::vector<std::string> reward;
    // Separate from reward though of the same type, so a complete display has to go through both
    // lists.
    std::vector<std::string> bonus_reward;
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_RANDOM_BOX_BUY_RANDOM_BOX)

struct T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST {
    std::optional<std::vector<T_WEB_SERVER_RANDOMBOX>> tbl_server_random_box_list;
};
VH_WIRE_DECLARE(T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST)
