/*
 * Writes the title and question from the linked `PopInput` on each show, choosing the text by the
 * step that input is in. Yes hands control back to the input, then closes.
 */
#include "screens/hero/PopDecision.h"

#include "data/TextFormat.h"

#include <string>

void PopDecision::OnShow() {
    PopSubBase::OnShow();
    auto* input = cPopInput.Get();
    if (!input) return;
    auto set = [](const engine::Handle<engine::Label>& label, const std::string& text) {
        if (auto* l = label.Get()) l->text = text;
    };
    // In other steps the labels keep the text they had.
    if (input->EStep == PopInput::E_Step::NO_NATION) {
        set(lb_title, "진영확인");
        set(lb_description,
            text::Format(description_no_nation, "그리폰 왕국", input->strSex == "m" ? "남자" : "여자"));
    } else if (input->EStep == PopInput::E_Step::NO_NAME) {
        set(lb_title, "명부작성");
        set(lb_description, text::Format(description_no_name, input->strHeroName));
    }
}

void PopDecision::OnClickYes() {
    if (auto* input = cPopInput.Get()) input->CreateHeroName();
    Close();
}
