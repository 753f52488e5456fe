#pragma once
// The warning before using a high-grade item or companion as material; "yes" waits
// while input must wait, else runs the action and then closes the dialog.

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "state/GX.h"
#include "ui/PopSubBase.h"

#include <functional>

class PopHighGrade : public PopSubBase {
public:
    engine::Handle<engine::GameObject> equip;   ///< the equipment variant
    engine::Handle<engine::GameObject> friend_; ///< the companion variant ("friend" in templates)
    std::function<void()> action_yes;

    void Open(std::function<void()> yes, bool isFriend) {
        action_yes = std::move(yes);
        if (auto* o = equip.Get()) o->SetActive(!isFriend);
        if (auto* o = friend_.Get()) o->SetActive(isFriend);
        Owner().SetActive(true);
    }
    void OnClickYes() {
        if (GX::gd->IsConnecting()) return;
        if (action_yes) action_yes();
        Close();
    }
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickYes", &PopHighGrade::OnClickYes);
        m.Add("OnClickNo", &PopHighGrade::OnClickNo);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("equip", &PopHighGrade::equip).Add("friend", &PopHighGrade::friend_);
    }
};
