/*
 * Walks through the waiting unlocks one popup at a time: OnShow displays the front of
 * listOpenData, and Close announces it and shows the popup again while others wait.
 */
#include "ui/PopUnlock.h"

#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/OpenManager.h"

void PopUnlock::OnShow() {
    PopSubBase::OnShow();
    engine::Handle<PopUnlock> self(this);
    closeCallBack = [self] {
        if (self) self->Close();
    };
    const auto& pending = OpenManager::Instance().listOpenData;
    open_index = pending.empty() ? -1 : pending.front();
    const OpenContentsDB* row = open_index == -1 ? nullptr : GX::gd->dicOpenContentsDB.Find(open_index);
    if (auto* label = lb_title.Get()) label->text = row ? row->title_name : std::string();
    if (auto* label = lb_desc.Get()) label->text = row ? row->desc_name : std::string();
    platform::Log::Message("unlock popup: content " + std::to_string(open_index));
}

void PopUnlock::Close() {
    closeCallBack = nullptr;
    // Deactivating first is what makes the SetActive(true) below a new activation, so that OnShow
    // runs again and reads the new front.
    PopStack::CloseAt(*this);
    auto& unlocks = OpenManager::Instance();
    // Announces only if the content shown is still at the front.
    if (open_index != -1 && !unlocks.listOpenData.empty() && unlocks.listOpenData.front() == open_index)
        unlocks.AnnounceFirst();
    open_index = -1;
    if (!unlocks.listOpenData.empty()) Owner().SetActive(true);
    if (const auto& refresh = data::Scenes().refreshNotices) refresh();
}
