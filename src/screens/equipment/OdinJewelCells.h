#pragma once
// Two cells of jewel making that its popup does not fill: a jewel cell of the making view
// and a cost cell with its money view.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class MoneyView;
class PopOdinJewel;
namespace engine {
class TweenScale;
} // namespace engine

class OdinJewelInvenItem : public engine::Component {
public:
    engine::Handle<PopOdinJewel> cPopOdinJewel;
    /// -1 marks an empty cell.
    int UIIndex = -1;
    engine::Handle<engine::Texture> tex_icon;
    engine::Handle<engine::Label> lb_level, lb_own;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::TweenScale> tw_Scale;

    void SetData(PopOdinJewel* popup, int index);
    [[nodiscard]] bool IsEmpty() const { return UIIndex == -1; }
    void OnClick();
    void ShowEffect();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tex_icon", &OdinJewelInvenItem::tex_icon)
            .Add("lb_level", &OdinJewelInvenItem::lb_level)
            .Add("lb_own", &OdinJewelInvenItem::lb_own)
            .Add("obj_selected", &OdinJewelInvenItem::obj_selected)
            .Add("tw_Scale", &OdinJewelInvenItem::tw_Scale);
    }
};

class OdinMaterialItem : public engine::Component {
public:
    engine::Handle<MoneyView> moneyView;
    engine::Handle<engine::Label> lb_cost;

    void SetData(const std::string& kind, std::int64_t cost);
    /// Only gold is ever enough: true when the kind is gold and the player holds the cost.
    [[nodiscard]] static bool IsEnough(const std::string& kind, std::int64_t cost);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("moneyView", &OdinMaterialItem::moneyView).Add("lb_cost", &OdinMaterialItem::lb_cost);
    }
};
