#pragma once
// The least form of the PVP lobby view that a match needs: picking an offered opponent
// (refused without a ticket) loads the opponent's account and opens the ready screen.

#include "engine/Component.h"

#include <cstdint>

class PVPUIManager;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;

class PVPMainUI : public engine::Component {
public:
    engine::Handle<PVPUIManager> cUIManager;
    bool IsHide = false;
    bool isInit = false;

    void InitLink() {}
    /// Shown, redrawn.
    void ResetGame();
    /// Picks opponent `index` of the offered list.
    void OnClick_Opponent(std::int32_t index);
    void CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata);
    static void DeclareMethods(engine::MethodTable& table);
};
