#pragma once
// The choice between the current account and the guest account whose hero name is
// stored on the device. The back key cannot dismiss it.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

class PopInput;

class PopSelectingHeroName : public PopSubBase {
public:
    engine::Handle<PopInput> cPopInput;
    engine::Handle<engine::Label> lb_currentHeroName, lb_previousHeroName;

    /// Shows the choice with the current and the stored guest hero name.
    void OpenUI();
    /// Does nothing: the back key cannot dismiss the choice.
    void OnClickClose() {}
    /// Keeps the current account: forgets the stored guest data and ends the input.
    void OnClickCurrent();
    /// Switches back to the guest account: the stored "guestID", else the device's
    /// identifier (the guest account of this device); never an empty target.
    void OnClickPrevious();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopInput", &PopSelectingHeroName::cPopInput)
            .Add("lb_currentHeroName", &PopSelectingHeroName::lb_currentHeroName)
            .Add("lb_previousHeroName", &PopSelectingHeroName::lb_previousHeroName);
    }

protected:
    void OnShow() override;
};
