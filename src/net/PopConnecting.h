#pragma once
// The request overlay: while a request sent with the overlay waits, a full-screen
// touch blocker at once and a spinner after half a second (scaled time). One
// persistent object; the visible pieces belong to each scene ("obj_connecting"
// with the children "block_touch" and "saw_tooth") and are looked up again when
// a scene with its own overlay starts.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"

class PopConnecting : public engine::Component {
public:
    static constexpr float kSawToothDelay = 0.5f;
    /// The scene object of the overlay, found by name, and the pieces looked up below it.
    static constexpr const char* kSceneObject = "obj_connecting";
    static void SceneObjectLookups(engine::ChildLookups& l) { l.Below("block_touch").Below("saw_tooth"); }

    /// The persistent overlay of the current engine (found in the scene or created).
    static PopConnecting& Instance();

    void Init() { bInit = true; }
    /// Looks up the current scene's overlay pieces, which rest hidden; absent pieces stay empty.
    void FindAndSetConnectingObject();

    void Show();
    /// Hides the root (blocker and spinner with it); a pending spinner delay runs on.
    void Hide() { HideObjectConnecting(); }

    void ShowObjectConnecting() { SetActive(obj_connecting, true); }
    void HideObjectConnecting() { SetActive(obj_connecting, false); }
    void ShowObjectBlockTouch() { SetActive(obj_block_touch, true); }
    void HideObjectBlockTouch() { SetActive(obj_block_touch, false); }
    void ShowObjectSawTooth() { SetActive(obj_saw_tooth, true); }
    void HideObjectSawTooth() { SetActive(obj_saw_tooth, false); }

    bool bInit = false;
    engine::Handle<engine::GameObject> obj_connecting;
    engine::Handle<engine::GameObject> obj_block_touch;
    engine::Handle<engine::GameObject> obj_saw_tooth;
    bool bSawToothPending = false;

private:
    static void SetActive(const engine::Handle<engine::GameObject>& piece, bool active) {
        if (auto* object = piece.Get()) object->SetActive(active);
    }
};
