/*
 * Takes one random-box draw from confirmation to result. SetUI stores the row, the price and the
 * free and ten-draw flags; OnClickBoxOpen checks them against the player's balance and space, and
 * BuyRandomboxopen registers the reply handler and sends the request. The reply updates the player
 * state, passes the rewards to the parent's opening view and closes this popup. OpenUI shows the
 * popup again with what the last SetUI stored, so SetUI has to come first.
 */
#include "screens/shop/PopBuyRandomBox.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopOpenRandomBox.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ShopRecords.h"

#include <string>

namespace {

// The fallback is static because the function returns a reference; otherwise the reference refers
// into the row and is valid only as long as the row is.
const std::string& FirstCost(const RandomBoxDB& row) {
    static const std::string none = "~";
    return row.cost_type.empty() ? none : row.cost_type[0];
}

} // namespace

void PopBuyRandomBox::SetUI(const RandomBoxDB& row, PopRandomBox* parent, SlotRandomBoxItem* cell,
                            engine::GameObject* icon, bool TenBox, bool FreeBuy) {
    Owner().SetActive(true);
    closeCallBack = [this] { CloseCallback(); };
    cRandomBoxDB.reset();
    bTenBox = false;
    // The popup can be set up again for another box, so the previous copy of the icon is destroyed
    // before a new one is made.
    if (auto* old = obj_icon.Get()) engine::Engine::Current().Destroy(old);
    obj_icon.Reset();
    if (icon) {
        auto& copy = engine::Engine::Current().Instantiate(*icon, tr_icon.Get());
        copy.GetTransform().SetLocalScale({1, 1, 1});
        obj_icon = &copy;
    }
    bFreeBuy = FreeBuy;
    bTenBox = TenBox;
    cBoxItem = cell;
    cRandomBoxDB = row;
    cParent = parent;
    // Minus one marks the price as not set, and OnClickBoxOpen refuses to draw on it. A price of 0
    // is valid and is what a row without a cost value gets.
    Price = -1;
    const std::int64_t cost = row.cost_value.empty() ? 0 : row.cost_value[0];
    shop::SetText(lb_name, row.name + (bTenBox ? " 10회 뽑기" : " 1회 뽑기"));
    // The row holds the price of a single draw: a cost of 300 gives 3000 for ten draws, computed
    // in 64 bits.
    Price = bTenBox ? 10 * cost : cost;
    shop::SetText(lb_desc, row.desc);
    DrawPrice();
}

void PopBuyRandomBox::DrawPrice() {
    if (!cRandomBoxDB) return;
    const std::string& kind = FirstCost(*cRandomBoxDB);
    // A currency with no sprite name clears both icons instead of leaving those of the box shown
    // before.
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
    shop::SetSprite(lb_Mycosttype, sprite ? *sprite : std::string());
    shop::SetSprite(lb_Boxcosttype, sprite ? *sprite : std::string());
    shop::SetText(lb_Mycostvalue, std::to_string(GX::pd->GetOwnMoney(kind)));
    shop::SetText(lb_Boxcostvalue, bFreeBuy ? std::string("무료") : std::to_string(Price));
}

void PopBuyRandomBox::OpenUI() {
    Owner().SetActive(true);
    closeCallBack = [this] { CloseCallback(); };
    DrawPrice();
}

// Needs cRandomBoxDB to be set, which OnClickBoxOpen checks first. Only equipment and companions
// are checked for room; other reward types pass. It shows the message itself, so callers just
// return on false.
bool PopBuyRandomBox::HasSpace(int count) const {
    const std::string& kind = cRandomBoxDB->reward_type;
    if (kind == "equip" && !GX::pd->IsEnoughEquipmentSpace(count)) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN"));
        return false;
    }
    if (kind == "friend" && !GX::pd->IsEnoughFriendSpace(count)) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_FRIEND_INVEN"));
        return false;
    }
    return true;
}

void PopBuyRandomBox::OnClickBoxOpen() {
    // A second tap while the draw is in flight would draw and charge again.
    if (GX::gd->IsConnecting()) return;
    if (Price == -1 || !cRandomBoxDB) return;
    if (bFreeBuy) {
        // A free draw is a single one whatever bTenBox says, and it skips the balance check. Space
        // is tested before the opening view is closed, so a full inventory leaves that view in
        // place.
        if (!HasSpace(1)) return;
        if (auto* parent = cParent.Get())
            if (auto* view = parent->OpenView(); view && view->Owner().ActiveSelf()) view->ClosePop();
        BuyRandomboxopen(1);
        return;
    }
    // The balance is read at the tap, not when the popup was drawn. A balance equal to the price
    // is enough.
    if (GX::pd->GetOwnMoney(FirstCost(*cRandomBoxDB)) < Price) {
        shop::Toast("필요한 재화가 부족 합니다.");
        return;
    }
    // The room asked for and the count sent differ: a ten-draw needs 11 free places but requests
    // 10.
    if (!HasSpace(bTenBox ? 11 : 1)) return;
    BuyRandomboxopen(bTenBox ? 10 : 1);
}

void PopBuyRandomBox::BuyRandomboxopen(int count, bool) {
    // The handler is set before the request goes out, so a reply always finds it.
    VHRecvManager::Instance().callback_randombox_buy_randombox.Set(
        Owner(), [this](const T_WEB_RANDOM_BOX_BUY_RANDOM_BOX& reply) { CallbackRandomboxitem(reply); });
    VHSendManager::Instance().VHRandomBoxBuyRandomBox(cRandomBoxDB->request_id, count, bFreeBuy ? 1 : 0);
}

void PopBuyRandomBox::CallbackRandomboxitem(const T_WEB_RANDOM_BOX_BUY_RANDOM_BOX& reply) {
    // The new balances are stored before the refreshes below, so that those show the amounts after
    // the draw.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    PopRandomBox* parent = cParent.Get();
    SlotRandomBoxItem* cell = cBoxItem.Get();
    if (auto* view = parent ? parent->OpenView() : nullptr)
        view->OpenUI(static_cast<int>(reply.reward.size()), cell, reply.reward, reply.bonus_reward,
                     cRandomBoxDB ? cRandomBoxDB->bonus_type : std::string(), bFreeBuy);
    if (parent) parent->RefreshUI();
    if (cell) shop::SetShown(cell->MianPop, false);
    shop::RefreshTopBar();
    if (parent) parent->SetTopData();
    Owner().SetActive(false);
    // Cleared only after the view has received it. A later OpenUI then shows the price, and the
    // next draw is a paid one.
    bFreeBuy = false;
    PopStack::Close();
}

void PopBuyRandomBox::CloseCallback() {
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopBuyRandomBox::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickBoxOpen", &PopBuyRandomBox::OnClickBoxOpen);
}
