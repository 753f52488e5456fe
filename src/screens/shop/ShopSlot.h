#pragma once
// One cell of the shop's list: a row's name, decoration, ribbon, badges, description or
// counted item, price by cost kind, the purchase limit of the period and the special-count
// gauge. A click refuses a row whose purchases are used up, else opens the popup the row
// names.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/SpecialPointLookups.h"

#include <optional>
#include <string>

class PopShop;
struct NewShopDB;

class ShopSlot : public engine::Component {
public:
    /// The shop template folder the decorations come from.
    static constexpr const char* kTemplateFolder = "Prefabs/UI/Shop/";

    engine::Handle<PopShop> cParent;
    const NewShopDB* sDB = nullptr;
    engine::Handle<engine::GameObject> decoration;

    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<engine::GameObject> obj_content;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::GameObject> obj_desc;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_item;
    engine::Handle<engine::Sprite> spr_item;
    engine::Handle<engine::Label> lb_item_count;
    engine::Handle<engine::GameObject> obj_decoration;
    engine::Handle<engine::Label> lb_ribbon;
    engine::Handle<engine::Label> lb_sale;
    engine::Handle<engine::Label> lb_bonus;
    engine::Handle<engine::GameObject> obj_cost_money;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::GameObject> obj_cost_text;
    engine::Handle<engine::Label> lb_cost_text;
    engine::Handle<engine::GameObject> obj_cost_ads;
    engine::Handle<engine::Label> lb_costAds;
    engine::Handle<engine::Label> lb_limit;
    engine::Handle<engine::GameObject> obj_special;
    engine::Handle<engine::Label> lb_specialpoint_title;
    engine::Handle<engine::Sprite> spr_specialpoint_gauge;
    engine::Handle<engine::Label> lb_specialpoint_point;
    engine::Handle<engine::GameObject> obj_specialpoint_complete;
    engine::Handle<engine::Label> lb_specialpoint_desc;
    engine::Handle<engine::Label> lb_specialpoint_text;

    /// Takes the row of the key (none below 0) and redraws.
    void SetData(PopShop* parent, int key);
    void OnClick();
    /// The limit text of a row: "{period} [65B9FF]{left}회 / {limit}회[-]"; empty for a row
    /// without a limit.
    [[nodiscard]] static std::string LimitText(const NewShopDB& row);

    static void DeclareMethods(engine::MethodTable& m);
    /// The special-reward block's parts, where the slot has the block.
    static void Lookups(engine::ChildLookups& l) {
        SpecialPointLookups(l, "obj_special");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_empty", &ShopSlot::obj_empty)
            .Add("obj_content", &ShopSlot::obj_content)
            .Add("lb_name", &ShopSlot::lb_name)
            .Add("obj_desc", &ShopSlot::obj_desc)
            .Add("lb_desc", &ShopSlot::lb_desc)
            .Add("obj_item", &ShopSlot::obj_item)
            .Add("spr_item", &ShopSlot::spr_item)
            .Add("lb_item_count", &ShopSlot::lb_item_count)
            .Add("obj_decoration", &ShopSlot::obj_decoration)
            .Add("lb_ribbon", &ShopSlot::lb_ribbon)
            .Add("lb_sale", &ShopSlot::lb_sale)
            .Add("lb_bonus", &ShopSlot::lb_bonus)
            .Add("obj_cost_money", &ShopSlot::obj_cost_money)
            .Add("spr_cost", &ShopSlot::spr_cost)
            .Add("lb_cost", &ShopSlot::lb_cost)
            .Add("obj_cost_text", &ShopSlot::obj_cost_text)
            .Add("lb_cost_text", &ShopSlot::lb_cost_text)
            .Add("obj_cost_ads", &ShopSlot::obj_cost_ads)
            .Add("lb_costAds", &ShopSlot::lb_costAds)
            .Add("lb_limit", &ShopSlot::lb_limit)
            .Add("obj_special", &ShopSlot::obj_special);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FindSpecialParts();
    void Redraw();
    bool specialFound = false;
};
