#pragma once
// The confirmation shown before every enhancement request; its OK sends the request.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

class PopEnhance;

class PopEquipEnhanceWarning : public PopSubBase {
public:
    engine::Handle<PopEnhance> cPopEnhance;

    /// Shows the warning for the enhancement view.
    void OpenUI(PopEnhance& enhance);
    void SetData(PopEnhance& enhance);
    void OnClickOk();
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEnhance", &PopEquipEnhanceWarning::cPopEnhance);
    }
};
