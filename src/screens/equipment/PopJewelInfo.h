#pragma once
// The jewel detail of the equipment screen: the selected jewel's picture, name, owned
// count and option per equipment part, with the set, remove, sell and make buttons. It is
// shown beside the jewel tab; opened from a socket it stands on the popup stack, so the
// back key returns the screen to its main state.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopStack.h"

#include <vector>

class PopEquip;
struct T_WEB_ITEM_SELL_JEWEL;
namespace engine {
class Grid;
} // namespace engine

class PopJewelInfo : public PopStackBase {
public:
    engine::Handle<PopEquip> cPopEquip;
    engine::Handle<engine::Sprite> spr_jewelIcon;
    engine::Handle<engine::Label> lb_jewelName, lb_currCount;
    engine::Handle<engine::GameObject> obj_txtEquip;
    /// One row per equipment part: the part's picture (its parent is the row) and the option.
    std::vector<engine::Handle<engine::Sprite>> spr_option;
    std::vector<engine::Handle<engine::Label>> lb_option;
    engine::Handle<engine::Grid> descGrids, btnGrids;
    engine::Handle<engine::GameObject> obj_btnMakeJewel, obj_btnSell, obj_btnEquip, obj_btnUnEquip;

    /// Redraws from the screen's selected jewel and state.
    void RefreshUI();
    /// Whether the edited socket of the detail item holds the selected jewel.
    [[nodiscard]] bool IsEquippedJewel() const;
    void OnClickEquip();
    void OnClickUnEquip();
    /// Sells one of the selected jewel.
    void OnClickSell();
    void OnClickMakeJewel();
    void OnClickBack();
    void Callback_sell_jewel(const T_WEB_ITEM_SELL_JEWEL& reply);
    /// The close routine while the panel stands on the popup stack.
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEquip", &PopJewelInfo::cPopEquip)
            .Add("spr_jewelIcon", &PopJewelInfo::spr_jewelIcon)
            .Add("lb_jewelName", &PopJewelInfo::lb_jewelName)
            .Add("lb_currCount", &PopJewelInfo::lb_currCount)
            .Add("obj_txtEquip", &PopJewelInfo::obj_txtEquip)
            .Add("spr_option", &PopJewelInfo::spr_option)
            .Add("lb_option", &PopJewelInfo::lb_option)
            .Add("descGrids", &PopJewelInfo::descGrids)
            .Add("btnGrids", &PopJewelInfo::btnGrids)
            .Add("obj_btnMakeJewel", &PopJewelInfo::obj_btnMakeJewel)
            .Add("obj_btnSell", &PopJewelInfo::obj_btnSell)
            .Add("obj_btnEquip", &PopJewelInfo::obj_btnEquip)
            .Add("obj_btnUnEquip", &PopJewelInfo::obj_btnUnEquip);
    }
};
