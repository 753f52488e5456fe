/*
 * Describes the shop-side requests as constants and declares the senders that post them. A sender
 * packs its arguments into a body struct and passes it with the matching description to
 * VHSendManager::Send; requests without arguments pass the description alone. The description
 * names the reply record and the member of VHShopSlots that is to receive it. Bodies are filled by
 * position, so the order of their members is a contract with the senders in ShopRequests.cpp. A
 * screen that needs a reply should have its callback in the slot before it sends.
 */
#pragma once
// Areas VHShop, VHBank, VHBox, VHMail, VHCoupon and VHRandomBox: shop, bank, box, mail, coupon and random-box
// requests.

#include "wire/ShopRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebShopGetEventShopList = WebEnvelope<T_WEB_SHOP_GET_EVENT_SHOP_LIST>;
using WebShopBuyShopItem = WebEnvelope<T_WEB_SHOP_BUY_SHOP_ITEM>;
using WebShopGetMonthlyProductList = WebEnvelope<T_WEB_SHOP_GET_MONTHLY_PRODUCT_LIST>;
using WebShopRewardMonthlyProduct = WebEnvelope<T_WEB_SHOP_REWARD_MONTHLY_PRODUCT>;
using WebShopBuyShopAvatar = WebEnvelope<T_WEB_SHOP_BUY_SHOP_AVATAR>;
using WebShopRefreshGuildShop = WebEnvelope<T_WEB_SHOP_REFRESH_GUILD_SHOP>;
using WebBankMakeGoldbar = WebEnvelope<T_WEB_BANK_MAKE_GOLDBAR>;
using WebBankOpenSlot = WebEnvelope<T_WEB_BANK_OPEN_SLOT>;
using WebBankShopRefresh = WebEnvelope<T_WEB_BANK_SHOP_REFRESH>;
using WebBankShopBuy = WebEnvelope<T_WEB_BANK_SHOP_BUY>;
using WebBoxGetUserBoxList = WebEnvelope<T_WEB_BOX_GET_USER_BOXLIST>;
using WebBoxBoxReward = WebEnvelope<T_WEB_BOX_BOX_REWARD>;
using WebBoxAllBoxReward = WebEnvelope<T_WEB_BOX_ALL_BOX_REWARD>;
using WebMailGetUserMailList = WebEnvelope<T_WEB_MAIL_GET_USER_MAILLIST>;
using WebMailRewardMail = WebEnvelope<T_WEB_MAIL_REWARD_MAIL>;
using WebMailRewardMailAll = WebEnvelope<T_WEB_MAIL_REWARD_MAIL_ALL>;
using WebCouponReward = WebEnvelope<T_WEB_COUPON_REWARD>;
using WebRandomBoxBuyRandomBox = WebEnvelope<T_WEB_RANDOM_BOX_BUY_RANDOM_BOX>;
using WebRandomBoxGetEventRandomBoxList = WebEnvelope<T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHShopSlots {
    // One slot serves all calls of a request, so two screens waiting for the same kind of reply
    // share it.
    CallbackSlot<T_WEB_BOX_BOX_REWARD> callback_box_box_reward;
    // Separate from the single-box slot because the reply record differs; a handler for one cannot
    // be put in the other.
    CallbackSlot<T_WEB_BOX_ALL_BOX_REWARD> callback_box_all_box_reward;
    CallbackSlot<T_WEB_BANK_MAKE_GOLDBAR> callback_bank_make_goldbar;
    CallbackSlot<T_WEB_BANK_OPEN_SLOT> callback_bank_open_slot;
    CallbackSlot<T_WEB_BANK_SHOP_REFRESH> callback_bank_shop_refresh;
    CallbackSlot<T_WEB_BANK_SHOP_BUY> callback_bank_shop_buy;
    CallbackSlot<T_WEB_MAIL_GET_USER_MAILLIST> callback_mail_get_user_maillist;
    CallbackSlot<T_WEB_MAIL_REWARD_MAIL> callback_mail_reward_mail;
    CallbackSlot<T_WEB_MAIL_REWARD_MAIL_ALL> callback_mail_reward_mail_all;
    // Serves both the overlay and the quiet description of the event shop list, so the handler
    // cannot tell from the slot which of them was sent.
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
    // Box and mail uids are 64-bit, while slot and shop indexes are int; keep the width through
    // sender and body, or large uids would be cut.
    std::int64_t box_uid = 0;
};
VH_WIRE_FIELDS(VHBoxBoxRewardBody, box_uid)

struct VHBankMakeGoldbarBody {
    int make_count = 0;
};
VH_WIRE_FIELDS(VHBankMakeGoldbarBody, make_count)

struct VHBankShopBuyBody {
    // Identifies the slot by number only; the body carries no price or item, so those are not part
    // of what the client sends.
    int slot_id = 0;
};
VH_WIRE_FIELDS(VHBankShopBuyBody, slot_id)

struct VHMailRewardMailBody {
    std::int64_t mail_uid = 0;
};
VH_WIRE_FIELDS(VHMailRewardMailBody, mail_uid)

struct VHShopBuyShopItemBody {
    // Index first, count second, as in the sender. Both are int, so reversing them here without
    // changing the sender would compile and swap the values.
    int new_shop_index = 0;
    int buy_count = 0;
};
VH_WIRE_FIELDS(VHShopBuyShopItemBody, new_shop_index, buy_count)

struct VHShopRewardMonthlyProductBody {
    std::string product_id;
};
VH_WIRE_FIELDS(VHShopRewardMonthlyProductBody, product_id)

struct VHShopBuyShopAvatarBody {
    int avatar_shop_index = 0;
};
VH_WIRE_FIELDS(VHShopBuyShopAvatarBody, avatar_shop_index)

struct VHCouponRewardBody {
    // The member name goes into the field list below, so the field is called coupon_uid even
    // though the sender's parameter is coupon_id.
    std::string coupon_uid;
};
VH_WIRE_FIELDS(VHCouponRewardBody, coupon_uid)

struct VHRandomBoxBuyRandomBoxBody {
    // Count, id, free flag: this order differs from the sender's parameters, and the sender's
    // initializer is arranged to match it. Both numbers use wire::DecimalText, unlike the plain
    // integers of the other bodies in this header.
    wire::DecimalText<int> randombox_count;
    std::string randombox_id;
    // Holds an int and not a bool, so whatever number the caller passes as nIsFree is kept as it
    // is.
    wire::DecimalText<int> is_free;
};
VH_WIRE_FIELDS(VHRandomBoxBuyRandomBoxBody, randombox_count, randombox_id, is_free)

namespace VHRequests {
// The template arguments give body, reply record and slot owner in that order. The body type here
// is what lets a sender write just {box_uid}.
inline constexpr VHRequest<VHBoxBoxRewardBody, T_WEB_BOX_BOX_REWARD, VHShopSlots> BoxBoxReward{
    .path = "VHBox/BoxReward", .pid = 1902, .slot = &VHShopSlots::callback_box_box_reward};
// Has its own pid, path and record instead of a flag in the single-box body; the mail rewards
// below are split the same way.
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
// The default overlay applies here; this is the description picked when VHShopGetEventShopList is
// called with true.
inline constexpr VHRequest<NoBody, T_WEB_SHOP_GET_EVENT_SHOP_LIST, VHShopSlots> ShopGetEventShopList{
    .path = "VHShop/GetEventShopList", .pid = 2701, .slot = &VHShopSlots::callback_shop_get_event_shop_list};
// Copies the path, pid and slot of the description above and changes only the overlay. Keep the
// two in step: a new path or pid in one alone would make the request depend on the caller's flag.
inline constexpr VHRequest<NoBody, T_WEB_SHOP_GET_EVENT_SHOP_LIST, VHShopSlots> ShopGetEventShopListQuiet{
    .path = "VHShop/GetEventShopList",
    .pid = 2701,
    .overlay = false,
    .slot = &VHShopSlots::callback_shop_get_event_shop_list};
inline constexpr VHRequest<VHShopBuyShopItemBody, T_WEB_SHOP_BUY_SHOP_ITEM, VHShopSlots> ShopBuyShopItem{
    .path = "VHShop/BuyShopItem", .pid = 2702, .slot = &VHShopSlots::callback_shop_buy_shop_item};
// Pids are not consecutive: 2702 is followed by 2704, and 2706 by 2709. Take a pid from the
// description and never from its position in the list.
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
// Its slot and record stand apart from the mail and shop rewards, so a coupon reply does not reach
// their callbacks.
inline constexpr VHRequest<VHCouponRewardBody, T_WEB_COUPON_REWARD, VHShopSlots> CouponReward{
    .path = "VHCoupon/CouponReward", .pid = 3001, .slot = &VHShopSlots::callback_coupon_reward};
// The one random-box request with a body; the event list below is sent without fields.
inline constexpr VHRequest<VHRandomBoxBuyRandomBoxBody, T_WEB_RANDOM_BOX_BUY_RANDOM_BOX, VHShopSlots>
    RandomBoxBuyRandomBox{.path = "VHRandomBox/BuyRandomBox",
                          .pid = 3501,
                          .slot = &VHShopSlots::callback_randombox_buy_randombox};
inline constexpr VHRequest<NoBody, T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST, VHShopSlots>
    RandomBoxGetEventRandomBoxList{.path = "VHRandomBox/GetEventRandomBoxList",
                                   .pid = 3502,
                                   .slot = &VHShopSlots::callback_randombox_get_event_randombox_list};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHShopSenders {
    /// The shop asks with the overlay, the lobby at its start without.
    void VHShopGetEventShopList(bool bShowUIConnection);
    // Needs a single box's uid, whereas the next method takes none and asks for all boxes at once.
    void VHBoxBoxReward(std::int64_t box_uid);
    void VHBoxAllBoxReward();
    void VHBankMakeGoldbar(int make_count);
    void VHBankOpenSlot();
    void VHBankShopRefresh();
    void VHBankShopBuy(int slot_id);
    void VHMailGetUserMailList();
    // The uid selects one mail; VHMailRewardMailAll sends no uid and has a callback slot of its
    // own.
    void VHMailRewardMail(std::int64_t mail_uid);
    void VHMailRewardMailAll();
    // Returns nothing, like the other senders: the outcome arrives later through
    // callback_shop_buy_shop_item.
    void VHShopBuyShopItem(int new_shop_index, int buy_count);
    void VHShopGetMonthlyProductList();
    void VHShopRewardMonthlyProduct(std::string product_id);
    void VHShopBuyShopAvatar(int avatar_shop_index);
    void VHShopRefreshGuildShop();
    void VHCouponReward(std::string coupon_id);
    // The id comes first here but second in the body. When adding a parameter, update the body,
    // its field list and the initializer in the sender together.
    void VHRandomBoxBuyRandomBox(std::string strRandomBoxID, int nBuyCount, int nIsFree);
    void VHRandomBoxGetEventRandomBoxList();
};
