/*
 * Fills the avatar shop's cells, its purchase dialog and an avatar preview from table rows. A cell
 * keeps a pointer to its row; a tap passes that row to the shop panel, and its buy button also
 * checks the player's money before the panel opens the dialog. The dialog's yes hands its own
 * stored row to PopShop. Rows are borrowed, so they must outlive the widgets' use of them.
 */
#include "screens/shop/AvatarShopWidgets.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "engine/ComponentType.h"
#include "screens/shop/PopAvatarShop.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

// An ordinary row holds one avatar id. A package holds several separated by '/', and owning one is
// enough: with "A/B/C", a player who has only B counts as owning the row.
bool IsOwnAvatarShopRow(const AvatarShopDB& row) {
    if (!GameData::IsAvatarShopPackage(&row)) return GX::pd->IsOwnAvatar(row.avatar_id_list);
    for (std::string_view id : state::Split(row.avatar_id_list, '/', false))
        if (GX::pd->IsOwnAvatar(id)) return true;
    return false;
}

bool IsAvatarShopBonusMoney(const AvatarShopDB& row) {
    for (const auto& kind : row.bonus_type)
        if (kind != "~") return true;
    return false;
}

void AvatarShopItem::SetData(const AvatarShopDB& row) {
    avatarShopDB = &row;
    const bool owned = IsOwnAvatarShopRow(row);
    shop::SetSprite(spr_icon, row.res_id);
    // The edge and star helpers are given a single avatar id, so a package is reduced to one
    // representative first.
    const std::string costume =
        GameData::IsAvatarShopPackage(&row) ? PopShop::GetPackageSingleAvatarIndex(row) : row.avatar_id_list;
    GX::gd->SetUIAvatarEdge(tf_rank.Get(), costume);
    GX::gd->SetUIAvatarStar(spr_star.Get(), costume);
    SetOwned(owned);
    SetUICost(row);
    shop::SetShown(obj_bonus_money, IsAvatarShopBonusMoney(row));
    // Both badges are cleared before the return for owned rows, so a cell refilled with one does
    // not keep its previous badge.
    shop::SetShown(obj_new, false);
    shop::SetShown(obj_sale, false);
    if (owned) return;
    // A discount of -1 marks the item as new, and 20 shows the sale badge with "20%". Zero shows
    // neither.
    if (row.discount == -1) {
        shop::SetShown(obj_new, true);
    } else if (row.discount >= 1) {
        shop::SetShown(obj_sale, true);
        shop::SetText(lb_sale, std::to_string(row.discount) + "%");
    }
}

void AvatarShopItem::SetOwned(bool owned) {
    shop::SetShown(obj_btnBuy, !owned);
    shop::SetShown(obj_lbOwn, owned);
}

void AvatarShopItem::SetUICost(const AvatarShopDB& row) {
    if (auto* icon = spr_cost_type.Get()) {
        icon->Owner().SetActive(true);
        icon->spriteName = shop::MoneySprite(row.cost_type);
    }
    GX::gd->SetUICost_color(lb_cost_value.Get(), row.cost_type, row.cost_value);
}

void AvatarShopItem::OnClick() {
    if (PopAvatarShop* panel = cParent.Get(); panel && avatarShopDB) panel->Select(*avatarShopDB);
}

void AvatarShopItem::OnClickBuy() {
    PopAvatarShop* panel = cParent.Get();
    if (!panel || !avatarShopDB || GX::gd->IsConnecting()) return;
    const AvatarShopDB& row = *avatarShopDB;
    // Selecting comes before the money check, so the item is selected even when the player cannot
    // pay.
    panel->Select(row);
    if (!GX::pd->IsEnoughMoney(row.cost_type, row.cost_value)) {
        GX::gd->ShowMessage_not_enough_money(row.cost_type, shop::Lobby());
        return;
    }
    panel->OpenBuyDialog(row);
}

void AvatarShopItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AvatarShopItem::OnClick);
    m.Add("OnClickBuy", &AvatarShopItem::OnClickBuy);
}

void PopBuyAvatar::SetData(const AvatarShopDB& row) {
    avatarShopDB = &row;
    shop::SetText(txt_name, row.data_name);
    shop::SetText(txt_type, row.sell_type);
    shop::SetSprite(spr_icon, row.res_id);
    shop::SetSprite(spr_cost, shop::MoneySprite(row.cost_type));
    shop::SetText(txt_cost, text::Format("{0:n0}", row.cost_value));
}

// While a request is running the dialog stays open, because the return comes before Close.
// Otherwise it closes, even if there was no shop or row to act on.
void PopBuyAvatar::OnClickYes() {
    // One paid request at a time: a second yes while the first is in flight is dropped.
    if (GX::gd->IsConnecting()) return;
    if (PopShop* shopScreen = cParent.Get(); shopScreen && avatarShopDB) shopScreen->OnResultBuyAvatar(*avatarShopDB);
    Close();
}

void PopBuyAvatar::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopBuyAvatar::OnClickYes);
    m.Add("OnClickNo", &PopBuyAvatar::OnClickNo);
}

void PopAvatarView::OpenUI(const std::string& avatarId) {
    Owner().SetActive(true);
    SetData(avatarId);
}

// An id without a table row leaves the previous icon in place. The rank children are all hidden
// before the edge is set, so none stays lit from the last avatar.
void PopAvatarView::SetData(const std::string& avatarId) {
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    if (row) shop::SetSprite(spr_icon, row->icon_id);
    if (auto* rank = trf_rank.Get())
        for (std::size_t i = 0; i < rank->ChildCount(); ++i) rank->Child(i)->SetActive(false);
    GX::gd->SetUIAvatarEdge(trf_rank.Get(), avatarId);
}

void PopAvatarView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopAvatarView::OnClickOk);
}
