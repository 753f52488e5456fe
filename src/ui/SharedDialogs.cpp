// The shared dialogs whose showing or closing has steps of its own.
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "wire/AccountRecords.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAskConfirm.h"
#include "ui/PopMessageBox.h"
#include "ui/ServerMessageSlot.h"
#include "ui/PopUserCode.h"
#include "ui/PopupStagePause.h"

// The rows are reused between showings, so they are all hidden first and then turned on again one
// by one as messages fill them.
void PopMessageBox::OnShow() {
    auto* grid = objScrollGrid.Get();
    if (grid)
        for (std::size_t i = 0; i < grid->ChildCount(); ++i)
            grid->Child(i)->SetActive(false);
    PopBase::OnShow();
    if (auto* a = anim.Get()) a->Open();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        if (auto* a = anim.Get()) a->Close();
    };
    if (!grid) return;
    const auto& messages = GX::pd->arrayServerMessage;
    // Ends at the shorter list: with 5 messages and 3 rows, the last 2 aren't shown. An empty
    // entry also ends the loop, leaving out whatever follows it.
    for (std::size_t i = 0; i < messages.size() && i < grid->ChildCount(); ++i) {
        if (!messages[i]) break;
        engine::GameObject* row = grid->Child(i);
        if (auto* slot = row->GetComponent<ServerMessageSlot>()) slot->InitMessageSlot(*messages[i]);
        row->SetActive(true);
    }
}

void PopUserCode::OnShow() {
    PopSubBase::OnShow();
    if (auto* label = txt_name.Get()) label->text = GX::pd->heroName;
    if (auto* input = inputField.Get()) input->value = GX::pd->heroName;
}

void PopUserCode::Close() {
    auto* label = txt_name.Get();
    auto* input = inputField.Get();
    // With a stored user_code the label simply takes the input's text. Otherwise the input is
    // submitted first, and the label copies the value it holds after that.
    if (platform::SettingsStore::Current().HasKey("user_code")) {
        if (label && input) label->text = input->value;
    } else if (input) {
        input->Submit();
        if (label) label->text = input->value;
    }
    // Without a label, or with an empty one, this submit is skipped; the dialog closes either way.
    if (label && !label->text.empty()) {
        const std::string trimmed(platform::TrimSpace(label->text));
        if (input) {
            input->value = trimmed;
            input->Submit();
        }
    }
    PopStack::Close();
}

void PopAskConfirm::OpenUI(std::function<void()> yes, const std::string& title,
                           const std::string& currencyType, std::int64_t cost, bool isFree) {
    // A free question has no price row, so the title sits at y 31 instead of 61.
    if (auto* row = obj_money.Get()) row->SetActive(!isFree);
    if (auto* label = lb_title.Get()) {
        label->GetTransform().SetLocalPosition({0, isFree ? 31.0f : 61.0f, 0});
        label->text = title;
    }
    if (!isFree) {
        // When no sprite name is found for the currency type, the icon keeps its previous picture.
        if (auto* sprite = spr_money.Get())
            if (const std::string* name = GX::gd->GetUIMoney_sprite_name(currencyType))
                sprite->spriteName = *name;
        if (auto* label = lb_money.Get()) label->text = text::Format("{0:n0}", cost);
    }
    Owner().SetActive(true);
    onClickYes = std::move(yes);
}

// The action runs while the dialog is still open, and the dialog then closes even if no action was
// set.
void PopAskConfirm::OnClickYes() {
    if (onClickYes) onClickYes();
    Close();
}

// Tied to hiding rather than to the Yes button, so the resume hook, if set, runs however the
// dialog was dismissed.
void PopAskConfirm::OnHide() {
    if (const auto& resume = PopupStagePause::Current().resumeAtNormalSpeed) resume(gm);
}
