/*
 * Keeps the enhancement view it is given and, on OK, closes itself and runs that view's
 * EnhanceUserItem; the other button only closes. OpenUI activates the popup and stores the view
 * that a later OK press uses.
 */
#include "screens/equipment/PopEquipEnhanceWarning.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "screens/equipment/PopEnhance.h"

void PopEquipEnhanceWarning::OpenUI(PopEnhance& enhance) {
    Owner().SetActive(true);
    SetData(enhance);
}

void PopEquipEnhanceWarning::SetData(PopEnhance& enhance) {
    cPopEnhance = &enhance;
}

void PopEquipEnhanceWarning::OnClickOk() {
    // Hidden first: a second press cannot reach the request.
    PopStack::CloseAt(*this);
    // The handle is read at press time, so one that yields no view turns OK into a plain close.
    if (auto* enhance = cPopEnhance.Get()) enhance->EnhanceUserItem();
}

void PopEquipEnhanceWarning::OnClickClose() {
    PopStack::CloseAt(*this);
}

void PopEquipEnhanceWarning::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopEquipEnhanceWarning::OnClickOk);
    m.Add("OnClickClose", &PopEquipEnhanceWarning::OnClickClose);
}
