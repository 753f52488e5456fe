#pragma once
// The single-purchase confirm of the shop: one currency amount, one box row or the
// goblin-hunter advert row. It makes the client-side tests (currency cap, equipment
// space, balance) before it sends the purchase, and stays open until the reply (the
// advert row closes first and plays the advert).

#include "data/tables/ShopTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <optional>
#include <vector>

class EquipData;
class PopShop;
struct T_WEB_SHOP_BUY_SHOP_ITEM;

class PopShopBuySingle : public PopSubBase {
public:
    enum class E_Type {
        GOLD = 0,
        STONE = 1,
        AWSTONE = 2,
        MONEY_109 = 3,
        GOBLIN_HUNTER = 4,
        TIME_AMPLIFIER = 5,
        AUTO_POTION = 6,
        BOX_DIVINE = 7,
        FRIEND_NORMAL = 8,
        FRIEND_PREMIUM = 9,
        BOX_HELL = 10,
        BOX_JEWEL = 11,
    };

    engine::Handle<PopShop> cParent;
    std::optional<NewShopDB> sDB;

    engine::Handle<engine::Label> lb_question;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_cost_money;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::GameObject> obj_cost_text;
    engine::Handle<engine::Label> lb_cost_text;
    engine::Handle<engine::GameObject> obj_cost_ads;
    engine::Handle<engine::Label> lb_costAds;
    engine::Handle<engine::GameObject> obj_vip_info;
    engine::Handle<engine::GameObject> btn_info;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Label> lb_info;
    engine::Handle<engine::GameObject> obj_icon;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Label> lb_icon_count;
    engine::Handle<engine::GameObject> obj_goblin_hunter;

    /// Keeps the row (the kind is the opener's), hides the information box and draws.
    void SetData(const NewShopDB& row, E_Type eType);
    void OnClickYes();
    void OnClickNo() { Close(); }
    void OnClickInfo();
    /// The backdrop of the several-items result: one HELL item 6, one other item 5, else 0.
    [[nodiscard]] static int BackdropOf(const std::vector<std::shared_ptr<EquipData>>& items);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopShopBuySingle::cParent)
            .Add("lb_question", &PopShopBuySingle::lb_question)
            .Add("lb_desc", &PopShopBuySingle::lb_desc)
            .Add("obj_cost_money", &PopShopBuySingle::obj_cost_money)
            .Add("spr_cost", &PopShopBuySingle::spr_cost)
            .Add("lb_cost", &PopShopBuySingle::lb_cost)
            .Add("obj_cost_text", &PopShopBuySingle::obj_cost_text)
            .Add("lb_cost_text", &PopShopBuySingle::lb_cost_text)
            .Add("obj_cost_ads", &PopShopBuySingle::obj_cost_ads)
            .Add("lb_costAds", &PopShopBuySingle::lb_costAds)
            .Add("obj_vip_info", &PopShopBuySingle::obj_vip_info)
            .Add("btn_info", &PopShopBuySingle::btn_info)
            .Add("obj_info", &PopShopBuySingle::obj_info)
            .Add("lb_info", &PopShopBuySingle::lb_info)
            .Add("obj_icon", &PopShopBuySingle::obj_icon)
            .Add("spr_icon", &PopShopBuySingle::spr_icon)
            .Add("spr_jewel", &PopShopBuySingle::spr_jewel)
            .Add("lb_icon_count", &PopShopBuySingle::lb_icon_count)
            .Add("obj_goblin_hunter", &PopShopBuySingle::obj_goblin_hunter);
    }

private:
    void OnUpdate() override;
    void Draw();
    void Send(bool box);
    void CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);
    void CallbackBuyBox(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);
};
