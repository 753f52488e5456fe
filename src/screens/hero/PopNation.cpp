/*
 * Lets the player mark a flag and sends the choice on OK. The choice lives in PopNation's
 * nation_id_selected: a slot's tap writes it and calls RefreshUI, which gives the shown slots
 * their ids again so that the tint follows. OK compares it with the player's nation and either
 * closes at once or waits for the reply, which closes the popup, updates the profile and saves the
 * setting.
 */
#include "screens/hero/PopNation.h"

#include "data/GameData.h"
#include "data/AttendanceTables.h"
#include "data/PLogger.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "screens/hero/PopHeroInfo.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

void PopNation::OnShow() {
    PopSubBase::OnShow();
    // The back key confirms.
    closeCallBack = [self = engine::Handle<PopNation>(this)] {
        if (auto* pop = self.Get()) pop->OnClickOk();
    };
    // Starting from the current nation means that OK without a tap sends nothing.
    nation_id_selected = GX::pd->user_nation;
    RefreshUI();
}

// Cells are reused, not created: all are hidden, then activated rows take them in table order. For
// rows activated, not activated, activated, the third row gets cell 1. Rows beyond the last cell
// are not shown.
void PopNation::RefreshUI() {
    engine::GameObject* parent = trf_contents.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) parent->Child(i)->SetActive(false);
    std::size_t next = 0;
    for (const auto& [id, row] : GX::gd->dicNationDB) {
        if (row.activated != 1) continue;
        if (next >= parent->ChildCount()) break;
        engine::GameObject* cell = parent->Child(next++);
        cell->SetActive(true);
        if (auto* slot = cell->GetComponent<NationSlot>()) slot->SetData(row.nation_id);
    }
}

void PopNation::OnClickOk() {
    if (GX::gd->IsConnecting() || PopAnimCtrl::isAnimLock) return;
    if (nation_id_selected != GX::pd->user_nation) {
        engine::Handle<PopNation> self(this);
        VHRecvManager::Instance().callback_account_change_country.Set(
            [self](const T_WEB_ACCOUNT_CHANGE_COUNTRY& reply) {
                if (auto* pop = self.Get()) pop->CallbackChangeCountry(reply);
            });
        VHSendManager::Instance().VHAccountChangeCountry(nation_id_selected);
        return;
    }
    // Cleared before closing, so the close cannot lead back into OnClickOk through this callback.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopNation::CallbackChangeCountry(const T_WEB_ACCOUNT_CHANGE_COUNTRY&) {
    // The reply's user record (and with it the nation) is applied before this slot runs.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    // The profile is optional; the setting is saved with or without it.
    if (PopHeroInfo* profile = cHeroInfo.Get()) profile->SetUINation();
    auto& settings = platform::SettingsStore::Current();
    settings.SetString("user_nation", GX::pd->user_nation);
    settings.Save();
}

void PopNation::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopNation::OnClickOk);
}

void NationSlot::SetData(std::string id) {
    nation_id = std::move(id);
    engine::Sprite* flag = spr_icon.Get();
    if (!flag) return;
    flag->spriteName = GameData::GetUISpriteName_nation(nation_id);
    // A slot without an owner is drawn as not chosen.
    const PopNation* owner = cPopNation.Get();
    flag->color = owner && owner->nation_id_selected == nation_id ? engine::Color::White() : GameData::ToColor(0x9E9E9EFF);
}

// Only moves the mark; nothing is sent before OK. The redraw also reaches this slot through
// SetData.
void NationSlot::OnClick() {
    if (PopNation* owner = cPopNation.Get()) {
        owner->nation_id_selected = nation_id;
        owner->RefreshUI();
    }
    PLogger::Log("nation id: " + nation_id);
}

void NationSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &NationSlot::OnClick);
}
