// Sender bodies of the shop, bank, box, mail, coupon and random-box requests.
#include "net/ShopRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

// The downcast holds only because this base is part of a VHSendManager; calling a sender on a
// standalone VHShopSenders would be undefined behaviour. The braces build the request's body by
// member order.
void VHShopSenders::VHBoxBoxReward(std::int64_t box_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BoxBoxReward, {box_uid});
}

// A NoBody request uses the form of Send that takes the description alone.
void VHShopSenders::VHBoxAllBoxReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BoxAllBoxReward);
}

void VHShopSenders::VHBankMakeGoldbar(int make_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BankMakeGoldbar, {make_count});
}

void VHShopSenders::VHBankOpenSlot() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BankOpenSlot);
}

void VHShopSenders::VHBankShopRefresh() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BankShopRefresh);
}

void VHShopSenders::VHBankShopBuy(int slot_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::BankShopBuy, {slot_id});
}

void VHShopSenders::VHMailGetUserMailList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::MailGetUserMailList);
}

void VHShopSenders::VHMailRewardMail(std::int64_t mail_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::MailRewardMail, {mail_uid});
}

void VHShopSenders::VHMailRewardMailAll() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::MailRewardMailAll);
}

// Both values are int and are matched by position, so this order must follow
// VHShopBuyShopItemBody.
void VHShopSenders::VHShopBuyShopItem(int new_shop_index, int buy_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ShopBuyShopItem, {new_shop_index, buy_count});
}

void VHShopSenders::VHShopGetMonthlyProductList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ShopGetMonthlyProductList);
}

// The string is taken by value and moved into the body, which spares a copy when the caller passes
// a temporary.
void VHShopSenders::VHShopRewardMonthlyProduct(std::string product_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ShopRewardMonthlyProduct, {std::move(product_id)});
}

void VHShopSenders::VHShopBuyShopAvatar(int avatar_shop_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ShopBuyShopAvatar, {avatar_shop_index});
}

void VHShopSenders::VHShopRefreshGuildShop() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ShopRefreshGuildShop);
}

// The coupon_id argument lands in the body member coupon_uid, because the initializer goes by
// position and not by name.
void VHShopSenders::VHCouponReward(std::string coupon_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::CouponReward, {std::move(coupon_id)});
}

void VHShopSenders::VHRandomBoxBuyRandomBox(std::string strRandomBoxID, int nBuyCount, int nIsFree) {
    // The body starts with the count, unlike the parameter list: a call with ("A", 10, 0) builds
    // {10, "A", 0}.
    static_cast<VHSendManager&>(*this).Send(VHRequests::RandomBoxBuyRandomBox,
                                            {nBuyCount, std::move(strRandomBoxID), nIsFree});
}

void VHShopSenders::VHRandomBoxGetEventRandomBoxList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::RandomBoxGetEventRandomBoxList);
}

// Both descriptions have the same type, so the conditional can pick one without a copy. They share
// path, pid and slot, so the flag changes the overlay and not where the reply goes.
void VHShopSenders::VHShopGetEventShopList(bool bShowUIConnection) {
    static_cast<VHSendManager&>(*this).Send(bShowUIConnection ? VHRequests::ShopGetEventShopList
                                                              : VHRequests::ShopGetEventShopListQuiet);
}
