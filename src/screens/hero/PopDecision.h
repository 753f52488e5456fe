/*
 * Declares a yes/no popup that works on a linked `PopInput`: it reads the input's step and values
 * to word the question, and yes calls back into it.
 */
#pragma once
// The confirmation of the hero creation input: the chosen name, or the kingdom and
// sex, before the input sends them.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopInput.h"
#include "ui/PopSubBase.h"

class PopDecision : public PopSubBase {
public:
    // {0} is filled with the hero's name; in the text below, {0} is the kingdom and {1} the sex.
    static constexpr const char* description_no_name = "[14EBFF]{0}[-]님이\n맞으신가요?";
    static constexpr const char* description_no_nation =
        "진영 [14EBFF]{0}[-], 성별 [14EBFF]{1}[-]로 하시겠습니까?";

    // Without it the labels are left alone and yes only closes.
    engine::Handle<PopInput> cPopInput;
    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Label> lb_description;

    void OnClickYes();
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        // Keeps the base popup's handlers available beside these two.
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickYes", &PopDecision::OnClickYes);
        m.Add("OnClickNo", &PopDecision::OnClickNo);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopInput", &PopDecision::cPopInput)
            .Add("lb_title", &PopDecision::lb_title)
            .Add("lb_description", &PopDecision::lb_description);
    }

protected:
    void OnShow() override;
};
