/*
 * Lets the player keep the account now loaded or go back to the guest account remembered on the
 * device. OpenUI shows both hero names from GX::pd. OnClickCurrent then drops the guest data and
 * closes, while OnClickPrevious asks the server to switch accounts.
 */
#include "screens/hero/PopSelectingHeroName.h"

#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "net/NetServices.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/hero/PopInput.h"
#include "state/GX.h"
#include "state/PersistData.h"

void PopSelectingHeroName::OpenUI() {
    Owner().SetActive(true);
    if (auto* label = lb_currentHeroName.Get()) label->text = GX::pd->heroName;
    if (auto* label = lb_previousHeroName.Get()) label->text = GX::pd->GetGuestHeroName();
}

void PopSelectingHeroName::OnShow() {
    PopSubBase::OnShow();
    // The callback holds a handle instead of a bare pointer, so a call made after the pop is
    // destroyed finds null and does nothing.
    const engine::Handle<PopSelectingHeroName> self(this);
    closeCallBack = [self] {
        if (auto* pop = self.Get()) pop->OnClickClose();
    };
}

void PopSelectingHeroName::OnClickCurrent() {
    GX::pd->DeleteGuestHeroName();
    GX::pd->DeleteGuestLoginID();
    PopStack::Close();
    if (PopInput* input = cPopInput.Get()) input->Close_2();
}

void PopSelectingHeroName::OnClickPrevious() {
    std::string target = GX::pd->GetGuestLoginID();
    if (target.empty()) target = net::DeviceId();
    // With neither a stored id nor a device id, nothing is sent and the choice stays open.
    if (target.empty()) {
        platform::Log::Warning("guest choice: no guest account to switch back to");
        return;
    }
    VHSendManager::Instance().VHServerAccountSwitching(target);
}

void PopSelectingHeroName::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopSelectingHeroName::OnClickClose);
    m.Add("OnClickCurrent", &PopSelectingHeroName::OnClickCurrent);
    m.Add("OnClickPrevious", &PopSelectingHeroName::OnClickPrevious);
}
