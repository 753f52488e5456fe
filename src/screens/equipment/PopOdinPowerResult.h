#pragma once
// A small result card of the enhancement transfer: an item's picture, grade badge and level.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>

class EquipData;

class PopOdinPowerResult : public PopSubBase {
public:
    engine::Handle<engine::Sprite> spr_icon, spr_grade;
    engine::Handle<engine::Label> lb_level;
    /// The item shown.
    std::shared_ptr<EquipData> _eData;

    /// Shows the card on the item.
    void SetData(std::shared_ptr<EquipData> item);
    void Make();
    void OnClickOk();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopOdinPowerResult::spr_icon)
            .Add("spr_grade", &PopOdinPowerResult::spr_grade)
            .Add("lb_level", &PopOdinPowerResult::lb_level);
    }
};
