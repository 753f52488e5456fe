// The shared dialogs whose showing or closing has steps of its own.
#include "data/GameData.h"
#include "net/AccountRecords.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopMessageBox.h"
#include "ui/PopUserCode.h"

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
    for (std::size_t i = 0; i < messages.size() && i < grid->ChildCount(); ++i) {
        if (!messages[i]) break;
        engine::GameObject* row = grid->Child(i);
        if (auto* label = row->GetComponentInChildren<engine::Label>(true)) label->text = "FIXME";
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
    if (platform::SettingsStore::Current().HasKey("user_code")) {
        if (label && input) label->text = input->value;
    } else if (input) {
        input->Submit();
        if (label) label->text = input->value;
    }
    if (label && !label->text.empty()) {
        const std::string trimmed(platform::TrimSpace(label->text));
        if (input) {
            input->value = trimmed;
            input->Submit();
        }
    }
    PopStack::Close();
}
