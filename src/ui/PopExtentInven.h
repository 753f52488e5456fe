/*
 * Open stores the action and fills the labels before it activates the dialog, so the dialog never
 * shows the previous cost or message; both buttons close it, and only "yes" goes on to the stored
 * action.
 */
#pragma once
// The inventory extension confirm: a cost and a message; "yes" waits while input must
// wait, else closes the dialog and then runs the action.

#include "data/GameData.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <string>

class PopExtentInven : public PopSubBase {
public:
    std::function<void()> action_yes;
    engine::Handle<engine::Label> txt_cost;
    engine::Handle<engine::Label> txt_desc;

    void Open(std::function<void()> yes, int cost, const std::string& message) {
        action_yes = std::move(yes);
        if (auto* l = txt_cost.Get()) l->text = std::to_string(cost);
        if (auto* l = txt_desc.Get()) l->text = message;
        Owner().SetActive(true);
    }
    void OnClickYes() {
        // The click is dropped, not queued: the dialog stays open and the player has to press
        // again.
        if (GX::gd->IsConnecting()) return;
        Close();
        // Runs after the close, so a popup the action opens is not there yet when Close runs. An
        // empty action just closes.
        if (action_yes) action_yes();
    }
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickYes", &PopExtentInven::OnClickYes);
        m.Add("OnClickNo", &PopExtentInven::OnClickNo);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_cost", &PopExtentInven::txt_cost).Add("txt_desc", &PopExtentInven::txt_desc);
    }
};
