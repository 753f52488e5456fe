#pragma once
// The holder of developer test switches. In the product every switch keeps its
// default; play code reads a few of them (`betaDamageConstValue` is a term of the
// damage formula).

#include "engine/Component.h"

#include <cstdint>
#include <string>

struct T_WEB_USER_OPTION_SET_USER_OPTION;

class PTestManager : public engine::Component {
public:
    /// The one holder: the running engine's persistent one (found in the scene, or
    /// created on an object named "PTestManager" kept across loads); without an
    /// engine, a process-wide one. Never null.
    static PTestManager& Instance();
    /// Drops the engine-less instance (tests).
    static void ResetInstance();

    /// The first call sets `bInit` and logs "PTestManager Init"; later calls do nothing.
    void Init();
    void OnClick() {}

    /// One frame's step: while `bFPS` is on, `fDeltaTime` moves a tenth of the way
    /// towards the frame's duration.
    void Update(float frameSeconds);

    /// A tutorial reply: applies its option record, then its change bundle, and logs
    /// the tutorial text the player state then holds. Nothing in the product
    /// registers it as a reply handler.
    void Callback_tutorial(const T_WEB_USER_OPTION_SET_USER_OPTION& reply);

    bool bInit = false;
    bool bCheatMode = false;
    bool bFPS = false;
    float fDeltaTime = 0.0f;
    bool bHeap = false;
    bool bRelic = false;
    std::string strRID = "R_0101";
    bool bNewServerPacket = false;
    bool bGoblinBank = false;
    bool bRestart = false;
    bool bUI_VIPRaised = false;
    bool bOpenContents = true;
    bool bBetaTesting = false;
    float betaDamageConstValue = 1.0f;

    static std::int32_t firstColmunPosition;
    static std::int32_t firstRowPosition;
    static bool bLoginTestForAnyone;
    static bool bIOSPlatform;
    static bool bGuestLoginTest;
    static bool bAvatarMufflerMoved;
    static bool bDirectLogin;
    static bool bFirstStarted;

private:
    void OnUpdate() override;
};
