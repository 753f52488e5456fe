/*
 * Confirms the purchase of a single shop row and splits it into three kinds: an advert row, a box
 * row (item_id is "~") and a plain currency or jewel row. The kind decides what Draw shows, which
 * space test OnClickYes makes and which handler takes the reply. An advert row leaves through the
 * parent's ShowAds and never reaches Send. The other two share one request, and Send remembers
 * whether it was for a box. Both reply handlers update the player data before they refresh the
 * screens.
 */
#include "screens/shop/PopShopBuySingle.h"

#include "battle/RewardedAdManager.h"
#include "data/GameData.h"
#include "data/RewardTables.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopConsecutiveResult.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <numeric>

void PopShopBuySingle::SetData(const NewShopDB& row, E_Type) {
    // The row is copied, so the caller's reference need not outlive the call. Draw dereferences
    // sDB and therefore has to come after this.
    sDB = row;
    shop::SetShown(obj_info, false);
    Draw();
}

void PopShopBuySingle::Draw() {
    const NewShopDB& row = *sDB;
    shop::SetText(lb_question, row.data_text.empty() ? std::string() : row.data_text[0]);
    // "~" is the table's mark for an empty field and must not reach the label.
    shop::SetText(lb_desc, row.data_desc == "~" ? std::string() : row.data_desc);

    shop::DrawPrice(row, {obj_cost_money, spr_cost, lb_cost, obj_cost_text, lb_cost_text, obj_cost_ads});
    shop::SetShown(obj_vip_info, false);

    // A missing second text is turned into "~", so one test covers both an absent and an empty
    // information text.
    const std::string info = row.data_text.size() > 1 ? row.data_text[1] : std::string("~");
    shop::SetShown(btn_info, info != "~");
    if (info != "~") shop::SetText(lb_info, info);

    const bool advert = PersistData::IsGoblinHunter_ads(row);
    shop::SetShown(obj_goblin_hunter, advert);
    shop::SetShown(obj_icon, !advert);
    // An advert row shows obj_goblin_hunter in place of obj_icon, so the icon and the count are
    // left as they were.
    if (advert) return;
    // Both sprites are hidden first, because each branch below shows just the one it uses and the
    // other may be left over from an earlier row.
    shop::SetShownOf(spr_icon, false);
    shop::SetShownOf(spr_jewel, false);
    std::int64_t count = row.item_count;
    if (GX::gd->IsJewel(row.item_id)) {
        shop::SetShownOf(spr_jewel, true);
        shop::SetSprite(spr_jewel, row.item_id);
    } else if (row.item_id == "~") {
        shop::SetShownOf(spr_icon, true);
        const RewardDB* reward = row.reward_id.empty() ? nullptr : GX::gd->rewardDBList.Find(row.reward_id[0]);
        shop::SetSprite(spr_icon, reward ? reward->box_icon : std::string());
        // A box row shows the sum of its reward counts in place of item_count: {2, 3} gives 5. The
        // 64-bit start value makes the sum run in 64 bits.
        count = std::accumulate(row.reward_count.begin(), row.reward_count.end(), std::int64_t{0});
    } else {
        shop::SetShownOf(spr_icon, true);
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(row.item_id);
        shop::SetSprite(spr_icon, sprite ? *sprite : std::string());
    }
    shop::SetText(lb_icon_count, text::Format("x {0:n0}", count));
}

void PopShopBuySingle::OnUpdate() {
    // sDB is empty until the first SetData, so it is tested before it is read.
    if (sDB && PersistData::IsGoblinHunter_ads(*sDB)) shop::DrawAdCooldown(lb_costAds);
}

void PopShopBuySingle::OnClickInfo() {
    if (auto* box = obj_info.Get()) box->SetActive(!box->ActiveSelf());
}

// Advert rows are settled first and skip the space and balance tests. For the others a failed test
// shows its message and leaves the dialog open, so the player can try again.
void PopShopBuySingle::OnClickYes() {
    if (GX::gd->IsConnecting() || !sDB) return;
    const NewShopDB row = *sDB;
    auto& pd = *GX::pd;
    if (PopShop::IsCostAds(row)) {
        // The dialog closes whatever the outcome. The row's cooldown is tested before the advert's
        // readiness, so a row that is cooling down gets the first message even when no advert is
        // loaded.
        Close();
        if (PopShop::IsCooldownAds(row))
            shop::Toast(GX::gd->GetTxt("TXT_DONT_READY"));
        else if (!RewardedAdManager::Instance().IsReady())
            shop::Toast(GX::gd->GetTxt("TXT_DONT_READY_SYSTEM"));
        else if (auto* parent = cParent.Get())
            parent->ShowAds(row);
        return;
    }
    const bool box = row.item_id == "~";
    // The currency cap does not apply to box rows, whose item_id names no currency, nor to jewels.
    if (!box && !GX::gd->IsJewel(row.item_id) && !pd.IsEnoughMoneySpace(row.item_id, row.item_count)) {
        shop::Toast(GX::gd->GetTxt("TXT_MAX_MONEYS"));
        return;
    }
    if (box) {
        // The first two counts are added up and tested against the equipment space: {2, 3} needs 5
        // places. A missing entry counts as 0.
        const int places = (row.reward_count.size() > 0 ? row.reward_count[0] : 0) +
                           (row.reward_count.size() > 1 ? row.reward_count[1] : 0);
        if (!pd.IsEnoughEquipmentSpace(places)) {
            shop::Toast(GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN"));
            return;
        }
    }
    if (!pd.IsEnoughMoney(row.cost_type, row.cost_value)) {
        GX::gd->ShowMessage_not_enough_money(row.cost_type, shop::Lobby());
        return;
    }
    Send(box);
}

// The box flag is captured by value, so the reply reaches the handler that fits the row as it was
// when the request was sent. The handler is set before sending.
void PopShopBuySingle::Send(bool box) {
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set(Owner(), [this, box](const auto& reply) {
        if (box)
            CallbackBuyBox(reply);
        else
            CallbackBuy(reply);
    });
    VHSendManager::Instance().VHShopBuyShopItem(sDB->newshop_index, 1);
}

void PopShopBuySingle::CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                       : nullptr);
    Close();
    PopShop* parent = cParent.Get();
    if (parent) parent->PlaySound();
    // The name is read after Close, so closing must leave sDB set.
    shop::Toast(sDB->data_name + GX::gd->GetTxt("TXT_SHOP_BUY"));
    shop::RefreshTopBar();
    if (parent) parent->RefreshUI(false);
}

int PopShopBuySingle::BackdropOf(const std::vector<std::shared_ptr<EquipData>>& items) {
    // The size is tested before front() is read, so an empty list gives 0, as do two or more
    // items.
    if (items.size() != 1) return 0;
    return GameData::GetGrade(items.front()->Grade) == GameType::E_GRADE::HELL ? 6 : 5;
}

// Books the reply as CallbackBuy does, but opens the result popup with the obtained items where
// the other plays a sound and shows a toast.
void PopShopBuySingle::CallbackBuyBox(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                       : nullptr);
    auto items = shop::ObtainedItems(reply.get_reward_goods_array);
    Close();
    // The backdrop has to be worked out before items is moved into Open, since the list can't be
    // relied on afterwards.
    const int backdrop = BackdropOf(items);
    PopShop* parent = cParent.Get();
    // Without a parent or its result popup the view is skipped, but the goods are already booked
    // and the top bar is still refreshed.
    if (auto* result = parent ? parent->cPopConsecutiveResult.Get() : nullptr) result->Open(std::move(items), backdrop);
    shop::RefreshTopBar();
    if (parent) parent->RefreshUI(false);
}

void PopShopBuySingle::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopShopBuySingle::OnClickYes);
    m.Add("OnClickNo", &PopShopBuySingle::OnClickNo);
    m.Add("OnClickInfo", &PopShopBuySingle::OnClickInfo);
}
