#pragma once
// One closed box of the several-items result: its picture follows the item's grade; a
// tap plays the opening sound and opens it, showing the item.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <memory>
#include <vector>

class EquipData;
class EquipIcon;
class PopConsecutiveResult;

class ShopBoxItem : public engine::Component {
public:
    engine::Handle<PopConsecutiveResult> cParent;
    std::shared_ptr<EquipData> data;
    bool isOpened = false;
    engine::Handle<engine::GameObject> box;
    engine::Handle<engine::GameObject> equip;
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::GameObject> jewel;
    std::vector<engine::Handle<engine::GameObject>> boxTypeList;

    void SetData(std::shared_ptr<EquipData> item);
    /// Opens the box and reports it to the popup.
    void Open();
    /// A tap: nothing when open; else the sound and Open.
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &ShopBoxItem::cParent)
            .Add("box", &ShopBoxItem::box)
            .Add("equip", &ShopBoxItem::equip)
            .Add("equipIcon", &ShopBoxItem::equipIcon)
            .Add("jewel", &ShopBoxItem::jewel)
            .Add("boxTypeList", &ShopBoxItem::boxTypeList);
    }

private:
    void OnShow() override;
};
