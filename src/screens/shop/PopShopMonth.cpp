/*
 * Sells a monthly pass, or hands the confirmed click to an action supplied by the opener. SetData
 * stores the row, the days left and that action; Draw and OnClickBuy work from these three values.
 * Without an action the click sends a purchase request, and CallbackBuy books goods, limits and
 * monthly passes before it redraws whichever screen is in use. The result popup and both screens
 * are optional, so each handle is tested before use.
 */
#include "screens/shop/PopShopMonth.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Used twice: as the first part of the description label and as the toast when the purchase is
// refused.
constexpr const char* kRunningRefusal = "남은 기간이 있을 경우 구매가 불가능합니다.";

// The handle type picks the helper at compile time: game objects go to SetShown, widgets such as
// sprites to SetShownOf.
template <class H>
void ForEach(const std::vector<H>& parts, bool shown) {
    for (const auto& part : parts) {
        if constexpr (std::is_same_v<H, engine::Handle<engine::GameObject>>)
            shop::SetShown(part, shown);
        else
            shop::SetShownOf(part, shown);
    }
}

// Gives null for an index past the end, so a layout that wires fewer parts than the code addresses
// is simply not written to.
template <class H>
auto* At(const std::vector<H>& parts, std::size_t i) {
    return i < parts.size() ? parts[i].Get() : nullptr;
}

void SetAt(const std::vector<engine::Handle<engine::Label>>& labels, std::size_t i, std::string text) {
    if (auto* label = At(labels, i)) label->text = std::move(text);
}

} // namespace

void PopShopMonth::SetData(const NewShopDB& row, int days, std::function<void()> confirm) {
    sDB = row;
    remainDay = days;
    // An empty function is a valid value and means that this popup makes the purchase itself.
    callback_ok = std::move(confirm);
    Draw();
}

void PopShopMonth::Draw() {
    const NewShopDB& row = *sDB;
    // The two parts are joined before formatting, so {0} in the second part takes the days left:
    // 12 gives "(남은기간: 12일)".
    shop::SetText(lb_desc, text::Format(std::string(PersistData::IsGameSpeed_month(row)
                                                        ? "추가 구매시, 남은 기간이 누적됩니다."
                                                        : kRunningRefusal) +
                                            "[c][65B9FFFF](남은기간: {0}일)[-][/c]",
                                        remainDay));
    // The popup is reused for different passes, so the parts of all kinds are hidden before one
    // branch shows its own.
    ForEach(spr_money, false);
    ForEach(obj_gamespeed, false);
    ForEach(obj_freeticket, false);
    shop::SetShown(obj_jewel, false);
    if (PersistData::IsGameSpeed_month(row)) {
        ForEach(obj_gamespeed, true);
    } else if (PersistData::IsFreeticket_month(row)) {
        ForEach(obj_freeticket, true);
        SetAt(lb_freeticket, 0, text::Format("{0}회", row.item_count));
        SetAt(lb_freeticket, 1, text::Format("일일 {0:n0}회 무료입장추가", row.item_count));
    } else {
        if (PersistData::IsJewel_month(row)) {
            shop::SetShown(obj_jewel, true);
        } else {
            ForEach(spr_money, true);
            const std::string* sprite = GX::gd->GetUIMoney_sprite_name(row.item_id);
            for (const auto& icon : spr_money)
                shop::SetSprite(icon, sprite ? *sprite : std::string());
        }
        SetAt(lb_count, 0, text::Format("{0}개", row.item_count));
        // The second label shows the daily amount times 30, widened to 64 bits before the
        // multiplication: 100 a day gives 3,000.
        SetAt(lb_count, 1, text::Format("{0:n0}개", static_cast<std::int64_t>(row.item_count) * 30));
    }
    shop::SetText(lb_period, text::Format("x{0}일", GameData::GetDaysFromSeconds(row.month_period)));
    const std::string* cost = GX::gd->GetUIMoney_sprite_name(row.cost_type);
    shop::SetSprite(spr_cost, cost ? *cost : std::string());
    GameData::SetUICost(lb_cost_original.Get(), row.cost_original);
    GameData::SetUICost(lb_cost.Get(), row.cost_value);
}

void PopShopMonth::OnClickBuy() {
    if (GX::gd->IsConnecting() || !sDB) return;
    const NewShopDB row = *sDB;
    // One day left is enough to refuse, zero is not. The game-speed pass passes this test with any
    // number of days.
    if (remainDay >= 1 && !PersistData::IsGameSpeed_month(row)) {
        shop::Toast(kRunningRefusal);
        return;
    }
    if (!GX::pd->IsEnoughMoney(row.cost_type, row.cost_value)) {
        GX::gd->ShowMessage_not_enough_money(row.cost_type, shop::Lobby());
        return;
    }
    if (callback_ok) {
        // The action is copied to a local and the popup is closed before it runs, so the action
        // may reopen this popup or replace callback_ok without disturbing the call in progress. No
        // request is sent from here on this path.
        auto action = callback_ok;
        Close();
        action();
        return;
    }
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set(
        Owner(), [this](const T_WEB_SHOP_BUY_SHOP_ITEM& reply) { CallbackBuy(reply); });
    VHSendManager::Instance().VHShopBuyShopItem(row.newshop_index, 1);
}

// Looks at the first string alone. The parse result is tested before its value is read, so a
// string that yields none counts as another pass.
bool PopShopMonth::IsGameSpeedReply(const std::vector<std::string>& goods) {
    if (goods.empty()) return false;
    const auto parsed = shop::ParseGoods(goods.front());
    return parsed && parsed->value == "item_gamespeed_month";
}

void PopShopMonth::CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    auto& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    pd.SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list : nullptr);
    // Passes the monthly list on, or null when the reply has none. This comes before the redraws
    // below, which would otherwise work from the old pass data.
    pd.SetShopMonthlyList_one(reply.tbl_user_monthly_product_list ? &*reply.tbl_user_monthly_product_list
                                                                  : nullptr);
    Close();
    if (!IsGameSpeedReply(reply.get_reward_goods_array))
        if (auto* result = cPopShopMonthResult.Get()) result->Owner().SetActive(true);
    PopShop* shopScreen = cPopShop.Get();
    // One screen at most is redrawn: the pass screen in the CHECK_IN_MAIN state, otherwise the
    // shop if it is active.
    if (GX::gd->eMonthState == GameType::E_MonthState::CHECK_IN_MAIN) {
        if (auto* month = cPopMonth.Get()) month->Make();
    } else if (shopScreen && shopScreen->Owner().ActiveInHierarchy()) {
        shopScreen->RefreshUI(false);
    }
    shop::RefreshTopBar();
    // The sound depends on the shop handle alone, not on whether the shop is active.
    if (shopScreen) shopScreen->PlaySound();
    shop::Toast("상품을 구입하였습니다.");
}

void PopShopMonth::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickBuy", &PopShopMonth::OnClickBuy);
    m.Add("OnClickClose", &PopShopMonth::OnClickClose);
}
