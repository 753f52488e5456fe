#pragma once
// The confirm of a random-box draw: the box, its price and the player's balance; confirming
// checks the balance and the inventory space, sends the draw and hands the drawn goods to
// the opening view.

#include "data/tables/BoxTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <optional>

class PopRandomBox;
class SlotRandomBoxItem;
struct T_WEB_RANDOM_BOX_BUY_RANDOM_BOX;

class PopBuyRandomBox : public PopSubBase {
public:
    std::optional<RandomBoxDB> cRandomBoxDB;
    engine::Handle<PopRandomBox> cParent;
    engine::Handle<SlotRandomBoxItem> cBoxItem;
    bool bTenBox = false;
    bool bFreeBuy = false;
    /// The price in the first cost currency; -1 while not set. Whole units: balances are
    /// 64-bit and compared exactly.
    std::int64_t Price = -1;

    engine::Handle<engine::GameObject> tr_icon;
    engine::Handle<engine::GameObject> obj_icon; ///< the popup's own copy of the cell's icon
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::Label> lb_Mycostvalue;
    engine::Handle<engine::Sprite> lb_Mycosttype;
    engine::Handle<engine::Label> lb_Boxcostvalue;
    engine::Handle<engine::Sprite> lb_Boxcosttype;

    void SetUI(const RandomBoxDB& row, PopRandomBox* parent, SlotRandomBoxItem* cell, engine::GameObject* icon,
               bool TenBox, bool FreeBuy);
    void OpenUI();
    void OnClickBoxOpen();
    void BuyRandomboxopen(int count, bool unused = false);
    void CallbackRandomboxitem(const T_WEB_RANDOM_BOX_BUY_RANDOM_BOX& reply);
    void CloseCallback();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tr_icon", &PopBuyRandomBox::tr_icon)
            .Add("lb_name", &PopBuyRandomBox::lb_name)
            .Add("lb_desc", &PopBuyRandomBox::lb_desc)
            .Add("lb_Mycostvalue", &PopBuyRandomBox::lb_Mycostvalue)
            .Add("lb_Mycosttype", &PopBuyRandomBox::lb_Mycosttype)
            .Add("lb_Boxcostvalue", &PopBuyRandomBox::lb_Boxcostvalue)
            .Add("lb_Boxcosttype", &PopBuyRandomBox::lb_Boxcosttype);
    }

private:
    void DrawPrice();
    [[nodiscard]] bool HasSpace(int count) const;
};
