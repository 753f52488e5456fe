#pragma once
// The lobby interface panels that a full screen slides out while it is shown. Only
// the slide out and back in exist so far: headless, a panel slid out is hidden.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <vector>

class InterfaceAnim : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> panels;
    bool isOpen = true;

    void CloseAllInterface() { SetActiveAll(false); }
    void OpenAllInterface() { SetActiveAll(true); }
    /// Single-group slide-outs (top, right, bottom, left, hero panel, the rest). The panels are
    /// not split into groups yet, so these leave them as they are.
    void CloseTop() {}
    void CloseRight() {}
    void CloseBottom() {}
    void CloseLeft() {}
    void CloseHeroInterface() {}
    void CloseEtc() {}
    /// Shows or hides every panel at once.
    void SetActiveAll(bool shown) {
        isOpen = shown;
        for (auto& panel : panels)
            if (auto* p = panel.Get()) p->SetActive(shown);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("panels", &InterfaceAnim::panels);
    }
};
