#include "ui/PopBase.h"

#include "engine/ComponentType.h"

void PopBase::OnClickClose() {
    if (MainScene* lobby = main.Get(); lobby && sendLobbyRefresh) sendLobbyRefresh(*lobby);
    Close();
}

void PopBase::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopBase::OnClickClose);
}
