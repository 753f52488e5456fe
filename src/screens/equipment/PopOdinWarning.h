#pragma once
// The confirmation shared by jewel making and enhancement transfer: it shows the
// description of its kind and, on yes, starts that kind's action.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <vector>

class EquipData;
class PopOdinJewel;
class PopOdinPower;

class PopOdinWarning : public PopSubBase {
public:
    enum class E_Type { CHAGNGE = 0, RAISE = 1, LOCK_RAISE = 2, JEWEL = 3, POWER = 4, CREATE = 5, LOCK_CREATE = 6 };

    E_Type _eType = E_Type::CHAGNGE;
    /// One description object per kind, indexed by kind.
    std::vector<engine::Handle<engine::GameObject>> obj_desc;
    /// The views the two acted-on kinds start (the lobby's making popup and transfer panel).
    engine::Handle<PopOdinJewel> cPopOdinJewel;
    engine::Handle<PopOdinPower> cPopOdinPower;

    /// Shows the popup with the description of the kind; the item is not used.
    void SetData(E_Type kind, const std::shared_ptr<EquipData>& item = nullptr);
    void OnClickYes();
    void OnClickNo();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_desc", &PopOdinWarning::obj_desc)
            .Add("cPopOdinJewel", &PopOdinWarning::cPopOdinJewel)
            .Add("cPopOdinPower", &PopOdinWarning::cPopOdinPower);
    }
};
