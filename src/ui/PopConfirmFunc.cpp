/*
 * Drives one reusable confirm dialog: Open clears what the last question left, the setters then
 * fill it, and the caller stores its actions last. Showing it starts the opening tween and, when
 * there is one, puts a closing hook in closeCallBack. A button takes its action, closes the
 * dialog, and only then runs the action.
 */
#include "ui/PopConfirmFunc.h"

#include "data/GameData.h"
#include "engine/ui/Layout.h"
#include "state/GX.h"

#include <utility>

void PopConfirmFunc::OnShow() {
    PopSubBase::OnShow();
    if (auto* a = anim.Get()) {
        a->Open();
        closeCallBack = [this] { CloseCallback(); };
    }
    callback_void_yes = nullptr;
    callback_void_no = nullptr;
}

// Title, description and cost texts keep their old values, so a caller sets the ones it shows.
void PopConfirmFunc::Open() {
    Owner().SetActive(true);
    // Showing forgets the last callbacks; a dialog still shown (closing, or asked again) is not
    // shown anew, so its opening forgets them too: a caller that sets no yes gets a yes that only
    // closes.
    callback_void_yes = nullptr;
    callback_void_no = nullptr;
    if (auto* icon = spr_icon.Get()) icon->Owner().SetActive(false);
    if (auto* grid = tr_costgrid.Get())
        for (std::size_t i = 0; i < grid->ChildCount(); ++i)
            grid->Child(i)->SetActive(false);
}

void PopConfirmFunc::SetTitle(std::string_view text) {
    if (auto* label = txt_title.Get()) label->text = std::string(text);
}

void PopConfirmFunc::SetDesc(std::string_view text) {
    if (auto* label = txt_desc.Get()) label->text = std::string(text);
}

void PopConfirmFunc::SetIcon(std::string_view spriteName) {
    if (auto* icon = spr_icon.Get()) {
        icon->spriteName = std::string(spriteName);
        icon->Owner().SetActive(true);
    }
}

void PopConfirmFunc::SetCost(std::int64_t amount, std::string_view costType) {
    ShowCost(0, spr_cost_icon, txt_cost_num, amount, costType);
}

void PopConfirmFunc::SetCost2(std::int64_t amount, std::string_view costType) {
    ShowCost(1, spr_cost_icon2, txt_cost_num2, amount, costType);
}

// Entry 0 is the first cost and entry 1 the second. With a single child in the grid, entry 1 stops
// at the count check (1 <= 1): its icon and label are filled by then, but no entry is activated. A
// currency without a sprite name keeps the previous sprite.
void PopConfirmFunc::ShowCost(int entry, const engine::Handle<engine::Sprite>& icon,
                              const engine::Handle<engine::Label>& label, std::int64_t amount,
                              std::string_view costType) {
    if (auto* sprite = icon.Get())
        if (const std::string* name = GX::gd->GetUIMoney_sprite_name(costType)) sprite->spriteName = *name;
    GX::gd->SetUICost_color(label.Get(), costType, amount);
    auto* grid = tr_costgrid.Get();
    if (!grid || grid->ChildCount() <= static_cast<std::size_t>(entry)) return;
    grid->Child(entry)->SetActive(true);
    if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
}

void PopConfirmFunc::OnClickYes() {
    // A copy, because the close or the action itself may open this dialog again, and Open empties
    // the member.
    auto action = callback_void_yes;
    Close();
    if (action) action();
}

void PopConfirmFunc::OnClickNo() {
    auto action = callback_void_no;
    Close();
    if (action) action();
}

void PopConfirmFunc::CloseCallback() {
    // Dropped before the tween starts, so the hook serves a single close; OnShow installs it
    // again.
    closeCallBack = nullptr;
    if (auto* a = anim.Get()) a->Close();
}

void PopConfirmFunc::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopConfirmFunc::OnClickYes);
    m.Add("OnClickNo", &PopConfirmFunc::OnClickNo);
}
