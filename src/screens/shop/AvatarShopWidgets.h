/*
 * Declares three components that hold handles to their sprites, labels and objects and get their
 * content through SetData. The cell and the dialog take an AvatarShopDB row and have a pointer for
 * one, while the viewer works from a costume id alone. PopAvatarShop fills its cells from the
 * table rows, reads the row back from a cell when an item is picked, and fills the dialog before
 * showing it.
 */
#pragma once
// The costume shop panel's small widgets: the list cell, the buy confirm dialog and the
// one-costume viewer.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>

class PopAvatarShop;
class PopShop;
struct AvatarShopDB;

/// Whether the player owns a costume shop row: a package as soon as any of its costumes.
[[nodiscard]] bool IsOwnAvatarShopRow(const AvatarShopDB& row);
/// Whether a row gives a bonus currency.
[[nodiscard]] bool IsAvatarShopBonusMoney(const AvatarShopDB& row);

/// One cell of the costume shop list.
class AvatarShopItem : public engine::Component {
public:
    engine::Handle<PopAvatarShop> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_cost_type;
    engine::Handle<engine::Label> lb_cost_value;
    engine::Handle<engine::GameObject> tf_rank;
    engine::Handle<engine::Sprite> spr_star;
    engine::Handle<engine::GameObject> obj_btnBuy;
    engine::Handle<engine::GameObject> obj_lbOwn;
    engine::Handle<engine::GameObject> obj_bonus_money;
    engine::Handle<engine::GameObject> obj_new;
    engine::Handle<engine::GameObject> obj_sale;
    engine::Handle<engine::Label> lb_sale;
    // Non-owning, and null until a row is set, so PopAvatarShop::OnClickItem tests it before
    // selecting. The row has to outlive the cell's use of it; the panel passes rows that live in
    // GX::gd->avatarShopDBList.
    const AvatarShopDB* avatarShopDB = nullptr;

    // PopAvatarShop::RefreshUI calls this while the cell's object is inactive and activates it
    // afterwards. The same cells serve other rows after a tab change, so a mark switched on for
    // one row must be switched off for the next.
    void SetData(const AvatarShopDB& row);
    void OnClick();
    void OnClickBuy();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The string keys are separate from the C++ names: renaming a member does not rename its
        // key. The row pointer is run-time state and has no entry.
        f.Add("cParent", &AvatarShopItem::cParent)
            .Add("spr_icon", &AvatarShopItem::spr_icon)
            .Add("spr_cost_type", &AvatarShopItem::spr_cost_type)
            .Add("lb_cost_value", &AvatarShopItem::lb_cost_value)
            .Add("tf_rank", &AvatarShopItem::tf_rank)
            .Add("spr_star", &AvatarShopItem::spr_star)
            .Add("obj_btnBuy", &AvatarShopItem::obj_btnBuy)
            .Add("obj_lbOwn", &AvatarShopItem::obj_lbOwn)
            .Add("obj_bonus_money", &AvatarShopItem::obj_bonus_money)
            .Add("obj_new", &AvatarShopItem::obj_new)
            .Add("obj_sale", &AvatarShopItem::obj_sale)
            .Add("lb_sale", &AvatarShopItem::lb_sale);
    }

private:
    void SetOwned(bool owned);
    void SetUICost(const AvatarShopDB& row);
};

/// The confirm dialog of a costume purchase.
class PopBuyAvatar : public PopSubBase {
public:
    // Points at the whole shop screen, not at the costume panel; the panel finds this dialog
    // through PopShop::cPopBuyAvatar.
    engine::Handle<PopShop> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> txt_cost;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_type;
    const AvatarShopDB* avatarShopDB = nullptr;

    void SetData(const AvatarShopDB& row);
    void OnClickYes();
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopBuyAvatar::cParent)
            .Add("spr_icon", &PopBuyAvatar::spr_icon)
            .Add("spr_cost", &PopBuyAvatar::spr_cost)
            .Add("txt_cost", &PopBuyAvatar::txt_cost)
            .Add("txt_name", &PopBuyAvatar::txt_name)
            .Add("txt_type", &PopBuyAvatar::txt_type);
    }
};

/// Shows one costume's icon and rank edge.
class PopAvatarView : public PopSubBase {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> trf_rank;

    void OpenUI(const std::string& avatarId);
    void SetData(const std::string& avatarId);
    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopAvatarView::spr_icon).Add("trf_rank", &PopAvatarView::trf_rank);
    }
};
