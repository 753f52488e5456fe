#pragma once
// The PVP loadout screen of the equipment and costumes. Its least form: it opens over the ready
// screen, hiding the owner's content, and closes back to it.

#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPPopupBase.h"

class PVPPopEquip : public PVPPopupBase, public PVPLoadoutHooks {
public:
    void InitLink() override {}
    void RefreshUI() override {}
    void OnClick_Close() override { CloseUI(); }
    void OpenUI() {
        if (action_parent_hide) action_parent_hide(true);
        Open(nullptr);
    }
    void CloseUI() {
        if (action_parent_hide) action_parent_hide(false);
        Close();
    }
};
