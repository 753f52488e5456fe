/*
 * Both buttons run one helper with their own configured method name; it requests the close first
 * and calls the parent afterwards. Showing the popup puts it on the stack, installs the callback
 * that starts the closing animation and then plays the opening one.
 */
#pragma once
// A template-configured confirm: its buttons close it and then call a method by name
// on the components of a parent object (nothing when none has it).

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopSubBase.h"

#include <string>

class PopSubFunc : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::GameObject> parent;
    std::string resultFuncName;
    std::string noFuncName;

    void OnClickYes() { CloseAndCall(resultFuncName); }
    void OnClickNo() { CloseAndCall(noFuncName); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickYes", &PopSubFunc::OnClickYes);
        m.Add("OnClickNo", &PopSubFunc::OnClickNo);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopSubFunc::anim)
            .Add("parent", &PopSubFunc::parent)
            .Add("resultFuncName", &PopSubFunc::resultFuncName)
            .Add("noFuncName", &PopSubFunc::noFuncName);
    }

protected:
    void OnShow() override {
        PopSubBase::OnShow();
        closeCallBack = [this] {
            // Clearing the field destroys the function stored in it, yet `this` is needed on the
            // next step; that holds because PopStack::Close runs a copy.
            closeCallBack = nullptr;
            if (auto* a = anim.Get()) a->Close();
        };
        if (auto* a = anim.Get()) a->Open();
    }

private:
    void CloseAndCall(const std::string& method) {
        Close();
        // An empty method name makes a button that just closes.
        if (auto* p = parent.Get(); p && !method.empty()) p->CallMethod(method);
    }
};
