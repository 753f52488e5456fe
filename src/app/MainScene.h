#pragma once
// The lobby root. Only its toast line, error-level popup and popup manager so far;
// the start-up subsystem builds the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldTable.h"
#include "net/PopConnecting.h"
#include "ui/LineMsg.h"
#include "ui/PopupManager.h"

class PopReboot;

class MainScene : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg; ///< the lobby's toast, a child of the lobby
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<PopupManager> pop; ///< the lobby's popups (reward, attendance, unlock)

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cLineMsg", &MainScene::cLineMsg).Add("cPopReboot", &MainScene::cPopReboot);
    }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};
