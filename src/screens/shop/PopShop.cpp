/*
 * Fills a fixed set of cells with the rows of the current tab and carries the shop's requests to
 * the server and their replies back into GX::pd. Opening runs in two steps: OnShow hides the list
 * and asks for the purchase limits, and the reply stores them, plays the open tween and draws the
 * tab. Tab clicks go through ChangeTab to RefreshUI, which takes its keys from RowsOf. Requests
 * follow one pattern: the reply handler is set first, then the request is sent. The advert
 * purchase also spans several calls, with sDB_Ads carrying the row from ShowAds through
 * AdsFinished to CallbackBuyAds.
 */
#include "screens/shop/PopShop.h"

#include "battle/RewardedAdManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/ShopSlot.h"
#include "screens/shop/ShopViewers.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/LabelSlider.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/PopAnimCtrl.h"

#include <charconv>

namespace {

constexpr std::uint32_t kTabTop = 0x9E9E9EFF, kTabBottom = 0x818181FF;
constexpr std::uint32_t kTabOnTop = 0x7FBECEFF, kTabOnBottom = 0x3FB0E8FF;

/// A guild list piece as a row key: empty counts as 0; anything but a decimal integer
/// is no key.
std::optional<int> GuildKey(std::string_view piece) {
    if (piece.empty()) return 0;
    int key = 0;
    // from_chars stops at the first character it can't use, so the end position is compared as
    // well: "12a" parses 12 but stops at the a and gives no key. A number too large for int comes
    // back as an error and gives none either.
    const auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), key);
    if (error != std::errc() || at != piece.data() + piece.size()) return std::nullopt;
    return key;
}

} // namespace

std::vector<int> PopShop::RowsOf(E_ShopTab tab) {
    std::vector<int> keys;
    if (tab == E_ShopTab::BEGINNER_PACKAGE) return keys;
    if (tab == E_ShopTab::GUILD) {
        // A view into the stored list, not a copy; the list must stay unchanged while the loop
        // runs.
        std::string_view rest = GX::pd->guild_shop_list;
        while (true) {
            // For "3//7" the pieces are "3", "" and "7", giving keys 3, 0 and 7; each is kept only
            // if the shop table has that row. Order and duplicates stay as in the list. With no
            // slash left, substr takes the whole rest.
            const auto slash = rest.find('/');
            if (const auto key = GuildKey(rest.substr(0, slash)); key && GX::gd->GetNewShopDB(*key))
                keys.push_back(*key);
            // Must come before the next substr: npos + 1 wraps to 0, so rest would never shrink
            // and the loop would not end.
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
        }
        return keys;
    }
    // The other tabs have no order of their own; rows come in the iteration order of dicNewShopDB.
    for (const auto& [key, row] : GX::gd->dicNewShopDB)
        if (row.tab_index == static_cast<int>(tab)) keys.push_back(key);
    return keys;
}

void PopShop::OnCreate() {
    if (auto* slider = bannerSlider.Get()) slider->Init(GX::gd->listShopBannerDB);
}

void PopShop::OnShow() {
    PopBase::OnShow();
    closeCallBack = [this] { CloseCallback(); };
    // The shop covers the whole screen: the lobby panels hide until it closes.
    if (auto* panels = interfaceAnim.Get()) panels->SetActiveAll(false);
    // The list stays hidden, and the open tween waits too, until the reply below arrives.
    ShowList(false);
    VHRecvManager::Instance().callback_shop_get_event_shop_list.Set(Owner(), [this](const auto& reply) {
        // A reply without a limit list still makes the call, with a null pointer.
        GX::pd->SetShopPackageList_at_first(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                             : nullptr);
        if (auto* tween = anim.Get()) tween->Open();
        ShowList(true);
        RefreshUI(true);
    });
    VHSendManager::Instance().VHShopGetEventShopList(true);
}

void PopShop::OnHide() {
    shop::RefreshTopBar();
}

void PopShop::CloseCallback() {
    // OnShow sets this again at the next opening.
    closeCallBack = nullptr;
    if (auto* panels = interfaceAnim.Get()) panels->SetActiveAll(true);
    CloseWith(anim);
}

void PopShop::ShowList(bool shown) {
    shop::SetShown(obj_backdrop, shown);
    shop::SetShown(obj_cover, shown);
    shop::SetShown(obj_arrow, shown);
    shop::SetShownOf(scrollView, shown);
}

void PopShop::ChangeTab(E_ShopTab tab) {
    tabIndex = tab;
    RefreshUI(true);
}

void PopShop::RefreshUI(bool bReposition) {
    for (const auto& sprite : spr_tabs)
        GameData::SetUISpriteGradient(sprite.Get(), kTabTop, kTabBottom);
    // Only tabs 1 to the number of sprites have one; any other tab lights none.
    const int lit = static_cast<int>(tabIndex) - 1;
    // With 8 sprites, tab 8 lights position 7, while tab 9 gives 8 and tab 0 gives -1, which both
    // fail the check.
    if (lit >= 0 && lit < static_cast<int>(spr_tabs.size()))
        GameData::SetUISpriteGradient(spr_tabs[static_cast<std::size_t>(lit)].Get(), kTabOnTop, kTabOnBottom);

    const std::vector<int> keys = RowsOf(tabIndex);
    if (auto* cells = obj_cells.Get()) {
        // Every cell is set on each refresh. With 3 keys and 5 cells, the last two get -1, so no
        // row of the previous tab lingers; keys beyond the last cell are not shown.
        for (std::size_t i = 0; i < cells->ChildCount(); ++i)
            if (auto* cell = cells->Child(i)->GetComponent<ShopSlot>())
                cell->SetData(this, i < keys.size() ? keys[i] : -1);
    }
    if (bReposition) {
        if (auto* g = grid.Get()) g->Reposition();
        if (auto* view = scrollView.Get()) view->ResetPosition();
    }
    shop::SetText(lb_vip_point, text::Format("{0:n0}", GX::pd->vipUsePoint));
    shop::SetText(lb_quest_point, text::Format("{0:n0}", GX::pd->user_quest_point));
}

bool PopShop::IsCooldownAds(const NewShopDB& row) {
    if (!PersistData::IsGoblinHunter_ads(row)) return true;
    return VHGoblinHunterCooldownManager::Instance().IsCooldown(VHGoblinHunterCooldownManager::Kind::GoblinHunter);
}

void PopShop::ShowAds(const NewShopDB& row) {
    // Kept as a copy, because the purchase happens after this call has returned and the caller's
    // row may be gone.
    sDB_Ads = row;
    // The popup may be destroyed while the advert plays, so the callback holds a handle and does
    // nothing if it no longer resolves.
    RewardedAdManager::Instance().ShowAds([handle = engine::Handle<PopShop>(this)] {
        if (auto* self = handle.Get()) self->AdsFinished();
    }, nullptr);
}

void PopShop::AdsFinished() {
    // Only the goblin-hunter row is bought this way; for another row the finished advert has no
    // effect.
    if (!sDB_Ads || !PersistData::IsGoblinHunter_ads(*sDB_Ads)) return;
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set(
        Owner(), [this](const T_WEB_SHOP_BUY_SHOP_ITEM& reply) { CallbackBuyAds(reply); });
    VHSendManager::Instance().VHShopBuyShopItem(sDB_Ads->newshop_index, 1);
}

void PopShop::CallbackBuyAds(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                       : nullptr);
    RelicManager::Instance().SetRelicRemainCountInStore_R09();
    VHGoblinHunterCooldownManager::Instance().SetCooldown(VHGoblinHunterCooldownManager::Kind::GoblinHunter);
    PlaySound();
    // Reading sDB_Ads here relies on AdsFinished, which checks it before setting this handler.
    shop::Toast(sDB_Ads->data_name + GX::gd->GetTxt("TXT_SHOP_BUY"));
    shop::RefreshTopBar();
}

void PopShop::PlaySound() {
    if (auto* sound = snd_buy.Get()) {
        // Read at each play, so a changed volume setting applies to the next purchase.
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
}

void PopShop::ShowObtainBoxOrFriend(const std::vector<std::string>* get_reward_goods_array) {
    if (!get_reward_goods_array) return;
    std::vector<std::shared_ptr<EquipData>> items = shop::ObtainedItems(*get_reward_goods_array);
    std::vector<std::shared_ptr<FriendData>> friends;
    for (const auto& text : *get_reward_goods_array) {
        const auto goods = shop::ParseGoods(text);
        // Items were already gathered above; this loop picks out companions only and skips entries
        // that don't parse.
        if (!goods || goods->kind != "friend") continue;
        if (const auto uid = shop::GoodsUid(*goods))
            if (auto unit = GX::pd->GetFriendData(*uid)) friends.push_back(std::move(unit));
    }
    // At most one view opens. Items take the box result view, which receives any companions along
    // with them; the companion view serves only a delivery without items, and an empty delivery
    // opens nothing.
    if (!items.empty()) {
        if (auto* view = cPopBoxResultView.Get())
            view->OpenUI(std::move(items), friends.empty() ? std::nullopt : std::optional(std::move(friends)));
    } else if (!friends.empty()) {
        if (auto* view = cPopFriendView.Get()) view->OpenUI(std::move(friends));
    }
}

void PopShop::OnResultBuyAvatar(const AvatarShopDB& avatarShopDB) {
    VHRecvManager::Instance().callback_shop_buy_shop_avatar.Set(Owner(), [this](const auto& reply) {
        if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
        // Only the point labels and the top bar are redrawn; the cells stay as they are.
        shop::SetText(lb_vip_point, text::Format("{0:n0}", GX::pd->vipUsePoint));
        shop::SetText(lb_quest_point, text::Format("{0:n0}", GX::pd->user_quest_point));
        shop::RefreshTopBar();
        shop::Toast("상품" + GX::gd->GetTxt("TXT_BOUGHT"));
    });
    VHSendManager::Instance().VHShopBuyShopAvatar(avatarShopDB.avatarshop_id);
}

std::string PopShop::GetPackageSingleAvatarIndex(const AvatarShopDB& db) {
    // "12/15" gives "12"; without a slash, find returns npos and the whole string is returned.
    return db.avatar_id_list.substr(0, db.avatar_id_list.find('/'));
}

void PopShop::OnClickRefreshGuildShop() {
    if (!MgrTime::Instance().IsAvailableRefreshGuildShop()) {
        shop::Toast(GX::gd->GetTxt("TXT_PUB_FREE"));
        return;
    }
    VHRecvManager::Instance().callback_shop_refresh_guild_shop.Set(Owner(), [this](const auto& reply) {
        // Stored before the redraw, since RefreshUI reads its values from GX::pd.
        if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
        RefreshUI(true);
    });
    VHSendManager::Instance().VHShopRefreshGuildShop();
}

void PopShop::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    // The names don't always match the tab they open: OnClickTab_etc shows JEWEL and
    // OnClickTab_jewel shows GOLD, so check the handler before rebinding one.
    m.Add("OnClickTab_package", &PopShop::OnClickTab_package);
    m.Add("OnClickTab_random_pick", &PopShop::OnClickTab_random_pick);
    m.Add("OnClickTab_premium", &PopShop::OnClickTab_premium);
    m.Add("OnClickTab_etc", &PopShop::OnClickTab_etc);
    m.Add("OnClickTab_jewel", &PopShop::OnClickTab_jewel);
    m.Add("OnClickTab_oracle", &PopShop::OnClickTab_oracle);
    m.Add("OnClickTab_vip", &PopShop::OnClickTab_vip);
    m.Add("OnClickTab_RESMELTING", &PopShop::OnClickTab_RESMELTING);
    m.Add("OnClickGuild", &PopShop::OnClickGuild);
    m.Add("OnClickRefreshGuildShop", &PopShop::OnClickRefreshGuildShop);
}
