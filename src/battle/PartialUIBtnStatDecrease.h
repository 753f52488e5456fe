#pragma once
// The HUD's warning button shown while the hero's point is below the point the zone
// or dungeon asks for (the hero then fights with reduced stats).

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class UIManager;

class PartialUIBtnStatDecrease : public engine::Component {
public:
    engine::Handle<UIManager> um;

    void Init(UIManager* hud) { um = hud; }
    /// Shown while the player's hero point is below the dungeon point.
    void RefreshUI();
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    /// Opens the HUD's help popup.
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &PartialUIBtnStatDecrease::OnClick); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("um", &PartialUIBtnStatDecrease::um);
    }
};
