/*
 * Shows one description chosen by kind, and on yes closes itself before handing over to the panel
 * for that kind. The kind stored by SetData is what OnClickYes later acts on.
 */
#include "screens/equipment/PopOdinWarning.h"

#include "engine/ComponentType.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"

void PopOdinWarning::SetData(E_Type kind, const std::shared_ptr<EquipData>& item) {
    (void)item;
    _eType = kind;
    Owner().SetActive(true);
    // All descriptions go off first, since the popup is reused and the last kind's text may still
    // be on.
    for (auto& desc : obj_desc)
        if (auto* object = desc.Get()) object->SetActive(false);
    const auto index = static_cast<std::size_t>(kind);
    // POWER selects entry 4; a list of four or fewer entries leaves no description showing.
    if (index < obj_desc.size())
        if (auto* object = obj_desc[index].Get()) object->SetActive(true);
}

void PopOdinWarning::OnClickYes() {
    // Closed first: a second press cannot reach the request.
    const E_Type kind = _eType;
    PopStack::CloseAt(*this);
    // Kinds other than POWER and JEWEL have no action here, so yes merely closes the popup.
    if (kind == E_Type::POWER) {
        if (auto* power = cPopOdinPower.Get()) power->ExcuteMove();
    } else if (kind == E_Type::JEWEL) {
        if (auto* jewel = cPopOdinJewel.Get()) jewel->ExcuteMerge();
    }
}

void PopOdinWarning::OnClickNo() {
    PopStack::CloseAt(*this);
}

void PopOdinWarning::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopOdinWarning::OnClickYes);
    m.Add("OnClickNo", &PopOdinWarning::OnClickNo);
}
