#pragma once
// The package confirm: a package row's price, question with the purchases left, and its
// contents (currencies, the event box, the reward boxes). Before it sends the purchase it
// tests the purchases left, the currency caps, the equipment and companion space and the
// balance; on the reply it opens the view of what the package delivered.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

class PopShop;
struct NewShopDB;
struct PackageDB;
struct T_WEB_SHOP_BUY_SHOP_ITEM;

class PopShopBuyPackage : public PopSubBase {
public:
    /// The row shown (a row of the static tables).
    const NewShopDB* shopDB = nullptr;

    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Label> lb_question;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost_original;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::GameObject> obj_contents; ///< its children carry ShopBuyPackageItem
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<PopShop> cPopShop; ///< opens the view of what was delivered

    /// Shows the dialog for the shop row and draws it; no row opens nothing.
    void OpenUI(const NewShopDB* row);
    void OnClickYes();
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &PopShopBuyPackage::lb_title)
            .Add("lb_question", &PopShopBuyPackage::lb_question)
            .Add("spr_cost", &PopShopBuyPackage::spr_cost)
            .Add("lb_cost_original", &PopShopBuyPackage::lb_cost_original)
            .Add("lb_cost", &PopShopBuyPackage::lb_cost)
            .Add("obj_contents", &PopShopBuyPackage::obj_contents)
            .Add("scrollView", &PopShopBuyPackage::scrollView)
            .Add("cPopShop", &PopShopBuyPackage::cPopShop);
    }

private:
    void Draw();
    void DrawContents(const PackageDB& package);
    void CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);
};
