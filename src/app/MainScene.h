#pragma once
// The lobby root. Only its toast line and error-level popup so far; the start-up
// subsystem builds the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldTable.h"
#include "net/PopConnecting.h"
#include "ui/LineMsg.h"

class PopReboot;

class MainScene : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg; ///< the lobby's toast, a child of the lobby
    engine::Handle<PopReboot> cPopReboot;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cLineMsg", &MainScene::cLineMsg).Add("cPopReboot", &MainScene::cPopReboot);
    }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};
