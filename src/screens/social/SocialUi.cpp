/*
 * Runs popup tweens where a popup has one, and formats numbers for display.
 */
#include "screens/social/SocialUi.h"

#include "data/TextFormat.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"

namespace social {

void OpenTween(PopAnimCtrl* anim) {
    if (anim) anim->Open();
}

void CloseTween(PopAnimCtrl* anim, PopStackBase& pop) {
    if (anim)
        anim->Close();
    else
        PopStack::CloseAt(pop);
}

std::string Grouped(std::int64_t n) {
    // For example, 1234567 becomes "1,234,567".
    return text::FormatValue(n, "n0");
}

} // namespace social
