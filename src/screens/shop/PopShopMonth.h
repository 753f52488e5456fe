#pragma once
// The monthly pass purchase popup and its result popup. The purchase popup shows a pass
// row's daily and monthly goods, period and price; its buy button refuses a pass that
// still runs (but the game-speed pass, whose period adds up) and a short balance, then
// buys the pass, or runs the confirm action of the stage's speed-boost popup instead.

#include "data/tables/ShopTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PopMonth;
class PopShop;
struct T_WEB_SHOP_BUY_SHOP_ITEM;

/// The result of a pass purchase; its only action is to close.
class PopShopMonthResult : public PopSubBase {
public:
    void OnClickClose() { Close(); }
    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickClose", &PopShopMonthResult::OnClickClose);
    }
};

class PopShopMonth : public PopSubBase {
public:
    std::optional<NewShopDB> sDB;
    int remainDay = 0;
    std::function<void()> callback_ok;

    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::Label> lb_period;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost_original;
    engine::Handle<engine::Label> lb_cost;
    /// The day row [0] and the month row [1].
    std::vector<engine::Handle<engine::Sprite>> spr_money;
    std::vector<engine::Handle<engine::Label>> lb_count;
    std::vector<engine::Handle<engine::GameObject>> obj_gamespeed;
    std::vector<engine::Handle<engine::GameObject>> obj_freeticket;
    std::vector<engine::Handle<engine::Label>> lb_freeticket;
    engine::Handle<engine::GameObject> obj_jewel;
    engine::Handle<PopShopMonthResult> cPopShopMonthResult;
    engine::Handle<PopMonth> cPopMonth;
    engine::Handle<PopShop> cPopShop;

    /// Keeps the row, the days left of its pass and the confirm action, and draws.
    void SetData(const NewShopDB& row, int days, std::function<void()> confirm);
    void OnClickBuy();
    void OnClickClose() { Close(); }
    /// Whether the first goods string of a purchase reply names the game-speed pass; a
    /// string without a third part does not.
    [[nodiscard]] static bool IsGameSpeedReply(const std::vector<std::string>& goods);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_desc", &PopShopMonth::lb_desc)
            .Add("lb_period", &PopShopMonth::lb_period)
            .Add("spr_cost", &PopShopMonth::spr_cost)
            .Add("lb_cost_original", &PopShopMonth::lb_cost_original)
            .Add("lb_cost", &PopShopMonth::lb_cost)
            .Add("spr_money", &PopShopMonth::spr_money)
            .Add("lb_count", &PopShopMonth::lb_count)
            .Add("obj_gamespeed", &PopShopMonth::obj_gamespeed)
            .Add("obj_freeticket", &PopShopMonth::obj_freeticket)
            .Add("lb_freeticket", &PopShopMonth::lb_freeticket)
            .Add("obj_jewel", &PopShopMonth::obj_jewel)
            .Add("cPopShopMonthResult", &PopShopMonth::cPopShopMonthResult,
                 engine::Optional("the stage's copy sells only the speed pass, which opens no result"))
            .Add("cPopMonth", &PopShopMonth::cPopMonth,
                 engine::Optional("the stage's copy has no pass screen to redraw"))
            .Add("cPopShop", &PopShopMonth::cPopShop,
                 engine::Optional("the stage's copy has no shop screen to redraw"));
    }

private:
    void Draw();
    void CallbackBuy(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);
};
