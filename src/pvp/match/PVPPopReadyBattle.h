#pragma once
// The least form of the ready screen that a match needs: it builds both sides from the
// stored loadouts and frames them, and its start asks the server once
// ("VHPvp/StartPvp"); the reply spends the ticket, switches to the battle HUD and plays
// the intro.

#include "pvp/match/PVPPopupBase.h"

struct T_WEB_PVP_START_PVP;

class PVPPopReadyBattle : public PVPPopupBase {
public:
    /// Set from the start until the battle begins: a second start does nothing.
    bool is_click_start_battle = false;

    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    void OnClick_Close() override;
    /// Sends "VHPvp/StartPvp" for the stored opponent.
    void OnClick_StartBattle();
    void CallbackPvpStartPvp(const T_WEB_PVP_START_PVP& rdata);
    /// A second after the start reply: the screen closes and the battle HUD shows.
    void StartBattle();
    static void DeclareMethods(engine::MethodTable& table);
};
