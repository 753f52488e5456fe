/*
 * Turns press and release on a widget into opening and closing one shared tooltip, reached through
 * the lobby and its popup registry.
 */
#include "app/OpenToolTip.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "ui/GoodsSlots.h"
#include "ui/SmallWidgets.h"

void OpenToolTip::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnPress", &OpenToolTip::OnPress);
}

void OpenToolTip::OnCreate() {
    BindPressHandler(*this, "OpenToolTip");
}

void OpenToolTip::OnPress(bool isPressed) {
    MainScene* lobby = Main.Get();
    PopupManager* registry = lobby ? lobby->pop.Get() : nullptr;
    GenericToolTip* tooltip = registry ? registry->cToolTip.Get() : nullptr;
    if (!tooltip) return;
    if (!isPressed) {
        tooltip->CloseToolTip();
        return;
    }
    // The text is set before opening, so the tooltip does not appear with another widget's words.
    tooltip->SetInfo(s_TitleName, s_Desc);
    tooltip->OpenToolTip(static_cast<std::int32_t>(Viewtype), &GetTransform());
}
