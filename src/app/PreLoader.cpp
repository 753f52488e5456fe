#include "app/PreLoader.h"

#include "app/MainScene.h"
#include "app/PopReboot.h"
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
    // A reload that never came back: the player is sent to the title with the
    // network text, whatever the popup last held.
    if (type == E_Type::RELOAD && lobby) {
        if (auto* popup = lobby->cPopReboot.Get())
            popup->SetAndOpenPopUp("안내", "네트워크 연결을 확인해주세요.",
                                   VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
    }
}

void PreLoader::DeclareMethods(engine::MethodTable& m) {
    m.Add("CoDisconnect", &PreLoader::CoDisconnect);
    m.Add("Hide", &PreLoader::Hide);
    m.Add("None", &PreLoader::None);
}
