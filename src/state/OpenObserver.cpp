/*
 * Shows a control's state through three mark objects and answers a tap with a toast. OnShow
 * registers the control with the manager only if its index is a row of the unlock table, and
 * OnHide undoes that only for a control that did register. The tap reads the table itself, so it
 * does not depend on registration.
 */
#include "state/OpenObserver.h"

#include "data/GameData.h"
#include "data/UnlockTables.h"
#include "data/SceneLinks.h"
#include "state/GX.h"
#include "state/OpenManager.h"

#include <string>

void OpenObserver::UpdateUI(int mStatus) {
    status = mStatus;
    // Turning all three marks off first means each state below names only the marks it turns on. A
    // mark whose handle is empty is skipped.
    for (auto* mark : {obj_lock.Get(), obj_new.Get(), obj_name.Get()})
        if (mark) mark->SetActive(false);
    auto show = [](const engine::Handle<engine::GameObject>& mark) {
        if (auto* o = mark.Get()) o->SetActive(true);
    };
    if (mStatus == NEW) {
        show(obj_new);
        show(obj_name);
    } else if (mStatus == LOCKED) {
        show(obj_lock);
    } else {
        show(obj_name);
    }
}

void OpenObserver::OnClickButton() {
    if (open_index == -1) return;
    // An index that is no row of the table has no message to show.
    const OpenContentsDB* row = GX::gd->dicOpenContentsDB.Find(open_index);
    if (!row || row->message_unlock == "~") return;
    MainScene* lobby = GX::gd->GetMainSceneComponent();
    if (!lobby) return;
    std::string text = row->message_unlock;
    const std::string placeholder = "{condition_type}";
    const std::string value = std::to_string(row->condition_value);
    // The search resumes after the inserted number, so replaced text is not scanned again: with a
    // value of 30, "Lv {condition_type}" becomes "Lv 30".
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    if (const auto& toast = data::Scenes().lobbyToast) toast(lobby, text, 1.0f);
}

void OpenObserver::OnShow() {
    if (!GX::gd->dicOpenContentsDB.ContainsKey(open_index)) return;
    OpenManager::Instance().Register(*this);
    registered_ = true;
}

void OpenObserver::OnHide() {
    if (!registered_) return;
    registered_ = false;
    if (!OpenManager::bDestoryed) OpenManager::Instance().UnRegister(*this);
}

void OpenObserver::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickButton", &OpenObserver::OnClickButton);
}
