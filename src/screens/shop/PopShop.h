#pragma once
// The shop: the rows of one tab at a time in a fixed set of cells, the spendable VIP and
// quest points, the banner. It asks for the purchase limits each time it opens and shows
// the list only once they arrive; it carries out the advert purchase, the view of what a
// package delivered, the costume purchase and the guild shop refresh.

#include "data/tables/ShopTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class InterfaceAnim;
class PopAnimCtrl;
class LabelSlider;
class PopBoxResultView;
class PopBuyAvatar;
class PopFriendView;
class PopShopBuyPackage;
class PopShopMonth;
class PopConsecutiveResult;
class PopShopBuySingle;
class ShopSlot;
struct AvatarShopDB;
struct T_WEB_SHOP_BUY_SHOP_ITEM;

class PopShop : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim; ///< the open and close tween
    using E_ShopTab = GameType::E_ShopTab;
    E_ShopTab tabIndex = E_ShopTab::PACKAGE;
    /// The row whose advert is being watched.
    std::optional<NewShopDB> sDB_Ads;

    /// Tab sprites: the sprite of tab t at position t − 1.
    std::vector<engine::Handle<engine::Sprite>> spr_tabs;
    engine::Handle<engine::GameObject> obj_cells; ///< the cells are its children
    engine::Handle<engine::Grid> grid;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<LabelSlider> bannerSlider;
    engine::Handle<engine::GameObject> obj_backdrop;
    engine::Handle<engine::GameObject> obj_cover;
    engine::Handle<engine::GameObject> obj_arrow;
    engine::Handle<engine::Label> lb_vip_point;
    engine::Handle<engine::Label> lb_quest_point;
    engine::Handle<PopShopBuySingle> cPopShopBuySingle;
    engine::Handle<PopConsecutiveResult> cPopConsecutiveResult;
    engine::Handle<engine::AudioSource> snd_buy;
    // The lobby's popups and panels the shop opens or shows again.
    engine::Handle<PopBoxResultView> cPopBoxResultView;
    engine::Handle<PopFriendView> cPopFriendView;
    engine::Handle<PopShopMonth> cPopShopMonth;
    engine::Handle<PopShopBuyPackage> cPopShopBuyPackage;
    engine::Handle<InterfaceAnim> interfaceAnim;
    /// The costume purchase dialog.
    engine::Handle<PopBuyAvatar> cPopBuyAvatar;
    /// The costume shop's pending join step (a banner tap stores it); empty when none.
    std::function<void()> onJoinAvatarShop;

    /// The tab the shop shows when it opens.
    void SetTabIndex(E_ShopTab tab) { tabIndex = tab; }
    /// Tab colours, the cells (laid out again and scrolled to the start when asked), the
    /// point labels.
    void RefreshUI(bool bReposition);
    /// The keys of the rows a tab lists, in order.
    [[nodiscard]] static std::vector<int> RowsOf(E_ShopTab tab);

    [[nodiscard]] static bool IsCostAds(const NewShopDB& row) { return row.cost_type == "ad"; }
    [[nodiscard]] static bool IsCostVIP(const NewShopDB& row) { return row.cost_type == "vippoint"; }
    /// The goblin-hunter advert row: whether its cool-down runs; any other row: true.
    [[nodiscard]] static bool IsCooldownAds(const NewShopDB& row);
    /// Plays an advert for the row; only its finished end buys it.
    void ShowAds(const NewShopDB& row);
    void AdsFinished();
    void PlaySound();
    /// Opens the viewer of the items and companions a purchase delivered.
    void ShowObtainBoxOrFriend(const std::vector<std::string>* get_reward_goods_array);
    /// Buys a costume shop row.
    void OnResultBuyAvatar(const AvatarShopDB& avatarShopDB);
    [[nodiscard]] static std::string GetPackageSingleAvatarIndex(const AvatarShopDB& db);
    void OnClickRefreshGuildShop();

    void OnClickTab_package() { ChangeTab(E_ShopTab::PACKAGE); }
    void OnClickTab_random_pick() { ChangeTab(E_ShopTab::USER_QUEST_POINT); }
    void OnClickTab_premium() { ChangeTab(E_ShopTab::PREMIUM); }
    void OnClickTab_etc() { ChangeTab(E_ShopTab::JEWEL); }
    void OnClickTab_jewel() { ChangeTab(E_ShopTab::GOLD); }
    void OnClickTab_oracle() { ChangeTab(E_ShopTab::ORACLE); }
    void OnClickTab_vip() { ChangeTab(E_ShopTab::VIP); }
    void OnClickTab_RESMELTING() { ChangeTab(E_ShopTab::RESMELTING); }
    void OnClickGuild() { ChangeTab(E_ShopTab::GUILD); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopShop::main)
            .Add("anim", &PopShop::anim)
            .Add("spr_tabs", &PopShop::spr_tabs)
            .Add("obj_cells", &PopShop::obj_cells)
            .Add("grid", &PopShop::grid)
            .Add("scrollView", &PopShop::scrollView)
            .Add("bannerSlider", &PopShop::bannerSlider)
            .Add("obj_backdrop", &PopShop::obj_backdrop)
            .Add("obj_cover", &PopShop::obj_cover)
            .Add("obj_arrow", &PopShop::obj_arrow)
            .Add("lb_vip_point", &PopShop::lb_vip_point)
            .Add("lb_quest_point", &PopShop::lb_quest_point)
            .Add("cPopShopBuySingle", &PopShop::cPopShopBuySingle)
            .Add("cPopConsecutiveResult", &PopShop::cPopConsecutiveResult)
            .Add("snd_buy", &PopShop::snd_buy)
            .Add("cPopBoxResultView", &PopShop::cPopBoxResultView)
            .Add("cPopFriendView", &PopShop::cPopFriendView)
            .Add("cPopShopMonth", &PopShop::cPopShopMonth)
            .Add("cPopShopBuyPackage", &PopShop::cPopShopBuyPackage)
            .Add("interfaceAnim", &PopShop::interfaceAnim)
            .Add("cPopBuyAvatar", &PopShop::cPopBuyAvatar);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ChangeTab(E_ShopTab tab);
    void ShowList(bool shown);
    void CloseCallback();
    void CallbackBuyAds(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);
};
