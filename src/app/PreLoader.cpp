#include "app/PreLoader.h"

#include "app/MainScene.h"
#include "app/PopReboot.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "state/GX.h"

void PreLoader::Show(E_NetState state, E_Type type) {
    _eType = type;
    netState = state;
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

void PreLoader::Hide() {
    netState = E_NetState::NONE;
    CancelCalls("CoDisconnect");
    Owner().SetActive(false);
}

void PreLoader::OnShow() {
    GX::gd->isPreLoader = true;
    CallLater("CoDisconnect", _eType == E_Type::RELOAD ? kReloadTimeOut : kTimeOut);
}

void PreLoader::OnHide() {
    GX::gd->isPreLoader = false;
    // The time-out belongs to one showing: hidden by other means it must not fire later.
    CancelCalls("CoDisconnect");
}

void PreLoader::CoDisconnect() {
    MainScene* lobby = main.Get();
    if (lobby) {
        if (auto* toast = lobby->cLineMsg.Get())
            toast->SetMsg(GX::gd->GetTxt("TXT_CHECK_NETWORK_TRY"), 1.0f, 0.0f);
    }
    netState = E_NetState::NONE;
    const E_Type type = _eType;
    Owner().SetActive(false);
    // A reload that never came back: the lobby's error popup shows again with the
    // texts and the level it already holds.
    if (type == E_Type::RELOAD && lobby) {
        PopReboot* popup = lobby->pop ? lobby->pop->popReboot.Get() : nullptr;
        if (!popup) popup = lobby->cPopReboot.Get();
        if (popup) {
            popup->isOpen = true;
            popup->Owner().SetActive(true);
        }
    }
}

void PreLoader::DeclareMethods(engine::MethodTable& m) {
    m.Add("CoDisconnect", &PreLoader::CoDisconnect);
    m.Add("Hide", &PreLoader::Hide);
    m.Add("None", &PreLoader::None);
}
