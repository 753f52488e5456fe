#include "ui/PopBase.h"

#include "engine/ComponentType.h"

void PopBase::OnClickClose() {
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    Close();
}

void PopBase::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopBase::OnClickClose);
}
