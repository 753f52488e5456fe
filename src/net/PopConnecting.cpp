/*
 * Finds the overlay pieces of the active scene and switches them on for a waiting request.
 * FindAndSetConnectingObject fills the handles that Show and Hide act on, so it has to run before
 * either can reach a piece.
 */
#include "net/PopConnecting.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

PopConnecting& PopConnecting::Instance() {
    return engine::Engine::Current().Persistent<PopConnecting>();
}

namespace {
/// The current scene's overlay root: it rests hidden, so inactive objects count too.
engine::GameObject* FindOverlayRoot(engine::Engine& engine) {
    const engine::GameObject* found = nullptr;
    for (const auto& root : engine.GetScenes().Active().Roots()) {
        if (root->HiddenFromSearch()) continue;
        root->Visit(true, [&](const engine::GameObject& o) {
            if (o.Name() == PopConnecting::kSceneObject) found = &o;
            return found == nullptr;
        });
        if (found) break;
    }
    return const_cast<engine::GameObject*>(found);
}
} // namespace

void PopConnecting::FindAndSetConnectingObject() {
    obj_connecting = FindOverlayRoot(GetEngine());
    // Cleared first, so a scene without an overlay keeps no piece of the previous one.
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
    // With Show at 0 s, Hide at 0.2 s and Show at 0.3 s, the spinner still appears at 0.5 s.
    if (bSawToothPending) return; // the running delay shows the spinner
    HideObjectSawTooth();
    bSawToothPending = true;
    CallLater("ShowSawTooth", kSawToothDelay, [this] {
        ShowObjectSawTooth();
        bSawToothPending = false;
    });
}
