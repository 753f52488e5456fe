#pragma once
// The debug logger. In the product every output operation is silent; callers that
// would build an expensive text first test the topic switch that guards it.
//
// Development builds and tests can route the output somewhere by installing a
// sink (`PLogger::SetSink`); without one, nothing is written anywhere.
//
// The logger is a component on a persistent object ("PLogger"); the output
// operations are class-wide and need no instance.

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class PLogger : public engine::Component {
public:
    /// Which output operation a line came through (for a sink that wants to tell).
    enum class Channel {
        Log,
        LogR,
        LogG,
        LogO,
        LogB,
        LogM,
        Damage,
        EnemyDamage,
        FriendDamage,
        SkillEff,
        DeBuf
    };
    using Sink = std::function<void(Channel, std::string_view)>;

    /// The one logger: the running engine's persistent one (found in the scene, or
    /// created on an object named "PLogger" kept across loads); without an engine,
    /// a process-wide one. Never null.
    static PLogger& Instance();
    /// Drops the engine-less instance (tests).
    static void ResetInstance();

    /// The first call sets `bInit`; later calls do nothing.
    void Init();

    static void Log(std::string_view text) { Emit(Channel::Log, text); }
    static void LogR(std::string_view text) { Emit(Channel::LogR, text); }
    static void LogG(std::string_view text) { Emit(Channel::LogG, text); }
    static void LogO(std::string_view text) { Emit(Channel::LogO, text); }
    static void LogB(std::string_view text) { Emit(Channel::LogB, text); }
    static void LogM(std::string_view text) { Emit(Channel::LogM, text); }
    static void LogDamage(std::string_view text) { Emit(Channel::Damage, text); }
    static void LogEnemyDamage(std::string_view text) { Emit(Channel::EnemyDamage, text); }
    static void LogFriendDamage(std::string_view text) { Emit(Channel::FriendDamage, text); }
    static void LogSkillEff(std::string_view text) { Emit(Channel::SkillEff, text); }

    // Status-effect forms: accepted and ignored unless a sink is installed.
    static void LogDeBuf(std::string_view kind, std::int64_t attack, float attackPercent, std::int64_t damage,
                         std::string_view targetKind, std::string_view attackerKind);
    static void LogDeBufPosion(std::string_view kind, std::int64_t attack, float attackPercent,
                               std::int64_t damage, std::string_view targetKind,
                               std::string_view attackerKind);
    static void LogDeBufBurn(std::string_view kind, std::int64_t attack, float attackPercent,
                             std::int64_t defense, std::int32_t percent, std::int64_t damage,
                             std::string_view targetKind, std::string_view attackerKind);
    static void LogDebufElectric(std::string_view kind, float delay, float addedDelay, float resultDelay,
                                 std::string_view targetName);
    static void LogDebufRun(std::string_view kind, float duration, std::string_view targetName);

    /// Installs (or, with an empty function, removes) the development output.
    static void SetSink(Sink sink);
    /// True while a sink is installed: callers may skip building texts otherwise.
    [[nodiscard]] static bool HasSink();

    bool bInit = false;
    bool bLogPub = false;
    bool bLogKnockImmune = false;
    bool bLogDamage = false;
    bool bBufLog = false;
    bool bGold = false;
    std::int32_t bGoldMonsterCount_N = 0;
    std::int32_t bGoldMonsterCount_E = 0;
    std::int32_t bGoldMonsterCount_B = 0;
    bool bExp = false;
    bool bGoldBuff = false;
    bool bNetwork = true;
    bool bLogStat = false;
    bool bCalcDamage = false;
    bool bSkillEffLog = false;
    bool bRecoveryLog = false;
    bool bBlock = false;
    bool bDashCooltime = false;

    static std::string strLogPub;

private:
    static void Emit(Channel channel, std::string_view text);
};
