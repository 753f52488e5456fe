/*
 * Shows one package row and, on confirmation, runs the client-side tests and asks the server for
 * one purchase. OpenUI stores the row, and the drawing, the click and the reply all read it from
 * shopDB. The contents come from a second table row, found through data_ref. The reply handler
 * books the new goods and limits into the player data first, so that the shop screen and the top
 * bar redraw from current values.
 */
#include "screens/shop/PopShopBuyPackage.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopBuyPackageItem.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/MoneyTogether.h"
#include "state/PersistData.h"

void PopShopBuyPackage::OpenUI(const NewShopDB* row) {
    if (!row) return;
    // The pointer is kept, not a copy, so the row must stay alive until the reply, where
    // CallbackBuy still reads its name.
    shopDB = row;
    Owner().SetActive(true);
    Draw();
}

void PopShopBuyPackage::Draw() {
    const NewShopDB& row = *shopDB;
    // The lookup may give null for a cost type; the icon then gets an empty sprite name.
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(row.cost_type);
    shop::SetSprite(spr_cost, sprite ? *sprite : std::string());
    GameData::SetUICost(lb_cost_original.Get(), row.cost_original);
    GameData::SetUICost(lb_cost.Get(), row.cost_value);
    shop::SetText(lb_title, row.data_name);
    shop::SetText(lb_question, text::Format("{0}[c][65B9FFFF](남은횟수: {1})[-][/c]",
                                            row.data_text.empty() ? std::string() : row.data_text[0],
                                            GX::pd->GetRemainCount_shop_product(row.newshop_index)));
    if (const PackageDB* package = GX::gd->GetPackageDB(row.data_ref)) DrawContents(*package);
}

// Packs the entries into the holder's children without gaps: `used` counts filled children while
// `i` walks the table. With Item = {A, "~", B}, A goes to child 0 and B to child 1, and B still
// takes its count from ItemCount[2].
void PopShopBuyPackage::DrawContents(const PackageDB& package) {
    engine::GameObject* holder = obj_contents.Get();
    if (!holder) return;
    // Children left over from a package shown earlier would stay visible, so they are hidden
    // before the filling starts.
    const std::size_t children = holder->ChildCount();
    for (std::size_t i = 0; i < children; ++i)
        holder->Child(i)->SetActive(false);
    std::size_t used = 0;
    // Takes the next child without a bounds test of its own, so a caller must check used <
    // children first.
    auto fill = [&](const std::string& type, std::int64_t count, bool box, int nameIndex) {
        engine::GameObject* child = holder->Child(used++);
        child->SetActive(true);
        if (auto* item = child->GetComponent<ShopBuyPackageItem>()) item->SetData(type, count, box, nameIndex);
    };
    for (std::size_t i = 0; i < package.Item.size() && i < children; ++i)
        if (package.Item[i] != "~" && used < children)
            fill(package.Item[i], i < package.ItemCount.size() ? package.ItemCount[i] : 0, false, -1);
    if (used < children && package.Event != "~") fill(package.Event, package.EventCount, true, 0);
    // Reward boxes are named by their position, as the space tests count them: 0 equipment,
    // 1 companions.
    for (std::size_t i = 0; i < package.Reward.size() && i < children; ++i)
        if (package.Reward[i] != "~" && used < children)
            fill(package.Reward[i], i < package.RewardCount.size() ? package.RewardCount[i] : 0, true,
                 static_cast<int>(i));
    // The grid is laid out after the set of active children is final; then the scroll position is
    // reset for the new contents.
    if (auto* grid = holder->GetComponent<engine::Grid>()) grid->Reposition();
    if (auto* view = scrollView.Get()) view->ResetPosition();
}

// The first test that fails ends the click with nothing sent, and the dialog stays open. The
// balance is tested last, after the limit, the currency caps and the space.
void PopShopBuyPackage::OnClickYes() {
    if (GX::gd->IsConnecting() || !shopDB) return;
    const NewShopDB& row = *shopDB;
    auto& pd = *GX::pd;
    // The test applies to rows without a limit too: they need a limit record.
    if (!pd.IsEnoughRemainCount_shop_product(row.newshop_index)) {
        shop::Toast(GX::gd->GetTxt("TXT_CANT_BUY"));
        return;
    }
    const PackageDB* package = GX::gd->GetPackageDB(row.data_ref);
    if (!package) return;
    if (pd.IsExceededMoney(*PersistData::GetMoneyTogether(*package), shop::Lobby())) return;
    // A count that is absent from the table means zero: RewardCount = {3} asks for 3 equipment
    // places and 0 companion places.
    const int equipment = package->RewardCount.size() > 0 ? package->RewardCount[0] : 0;
    const int companions = package->RewardCount.size() > 1 ? package->RewardCount[1] : 0;
    if (!pd.IsEnoughEquipmentSpace(equipment)) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN"));
        return;
    }
    if (!pd.IsEnoughFriendSpace(companions)) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_FRIEND_INVEN"));
        return;
    }
    if (!pd.IsEnoughMoney(row.cost_type, row.cost_value)) {
        GX::gd->ShowMessage_not_enough_money(row.cost_type, shop::Lobby());
        return;
    }
    // The handler is registered before the request goes out, so it is in place when the reply
    // arrives.
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set(
        Owner(), [this](const T_WEB_SHOP_BUY_SHOP_ITEM& reply) { CallbackBuy(reply); });
    VHSendManager::Instance().VHShopBuyShopItem(row.newshop_index, 1);
}

void PopShopBuyPackage::CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    // The limit list is optional in the reply; null is passed on when it is absent.
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                       : nullptr);
    Close();
    if (PopShop* shopScreen = cPopShop.Get()) {
        shopScreen->ShowObtainBoxOrFriend(&reply.get_reward_goods_array);
        // The delivery view is asked for whenever the shop handle resolves, but the redraw is
        // limited to a shop that is active on screen.
        if (shopScreen->Owner().ActiveInHierarchy()) shopScreen->RefreshUI(false);
    }
    shop::RefreshTopBar();
    // This runs after Close, so closing must not clear shopDB.
    shop::Toast(shopDB->data_name + GX::gd->GetTxt("TXT_SHOP_BUY"));
}

void PopShopBuyPackage::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopShopBuyPackage::OnClickYes);
    m.Add("OnClickNo", &PopShopBuyPackage::OnClickNo);
}
