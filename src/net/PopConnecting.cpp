#include "net/PopConnecting.h"

#include "engine/Engine.h"

PopConnecting& PopConnecting::Instance() {
    return engine::Engine::Current().Persistent<PopConnecting>();
}

void PopConnecting::FindAndSetConnectingObject() {
    obj_connecting = GetEngine().FindObject(kSceneObject);
    obj_block_touch = nullptr;
    obj_saw_tooth = nullptr;
    if (auto* root = obj_connecting.Get()) {
        obj_block_touch = root->FindChild("block_touch");
        obj_saw_tooth = root->FindChild("saw_tooth");
    }
}

void PopConnecting::Show() {
    ShowObjectConnecting();
    ShowObjectBlockTouch();
    if (bSawToothPending) return; // the running delay shows the spinner
    HideObjectSawTooth();
    bSawToothPending = true;
    CallLater("ShowSawTooth", kSawToothDelay, [this] {
        ShowObjectSawTooth();
        bSawToothPending = false;
    });
}
