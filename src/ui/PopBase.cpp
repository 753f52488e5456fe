/*
 * Sends any lobby refresh before the close, and lets a screen close through its own tween or
 * straight off the popup stack.
 */
#include "ui/PopBase.h"

#include "engine/ComponentType.h"
#include "ui/PopAnimCtrl.h"

void PopBase::OnClickClose() {
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    Close();
}

void PopBase::CloseWith(const engine::Handle<PopAnimCtrl>& anim) {
    if (PopAnimCtrl* tween = anim.Get()) tween->Close();
    else PopStack::CloseAt(*this);
}

void PopBase::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopBase::OnClickClose);
}
