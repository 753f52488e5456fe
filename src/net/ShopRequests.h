#pragma once
// Areas VHShop, VHBank, VHBox, VHMail, VHCoupon and VHRandomBox: shop, bank, box, mail, coupon and random-box
// requests.

#include "wire/AccountRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct T_WEB_SERVER_SHOP_LIMIT {
    int newshop_index = 0;
    std::string period_flag;
    int period_limit = 0;
    int user_buy_count = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_SHOP_LIMIT, newshop_index, period_flag, period_limit, user_buy_count)

struct T_WEB_SERVER_USER_MONTHLY_PRODUCT {
    std::string product_id;
    int reward_flag = 0;
    int remain_reward_second = 0;
    int expire_second = 0;
    std::int64_t expire_date = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_USER_MONTHLY_PRODUCT, product_id, reward_flag, remain_reward_second,
               expire_second, expire_date)

struct T_WEB_USER_MAIL {
    std::int64_t mail_uid = 0;
    std::string message_title;
    std::string message_content;
    std::string reward_item;
    std::int64_t reward_item_amount = 0;
    std::string mail_expired_datetime;
    int mail_type = 0;
};
VH_WIRE_RECORD(T_WEB_USER_MAIL, mail_uid, message_title, message_content, reward_item, reward_item_amount,
               mail_expired_datetime, mail_type)

struct T_WEB_SERVER_RANDOMBOX {
    std::string randombox_id;
    std::int64_t end_datetime = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_RANDOMBOX, randombox_id, end_datetime)

struct T_WEB_SHOP_GET_EVENT_SHOP_LIST {
    std::optional<std::vector<T_WEB_SERVER_SHOP_LIMIT>> tbl_server_shop_limit_list;
};
VH_WIRE_RECORD(T_WEB_SHOP_GET_EVENT_SHOP_LIST, tbl_server_shop_limit_list)
using WebShopGetEventShopList = WebEnvelope<T_WEB_SHOP_GET_EVENT_SHOP_LIST>;

struct T_WEB_SHOP_BUY_SHOP_ITEM {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_SHOP_LIMIT>> tbl_server_shop_limit_list;
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
    int buy_count = 0;
    std::vector<std::string> get_reward_goods_array;
};
VH_WIRE_RECORD(T_WEB_SHOP_BUY_SHOP_ITEM, goods_data, tbl_server_shop_limit_list,
               tbl_user_monthly_product_list, buy_count, get_reward_goods_array)
using WebShopBuyShopItem = WebEnvelope<T_WEB_SHOP_BUY_SHOP_ITEM>;

struct T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST {
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
};
VH_WIRE_RECORD(T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST, tbl_user_monthly_product_list)
using WebShopGetMonthlyProductList = WebEnvelope<T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST>;

struct T_WEB_SHOP_REWARD_MONTHLY_PRODUCT {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT>> tbl_user_monthly_product_list;
};
VH_WIRE_RECORD(T_WEB_SHOP_REWARD_MONTHLY_PRODUCT, goods_data, tbl_user_monthly_product_list)
using WebShopRewardMonthlyProduct = WebEnvelope<T_WEB_SHOP_REWARD_MONTHLY_PRODUCT>;

struct T_WEB_SHOP_BUY_SHOP_AVATAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_SHOP_BUY_SHOP_AVATAR, goods_data)
using WebShopBuyShopAvatar = WebEnvelope<T_WEB_SHOP_BUY_SHOP_AVATAR>;

struct T_WEB_SHOP_REFRESH_GUILD_SHOP {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_RECORD(T_WEB_SHOP_REFRESH_GUILD_SHOP, tbl_user_option)
using WebShopRefreshGuildShop = WebEnvelope<T_WEB_SHOP_REFRESH_GUILD_SHOP>;

struct T_WEB_BANK_MAKE_GOLDBAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_BANK_MAKE_GOLDBAR, goods_data)
using WebBankMakeGoldbar = WebEnvelope<T_WEB_BANK_MAKE_GOLDBAR>;

struct T_WEB_BANK_OPEN_SLOT {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_BANK_OPEN_SLOT, goods_data)
using WebBankOpenSlot = WebEnvelope<T_WEB_BANK_OPEN_SLOT>;

struct T_WEB_BANK_SHOP_REFRESH {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_RECORD(T_WEB_BANK_SHOP_REFRESH, tbl_user_option)
using WebBankShopRefresh = WebEnvelope<T_WEB_BANK_SHOP_REFRESH>;

struct T_WEB_BANK_SHOP_BUY {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_BANK_SHOP_BUY, goods_data)
using WebBankShopBuy = WebEnvelope<T_WEB_BANK_SHOP_BUY>;

struct T_WEB_BOX_GET_USER_BOXLIST {
    std::optional<std::vector<T_WEB_USER_BOX>> tbl_user_box_list;
};
VH_WIRE_RECORD(T_WEB_BOX_GET_USER_BOXLIST, tbl_user_box_list)
using WebBoxGetUserBoxList = WebEnvelope<T_WEB_BOX_GET_USER_BOXLIST>;

struct T_WEB_BOX_BOX_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_BOX_BOX_REWARD, goods_data)
using WebBoxBoxReward = WebEnvelope<T_WEB_BOX_BOX_REWARD>;

struct T_WEB_BOX_ALL_BOX_REWARD {
    std::vector<std::string> delete_box_uid;
    std::vector<std::string> delete_box_data_array;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_BOX_ALL_BOX_REWARD, delete_box_uid, delete_box_data_array, goods_data)
using WebBoxAllBoxReward = WebEnvelope<T_WEB_BOX_ALL_BOX_REWARD>;

struct T_WEB_MAIL_GET_USER_MAILLIST {
    std::optional<std::vector<T_WEB_USER_MAIL>> tbl_user_mail_list;
};
VH_WIRE_RECORD(T_WEB_MAIL_GET_USER_MAILLIST, tbl_user_mail_list)
using WebMailGetUserMailList = WebEnvelope<T_WEB_MAIL_GET_USER_MAILLIST>;

struct T_WEB_MAIL_REWARD_MAIL {
    std::int64_t request_mail_uid = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_MAIL_REWARD_MAIL, request_mail_uid, goods_data)
using WebMailRewardMail = WebEnvelope<T_WEB_MAIL_REWARD_MAIL>;

struct T_WEB_MAIL_REWARD_MAIL_ALL {
    std::vector<std::int64_t> reward_uid_array;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_MAIL_REWARD_MAIL_ALL, reward_uid_array, goods_data)
using WebMailRewardMailAll = WebEnvelope<T_WEB_MAIL_REWARD_MAIL_ALL>;

struct T_WEB_COUPON_REWARD {
    int success_flag = 0;
};
VH_WIRE_RECORD(T_WEB_COUPON_REWARD, success_flag)
using WebCouponReward = WebEnvelope<T_WEB_COUPON_REWARD>;

struct T_WEB_RANDOM_BOX_BUY_RANDOM_BOX {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int add_bonus_randombox_count = 0;
    int request_randombox_count = 0;
    std::vector<std::string> reward;
    std::vector<std::string> bonus_reward;
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_RECORD(T_WEB_RANDOM_BOX_BUY_RANDOM_BOX, goods_data, add_bonus_randombox_count,
               request_randombox_count, reward, bonus_reward, tbl_user_option)
using WebRandomBoxBuyRandomBox = WebEnvelope<T_WEB_RANDOM_BOX_BUY_RANDOM_BOX>;

struct T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST {
    std::optional<std::vector<T_WEB_SERVER_RANDOMBOX>> tbl_server_random_box_list;
};
VH_WIRE_RECORD(T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST, tbl_server_random_box_list)
using WebRandomBoxGetEventRandomBoxList = WebEnvelope<T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHShopSlots {
    CallbackSlot<T_WEB_BOX_BOX_REWARD> callback_box_box_reward;
    CallbackSlot<T_WEB_BOX_ALL_BOX_REWARD> callback_box_all_box_reward;
    CallbackSlot<T_WEB_BANK_MAKE_GOLDBAR> callback_bank_make_goldbar;
    CallbackSlot<T_WEB_BANK_OPEN_SLOT> callback_bank_open_slot;
    CallbackSlot<T_WEB_BANK_SHOP_REFRESH> callback_bank_shop_refresh;
    CallbackSlot<T_WEB_BANK_SHOP_BUY> callback_bank_shop_buy;
    CallbackSlot<T_WEB_MAIL_GET_USER_MAILLIST> callback_mail_get_user_maillist;
    CallbackSlot<T_WEB_MAIL_REWARD_MAIL> callback_mail_reward_mail;
    CallbackSlot<T_WEB_MAIL_REWARD_MAIL_ALL> callback_mail_reward_mail_all;
    CallbackSlot<T_WEB_SHOP_GET_EVENT_SHOP_LIST> callback_shop_get_event_shop_list;
    CallbackSlot<T_WEB_SHOP_BUY_SHOP_ITEM> callback_shop_buy_shop_item;
    CallbackSlot<T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST> callback_shop_get_monthly_product_list;
    CallbackSlot<T_WEB_SHOP_REWARD_MONTHLY_PRODUCT> callback_shop_reward_monthly_product;
    CallbackSlot<T_WEB_SHOP_BUY_SHOP_AVATAR> callback_shop_buy_shop_avatar;
    CallbackSlot<T_WEB_SHOP_REFRESH_GUILD_SHOP> callback_shop_refresh_guild_shop;
    CallbackSlot<T_WEB_COUPON_REWARD> callback_coupon_reward;
    CallbackSlot<T_WEB_RANDOM_BOX_BUY_RANDOM_BOX> callback_randombox_buy_randombox;
    CallbackSlot<T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST> callback_randombox_get_event_randombox_list;
};

struct VHBoxBoxRewardBody {
    std::int64_t box_uid = 0;
};
VH_WIRE_RECORD(VHBoxBoxRewardBody, box_uid)

struct VHBankMakeGoldbarBody {
    int make_count = 0;
};
VH_WIRE_RECORD(VHBankMakeGoldbarBody, make_count)

struct VHBankShopBuyBody {
    int slot_id = 0;
};
VH_WIRE_RECORD(VHBankShopBuyBody, slot_id)

struct VHMailRewardMailBody {
    std::int64_t mail_uid = 0;
};
VH_WIRE_RECORD(VHMailRewardMailBody, mail_uid)

struct VHShopBuyShopItemBody {
    int new_shop_index = 0;
    int buy_count = 0;
};
VH_WIRE_RECORD(VHShopBuyShopItemBody, new_shop_index, buy_count)

struct VHShopRewardMonthlyProductBody {
    std::string product_id;
};
VH_WIRE_RECORD(VHShopRewardMonthlyProductBody, product_id)

struct VHShopBuyShopAvatarBody {
    int avatar_shop_index = 0;
};
VH_WIRE_RECORD(VHShopBuyShopAvatarBody, avatar_shop_index)

struct VHCouponRewardBody {
    std::string coupon_uid;
};
VH_WIRE_RECORD(VHCouponRewardBody, coupon_uid)

struct VHRandomBoxBuyRandomBoxBody {
    wire::DecimalText<int> randombox_count;
    std::string randombox_id;
    wire::DecimalText<int> is_free;
};
VH_WIRE_RECORD(VHRandomBoxBuyRandomBoxBody, randombox_count, randombox_id, is_free)

namespace VHRequests {
inline constexpr VHRequest<VHBoxBoxRewardBody, T_WEB_BOX_BOX_REWARD, VHShopSlots> BoxBoxReward{
    .path = "VHBox/BoxReward", .pid = 1902, .slot = &VHShopSlots::callback_box_box_reward};
inline constexpr VHRequest<NoBody, T_WEB_BOX_ALL_BOX_REWARD, VHShopSlots> BoxAllBoxReward{
    .path = "VHBox/AllBoxReward", .pid = 1903, .slot = &VHShopSlots::callback_box_all_box_reward};
inline constexpr VHRequest<VHBankMakeGoldbarBody, T_WEB_BANK_MAKE_GOLDBAR, VHShopSlots> BankMakeGoldbar{
    .path = "VHBank/MakeGoldbar", .pid = 2501, .slot = &VHShopSlots::callback_bank_make_goldbar};
inline constexpr VHRequest<NoBody, T_WEB_BANK_OPEN_SLOT, VHShopSlots> BankOpenSlot{
    .path = "VHBank/OpenSlot", .pid = 2502, .slot = &VHShopSlots::callback_bank_open_slot};
inline constexpr VHRequest<NoBody, T_WEB_BANK_SHOP_REFRESH, VHShopSlots> BankShopRefresh{
    .path = "VHBank/ShopRefresh", .pid = 2503, .slot = &VHShopSlots::callback_bank_shop_refresh};
inline constexpr VHRequest<VHBankShopBuyBody, T_WEB_BANK_SHOP_BUY, VHShopSlots> BankShopBuy{
    .path = "VHBank/ShopBuy", .pid = 2504, .slot = &VHShopSlots::callback_bank_shop_buy};
inline constexpr VHRequest<NoBody, T_WEB_MAIL_GET_USER_MAILLIST, VHShopSlots> MailGetUserMailList{
    .path = "VHMail/GetUserMailList", .pid = 2601, .slot = &VHShopSlots::callback_mail_get_user_maillist};
inline constexpr VHRequest<VHMailRewardMailBody, T_WEB_MAIL_REWARD_MAIL, VHShopSlots> MailRewardMail{
    .path = "VHMail/RewardMail", .pid = 2602, .slot = &VHShopSlots::callback_mail_reward_mail};
inline constexpr VHRequest<NoBody, T_WEB_MAIL_REWARD_MAIL_ALL, VHShopSlots> MailRewardMailAll{
    .path = "VHMail/RewardMailAll", .pid = 2603, .slot = &VHShopSlots::callback_mail_reward_mail_all};
inline constexpr VHRequest<NoBody, T_WEB_SHOP_GET_EVENT_SHOP_LIST, VHShopSlots> ShopGetEventShopList{
    .path = "VHShop/GetEventShopList", .pid = 2701, .slot = &VHShopSlots::callback_shop_get_event_shop_list};
inline constexpr VHRequest<NoBody, T_WEB_SHOP_GET_EVENT_SHOP_LIST, VHShopSlots> ShopGetEventShopListQuiet{
    .path = "VHShop/GetEventShopList",
    .pid = 2701,
    .overlay = false,
    .slot = &VHShopSlots::callback_shop_get_event_shop_list};
inline constexpr VHRequest<VHShopBuyShopItemBody, T_WEB_SHOP_BUY_SHOP_ITEM, VHShopSlots> ShopBuyShopItem{
    .path = "VHShop/BuyShopItem", .pid = 2702, .slot = &VHShopSlots::callback_shop_buy_shop_item};
inline constexpr VHRequest<NoBody, T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST, VHShopSlots>
    ShopGetMonthlyProductList{.path = "VHShop/GetMonthlyProductList",
                              .pid = 2704,
                              .slot = &VHShopSlots::callback_shop_get_monthly_product_list};
inline constexpr VHRequest<VHShopRewardMonthlyProductBody, T_WEB_SHOP_REWARD_MONTHLY_PRODUCT, VHShopSlots>
    ShopRewardMonthlyProduct{.path = "VHShop/RewardMonthlyProduct",
                             .pid = 2705,
                             .slot = &VHShopSlots::callback_shop_reward_monthly_product};
inline constexpr VHRequest<VHShopBuyShopAvatarBody, T_WEB_SHOP_BUY_SHOP_AVATAR, VHShopSlots>
    ShopBuyShopAvatar{
        .path = "VHShop/BuyShopAvatar", .pid = 2706, .slot = &VHShopSlots::callback_shop_buy_shop_avatar};
inline constexpr VHRequest<NoBody, T_WEB_SHOP_REFRESH_GUILD_SHOP, VHShopSlots> ShopRefreshGuildShop{
    .path = "VHShop/RefreshGuildShop", .pid = 2709, .slot = &VHShopSlots::callback_shop_refresh_guild_shop};
inline constexpr VHRequest<VHCouponRewardBody, T_WEB_COUPON_REWARD, VHShopSlots> CouponReward{
    .path = "VHCoupon/CouponReward", .pid = 3001, .slot = &VHShopSlots::callback_coupon_reward};
inline constexpr VHRequest<VHRandomBoxBuyRandomBoxBody, T_WEB_RANDOM_BOX_BUY_RANDOM_BOX, VHShopSlots>
    RandomBoxBuyRandomBox{.path = "VHRandomBox/BuyRandomBox",
                          .pid = 3501,
                          .slot = &VHShopSlots::callback_randombox_buy_randombox};
inline constexpr VHRequest<NoBody, T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST, VHShopSlots>
    RandomBoxGetEventRandomBoxList{.path = "VHRandomBox/GetEventRandomBoxList",
                                   .pid = 3502,
                                   .slot = &VHShopSlots::callback_randombox_get_event_randombox_list};
/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Shop{BoxBoxReward,
                                 BoxAllBoxReward,
                                 BankMakeGoldbar,
                                 BankOpenSlot,
                                 BankShopRefresh,
                                 BankShopBuy,
                                 MailGetUserMailList,
                                 MailRewardMail,
                                 MailRewardMailAll,
                                 ShopGetEventShopList,
                                 ShopGetEventShopListQuiet,
                                 ShopBuyShopItem,
                                 ShopGetMonthlyProductList,
                                 ShopRewardMonthlyProduct,
                                 ShopBuyShopAvatar,
                                 ShopRefreshGuildShop,
                                 CouponReward,
                                 RandomBoxBuyRandomBox,
                                 RandomBoxGetEventRandomBoxList};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHShopSenders {
    /// The shop asks with the overlay, the lobby at its start without.
    void VHShopGetEventShopList(bool bShowUIConnection);
    void VHBoxBoxReward(std::int64_t box_uid);
    void VHBoxAllBoxReward();
    void VHBankMakeGoldbar(int make_count);
    void VHBankOpenSlot();
    void VHBankShopRefresh();
    void VHBankShopBuy(int slot_id);
    void VHMailGetUserMailList();
    void VHMailRewardMail(std::int64_t mail_uid);
    void VHMailRewardMailAll();
    void VHShopBuyShopItem(int new_shop_index, int buy_count);
    void VHShopGetMonthlyProductList();
    void VHShopRewardMonthlyProduct(std::string product_id);
    void VHShopBuyShopAvatar(int avatar_shop_index);
    void VHShopRefreshGuildShop();
    void VHCouponReward(std::string coupon_id);
    void VHRandomBoxBuyRandomBox(std::string strRandomBoxID, int nBuyCount, int nIsFree);
    void VHRandomBoxGetEventRandomBoxList();
};
